#!/usr/bin/env bash
# Runs one benchmark with a private display and audio sink and generated media; the options go
# to the benchmark.
#   usage: bash bench/run-bench.sh BENCHMARK-BINARY [OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/help.sh" "$@"
bench="$1"; shift
export KORVALEN_TEST_MEDIA="${KORVALEN_TEST_MEDIA:-$(dirname "$bench")/test-media}"
bash "$root/scripts/make-test-media.sh" "$KORVALEN_TEST_MEDIA"
export HOME="$(mktemp -d)"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
exec bash "$root/scripts/with-display.sh" "$bench" "$@"
