#!/usr/bin/env python3
"""Makes the exactness clip from timeline.txt: a 440 Hz tone and a test pattern outside the
forbidden ranges, a 1000 Hz tone and a magenta picture inside.

The sound is written sample by sample here, so that the phase turn-overs of the time code land
exactly where the timeline says; ffmpeg draws the picture and muxes both. Every frame carries its
own number as a bar code along the bottom, so a screen recording tells which frames were shown.

The envelope passes make the same clip in other containers and codecs (FORMATS), at other frame
rates and from their own timelines.

Usage: make_media.py OUTPUT_DIR [FORMAT]   (prints the clip's path; does nothing if it is up to
date)
"""

import array
import hashlib
import math
import subprocess
import sys
import wave
from pathlib import Path

from timeline import ALLOWED_HZ, FORBIDDEN_HZ, FPS, Timeline

HERE = Path(__file__).resolve().parent
SAMPLE_RATE = 48000
AMPLITUDE = 0.5 * 32767
WIDTH, HEIGHT = 640, 360
BAND_HEIGHT = 90  # the bar code band at the bottom of the picture
BAR_CELLS = 16  # 12 bits of frame number, then 4 bits of (number mod 13) as a check
BAR_DARK, BAR_LIGHT = 96, 255

# name -> (file suffix, frame rate, ffmpeg output options). The bar code numbers 40 ms slots of
# media time, so at any frame rate a frame's number still says where in the clip it lies.
_X264 = ["-c:v", "libx264", "-preset", "veryfast", "-crf", "18"]
FORMATS = {
    "mkv": ("mkv", FPS, _X264 + ["-g", "50", "-c:a", "flac"]),
    "mp4": ("mp4", FPS, _X264 + ["-g", "50", "-c:a", "aac", "-b:a", "128k"]),
    "mkv-opus": ("mkv", FPS, _X264 + ["-g", "50", "-c:a", "libopus", "-b:a", "96k"]),
    "mkv-hevc-ac3": ("mkv", FPS, ["-c:v", "libx265", "-preset", "ultrafast", "-crf", "22",
                                  "-g", "50", "-x265-params", "log-level=error",
                                  "-c:a", "ac3", "-ac", "6", "-b:a", "384k"]),
    "webm": ("webm", FPS, ["-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8",
                           "-b:v", "1M", "-g", "50", "-c:a", "libvorbis", "-q:a", "4"]),
    # Timestamps starting at 10 s, as broadcast recordings have them.
    "ts-mp2": ("ts", FPS, _X264 + ["-g", "50", "-c:a", "mp2", "-b:a", "192k",
                                   "-output_ts_offset", "10"]),
    "ts-aac": ("ts", FPS, _X264 + ["-g", "50", "-c:a", "aac", "-b:a", "128k"]),
    "ts-aac-nodelay": ("ts", FPS, _X264 + ["-g", "50", "-c:a", "aac", "-b:a", "128k",
                                           "-muxdelay", "0", "-muxpreload", "0"]),
    "avi": ("avi", FPS, ["-c:v", "mpeg4", "-q:v", "3", "-g", "50", "-c:a", "libmp3lame",
                         "-b:a", "128k"]),
    # Every seventh frame left out: frame durations of 40 and 80 ms.
    "vfr": ("mkv", FPS, _X264 + ["-g", "50", "-c:a", "flac"]),
    "fps60": ("mkv", 60, _X264 + ["-g", "120", "-c:a", "flac"]),
}


def sound_pieces(timeline):
    """(start ms, end ms, frequency, sign) pieces covering the clip."""
    cuts = set(timeline.edges())
    cuts.update(timeline.code_turns())
    cuts = sorted(c for c in cuts if 0 <= c <= timeline.length)
    turns = set(timeline.code_turns())
    sign = 1.0
    for start, end in zip(cuts, cuts[1:]):
        if start in turns:
            sign = -sign
        frequency = FORBIDDEN_HZ if timeline.forbidden_at(start) else ALLOWED_HZ
        yield start, end, frequency, sign


def write_sound(timeline, path):
    samples = array.array("h")
    for start, end, frequency, sign in sound_pieces(timeline):
        first = start * SAMPLE_RATE // 1000
        last = end * SAMPLE_RATE // 1000
        step = 2 * math.pi * frequency / SAMPLE_RATE
        gain = sign * AMPLITUDE
        samples.extend(round(gain * math.sin(step * n)) for n in range(first, last))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(samples.tobytes())


def forbidden_expression(timeline):
    # A tiny bias keeps frame times like 5.0 on the right side of an edge.
    terms = [f"gte(t+0.0001,{r.start / 1000})*lt(t+0.0001,{r.end / 1000})" for r in timeline.ranges]
    return "+".join(terms)


def bar_code_expression():
    slot = f"floor(T*{FPS}+0.0001)"
    bits = (f"lt(X,12)*mod(floor({slot}/pow(2,X)),2)"
            f"+gte(X,12)*mod(floor(mod({slot},13)/pow(2,X-12)),2)")
    return f"{BAR_DARK}+{BAR_LIGHT - BAR_DARK}*({bits})"


def write_clip(timeline, sound, path, format="mkv"):
    seconds = timeline.length / 1000
    content_height = HEIGHT - BAND_HEIGHT
    _, rate, options = FORMATS[format]
    thinning = ",select='not(eq(mod(n\\,7)\\,3))'" if format == "vfr" else ""
    graph = (
        f"testsrc2=size={WIDTH}x{content_height}:rate={rate}:duration={seconds},"
        f"drawbox=x=0:y=0:w=iw:h=ih:color=0xFF00FF:t=fill:enable='{forbidden_expression(timeline)}'"
        "[content];"
        f"color=c=black:size={BAR_CELLS}x1:rate={rate}:duration={seconds},format=gray,"
        f"geq=lum='{bar_code_expression()}',"
        f"scale={WIDTH}:{BAND_HEIGHT}:flags=neighbor,format=yuv444p[band];"
        f"[content]format=yuv444p[c];[c][band]vstack=inputs=2,format=yuv420p{thinning}[v]"
    )
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
         "-filter_complex", graph, "-i", str(sound),
         "-map", "[v]", "-map", "0:a"] + options
        + (["-fps_mode", "vfr"] if format == "vfr" else []) + ["-t", str(seconds), str(path)],
        check=True)


def make(out, timeline_file=HERE / "timeline.txt", format="mkv"):
    """Makes the clip of the timeline in the folder out unless it is there and up to date;
    returns its path."""
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    timeline_file = Path(timeline_file)
    timeline = Timeline(timeline_file)
    name = "exactness" if timeline_file == HERE / "timeline.txt" else timeline_file.stem
    if format != "mkv":
        name += "-" + format
    clip = out / f"{name}.{FORMATS[format][0]}"
    stamp = out / f"{name}.stamp"
    digest = hashlib.sha256(format.encode())
    for source in (timeline_file, HERE / "timeline.py", HERE / "make_media.py"):
        digest.update(Path(source).read_bytes())
    if not (clip.exists() and stamp.exists() and stamp.read_text() == digest.hexdigest()):
        sound = out / f"{name}.wav"
        write_sound(timeline, sound)
        write_clip(timeline, sound, clip, format)
        sound.unlink()
        stamp.write_text(digest.hexdigest())
    return clip


def main():
    print(make(sys.argv[1], format=sys.argv[2] if len(sys.argv) > 2 else "mkv"))


if __name__ == "__main__":
    main()
