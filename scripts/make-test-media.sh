#!/usr/bin/env bash
# Makes the small media files the tests play into DIR; nothing is downloaded.
#   usage: bash scripts/make-test-media.sh DIR
set -euo pipefail
. "$(dirname "$0")/help.sh" "$@"
out="${1:?usage: make-test-media.sh DIR}"
# Made again whenever this script changes.
stamp="$(sha1sum < "${BASH_SOURCE[0]}")"
mkdir -p "$out"
cd "$out"
[ "$(cat .complete 2>/dev/null)" = "$stamp" ] && exit 0

ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# 120 s, 320x240 at 25 fps, test pattern with a 440 Hz tone.
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=120" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=120" \
   -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k -shortest clip.mp4

# The same in MPEG-TS, muxed as ffmpeg does by default: presentation dates 0.7 s past the clock.
ff -i clip.mp4 -c copy clip.ts

# 30 s clip with an embedded subtitle track.
cat > subs.srt <<'SRT'
1
00:00:00,500 --> 00:00:29,500
Korvalen test subtitle
SRT
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=30" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=30" \
   -i subs.srt -map 0:v -map 1:a -map 2:s \
   -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k -c:s srt \
   -t 30 subs.mkv

# 30 s clips whose own subtitle tracks hold words a scan proposes, at known times: SubRip and
# ASS in Matroska, mov_text in MP4. Without sound, whose encoder delay would shift the cues.
cat > swearing.srt <<'SRT'
1
00:00:02,250 --> 00:00:04,000
What the hell is this?

2
00:00:10,000 --> 00:00:12,500
A clean line.

3
00:00:20,100 --> 00:00:21,750
<i>Oh, damn it!</i>
SRT
ff -i clip.mp4 -i swearing.srt -map 0:v -map 1:s -map 1:s -c:v copy \
   -c:s:0 srt -c:s:1 ass -metadata:s:s:0 language=eng -metadata:s:s:1 language=eng \
   -t 30 swearing.mkv
ff -i clip.mp4 -i swearing.srt -map 0:v -map 1:s -c:v copy -c:s mov_text \
   -t 30 swearing.mp4

# 10 s clip without audio or subtitle tracks.
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=10" \
   -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p silent.mp4

# Broken inputs.
head -c 20000 clip.mp4 > truncated.mp4
: > empty.mp4
printf 'This is not a video.\n' > notmedia.mp4

# A playable file whose name needs escaping in a URL.
cp clip.mp4 "my clip #1 100% é.mp4"

echo "$stamp" > .complete
