#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; each test gets a private X server,
# sound sink and session bus. Extra arguments go to ctest.
#   usage: bash scripts/test.sh [CTEST-OPTION...]       e.g. -R filter_
#   KORVALEN_BUILD_DIR  the build folder (default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/help.sh" "$@"
build="${KORVALEN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --test
bash "$root/scripts/build.sh" -DKORVALEN_BUILD_TESTS=ON -DKORVALEN_BUILD_BENCH=ON
rm -rf "$build/test-home"
cd "$build"
ctest --output-on-failure --parallel "$(( $(nproc) > 8 ? 8 : $(nproc) ))" "$@"
