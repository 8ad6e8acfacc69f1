#!/usr/bin/env bash
# Makes a test film of varied sound (speech, synthesized music, noise bursts, pauses) and copies
# of it as other releases would be: re-encoded, with material added at the start, sped up as a
# PAL release (pitch raised and pitch kept), with a scene cut and another added, and a different
# film. Usage: make-copies.sh DIR
set -euo pipefail
dir="$1"
mkdir -p "$dir"
cd "$dir"
[ -f done ] && exit 0
rate=48000
# Loud synthesized notes clip a sample now and then; that is no news.
export SOX_OPTS=-V1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sentences=(
    "The quick brown fox jumps over the lazy dog near the river bank."
    "She sells sea shells by the sea shore every summer morning."
    "A journey of a thousand miles begins with a single step forward."
    "Please remember to bring your umbrella because it might rain later today."
    "The museum opens at nine and closes at five on weekdays."
    "Seven silver swans swam silently across the frozen lake."
    "Our train leaves from platform twelve in exactly four minutes."
    "He painted the old fence bright blue before the neighbours woke up."
    "Counting stars on a clear night can take longer than you think."
    "The baker wakes at dawn to prepare bread for the whole village."
    "Two hundred children sang together in the great hall."
    "Lightning struck the tall oak tree during the storm last night."
)
notes=(C3 D3 E3 F3 G3 A3 B3 C4 D4 E4 F4 G4 A4 B4 C5)
voices=(en en-us en-gb de fr es it)

# One piece of sound into $work/part-N.wav: speech, music, noise or a pause, by the seed.
piece() {
    local out=$1 kind=$2
    case $kind in
    0 | 1)
        espeak-ng -v "${voices[RANDOM % ${#voices[@]}]}" -s $((130 + RANDOM % 60)) \
            -p $((30 + RANDOM % 40)) -w "$work/raw.wav" "${sentences[RANDOM % ${#sentences[@]}]}"
        sox "$work/raw.wav" -r $rate -c 1 "$out" ;;
    2 | 3)
        local len=$((3 + RANDOM % 5)) args=()
        for _ in 1 2 3; do args+=(pluck "${notes[RANDOM % ${#notes[@]}]}"); done
        sox -n -r $rate -c 1 "$out" synth "$len" "${args[@]}" tremolo $((2 + RANDOM % 6)) 40 \
            fade 0.05 "$len" 0.3 vol 0.4 ;;
    4)
        sox -n -r $rate -c 1 "$out" synth 0.$((3 + RANDOM % 6)) \
            "$([ $((RANDOM % 2)) -eq 0 ] && echo whitenoise || echo pinknoise)" \
            fade 0.01 0 0.05 vol 0.$((2 + RANDOM % 6)) ;;
    *)
        sox -n -r $rate -c 1 "$out" trim 0 0.$((2 + RANDOM % 7)) ;;
    esac
}

# A film of about $2 seconds from the seed $3, as one WAV.
film() {
    local out=$1 seconds=$2
    RANDOM=$3
    local parts=() n=0 total=0
    while [ "$total" -lt "$seconds" ]; do
        piece "$work/part-$n.wav" $((RANDOM % 7))
        parts+=("$work/part-$n.wav")
        total=$(sox "${parts[@]}" -n stat 2>&1 | awk '/Length/ {print int($3)}')
        n=$((n + 1))
        [ $((n % 40)) -eq 0 ] || continue
        sox "${parts[@]}" "$work/acc-$n.wav"
        parts=("$work/acc-$n.wav")
    done
    # A quiet room tone under everything, as a real soundtrack has.
    sox "${parts[@]}" "$work/dry.wav"
    sox -n -r $rate -c 1 "$work/tone.wav" synth "$(soxi -D "$work/dry.wav")" brownnoise vol 0.01
    sox -m "$work/dry.wav" "$work/tone.wav" -c 2 "$out" trim 0 "$seconds"
}

video() { # audio.wav out codec-args...
    local audio=$1 out=$2
    shift 2
    local length
    length=$(soxi -D "$audio")
    ffmpeg -v error -y -f lavfi -i "testsrc=size=160x90:rate=24000/1001:duration=$length" \
        -i "$audio" -map 0:v -map 1:a -c:v libx264 -preset ultrafast -crf 40 "$@" "$out"
}

film "$work/original.wav" 240 42
film "$work/other.wav" 60 7
film "$work/different.wav" 240 99

video "$work/original.wav" original.mkv -c:a flac
# Re-encoded: another codec and bitrate, the same timing.
video "$work/original.wav" reencoded.mp4 -c:a aac -b:a 96k
# 7.3 s of other material before the film.
sox "$work/other.wav" "$work/prefix.wav" trim 0 7.3
sox "$work/prefix.wav" "$work/original.wav" "$work/prefixed.wav"
video "$work/prefixed.wav" prefixed.mp4 -c:a aac -b:a 128k
# PAL: 25/23.976 as fast, the pitch raised with it, and the pitch kept.
sox "$work/original.wav" -r $rate "$work/pal-raised.wav" speed 1.04270937604
video "$work/pal-raised.wav" pal-raised.mkv -c:a libopus -b:a 96k
sox "$work/original.wav" "$work/pal-kept.wav" tempo -m 1.04270937604
video "$work/pal-kept.wav" pal-kept.mp4 -c:a aac -b:a 128k
# 40 s cut out at 120 s, 15 s of other material added at 60 s.
sox "$work/original.wav" "$work/a.wav" trim 0 60
sox "$work/original.wav" "$work/b.wav" trim 60 60
sox "$work/original.wav" "$work/c.wav" trim 160
sox "$work/other.wav" "$work/added.wav" trim 20 15
sox "$work/a.wav" "$work/added.wav" "$work/b.wav" "$work/c.wav" "$work/cut.wav"
video "$work/cut.wav" cut.mp4 -c:a aac -b:a 128k
# A broadcast recording: 2.5 s of other material (a break) after every 12.25 s of the film.
parts=()
for k in $(seq 0 19); do
    at=$(awk "BEGIN { print $k * 12.25 }")
    if [ "$k" -lt 19 ]; then
        sox "$work/original.wav" "$work/film-$k.wav" trim "$at" 12.25
        sox "$work/other.wav" "$work/break-$k.wav" trim "$(awk "BEGIN { print $k * 2.5 }")" 2.5
        parts+=("$work/film-$k.wav" "$work/break-$k.wav")
    else
        sox "$work/original.wav" "$work/film-$k.wav" trim "$at"
        parts+=("$work/film-$k.wav")
    fi
done
sox "${parts[@]}" "$work/breaks.wav"
video "$work/breaks.wav" breaks.mp4 -c:a aac -b:a 128k
video "$work/different.wav" different.mp4 -c:a aac -b:a 128k
touch done
