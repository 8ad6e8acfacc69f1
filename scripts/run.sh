#!/usr/bin/env bash
# Installs what is missing, builds and starts the player.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
exec "${KORVALEN_BUILD_DIR:-$root/build}/korvalen-player" "$@"
