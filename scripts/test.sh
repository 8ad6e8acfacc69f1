#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite under a private X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVALEN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --test
bash "$root/scripts/build.sh"
rm -rf "$build/test-home"
cd "$build"
bash "$root/scripts/with-display.sh" \
    ctest --output-on-failure --parallel "$(( $(nproc) > 8 ? 8 : $(nproc) ))" "$@"
