#!/usr/bin/env bash
# Configures and builds into build/ (or $KORVALEN_BUILD_DIR); extra arguments go to cmake.
#   usage: bash scripts/build.sh [CMAKE-OPTION...]      e.g. -DKORVALEN_BUILD_TESTS=ON
#   KORVALEN_JOBS  build jobs (default: every core); CMAKE_BUILD_TYPE  (default RelWithDebInfo)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/help.sh" "$@"
build="${KORVALEN_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" --parallel "${KORVALEN_JOBS:-$(nproc)}"
