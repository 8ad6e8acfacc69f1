"""The envelope of the filter-exactness benchmark: short clips in the common containers and
codecs, the menu's speeds, pauses and fine steps next to segments, segments at the very start,
back-to-back short segments, seek storms and a resume point, and a selection of them again with
every core busy. Each pass plays ours (scheduled enforcement in the main window, its sound
through the player's own output and through LibVLC's) beside MPlayer -edl where MPlayer can play
it, and prints a table; a summary with the worst figures ends it.
"""

import contextlib
import os
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

import figures
import make_media
import report
import run
from figures import LEAD_MS
from timeline import Timeline

HERE = Path(__file__).resolve().parent / "envelope"

# The targets the figures are held against (per range).
FORBIDDEN_P95_MS = 10
CUT_BEFORE_P95_MS = 40
BACK_LATE_P95_MS = 100


@dataclass
class EnvelopePass:
    name: str
    title: str
    format: str = "mkv"
    base: str = "clip.txt"
    lines: list = field(default_factory=list)  # added to the base timeline
    mplayer: bool = True


PASSES = [
    EnvelopePass("mp4", "MP4 H.264 + AAC", "mp4"),
    EnvelopePass("mkv-opus", "MKV H.264 + Opus", "mkv-opus"),
    EnvelopePass("mkv-hevc-ac3", "MKV HEVC + AC-3 5.1", "mkv-hevc-ac3"),
    EnvelopePass("webm", "WebM VP9 + Vorbis", "webm"),
    EnvelopePass("ts-mp2", "MPEG-TS H.264 + MP2, from 10 s", "ts-mp2"),
    EnvelopePass("ts-aac", "MPEG-TS H.264 + AAC", "ts-aac"),
    EnvelopePass("ts-aac-nodelay", "MPEG-TS H.264 + AAC, PCR = PTS", "ts-aac-nodelay"),
    EnvelopePass("avi", "AVI MPEG-4 + MP3", "avi"),
    EnvelopePass("vfr", "variable frame rate", "vfr"),
    EnvelopePass("fps60", "60 fps", "fps60"),
    EnvelopePass("speed0.5", "speed 0.5x", lines=["speed 0.5"]),
    EnvelopePass("speed1.5", "speed 1.5x", lines=["speed 1.5"]),
    EnvelopePass("speed2", "speed 2x", lines=["speed 2.0"]),
    # 500 ms before the first skip; the first 2.5 s, at 1x, are measured as if at 1.5x.
    EnvelopePass("speed-change", "1x to 1.5x before a segment", lines=["rate 2500 1.5",
                                                                       "speed 1.5"]),
    EnvelopePass("pause-before", "pause 0.8 s before a start",
                 lines=["pause 2200 1500", "pause 10200 1500", "pause 22300 1500"]),
    EnvelopePass("pause-mute", "pause inside a mute",
                 lines=["pause 7600 1500", "pause 15600 1500"]),
    EnvelopePass("steps", "fine steps while paused into a skip",
                 lines=["step 2300 4", "step 10300 4"], mplayer=False),
    EnvelopePass("start", "segments at the start, short ones", base="start.txt"),
    EnvelopePass("resume", "resume 500 ms before a segment", lines=["start 2500"]),
    # Around it only: a seek into a skip segment pauses at its start, by design.
    EnvelopePass("storm", "ten seeks in 2 s around a segment",
                 lines=["storm 19600 19900 21600 19400 21800 19700 22000 19500 19800 19300"]),
]
# Played again with every core busy.
LOADED = ["mp4", "ts-aac", "mkv-opus", "speed2", "pause-before", "start", "storm"]

PATHS = [p for p in run.PATHS if p[0] in ("mplayer", "scheduled", "libvlc-output")]
# How the summary names each path.
SUMMARY_KEYS = {"mplayer": "MPlayer", "scheduled": "ours", "libvlc-output": "ours, LibVLC's"}


def timeline_of(envelope_pass, folder):
    """The pass's timeline file: its base with the pass's own lines."""
    base = HERE / envelope_pass.base
    if not envelope_pass.lines:
        return base
    derived = folder / "timeline.txt"
    derived.write_text(base.read_text() + "\n" + "\n".join(envelope_pass.lines) + "\n")
    return derived


class BusyCores:
    """One busy loop per core at normal priority, for the loaded passes."""

    def __enter__(self):
        self.loops = [subprocess.Popen(["python3", "-c", "while True: pass"])
                      for _ in range(os.cpu_count() or 1)]
        return self

    def __exit__(self, *_):
        for loop in self.loops:
            loop.kill()
            loop.wait()


def play_pass(binary, available, envelope_pass, work, loaded, reanalyse=False, paths=None):
    name = envelope_pass.name + (" loaded" if loaded else "")
    folder = work / "envelope" / name.replace(" ", "-")
    folder.mkdir(parents=True, exist_ok=True)
    timeline_file = timeline_of(envelope_pass, folder)
    timeline = Timeline(timeline_file)
    clip = make_media.make(work / "media", HERE / envelope_pass.base, envelope_pass.format)
    results = []
    for key, title, how in PATHS:
        if paths is not None and key not in paths:
            continue
        if key == "mplayer" and not envelope_pass.mplayer:
            results.append((key, title, None))
            continue
        try:
            result = run.play_and_measure(binary, key, title, how, available, clip, timeline_file,
                                          timeline, timeline.length, folder / key, reanalyse)
        except (RuntimeError, subprocess.SubprocessError) as error:
            run.log(f"exactness: {name}, {title}: {error}")
            result = None
        if result is not None:
            # The pass stops at the clip's end: what comes back after a range just before it
            # is cut by the stop, not by the filter.
            for f in result.figures:
                if f.range.end + LEAD_MS > timeline.length:
                    f.back_late_ms = None
        results.append((key, title, result))
    return name, timeline, results


def _near_loss(result, f):
    """Whether LibVLC lost its audio timing where it could have dropped the sound around f."""
    return any(at <= f.range.end + LEAD_MS and f.range.start - LEAD_MS <= at + report.LOSS_REACH_MS
               for at, _ in result.losses or [])


def _stats(result, value, excusable=False):
    """The summary of a figure over the ranges; allowed sound lost is not counted where LibVLC
    itself dropped the sound after losing its audio timing."""
    return figures.summary(value(f) for f in result.figures
                           if not (excusable and _near_loss(result, f)))


def _fmt(s, index):
    return "-" if s is None or s[index] is None else f"{s[index]:.0f}"


COLUMNS = [
    # heading, figure, statistic (index into median/p95/max/total), excused near a loss
    ("sound med", lambda f: f.forbidden_ms, 0, False),
    ("sound p95", lambda f: f.forbidden_ms, 1, False),
    ("sound max", lambda f: f.forbidden_ms, 2, False),
    ("sound all", lambda f: f.forbidden_ms, 3, False),
    ("frames", lambda f: f.frames, 3, False),
    ("cut p95", lambda f: f.cut_before_ms, 1, True),
    ("cut max", lambda f: f.cut_before_ms, 2, True),
    ("late p95", lambda f: f.back_late_ms, 1, True),
    ("late max", lambda f: f.back_late_ms, 2, True),
]


def _row(label, result, width):
    if result is None:
        return f"  {label:<{width}}" + f"{'not played':>12}"
    cells = [_fmt(_stats(result, value, excusable), index)
             for _, value, index, excusable in COLUMNS]
    losses = len(result.losses or [])
    excused = sum(_near_loss(result, f) for f in result.figures)
    return (f"  {label:<{width}}" + "".join(f"{c:>10}" for c in cells)
            + f"{losses:>8}{excused:>9}{result.sound.unplaced_ms:>10.0f}")


def _header(width):
    return (f"  {'':<{width}}" + "".join(f"{h:>10}" for h, _, _, _ in COLUMNS)
            + f"{'losses':>8}{'excused':>9}{'unplaced':>10}")


def pass_table(name, timeline, results):
    skips = sum(r.kind == "skip" for r in timeline.ranges)
    lines = [f"{name}: {len(timeline.ranges)} ranges ({skips} skip), "
             f"{timeline.length / 1000:.0f} s of clip at {timeline.rate}x", _header(26)]
    lines += [_row(title, result, 26) for _, title, result in results]
    for _, title, result in results:
        if result is not None:
            lines += [f"  note ({title}): {n}" for n in result.notes]
    return "\n".join(lines)


def summary_table(passes):
    width = max(len(name) for name, _, _ in passes) + 18
    lines = ["Summary: ours (scheduled; its sound through the player's own output and through",
             "LibVLC's) and MPlayer per pass; sound in media ms per range,",
             "frames in all skip ranges, losses = times LibVLC lost its audio timing, excused =",
             "ranges near such a loss, left out of the allowed sound cut and back late",
             _header(width)]
    worst = {}
    for name, _, results in passes:
        for path, _, result in results:
            key = SUMMARY_KEYS[path]
            lines.append(_row(f"{name} ({key})", result, width))
            if result is None:
                continue
            for heading, value, index, excusable in COLUMNS:
                s = _stats(result, value, excusable)
                if s is not None and s[index] is not None:
                    previous = worst.get((key, heading))
                    if previous is None or s[index] > previous[0]:
                        worst[(key, heading)] = (s[index], name)
    lines.append("")
    lines.append("Worst figures")
    for key in SUMMARY_KEYS.values():
        cells = [worst.get((key, h)) for h, _, _, _ in COLUMNS]
        lines.append(f"  {key:<15}" + "  ".join(
            f"{h} {c[0]:.0f} ({c[1]})" for (h, _, _, _), c in zip(COLUMNS, cells) if c))
    lines.append("")
    lines.append(f"Targets per range: forbidden sound median 0 and p95 <= {FORBIDDEN_P95_MS} ms,"
                 f" forbidden frames 0, cut before p95 <= {CUT_BEFORE_P95_MS} ms, back late"
                 f" p95 <= {BACK_LATE_P95_MS} ms")
    return "\n".join(lines)


def main(binary, work, only=None, loaded_only=False, skip_loaded=False, reanalyse=False,
         paths=None):
    available = run.known_passes(binary)
    available.append("mplayer")  # run.main checks MPlayer is there
    chosen = [p for p in PASSES if only is None or p.name in only]
    played = []
    if not loaded_only:
        for envelope_pass in chosen:
            played.append(play_pass(binary, available, envelope_pass, work, False, reanalyse,
                                    paths))
            print(pass_table(*played[-1]) + "\n", flush=True)
    if not skip_loaded:
        with BusyCores() if not reanalyse else contextlib.nullcontext():
            for envelope_pass in (p for p in chosen if p.name in LOADED):
                played.append(play_pass(binary, available, envelope_pass, work, True, reanalyse,
                                        paths))
                print(pass_table(*played[-1]) + "\n", flush=True)
    print(summary_table(played), flush=True)
