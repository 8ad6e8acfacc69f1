#!/usr/bin/env bash
# Builds and runs the filter-exactness benchmark: which frames and sound of the segments get
# through, ours beside other players; --short plays only the first 40 s of the clip.
#   usage: bash bench/exactness/run.sh [--short] [RUN-OPTION...]  (bench/exactness/run.py's)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/help.sh" "$@"
build="${KORVALEN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --target bench_exactness --parallel "${KORVALEN_JOBS:-$(nproc)}"
exec bash "$root/bench/run-bench.sh" "$build/bench/bench_exactness" "$@"
