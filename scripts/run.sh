#!/usr/bin/env bash
# Installs what is missing, builds the player alone (no tests, no benchmarks) and starts it;
# arguments go to the player.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export KORVALEN_BUILD_DIR="${KORVALEN_BUILD_DIR:-$root/build-player}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DKORVALEN_BUILD_TESTS=OFF -DKORVALEN_BUILD_BENCH=OFF
exec "$KORVALEN_BUILD_DIR/korvalen-player" "$@"
