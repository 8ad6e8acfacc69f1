#!/usr/bin/env python3
"""Makes the exactness clip from timeline.txt: a 440 Hz tone and a test pattern outside the
forbidden ranges, a 1000 Hz tone and a magenta picture inside.

The sound is written sample by sample here, so that the phase turn-overs of the time code land
exactly where the timeline says; ffmpeg draws the picture and muxes both. Every frame carries its
own number as a bar code along the bottom, so a screen recording tells which frames were shown.

Usage: make_media.py OUTPUT_DIR   (prints the clip's path; does nothing if it is up to date)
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
    bits = f"lt(X,12)*mod(floor(N/pow(2,X)),2)+gte(X,12)*mod(floor(mod(N,13)/pow(2,X-12)),2)"
    return f"{BAR_DARK}+{BAR_LIGHT - BAR_DARK}*({bits})"


def write_clip(timeline, sound, path):
    seconds = timeline.length / 1000
    content_height = HEIGHT - BAND_HEIGHT
    graph = (
        f"testsrc2=size={WIDTH}x{content_height}:rate={FPS}:duration={seconds},"
        f"drawbox=x=0:y=0:w=iw:h=ih:color=0xFF00FF:t=fill:enable='{forbidden_expression(timeline)}'"
        "[content];"
        f"color=c=black:size={BAR_CELLS}x1:rate={FPS}:duration={seconds},format=gray,"
        f"geq=lum='{bar_code_expression()}',"
        f"scale={WIDTH}:{BAND_HEIGHT}:flags=neighbor,format=yuv444p[band];"
        "[content]format=yuv444p[c];[c][band]vstack=inputs=2,format=yuv420p[v]"
    )
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
         "-filter_complex", graph, "-i", str(sound),
         "-map", "[v]", "-map", "0:a",
         "-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-g", "50",
         "-c:a", "flac", "-t", str(seconds), str(path)],
        check=True)


def make(out):
    """Makes the clip in the folder out unless it is there and up to date; returns its path."""
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    timeline = Timeline(HERE / "timeline.txt")
    clip = out / "exactness.mkv"
    stamp = out / "exactness.stamp"
    digest = hashlib.sha256()
    for source in ("timeline.txt", "timeline.py", "make_media.py"):
        digest.update((HERE / source).read_bytes())
    if not (clip.exists() and stamp.exists() and stamp.read_text() == digest.hexdigest()):
        sound = out / "exactness.wav"
        write_sound(timeline, sound)
        write_clip(timeline, sound, clip)
        sound.unlink()
        stamp.write_text(digest.hexdigest())
    return clip


def main():
    print(make(sys.argv[1]))


if __name__ == "__main__":
    main()
