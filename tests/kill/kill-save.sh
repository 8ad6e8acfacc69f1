#!/usr/bin/env bash
# Kills a save of a 20 000-segment skip list at random moments and checks that the file beside
# the video, and its copy in the list library, always hold the whole old list or the whole new
# one, never anything else.
# Run on demand (not part of ctest), after a build in build/ (or $KORVALEN_BUILD_DIR):
#   usage: bash tests/kill/kill-save.sh [RUNS]          (default 200)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/help.sh" "$@"
build="${KORVALEN_BUILD_DIR:-$root/build}"
runs="${1:-200}"
if ! [[ "$runs" =~ ^[0-9]+$ ]]; then
    echo "kill-save.sh: RUNS must be a whole number, not '$runs' (see --help)" >&2
    exit 2
fi
cmake --build "$build" --target kill_save_helper >/dev/null
helper="$build/tests/kill_save_helper"
work="$(mktemp -d)"
out="$(mktemp)"
trap 'rm -rf "$work" "$out"' EXIT

# How long the save itself takes, so that the kills fall before, while and just after it writes.
"$helper" prepare "$work"
took_us=$("$helper" save "$work" | tail -1)
window_us=$((took_us * 12 / 10 + 1))
echo "one save: ${took_us} us; kills at random within ${window_us} us of its start"

declare -A seen=()
for ((i = 1; i <= runs; i++)); do
    rm -rf "${work:?}"/*
    "$helper" prepare "$work"
    : >"$out"
    "$helper" save "$work" >"$out" &
    pid=$!
    until grep -q ready "$out"; do sleep 0.001; done
    delay_us=$((RANDOM * 32768 + RANDOM))
    delay_us=$((delay_us % window_us))
    sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    result="$("$helper" check "$work")"
    seen[$result]=$((${seen[$result]:-0} + 1))
    if [[ "$result" != old && "$result" != new ]]; then
        echo "run $i, killed ${delay_us} us into the save: $result" >&2
    fi
done
bad=0
for result in "${!seen[@]}"; do
    echo "$result: ${seen[$result]}"
    [[ "$result" == old || "$result" == new ]] || bad=1
done
exit "$bad"
