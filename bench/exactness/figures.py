"""The figures per forbidden range of a pass, from what its recordings heard and showed."""

import math
import statistics
from dataclasses import dataclass

from timeline import FRAME_MS

# How much allowed sound before and after a range counts as "just before" and "just after".
LEAD_MS = 1000


@dataclass
class RangeFigures:
    range: object
    forbidden_ms: int
    frames: int = None  # skip ranges only: a mute range shows its picture by design
    cut_before_ms: int = None  # None where no allowed sound leads into the range
    back_late_ms: int = None


def _lead_in(timeline, r):
    """The allowed media just before r that should be heard, or None."""
    points = ([x.end for x in timeline.ranges] + [s.target for s in timeline.seeks]
              + [timeline.start] + timeline.storm_targets())
    start = max([r.start - LEAD_MS] + [p for p in points if p <= r.start])
    return (start, r.start) if start < r.start else None


def _lead_out(timeline, r, stop_ms):
    points = ([x.start for x in timeline.ranges] + [s.at for s in timeline.seeks] + [stop_ms]
              + [a.at for a in timeline.actions if a.kind == "storm"])
    end = min([r.end + LEAD_MS] + [p for p in points if p >= r.end])
    return (r.end, end) if end > r.end else None


def _cut_early(heard, span):
    """How long before the range the allowed sound stopped."""
    if span is None:
        return None
    start, end = span
    last = next((ms for ms in range(end - 1, start - 1, -1) if ms in heard), start - 1)
    return end - 1 - last


def _back_late(heard, span):
    """How long after the range the allowed sound came back."""
    if span is None:
        return None
    start, end = span
    first = next((ms for ms in range(start, end) if ms in heard), end)
    return first - start


def range_figures(timeline, stop_ms, heard, picture):
    figures = []
    for r in timeline.ranges_before(stop_ms):
        forbidden = sum(1 for ms in range(r.start, r.end) if ms in heard.forbidden)
        f = RangeFigures(r, forbidden)
        if r.kind == "skip":
            first, last = -(-r.start // FRAME_MS), -(-r.end // FRAME_MS)
            f.frames = sum(1 for n in range(first, last) if n in picture.frames)
        f.cut_before_ms = _cut_early(heard.allowed, _lead_in(timeline, r))
        f.back_late_ms = _back_late(heard.allowed, _lead_out(timeline, r, stop_ms))
        figures.append(f)
    return figures


def percentile(values, fraction):
    ordered = sorted(values)
    if not ordered:
        return None
    return ordered[min(len(ordered) - 1, math.ceil(fraction * len(ordered)) - 1)]


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    return statistics.median(values), percentile(values, 0.95), max(values), sum(values)
