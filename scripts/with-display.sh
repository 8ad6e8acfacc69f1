#!/usr/bin/env bash
# Runs a command with a private X server, a PulseAudio null sink and a private session bus, unless
# a display is given; with KORVALEN_NO_DISPLAY set, with the sound sink alone and no display.
#   usage: bash scripts/with-display.sh COMMAND [ARGUMENT...]
#   KORVALEN_PRIVATE_DISPLAY (or CI) set: a private X server even where DISPLAY is given
set -euo pipefail
. "$(dirname "$0")/help.sh" "$@"
[ $# -gt 0 ] || { echo "usage: bash scripts/with-display.sh COMMAND [ARGUMENT...] (see --help)" >&2; exit 2; }

runtime="$(mktemp -d)"
pids=()
xvfb_pid=
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "with-display: the X server $DISPLAY ended during the run:" >&2
        cat "$runtime/xvfb.log" >&2
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "${PULSE_STARTED:-}" ]; then
        pulseaudio --kill 2>/dev/null || true
        # The daemon removes its own files as it exits: let it finish before the folder goes.
        for _ in $(seq 30); do pulseaudio --check 2>/dev/null || break; sleep 0.1; done
    fi
    # Cleaning up never fails the command that ran.
    rm -rf "$runtime" 2>/dev/null || true
}
trap cleanup EXIT

# Starts a private X server and waits until it answers; Xvfb picks a free display number and
# writes it to the pipe. -noreset: without it the server resets whenever its last client leaves,
# as the check below does, and a test's first window could arrive in the middle of that.
start_x() {
    rm -f "$runtime/displayfd"
    mkfifo "$runtime/displayfd"
    # KORVALEN_TEST_SCREENS gives other screens, as "-screen 0 1024x768x24 -screen 1 ...".
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -noreset ${KORVALEN_TEST_SCREENS:--screen 0 1920x1080x24} -nolisten tcp \
        3>"$runtime/displayfd" \
        >"$runtime/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    local number
    read -r number <"$runtime/displayfd" || return 1
    export DISPLAY=":$number"
    command -v xdpyinfo >/dev/null || return 0
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

if [ -n "${KORVALEN_NO_DISPLAY:-}" ]; then
    unset DISPLAY
elif [ -z "${DISPLAY:-}" ] || [ -n "${KORVALEN_PRIVATE_DISPLAY:-}" ] || [ -n "${CI:-}" ]; then
    started=
    for attempt in 1 2 3; do
        if start_x; then started=1; break; fi
        echo "with-display: X server ${DISPLAY:-} did not answer (attempt $attempt):" >&2
        cat "$runtime/xvfb.log" >&2
        kill "$xvfb_pid" 2>/dev/null || true
    done
    [ -n "$started" ] || exit 1
fi
unset WAYLAND_DISPLAY

# The sound server runs at normal priority for root too: as root it would take a nice level and
# realtime scheduling that a normal user's never gets without rtkit, and LibVLC, which loses its
# audio timing more often beside a server that waits for the processor, would meet as root (CI)
# a kinder machine than a newcomer's.
if command -v pulseaudio >/dev/null; then
    export XDG_RUNTIME_DIR="$runtime"
    chmod 700 "$runtime"
    if pulseaudio -n --daemonize=yes --exit-idle-time=-1 --high-priority=no --realtime=no \
        -L "module-null-sink sink_name=capture" -L module-native-protocol-unix \
        >"$runtime/pulse.log" 2>&1; then
        PULSE_STARTED=1
    fi
fi

# Without dbus-daemon the tests that need the bus skip; the user's own bus is never used.
unset DBUS_SESSION_BUS_ADDRESS
if [ -z "${KORVALEN_NO_DISPLAY:-}" ] && command -v dbus-daemon >/dev/null; then
    if bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile)"; then
        DBUS_SESSION_BUS_ADDRESS="$(echo "$bus" | sed -n 1p)"
        bus_pid="$(echo "$bus" | sed -n 2p)"
        export DBUS_SESSION_BUS_ADDRESS
    fi
fi

"$@"
