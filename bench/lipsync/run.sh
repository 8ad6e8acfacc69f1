#!/usr/bin/env bash
# Builds and runs the lip-sync benchmark: picture-to-sound offset with the player's own sound
# output beside LibVLC's, at 0.5x, 1x, 1.5x and 2x.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${KORVALEN_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --target bench_exactness --parallel "${KORVALEN_JOBS:-$(nproc)}"
export KORVALEN_TEST_MEDIA="$build/bench/test-media"
bash "$root/scripts/make-test-media.sh" "$KORVALEN_TEST_MEDIA"
export HOME="$(mktemp -d)"
export XDG_CONFIG_HOME="$HOME/.config"
exec bash "$root/scripts/with-display.sh" python3 "$root/bench/lipsync/run.py" \
    --bench-binary "$build/bench/bench_exactness" "$@"
