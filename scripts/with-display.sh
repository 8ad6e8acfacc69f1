#!/usr/bin/env bash
# Runs a command with a private X server and a PulseAudio null sink, unless a display is given.
set -euo pipefail

runtime="$(mktemp -d)"
pids=()
cleanup() {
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

if [ -z "${DISPLAY:-}" ] || [ -n "${KORVALEN_PRIVATE_DISPLAY:-}" ] || [ -n "${CI:-}" ]; then
    # Xvfb picks a free display number and writes it to the pipe.
    mkfifo "$runtime/displayfd"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$runtime/displayfd" \
        >"$runtime/xvfb.log" 2>&1 &
    pids+=($!)
    read -r number <"$runtime/displayfd"
    export DISPLAY=":$number"
fi
unset WAYLAND_DISPLAY

if command -v pulseaudio >/dev/null; then
    export XDG_RUNTIME_DIR="$runtime"
    chmod 700 "$runtime"
    if pulseaudio -n --daemonize=yes --exit-idle-time=-1 \
        -L "module-null-sink sink_name=capture" -L module-native-protocol-unix \
        >"$runtime/pulse.log" 2>&1; then
        PULSE_STARTED=1
    fi
fi

"$@"
