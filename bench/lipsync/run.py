#!/usr/bin/env python3
"""The lip-sync benchmark: a clip with a white flash and a 1000 Hz beep at the same media time
every second plays in the player's main window, once with LibVLC's own sound output and once
with the player's (KORVALEN_AUDIO_OUTPUT), at each speed of the menu. One ffmpeg records the
screen and the sound sink with the wall clock's stamps, so the two line up; the offset of each beep's
onset from its flash's is the picture-to-sound offset (positive: the sound comes late).

The recording's own bias (the screen grab's 20 ms frames, the sink's monitor latency) is the same
for both outputs: compare them with each other, not with zero. A flash is taken to start halfway
between the last dark and the first bright grab. The instrument checks itself first: a second
clip has each beep CALIBRATION_MS after its flash, and each output at 1x must measure that much
more on it than on the clip in step (the calibration row; off by more than a few ms, the other
figures are not to be trusted).

Runs inside an X server with the PulseAudio sink "capture" (run.sh).
"""

import argparse
import array
import bisect
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "exactness"))

import run as exactness  # noqa: E402

LENGTH_S = 12
FPS = 25
SAMPLE_RATE = 48000
# A flash and a beep of three frames from half a second past each full second.
FLASH_FROM, FLASH_TO = 0.5, 0.62
CAPTURE_FPS = 50
RATES = [0.5, 1.0, 1.5, 2.0]
OUTPUTS = ["libvlc", "own"]
# Offsets of the player's own output from LibVLC's within this are kept.
TARGET_MS = 20
# The calibration clip's beeps come this long after their flashes.
CALIBRATION_MS = 100


def make_clip(folder, beep_after_ms=0):
    clip = folder / (f"lipsync-{beep_after_ms}ms.mp4" if beep_after_ms else "lipsync.mp4")
    if clip.exists():
        return clip
    flash = f"gte(mod(t+0.0001,1),{FLASH_FROM})*lt(mod(t+0.0001,1),{FLASH_TO})"
    beep_t = f"(t-{beep_after_ms / 1000})"
    beep = (f"gte(mod({beep_t}+0.0001,1),{FLASH_FROM})*lt(mod({beep_t}+0.0001,1),{FLASH_TO})"
            f"*gte(t,{beep_after_ms / 1000})")
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
         "-f", "lavfi", "-i", f"color=c=black:s=320x180:r={FPS}:d={LENGTH_S}",
         "-f", "lavfi", "-i",
         f"aevalsrc='{beep}*0.5*sin(2*PI*1000*t)':s={SAMPLE_RATE}:d={LENGTH_S}",
         "-vf", f"drawbox=x=0:y=0:w=iw:h=ih:color=white:t=fill:enable='{flash}',format=yuv420p",
         "-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-c:a", "aac", "-b:a", "128k",
         "-shortest", str(clip)], check=True)
    return clip


def timeline_for(folder, rate):
    path = folder / "timeline.txt"
    lines = [f"length {LENGTH_S * 1000}", f"short {LENGTH_S * 1000}"]
    if rate != 1.0:
        lines.append(f"speed {rate}")
    path.write_text("\n".join(lines) + "\n")
    return path


class JointCapture:
    """The screen rectangle and the sink's monitor in one recording: both inputs are stamped
    by the wall clock as they are read, and -copyts keeps the stamps."""

    def __init__(self, folder, rect):
        self.path = folder / "capture.mkv"
        self.rect = rect
        self.process = None

    def start(self):
        x, y, w, h = self.rect
        self.log = open(self.path.parent / "capture.log", "w")
        self.process = subprocess.Popen(
            ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
             "-thread_queue_size", "4096", "-f", "x11grab", "-draw_mouse", "0",
             "-framerate", str(CAPTURE_FPS), "-video_size", f"{w}x{h}",
             "-i", f"{os.environ['DISPLAY']}+{x},{y}",
             "-thread_queue_size", "4096", "-f", "pulse", "-fragment_size", "1920",
             "-i", "capture.monitor", "-copyts", "-vf", "scale=32:18", "-c:v", "ffv1",
             "-c:a", "pcm_s16le", "-ac", "1", "-ar", str(SAMPLE_RATE),
             "-flush_packets", "1", str(self.path)],
            stdin=subprocess.PIPE, stderr=self.log)
        exactness.wait_for(lambda: self.path.exists() and self.path.stat().st_size > 0, 30,
                           "the capture to start")
        time.sleep(0.5)

    def stop(self):
        time.sleep(0.5)
        self.process.communicate(b"q", timeout=30)
        self.log.close()


REANALYSE = False


def play(binary, clip, timeline_file, folder, output):
    if REANALYSE and (folder / "capture.mkv").exists():
        return folder
    os.environ["KORVALEN_AUDIO_OUTPUT"] = output
    exactness.Capture = JointCapture  # the pass records through this
    exactness.run_bench_pass(binary, "player", clip, timeline_file, LENGTH_S * 1000, folder,
                             ["--scheduled", "1"])
    return folder


def flash_onsets(folder):
    recording = folder / "capture.mkv"
    frames = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                             "frame=pts_time", "-of", "csv=p=0", str(recording)],
                            capture_output=True, text=True, check=True).stdout.split()
    times = [float(t) for t in frames]
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(recording), "-map", "0:v",
                          "-fps_mode", "passthrough", "-vf", "format=gray", "-f", "rawvideo",
                          "-"], capture_output=True, check=True).stdout
    size = 32 * 18
    means = [sum(raw[i:i + size]) / size for i in range(0, len(raw) - size + 1, size)]
    # The video may fill only part of the rectangle: halfway between its darkest and brightest.
    threshold = (min(means) + max(means)) / 2 if means else 0
    onsets = []
    for i in range(1, min(len(means), len(times))):
        if means[i] > threshold >= means[i - 1]:
            onsets.append((times[i - 1] + times[i]) / 2)
    return onsets


def packet_times(recording):
    """(first sample index, wall-clock time) of each sound packet: the capture loses sound under
    load (150 to 270 ms in a 12 s play), so a sample is timed by its packet's stamp, not by its
    count from the first."""
    rows = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                           "packet=pts_time,size", "-of", "csv=p=0", str(recording)],
                          capture_output=True, text=True, check=True).stdout.split()
    starts, first = [], 0
    for row in rows:
        pts, size = row.split(",")[:2]
        starts.append((first, float(pts)))
        first += int(size) // 2  # mono 16-bit
    return starts


def beep_onsets(folder):
    recording = folder / "capture.mkv"
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(recording), "-map", "0:a",
                          "-f", "s16le", "-ac", "1", "-ar", str(SAMPLE_RATE), "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw[:len(raw) // 2 * 2])
    packets = packet_times(recording)
    firsts = [first for first, _ in packets]
    onsets = []
    quiet = 0
    for i, s in enumerate(samples):
        if abs(s) > 2000:
            if quiet > SAMPLE_RATE // 5:
                first, stamp = packets[bisect.bisect_right(firsts, i) - 1]
                onsets.append(stamp + (i - first) / SAMPLE_RATE)
            quiet = 0
        else:
            quiet += 1
    return onsets


def offsets(folder):
    flashes, beeps = flash_onsets(folder), beep_onsets(folder)
    found = []
    for flash in flashes:
        nearest = min(beeps, key=lambda b: abs(b - flash), default=None)
        if nearest is not None and abs(nearest - flash) < 0.3:
            found.append((nearest - flash) * 1000)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench-binary", required=True, type=Path)
    parser.add_argument("--work", type=Path)
    parser.add_argument("--rates", default=",".join(str(r) for r in RATES))
    parser.add_argument("--repeat", type=int, default=1, help="plays of each output and rate")
    parser.add_argument("--reanalyse", action="store_true",
                        help="measure the recordings of the last run again without playing")
    args = parser.parse_args()
    global REANALYSE
    REANALYSE = args.reanalyse
    work = args.work or args.bench_binary.resolve().parent / "lipsync"
    work.mkdir(parents=True, exist_ok=True)
    clip = make_clip(work)
    calibration_clip = make_clip(work, CALIBRATION_MS)
    in_step = {}
    rows = []
    for rate in (float(r) for r in args.rates.split(",")):
        results = {}
        for output in OUTPUTS:
            found = []
            for run in range(args.repeat):
                folder = work / f"{output}-{rate}x-{run}"
                folder.mkdir(parents=True, exist_ok=True)
                found += offsets(play(args.bench_binary, clip, timeline_for(folder, rate),
                                      folder, output))
            results[output] = found
            if rate == 1.0:
                in_step[output] = found
        rows.append((rate, results))
        print_row(rate, results)
    calibrate(args.bench_binary, calibration_clip, work, in_step)
    print()
    print(f"Target: the player's own output within {TARGET_MS} ms of LibVLC's (mean offset)")


def calibrate(binary, clip, work, in_step):
    """Each output at 1x on the clip whose beeps come CALIBRATION_MS late: the difference from
    the clip in step is what the instrument measures for a known offset."""
    cells = []
    for output in OUTPUTS:
        folder = work / f"{output}-calibration"
        folder.mkdir(parents=True, exist_ok=True)
        found = offsets(play(binary, clip, timeline_for(folder, 1.0), folder, output))
        if found and in_step.get(output):
            measured = statistics.mean(found) - statistics.mean(in_step[output])
            cells.append(f"{output}: {measured:+.1f} ms (sd {statistics.pstdev(found):.1f},"
                         f" {len(found)} flashes)")
        else:
            cells.append(f"{output}: not measured (no flash, or 1x not played)")
    print(f"calibration, beeps {CALIBRATION_MS} ms after their flashes, measured "
          + "   ".join(cells), flush=True)


def print_row(rate, results):
    cells = []
    for output in OUTPUTS:
        found = results[output]
        if found:
            cells.append(f"{output}: mean {statistics.mean(found):6.1f} median "
                         f"{statistics.median(found):6.1f} sd {statistics.pstdev(found):5.1f}"
                         f" ({len(found)} flashes)")
        else:
            cells.append(f"{output}: no flash found")
    difference = ""
    if all(results[o] for o in OUTPUTS):
        delta = statistics.mean(results["own"]) - statistics.mean(results["libvlc"])
        difference = f"  own - libvlc {delta:+.1f} ms"
    print(f"{rate}x  " + "   ".join(cells) + difference, flush=True)


if __name__ == "__main__":
    main()
