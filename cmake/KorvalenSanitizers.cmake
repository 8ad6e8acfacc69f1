# Checked builds, each in a build folder of its own: KORVALEN_SANITIZE=ON runs the program and the
# test suite under the address and undefined-behaviour sanitizers (scripts/sanitize.sh);
# KORVALEN_FUZZ=ON (clang) adds the libFuzzer targets of fuzz/ (fuzz/run.sh).
option(KORVALEN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KORVALEN_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

if(KORVALEN_SANITIZE OR KORVALEN_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KORVALEN_FUZZ)
    # A finding must stop the run, undefined behaviour included.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-recover=all)
endif()
