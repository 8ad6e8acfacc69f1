"""The exactness clip's timeline (timeline.txt), shared by the media maker, the passes and the
analysis, and the time code hidden in the clip's allowed sound."""

from dataclasses import dataclass
from pathlib import Path

ALLOWED_HZ = 440.0
FORBIDDEN_HZ = 1000.0
FPS = 25
FRAME_MS = 1000 // FPS

# The tone turns its phase over by half a turn at some points of a 50 ms grid, chosen by a
# pseudo-random sequence: half a second of sound tells where in the clip it comes from, to the
# millisecond, whatever the player skipped or sought before.
CODE_GRID_MS = 50
CODE_FIRST_MS = 25
# No turn-over this close to a range edge or a seek target: the edges are where we measure.
CODE_CLEARANCE_MS = 30


@dataclass(frozen=True)
class Range:
    number: int  # 1-based, in table order
    kind: str  # "skip" or "mute"
    start: int
    end: int

    @property
    def label(self):
        return f"range {self.number}"

    def contains(self, ms):
        return self.start <= ms < self.end


@dataclass(frozen=True)
class Seek:
    at: int
    target: int


@dataclass(frozen=True)
class Action:
    """Something the viewer does when playback reaches `at` (the envelope's timelines):
    rate VALUE, pause WALL_MS, step COUNT (fine steps forward while paused, then play on) or
    storm TARGET... (a seek to each target in turn, STORM_GAP_MS of wall clock apart)."""
    kind: str
    at: int
    values: tuple


STORM_GAP_MS = 200


class Timeline:
    def __init__(self, path):
        self.length = 0
        self.short = 0
        self.ranges = []
        self.seeks = []
        self.actions = []
        self.start = 0  # where playback starts, as from a resume point
        self.rate = 1.0  # the playback rate from the start
        for line_number, line in enumerate(Path(path).read_text().splitlines(), 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            keyword = words[0]
            values = [float(w) if "." in w else int(w) for w in words[1:]]
            if keyword == "length":
                self.length = values[0]
            elif keyword == "short":
                self.short = values[0]
            elif keyword in ("skip", "mute"):
                self.ranges.append(Range(len(self.ranges) + 1, keyword, values[0], values[1]))
            elif keyword == "seek":
                self.seeks.append(Seek(values[0], values[1]))
            elif keyword in ("rate", "pause", "step", "storm"):
                self.actions.append(Action(keyword, values[0], tuple(values[1:])))
            elif keyword == "start":
                self.start = values[0]
            elif keyword == "speed":
                self.rate = float(values[0])
            else:
                raise ValueError(f"{path}:{line_number}: unknown line {line!r}")

    def forbidden_at(self, ms):
        return any(r.contains(ms) for r in self.ranges)

    def ranges_before(self, stop_ms):
        """The ranges a run that stops at stop_ms plays through."""
        return [r for r in self.ranges if r.end <= stop_ms]

    def seeks_before(self, stop_ms):
        return [s for s in self.seeks if s.at < stop_ms]

    def edges(self):
        points = {0, self.length}
        for r in self.ranges:
            points.update((r.start, r.end))
        for s in self.seeks:
            points.add(s.target)
        return sorted(points)

    def landings(self):
        """Where playback may start a new run of sound: the edges, the resume point and the
        targets of seek storms."""
        return sorted(set(self.edges()) | {self.start} | set(self.storm_targets()))

    def storm_targets(self):
        return [t for a in self.actions if a.kind == "storm" for t in a.values]

    def rate_changes(self):
        return [a for a in self.actions if a.kind == "rate"]

    def code_turns(self):
        """Media times (ms) at which the tone's phase turns over."""
        edges = self.edges()
        turns = []
        for k, bit in enumerate(_pseudo_random_bits()):
            t = CODE_FIRST_MS + k * CODE_GRID_MS
            if t >= self.length:
                break
            if not bit:
                continue
            if any(abs(t - e) < CODE_CLEARANCE_MS for e in edges):
                continue
            turns.append(t)
        return turns


def _pseudo_random_bits():
    """Maximal-length 12-bit LFSR (x^12 + x^11 + x^10 + x^4 + 1): 4095 bits before it repeats."""
    state = 0x5A5
    while True:
        bit = ((state >> 11) ^ (state >> 10) ^ (state >> 9) ^ (state >> 3)) & 1
        state = ((state << 1) | bit) & 0xFFF
        yield bit

