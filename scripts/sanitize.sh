#!/usr/bin/env bash
# Builds into build-asan/ with the address and undefined-behaviour sanitizers and runs the whole
# test suite there. Extra arguments go to ctest (for example -R segments_).
#   usage: bash scripts/sanitize.sh [CTEST-OPTION...]
#   KORVALEN_SANITIZE_BUILD_DIR  the build folder (default build-asan/); KORVALEN_JOBS  (default 4)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/help.sh" "$@"
build="${KORVALEN_SANITIZE_BUILD_DIR:-$root/build-asan}"
jobs="${KORVALEN_JOBS:-4}"
cmake -S "$root" -B "$build" -DKORVALEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"
# LibVLC, its plug-ins and the X and sound libraries keep allocations for the life of the process
# that the leak checker would report as ours; undefined behaviour stops the test that hit it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd "$build"
ctest -j"$jobs" --output-on-failure "$@"
