"""The benchmark's printed figures."""

from dataclasses import dataclass

from drift import describe, describe_losses
from figures import summary
from timeline import FRAME_MS


@dataclass
class PathResult:
    key: str
    figures: list  # figures.RangeFigures
    sound: object  # sound.Heard
    picture: object  # picture.Shown
    notes: list  # what the pass remarked about how it went
    ahead: dict = None  # drift.sound_ahead: the sound against LibVLC's reported time
    losses: list = None  # drift.timing_losses: where LibVLC lost its audio timing

    def total_forbidden_ms(self):
        return sum(f.forbidden_ms for f in self.figures)


METRICS = [
    ("forbidden sound heard, ms per range", lambda f: f.forbidden_ms, None),
    ("  of which skip ranges", lambda f: f.forbidden_ms, "skip"),
    ("  of which mute ranges", lambda f: f.forbidden_ms, "mute"),
    ("forbidden frames shown per skip range", lambda f: f.frames, "skip"),
    ("allowed sound cut before a range, ms", lambda f: f.cut_before_ms, None),
    ("allowed sound back late after a range, ms", lambda f: f.back_late_ms, None),
]


def _cell(value):
    return "-" if value is None else f"{value:.0f}"


def render(timeline, stop_ms, results, detail):
    played = timeline.ranges_before(stop_ms)
    skips = sum(r.kind == "skip" for r in played)
    lines = [
        f"Filter exactness: {len(played)} forbidden ranges ({skips} skip, {len(played) - skips}"
        f" mute), {len(timeline.seeks_before(stop_ms))} seeks, {stop_ms / 1000:.0f} s of clip",
        "",
    ]
    width = max(len(title) for title, _ in results) + 2
    for heading, value, kind in METRICS:
        lines.append(heading)
        lines.append(f"{'':<{width + 2}}{'median':>8}{'p95':>8}{'max':>8}{'total':>9}")
        for title, result in results:
            if result is None:
                lines.append(f"  {title:<{width}}{'not available':>33}")
                continue
            figures = [f for f in result.figures if kind is None or f.range.kind == kind]
            s = summary(value(f) for f in figures)
            cells = ("-",) * 4 if s is None else tuple(_cell(v) for v in s)
            lines.append(f"  {title:<{width}}" + "".join(f"{c:>8}" for c in cells[:3])
                         + f"{cells[3]:>9}")
        lines.append("")
    lines.extend(_ratios(results))
    lines.extend(_checks(timeline, results))
    if detail:
        for title, result in results:
            if result is not None:
                lines += ["", title, range_table(result.figures)]
    return "\n".join(lines)


def _ratios(results):
    measured = {r.key: (title, r) for title, r in results if r is not None}
    pairs = [("tick", "mplayer"), ("scheduled", "mplayer"), ("scheduled", "tick")]
    lines = []
    for ours, theirs in pairs:
        if ours in measured and theirs in measured:
            a, b = measured[ours][1].total_forbidden_ms(), measured[theirs][1].total_forbidden_ms()
            ratio = "inf" if b == 0 and a else f"{a / b:.2f}" if b else "-"
            lines.append(f"total forbidden sound, {measured[ours][0]} / {measured[theirs][0]}:"
                         f" {a} / {b} ms = {ratio}")
    return lines + [""] if lines else []


def _checks(timeline, results):
    lines = []
    for title, result in results:
        if result is None:
            continue
        s, p = result.sound, result.picture
        worst = max((piece.residual for piece in s.pieces if piece.offset is not None),
                    default=0.0)
        # A frame's colour must agree with what its number says it is.
        disagreeing = sum(1 for n in p.frames
                          if timeline.forbidden_at(n * FRAME_MS) != (n in p.magenta))
        lines.append(f"{title}: {len(s.pieces)} sound pieces placed on the clip's time code,"
                     f" worst turn-over off by {worst:.1f} ms, {s.unplaced_ms:.0f} ms unplaced;"
                     f" {len(p.frames)} distinct frames seen, {p.unreadable} captures unreadable,"
                     f" {disagreeing} frames whose colour disagrees with their number")
        lines.extend(f"  note: {n}" for n in result.notes)
        lines.extend(describe_losses(result.losses))
        if result.ahead:
            lines.append("  sound ahead of LibVLC's reported time:")
            lines.extend(describe(result.ahead))
        if result.key == "raw":
            lines.append("  instrument check (everything must come through): "
                         + _unfiltered_check(result))
    return lines


# After LibVLC lost its audio timing it drops up to this much playback time of sound.
LOSS_REACH_MS = 2000


def _unfiltered_check(result):
    """Every forbidden sound must be heard, except where LibVLC dropped sound itself after losing
    its audio timing; of the frames, which a busy player or the capture may drop now and then,
    nine in ten."""
    bad, excused = [], []
    for f in result.figures:
        length = f.range.end - f.range.start
        if f.forbidden_ms >= 0.98 * length:
            continue
        lost = any(at <= f.range.end and f.range.start <= at + LOSS_REACH_MS
                   for at, _ in result.losses or [])
        (excused if lost else bad).append(f"{f.range.label} ({f.forbidden_ms}/{length} ms)")
    skips = [f for f in result.figures if f.frames is not None]
    seen = sum(f.frames for f in skips)
    expected = sum(-(-f.range.end // FRAME_MS) - -(-f.range.start // FRAME_MS) for f in skips)
    if seen < 0.9 * expected:
        bad.append(f"frames of skip ranges ({seen}/{expected})")
    verdict = "passed" if not bad else "FAILED for " + ", ".join(bad)
    if excused:
        verdict += ("; not checked where LibVLC lost its audio timing: " + ", ".join(excused))
    return f"{verdict}; {seen} of the {expected} frames of skip ranges seen"


def range_table(figures):
    rows = ["range kind    start      end  sound ms  frames  cut before  back late"]
    for f in figures:
        r = f.range
        rows.append(f"{r.number:>5} {r.kind:<4} {r.start:>8} {r.end:>8} {f.forbidden_ms:>9}"
                    f" {_cell(f.frames):>7} {_cell(f.cut_before_ms):>11}"
                    f" {_cell(f.back_late_ms):>10}")
    return "\n".join(rows) + "\n"
