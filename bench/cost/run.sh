#!/usr/bin/env bash
# What playing costs, ours beside VLC (cvlc) and mpv in one run on the same 1080p30 clip scaled to
# the same window, and how the segment manager and the position strip grow with the list.
# The machine may be busy: every figure is noisy, so compare the players of one run.
#   usage: bash bench/cost/run.sh [SECONDS]      (default 30 s measuring windows)
# KORVALEN_BENCH_LARGEST caps the list lengths of the segment manager figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/help.sh" "$@"
if [ "${1:-}" != "--inside" ] && ! [[ "${1:-30}" =~ ^[0-9]+$ ]]; then
    echo "bench/cost/run.sh: SECONDS must be a whole number, not '$1' (see --help)" >&2
    exit 2
fi
build="${KORVALEN_BUILD_DIR:-$root/build}"

if [ "${1:-}" != "--inside" ]; then
    bash "$root/scripts/install-deps.sh" --bench
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
    cmake --build "$build" --target bench_playback_cost bench_scale \
        --parallel "${KORVALEN_JOBS:-4}" >/dev/null
    # VLC refuses to run as root: the peers run as an ordinary user.
    peer_user="${KORVALEN_BENCH_USER:-korvalen-bench}"
    if [ "$(id -u)" -eq 0 ] && ! id "$peer_user" >/dev/null 2>&1; then
        useradd --create-home --shell /usr/sbin/nologin "$peer_user"
    fi
    HOME="$(mktemp -d)"
    export HOME XDG_CONFIG_HOME="$HOME/.config"
    exec bash "$root/scripts/with-display.sh" bash "$0" --inside "$build" "$peer_user" "${1:-30}"
fi

build="$2"
peer_user="$3"
seconds="$4"
width=1280
height=720
zoom=0.6667 # 1920 x 1080 scaled to the window above (the window cannot be narrower than its control bar)
settle=4
work="$(mktemp -d)"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
measure="$root/bench/cost/measure.py"

clip="$work/clip1080.mp4"
ffmpeg -loglevel error -f lavfi -i "testsrc2=size=1920x1080:rate=30" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000" -t $((seconds + 20)) \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$clip"
chmod 644 "$clip"

# One sound sink for all: the private one, opened to the peer user by a socket of its own.
pactl load-module module-native-protocol-unix auth-anonymous=1 socket="$work/pulse.sock" \
    >/dev/null
export PULSE_SERVER="unix:$work/pulse.sock"

# Each prints: cpu-seconds wake-ups-a-second
ours() { "$build/bench/bench_playback_cost" "$clip" $width $height "$1" "$seconds" 2>/dev/null | cut -d' ' -f1,2; }
mpv_cost() {
    local pause=()
    [ "$1" = pause ] && pause=(--pause)
    python3 "$measure" "$settle" "$seconds" -- mpv --no-config --really-quiet \
        --geometry=${width}x${height} "${pause[@]}" "$clip"
}
# measure.py runs a program, not a shell function: the peer user's side is a script.
cat >"$work/as-peer" <<SCRIPT
#!/usr/bin/env bash
if [ "\$(id -u)" -eq 0 ]; then
    exec runuser -u "$peer_user" -- env DISPLAY="$DISPLAY" PULSE_SERVER="$PULSE_SERVER" HOME="$work" "\$@"
fi
exec "\$@"
SCRIPT
chmod 755 "$work/as-peer"
cvlc_cost() {
    local pause_cmd="sleep 1000"
    [ "$1" = pause ] && pause_cmd="sleep 3; echo pause; sleep 1000"
    python3 "$measure" $((settle + 3)) "$seconds" -- "$work/as-peer" bash -c \
        "($pause_cmd) | cvlc -I rc --rc-fake-tty --no-video-title-show --zoom=$zoom '$clip'"
}

echo "Playback cost, 1080p30 clip scaled to ${width}x${height}, ${seconds} s windows"
echo "(a busy shared machine: figures are noisy; compare the columns of one run)"
declare -A figure
for mode in play pause; do
    read -r figure[ours_cpu_$mode] figure[ours_wake_$mode] <<<"$(ours $mode)"
    read -r figure[cvlc_cpu_$mode] figure[cvlc_wake_$mode] <<<"$(cvlc_cost $mode)"
    read -r figure[mpv_cpu_$mode] figure[mpv_wake_$mode] <<<"$(mpv_cost $mode)"
done
printf '%-36s %8s %8s %8s\n' "" ours cvlc mpv
printf '%-36s %8s %8s %8s\n' "CPU s over ${seconds} s playing" \
    "${figure[ours_cpu_play]}" "${figure[cvlc_cpu_play]}" "${figure[mpv_cpu_play]}"
printf '%-36s %8s %8s %8s\n' "CPU s over ${seconds} s paused" \
    "${figure[ours_cpu_pause]}" "${figure[cvlc_cpu_pause]}" "${figure[mpv_cpu_pause]}"
printf '%-36s %8s %8s %8s\n' "wake-ups a second paused" \
    "${figure[ours_wake_pause]}" "${figure[cvlc_wake_pause]}" "${figure[mpv_wake_pause]}"
python3 - "${figure[ours_cpu_play]}" "${figure[cvlc_cpu_play]}" "${figure[ours_cpu_pause]}" \
    "${figure[cvlc_cpu_pause]}" "$seconds" <<'PY'
import sys
play, peer_play, pause, peer_pause, seconds = map(float, sys.argv[1:])
print(f"targets: playing {play / peer_play:.2f} x cvlc (<= 1.2); paused "
      f"{pause / max(peer_pause, 0.01):.2f} x cvlc (<= 2) and {100 * pause / seconds:.1f} % "
      f"of a core (< 2 %)")
PY

echo
echo "GUI thread's share of a core while playing, N segments on the position strip"
for count in 10 1000 10000 100000; do
    share="$("$build/bench/bench_playback_cost" "$clip" $width $height play 10 $count 2>/dev/null \
        | cut -d' ' -f3)"
    python3 -c "print(f'  {$count:>6}: {100 * $share:.2f} % (target < 1 %)')"
done

echo
echo "Segment manager and strip by list length"
"$build/bench/bench_scale" ${KORVALEN_BENCH_LARGEST:-} 2>/dev/null
