#!/usr/bin/env python3
"""The filter-exactness benchmark: plays the exactness clip through each path while recording
what the sound sink receives and what the screen shows, then measures per forbidden range the
forbidden sound heard, the forbidden frames shown and the allowed sound cut around it.

Paths: the bare LibVLC player without filtering (the instrument's own check: everything must show
as forbidden), MPlayer with the ranges in an EDL the player's writer exported, and Korvalen
Player's main window with tick-only and with scheduled enforcement.

Runs inside an X server with the PulseAudio sink "capture" (scripts/with-display.sh); started by
bench_exactness, which bench/exactness/run.sh builds and runs.
"""

import argparse
import os
import queue
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import drift  # noqa: E402
import figures  # noqa: E402
import make_media  # noqa: E402
import picture  # noqa: E402
import report  # noqa: E402
import sound  # noqa: E402
import timeline as timeline_module  # noqa: E402
from timeline import Timeline  # noqa: E402

CAPTURE_FPS = 50
# The capture is scaled down to at least this size, enough to read the frame numbers.
CAPTURE_MIN = (256, 144)
MPLAYER_RECT = (0, 0, 640, 360)


def log(text):
    print(text, file=sys.stderr, flush=True)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(0.02)


class Capture:
    """Records what the sink "capture" plays and a rectangle of the screen."""

    def __init__(self, folder, rect):
        self.sound = folder / "sound.s16"
        self.picture = folder / "picture.mkv"
        self.log = None
        x, y, w, h = rect
        scale = max(CAPTURE_MIN[0] / w, CAPTURE_MIN[1] / h)
        self.size = (round(w * scale / 2) * 2, round(h * scale / 2) * 2)
        self.rect = rect
        self.processes = []

    def start(self):
        x, y, w, h = self.rect
        self.log = open(self.sound.parent / "capture.log", "w")
        with open(self.sound, "wb") as out:
            self.processes.append(subprocess.Popen(
                ["parec", "-d", "capture.monitor", "--latency-msec=10", "--format=s16le",
                 f"--rate={sound.SAMPLE_RATE}", "--channels=1"], stdout=out, stderr=self.log))
        self.processes.append(subprocess.Popen(
            ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "x11grab",
             "-draw_mouse", "0", "-framerate", str(CAPTURE_FPS), "-video_size", f"{w}x{h}",
             "-i", f"{os.environ['DISPLAY']}+{x},{y}",
             "-vf", f"scale={self.size[0]}:{self.size[1]}", "-c:v", "ffv1", "-flush_packets", "1", str(self.picture)],
            stdin=subprocess.DEVNULL, stderr=self.log))
        # The first stream a fresh sound server opens takes a moment to deliver.
        try:
            wait_for(self._running, 30, "the capture to start")
        except RuntimeError:
            self.stop()
            raise
        time.sleep(0.3)

    def _running(self):
        if any(p.poll() is not None for p in self.processes):
            raise RuntimeError("the capture could not start (parec or ffmpeg x11grab)")
        return self._size(self.sound) > 0 and self._size(self.picture) > 0

    def stop(self):
        time.sleep(0.5)  # let the sound still in the sink's buffers arrive
        for process in self.processes:
            process.send_signal(signal.SIGINT)
        for process in self.processes:
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        if self.log:
            self.log.close()

    @staticmethod
    def _size(path):
        return path.stat().st_size if path.exists() else 0


def trace_environment():
    """The player writes what its filter decided, with wall-clock stamps, to the pass's
    player.log: what to read beside the recordings when a range comes out wrong."""
    env = dict(os.environ)
    env["QT_LOGGING_RULES"] = "korvalen.filter.debug=true;korvalen.sound.debug=true"
    env["QT_MESSAGE_PATTERN"] = "%{if-category}%{time yyyy-MM-ddTHH:mm:ss.zzz} %{endif}%{message}"
    return env


def run_bench_pass(binary, name, clip, timeline_file, stop_ms, folder, extra):
    """A pass of bench_exactness: it shows its window, tells us where its video is, and plays
    once we have started recording."""
    ready, go = folder / "ready", folder / "go"
    for f in (ready, go):
        f.unlink(missing_ok=True)
    with open(folder / "player.log", "w") as player_log:
        player = subprocess.Popen(
            [str(binary), "--pass", name, "--media", str(clip), "--timeline", str(timeline_file),
             "--stop-at", str(stop_ms), "--ready", str(ready), "--go", str(go)] + extra,
            stdout=player_log, stderr=subprocess.STDOUT, env=trace_environment())
    capture = None
    try:
        wait_for(lambda: ready.exists() and ready.read_text().endswith("\n"), 60,
                 f"the {name} pass to show its video")
        rect = tuple(int(v) for v in ready.read_text().split())
        capture = Capture(folder, rect)
        capture.start()
        go.touch()
        player.wait(timeout=stop_ms / 1000 + 120)
    finally:
        if capture is not None:
            capture.stop()
        if player.poll() is None:
            player.kill()
            player.wait()
    if player.returncode != 0:
        raise RuntimeError(f"the {name} pass failed, see {folder / 'player.log'}")
    return capture


def run_mplayer_pass(binary, clip, timeline_file, timeline, stop_ms, folder):
    """MPlayer with the ranges in an EDL exported by the player's own writer, driven through its
    slave mode for the seeks and the viewer's actions."""
    edl = folder / "ranges.edl"
    subprocess.run([str(binary), "--write-edl", str(edl), "--timeline", str(timeline_file)],
                   check=True)
    capture = Capture(folder, MPLAYER_RECT)
    capture.start()
    x, y, _, _ = MPLAYER_RECT
    start = ["-ss", f"{timeline.start / 1000:.3f}"] if timeline.start else []
    speed = ["-speed", f"{timeline.rate}", "-af", "scaletempo"] if timeline.rate != 1.0 else []
    with open(folder / "player.log", "w") as player_log:
        player = subprocess.Popen(
            ["mplayer", "-slave", "-quiet", "-noconfig", "all", "-nolirc", "-nomouseinput",
             "-input", "nodefault-bindings", "-edl", str(edl), "-ao", "pulse", "-vo", "x11",
             "-geometry", f"{x}:{y}"] + start + speed + [str(clip)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=player_log, text=True)
    times = queue.Queue()
    output = []

    def read_answers():
        for line in player.stdout:
            output.append(line)
            if line.startswith("ANS_TIME_POSITION="):
                times.put(float(line.split("=", 1)[1]) * 1000)

    reader = threading.Thread(target=read_answers, daemon=True)
    reader.start()
    pending = sorted([("seek", s.at, (s.target,)) for s in timeline.seeks_before(stop_ms)]
                     + [(a.kind, a.at, a.values) for a in timeline.actions],
                     key=lambda e: e[1])
    position = 0.0
    deadline = time.monotonic() + stop_ms / 1000 / min(timeline.rate, 1.0) + 120
    try:
        while player.poll() is None and time.monotonic() < deadline:
            send(player, "get_time_pos")
            time.sleep(0.01)
            while not times.empty():
                position = times.get()
            if position >= stop_ms:
                send(player, "quit")
                break
            if pending and position >= pending[0][1]:
                mplayer_action(player, *pending.pop(0))
                position = 0.0
        send(player, "quit")
        player.wait(timeout=20)
    except subprocess.TimeoutExpired:
        log("exactness: MPlayer did not quit, stopped")
    finally:
        if player.poll() is None:
            player.kill()
            player.wait()
        capture.stop()
        (folder / "player.out").write_text("".join(output))
    return capture


def mplayer_action(player, kind, at, values):
    if kind == "seek":
        send(player, f"seek {values[0] / 1000:.3f} 2")
    elif kind == "rate":
        send(player, f"speed_set {values[0]}")
    elif kind == "pause":
        send(player, "pause")
        time.sleep(values[0] / 1000)
        send(player, "pause")
    elif kind == "step":
        send(player, "pause")
        for _ in range(int(values[0])):
            time.sleep(0.4)
            send(player, "pausing seek 0.25 0")
        time.sleep(0.4)
        send(player, "pause")
    elif kind == "storm":
        for target in values:
            send(player, f"seek {target / 1000:.3f} 2")
            time.sleep(timeline_module.STORM_GAP_MS / 1000)


def send(player, command):
    try:
        player.stdin.write(command + "\n")
        player.stdin.flush()
    except (BrokenPipeError, ValueError):
        pass


def known_passes(binary):
    result = subprocess.run([str(binary), "--pass", "list"], capture_output=True, text=True)
    return result.stdout.split()


PATHS = [
    # (key, title, how to run it)
    ("raw", "unfiltered LibVLC (check)", ("bench", "raw", [])),
    ("mplayer", "MPlayer -edl", ("mplayer",)),
    ("tick", "Korvalen tick-only", ("bench", "player", ["--scheduled", "0"])),
    ("scheduled", "Korvalen scheduled", ("bench", "player", ["--scheduled", "1"])),
    # The same, its sound through LibVLC's output rather than the player's own.
    ("libvlc-output", "Korvalen, LibVLC's output",
     ("bench", "player", ["--scheduled", "1", "--sound-output", "libvlc"])),
]


def play_and_measure(binary, key, title, how, available, clip, timeline_file, timeline, stop_ms,
                     folder, reanalyse=False):
    """Plays one path into folder (or, with reanalyse, takes its last recording) and measures
    it; None where the path cannot run here."""
    if reanalyse:
        runnable = (folder / "sound.s16").exists()
    else:
        runnable = (how[0] if how[0] == "mplayer" else how[1]) in available
    if not runnable:
        log(f"exactness: {title}: not available, skipped")
        return None
    if not reanalyse:
        if folder.exists():
            shutil.rmtree(folder)
        folder.mkdir(parents=True)
        log(f"exactness: playing {title} ({stop_ms / 1000:.0f} s) in {folder}")
        if how[0] == "mplayer":
            capture = run_mplayer_pass(binary, clip, timeline_file, timeline, stop_ms, folder)
        else:
            capture = run_bench_pass(binary, how[1], clip, timeline_file, stop_ms, folder,
                                     how[2])
        (folder / "pass.txt").write_text(f"{capture.size[0]} {capture.size[1]} {stop_ms}\n")
    log(f"exactness: measuring {title}")
    width, height, stop_ms = (int(v) for v in (folder / "pass.txt").read_text().split())
    heard = sound.analyse_sound(folder / "sound.s16", timeline, timeline.rate)
    shown = picture.analyse_picture(folder / "picture.mkv", width, height)
    per_range = figures.range_figures(timeline, stop_ms, heard, shown)
    notes = [line.split("note: ", 1)[1].strip() for line in
             (folder / "player.log").read_text(errors="replace").splitlines()
             if line.startswith("bench_exactness: note: ")]
    traced = how[0] == "bench" and timeline.rate == 1.0 and not timeline.actions
    ahead = drift.sound_ahead(folder / "player.log", heard) if traced else None
    losses = drift.timing_losses(folder / "player.log") if how[0] == "bench" else []
    result = report.PathResult(key, per_range, heard, shown, notes, ahead, losses)
    (folder / "ranges.txt").write_text(report.range_table(per_range))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench-binary", required=True, type=Path)
    parser.add_argument("--short", action="store_true", help="play only the first ~40 s")
    parser.add_argument("--paths", help="only these paths (comma-separated): "
                        + ",".join(key for key, _, _ in PATHS))
    parser.add_argument("--work", type=Path, help="where media and recordings go")
    parser.add_argument("--format", default="mkv", choices=sorted(make_media.FORMATS),
                        help="container and codecs of the clip")
    parser.add_argument("--detail", action="store_true", help="print every range")
    parser.add_argument("--reanalyse", action="store_true",
                        help="measure the recordings of the last run again without playing")
    parser.add_argument("--envelope", action="store_true",
                        help="the envelope's passes instead of the whole clip")
    parser.add_argument("--passes", help="envelope: only these passes (comma-separated)")
    parser.add_argument("--loaded", choices=("both", "only", "none"), default="both",
                        help="envelope: the passes with every core busy too, only, or not")
    args = parser.parse_args()

    work = args.work or args.bench_binary.resolve().parent / "exactness"
    if args.envelope:
        import envelope
        envelope.main(args.bench_binary, work, args.passes.split(",") if args.passes else None,
                      args.loaded == "only", args.loaded == "none", args.reanalyse,
                      args.paths.split(",") if args.paths else None)
        return
    timeline_file = HERE / "timeline.txt"
    timeline = Timeline(timeline_file)
    stop_ms = timeline.short if args.short else timeline.length
    log(f"exactness: making the clip in {work / 'media'}")
    clip = make_media.make(work / "media", format=args.format)

    available = known_passes(args.bench_binary)
    if shutil.which("mplayer"):
        available.append("mplayer")
    results = []
    for key, title, how in PATHS:
        if args.paths and key not in args.paths.split(","):
            continue
        folder = work / "runs" / key
        results.append((title, play_and_measure(args.bench_binary, key, title, how, available,
                                                clip, timeline_file, timeline, stop_ms, folder,
                                                args.reanalyse)))

    print(report.render(timeline, stop_ms, results, args.detail))


if __name__ == "__main__":
    main()
