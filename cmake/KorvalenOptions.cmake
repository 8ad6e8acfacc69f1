# Language standard, warnings and Qt defines shared by every target.
add_library(korvalen_options INTERFACE)
target_compile_features(korvalen_options INTERFACE cxx_std_17)
target_compile_options(korvalen_options INTERFACE
    -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor)
target_compile_definitions(korvalen_options INTERFACE
    QT_NO_FOREACH)
# CI builds with every warning an error.
option(KORVALEN_WERROR "Treat the project's warnings as errors" OFF)
if(KORVALEN_WERROR)
    target_compile_options(korvalen_options INTERFACE -Werror)
endif()
