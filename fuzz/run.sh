#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs them side by side, one core each,
# for SECONDS (default 600). Crashes land in build-fuzz/findings/.
#   usage: bash fuzz/run.sh [SECONDS]
#   KORVALEN_FUZZ_BUILD_DIR  the build folder (default build-fuzz/); KORVALEN_JOBS  build jobs
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/help.sh" "$@"
seconds="${1:-600}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "fuzz/run.sh: SECONDS must be a whole number, not '$seconds' (see --help)" >&2
    exit 2
fi
targets="fuzz_load_skiplist fuzz_import_skiplist fuzz_edl_reader fuzz_subtitles fuzz_word_matcher"
build="${KORVALEN_FUZZ_BUILD_DIR:-$root/build-fuzz}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DKORVALEN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVALEN_BUILD_TESTS=OFF -DKORVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${KORVALEN_JOBS:-4}" \
    --target $targets fuzz_make_seeds

mkdir -p "$build/findings"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# Qt's own allocations live as long as the process: only the code under test is checked for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
pids=()
for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    # The seeds are skip lists; the other readers start from nothing.
    case "$target" in
    *skiplist) [ -n "$(ls -A "$corpus")" ] || "$build/fuzz/fuzz_make_seeds" "$corpus" ;;
    esac
    "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" \
        -artifact_prefix="$build/findings/$target-" -print_final_stats=1 \
        >"$build/$target.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in $targets; do
    echo "== $target"
    grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY|Done" \
        "$build/$target.log" || tail -5 "$build/$target.log"
done
exit "$status"
