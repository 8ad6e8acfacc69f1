#!/usr/bin/env bash
# Starts the player with Qt's AT-SPI bridge on a private accessibility bus and walks its window
# and its preferences.
set -euo pipefail
player="$1"
here="$(cd "$(dirname "$0")" && pwd)"
log="$(mktemp)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$player" >"$log" 2>&1 &
app=$!
trap 'kill $app $bus 2>/dev/null || true; rm -f "$log"' EXIT
# The player's own words say why a walk failed.
/usr/bin/python3 "$here/accessible_tree.py" "Korvalen Player" "Korvalen Player" || {
    rc=$?
    echo "-- the player's log:"
    tail -n 40 "$log"
    exit $rc
}
