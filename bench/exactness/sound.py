"""What a sound recording of a pass heard, placed on the clip's own timeline.

The recording is cut into 5 ms windows, each classed by Goertzel filters as silent, forbidden
(1000 Hz) or allowed (anything else that sounds). Runs of one class with a continuous phase are
pieces; their edges are then found to the sample. Both tones carry the clip's time code: at the
points of a 100 ms grid that a pseudo-random sequence picks, the phase turns over by half a turn.
The turn-overs found in a piece, matched against the timeline's, give its offset (recording ms
minus media ms) and its drift, to a fraction of a millisecond. So a piece tells by itself which
part of the clip it played, whatever the player skipped or sought before: skips and seeks show
as new offsets, a mute as a silence with the same offset on both sides. A piece too short to
carry the code takes the offset of the neighbours it touches.
"""

import array
import bisect
import cmath
import math
import operator
import statistics
from dataclasses import dataclass, field

from timeline import ALLOWED_HZ, FORBIDDEN_HZ

SAMPLE_RATE = 48000
WINDOW = 240  # 5 ms
HALF = WINDOW // 2
WINDOW_MS = WINDOW * 1000 / SAMPLE_RATE
SILENT, ALLOWED, FORBIDDEN = "S", "A", "F"
TONE_HZ = {ALLOWED: ALLOWED_HZ, FORBIDDEN: FORBIDDEN_HZ}

# How close a turn-over must come to the clip's to match, from the offset of its neighbour (so a
# player's drift correction is followed: LibVLC resamples by a few per mille after a seek).
MATCH_MS = 8.0
# Candidate placements of a piece come from its first few turn-overs.
ANCHORS = 3
# A piece with this many turn-overs is placed by its code alone: a short run of the code can
# appear in many places, this many in one only.
SURE_TURNS = 6
# Two offsets this close are one continuous playback.
SAME_OFFSET_MS = 30.0


@dataclass
class Window:
    kind: str
    phase: dict  # tone kind -> phase against the recording's own sample clock
    clean: bool  # the window's tone fills it, without a turn-over or an edge in it


@dataclass
class Piece:
    """A run of sound of one kind, continuous in media time."""
    kind: str
    first: int  # window indices, inclusive
    last: int
    start_ms: float = None  # recording ms, to the sample once the edges are refined
    end_ms: float = None
    turns: list = field(default_factory=list)  # recording ms of phase turn-overs
    offset: float = None  # recording ms - media ms, at the piece's middle
    drift: float = 0.0  # change of the offset per recording ms
    matched: int = 0
    residual: float = 0.0  # worst matched turn-over off the offset line, ms

    def __post_init__(self):
        if self.start_ms is None:
            self.start_ms, self.end_ms = self.first * WINDOW_MS, (self.last + 1) * WINDOW_MS

    def offset_at(self, rec_ms):
        return self.offset + self.drift * (rec_ms - (self.start_ms + self.end_ms) / 2)

    def media(self, rec_ms):
        return rec_ms - self.offset_at(rec_ms)

    def place(self, offset, drift=0.0):
        self.offset, self.drift = offset, drift


@dataclass
class Heard:
    allowed: set  # media ms heard
    forbidden: set
    pieces: list
    unplaced_ms: float  # sound that could not be placed on the media timeline


def analyse_sound(path, timeline, rate=1.0):
    """rate: the whole recording played at this rate (LibVLC and MPlayer stretch the sound in
    time and keep its pitch), so its times are scaled to media time before they are placed."""
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    windows, level = classify(samples)
    pieces = cut_pieces(windows, samples, level)
    if rate != 1.0:
        for piece in pieces:
            piece.start_ms, piece.end_ms = piece.start_ms * rate, piece.end_ms * rate
            piece.turns = [t * rate for t in piece.turns]
    Aligner(timeline, windows, rate).align(pieces)
    heard = {ALLOWED: set(), FORBIDDEN: set()}
    unplaced = 0.0
    for piece in pieces:
        if piece.offset is None:
            unplaced += piece.end_ms - piece.start_ms
            continue
        start, end = piece.media(piece.start_ms), piece.media(piece.end_ms)
        heard[piece.kind].update(range(round(start), round(end)))
    return Heard(heard[ALLOWED], heard[FORBIDDEN], pieces, unplaced)


# Windows

def _tables(hz):
    step = 2 * math.pi * hz / SAMPLE_RATE
    return ([math.cos(step * i) for i in range(HALF)], [math.sin(step * i) for i in range(HALF)],
            step)


def _tone(segment, tables, start_sample):
    """The tone's Fourier coefficient over the segment, against the recording's sample clock."""
    cos_table, sin_table, step = tables
    re = sum(map(operator.mul, segment, cos_table))
    im = -sum(map(operator.mul, segment, sin_table))
    return complex(re, im) * cmath.exp(-1j * step * start_sample)


def classify(samples):
    """Classes every 5 ms window; returns the windows and the level of the loud ones.

    The forbidden tone is looked for in each half of a window, so that a turn-over, which
    cancels the tone over the window it falls in, cannot hide it."""
    tables = {kind: _tables(hz) for kind, hz in TONE_HZ.items()}
    measured = []
    for w in range(len(samples) // WINDOW):
        halves = []
        for h in range(2):
            start = w * WINDOW + h * HALF
            segment = samples[start:start + HALF]
            energy = sum(map(operator.mul, segment, segment))
            tones = {kind: _tone(segment, t, start) for kind, t in tables.items()}
            halves.append((energy, tones))
        measured.append(halves)
    amplitudes = [math.sqrt((h[0][0] + h[1][0]) / HALF) for h in measured]
    loud = sorted(a for a in amplitudes if a > 50)
    if not loud:
        return [], 0.0
    level = loud[int(0.9 * (len(loud) - 1))]
    windows = []
    for amplitude, halves in zip(amplitudes, measured):
        whole = {kind: halves[0][1][kind] + halves[1][1][kind] for kind in TONE_HZ}
        phase = {kind: cmath.phase(z) for kind, z in whole.items()}
        if amplitude < 0.2 * level:
            windows.append(Window(SILENT, phase, False))
            continue
        forbidden = max((2 * abs(tones[FORBIDDEN]) / HALF / math.sqrt(2 * energy / HALF)
                         for energy, tones in halves if energy > (0.2 * level) ** 2 * HALF / 2),
                        default=0.0)
        kind = FORBIDDEN if forbidden > 0.6 else ALLOWED
        clean = 2 * abs(whole[kind]) / WINDOW > 0.8 * amplitude
        windows.append(Window(kind, phase, clean))
    return windows, level


# Pieces

def _wrap(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


def _best_split(samples, start, end, before, after):
    """The sample in [start, end) where the signal best changes from the tone `before` to the
    tone `after`, each given as (frequency, phase, sign)."""
    start, end = max(start, 0), min(end, len(samples))
    (f1, p1, s1), (f2, p2, s2) = before, after
    w1, w2 = 2 * math.pi * f1 / SAMPLE_RATE, 2 * math.pi * f2 / SAMPLE_RATE
    first = [s1 * samples[n] * math.cos(w1 * n + p1) for n in range(start, end)]
    second = [s2 * samples[n] * math.cos(w2 * n + p2) for n in range(start, end)]
    score = best_score = sum(second)
    best = 0
    for k in range(len(first)):
        score += first[k] - second[k]
        if score > best_score:
            best_score, best = score, k + 1
    return start + best


def _loud_edge(samples, start, end, threshold, rising):
    """The first loud sample in [start, end) (rising), or one past the last."""
    start, end = max(start, 0), min(end, len(samples))
    span = range(start, end) if rising else range(end - 1, start - 1, -1)
    for n in span:
        if abs(samples[n]) > threshold:
            return n if rising else n + 1
    return end if rising else start


def cut_pieces(windows, samples, level):
    pieces = []
    w = 0
    while w < len(windows):
        kind = windows[w].kind
        end = w
        while end + 1 < len(windows) and windows[end + 1].kind == kind:
            end += 1
        if kind != SILENT:
            pieces.extend(_split_by_phase(windows, samples, kind, w, end))
        w = end + 1
    _refine_edges(pieces, windows, samples, level)
    return pieces


def _split_by_phase(windows, samples, kind, first, last):
    """Finds the turn-overs of a run, and cuts it where the phase jumps by anything else."""
    hz = TONE_HZ[kind]
    pieces = []
    start, turns = first, []
    reference = None  # the last clean window
    for w in range(first, last + 1):
        if not windows[w].clean:
            continue
        if reference is not None:
            phase = windows[reference].phase[kind]
            jump = abs(_wrap(windows[w].phase[kind] - phase))
            if jump > 2 * math.pi / 3:
                turn = _best_split(samples, (reference + 1) * WINDOW - HALF, w * WINDOW + HALF,
                                   (hz, phase, 1), (hz, phase, -1))
                turns.append(turn * 1000 / SAMPLE_RATE)
            elif jump > math.pi / 3:
                pieces.append(Piece(kind, start, w - 1, turns=turns))
                start, turns = w, []
        reference = w
    pieces.append(Piece(kind, start, last, turns=turns))
    return pieces


def _edge_tone(piece, windows, at_end):
    """(frequency, phase, sign) of the piece's tone next to one of its edges."""
    span = range(piece.last, piece.first - 1, -1) if at_end else range(piece.first, piece.last + 1)
    w = next((i for i in span if windows[i].clean), piece.last if at_end else piece.first)
    return TONE_HZ[piece.kind], windows[w].phase[piece.kind], 1


def _refine_edges(pieces, windows, samples, level):
    threshold = 0.1 * level
    for i, piece in enumerate(pieces):
        start = piece.first * WINDOW
        previous = pieces[i - 1] if i > 0 else None
        if previous is not None and previous.last + 1 == piece.first:
            split = _best_split(samples, start - WINDOW, start + WINDOW,
                                _edge_tone(previous, windows, True),
                                _edge_tone(piece, windows, False))
            previous.end_ms = piece.start_ms = split * 1000 / SAMPLE_RATE
        else:
            edge = _loud_edge(samples, start - WINDOW, start + WINDOW, threshold, True)
            piece.start_ms = edge * 1000 / SAMPLE_RATE
        following = pieces[i + 1] if i + 1 < len(pieces) else None
        if following is None or following.first != piece.last + 1:
            end = (piece.last + 1) * WINDOW
            edge = _loud_edge(samples, end - WINDOW, end + WINDOW, threshold, False)
            piece.end_ms = edge * 1000 / SAMPLE_RATE


# Placing pieces on the clip's timeline

def _fit_line(piece, pairs):
    """Least-squares offset line through the matched (recording ms, media ms) turn-overs."""
    middle = (piece.start_ms + piece.end_ms) / 2
    xs = [rec - middle for rec, _ in pairs]
    ys = [rec - media for rec, media in pairs]
    mean_x, mean_y = statistics.fmean(xs), statistics.fmean(ys)
    drift = 0.0
    if max(xs) - min(xs) >= 1000:  # a slope needs turn-overs a second apart
        drift = (sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys))
                 / sum((x - mean_x) ** 2 for x in xs))
    piece.place(mean_y - drift * mean_x, drift)
    piece.residual = max(abs(y - piece.offset - drift * x) for x, y in zip(xs, ys))


class Aligner:
    def __init__(self, timeline, windows, rate=1.0):
        self.windows = windows
        self.window_ms = WINDOW_MS * rate  # of media time
        self.turns = timeline.code_turns()
        self.ranges = timeline.ranges
        self.landings = timeline.landings()
        # A seek storm jumps back as well as on.
        storm = timeline.storm_targets()
        self.back_reach = 1000 + (max(storm) - min(storm) if storm else 0)
        jumps = [s.target - s.at for s in timeline.seeks] + [r.end - r.start for r in timeline.ranges]
        # How far past the last piece the next may start: a chain of the longest jumps, and slack.
        self.reach = sum(sorted(jumps)[-3:]) + 3000

    def align(self, pieces):
        """Places the pieces that carry enough of the code to be sure of, in order, each searched
        for from the last such piece; then the pieces with only a few turn-overs, between the
        sure pieces around them (a few turn-overs fit in many places, and a wrong place would
        mislead the search for every piece after it); then the others from their neighbours."""
        coded = []
        previous = None
        for piece in pieces:
            if len(piece.turns) >= SURE_TURNS:
                parts = self._fit_or_split(piece, previous)
                coded.extend(parts)
                previous = next((p for p in reversed(parts) if p.offset is not None), previous)
        sure = sorted((p for p in coded if p.offset is not None), key=lambda p: p.start_ms)
        for piece in pieces:
            if 0 < len(piece.turns) < SURE_TURNS:
                before = [p for p in sure if p.end_ms <= piece.start_ms + 1]
                after = [p for p in sure if p.start_ms >= piece.end_ms - 1]
                ceiling = after[0].media(after[0].start_ms) + 1000 if after else None
                score = self._fit(piece, before[-1] if before else None, ceiling, weak=True)
                if score is not None and score < 1:
                    piece.place(None)
                coded.append(piece)
        pieces[:] = sorted(coded + [p for p in pieces if not p.turns], key=lambda p: p.start_ms)
        self._place_uncoded(pieces)

    # Pieces with turn-overs

    def _fit_or_split(self, piece, previous):
        """A splice without a silence or a phase jump shows as turn-overs that do not fit:
        then the piece is cut where the fit of both parts is best."""
        score = self._fit(piece, previous)
        if score is None or piece.matched == len(piece.turns) or len(piece.turns) < 2:
            return [piece]
        best = (score, [piece])
        for cut in self._cut_candidates(piece):
            at = cut * self.window_ms
            left = Piece(piece.kind, piece.first, cut - 1, piece.start_ms, at,
                         [t for t in piece.turns if t < at])
            right = Piece(piece.kind, cut, piece.last, at, piece.end_ms,
                          [t for t in piece.turns if t >= at])
            if not left.turns or not right.turns:
                continue
            left_score = self._fit(left, previous)
            right_score = self._fit(right, left if left.offset is not None else previous)
            if left_score is not None and right_score is not None \
                    and left_score + right_score > best[0]:
                best = (left_score + right_score, [left, right])
        return best[1]

    def _cut_candidates(self, piece):
        cuts = {int(t // self.window_ms) for t in piece.turns}
        cuts.update(w for w in range(piece.first + 1, piece.last + 1)
                    if not self.windows[w].clean)
        return sorted(c for c in cuts if piece.first < c <= piece.last)

    def _fit(self, piece, previous, ceiling=None, weak=False):
        """Places the piece; returns the fit's score, or None when nothing fits.

        Each of the clip's turn-overs that one of the piece's first turn-overs may be gives a
        candidate, as long as it places the piece not far from where the last piece ended:
        playback moves on, and jumps no further than the timeline's longest skips or seeks. The
        best fit of the code wins; between equal fits, playing straight on, then landing nearest
        to a range end or a seek target. ceiling bounds where the piece may start (the next sure
        piece); a weak piece, with only a few turn-overs, is never placed where the clip has the
        other tone."""
        if previous is None:
            expected, continuity = 0.0, None
        else:
            expected = previous.media(previous.end_ms)
            continuity = previous.offset_at(previous.end_ms)
        lowest, highest = expected - self.back_reach, expected + self.reach
        if ceiling is not None:
            highest = min(highest, ceiling)
        best = None
        seen = set()
        for anchor in range(min(ANCHORS, len(piece.turns))):
            ahead = piece.turns[anchor] - piece.start_ms
            lo = bisect.bisect_left(self.turns, lowest + ahead)
            hi = bisect.bisect_right(self.turns, highest + ahead)
            for code in range(lo, hi):
                offset = piece.turns[anchor] - self.turns[code]
                if round(offset) in seen:
                    continue
                seen.add(round(offset))
                # A few turn-overs also fit where the clip has the other tone.
                if weak and self._kind_share(piece, offset) < 0.5:
                    continue
                score, pairs = self._score(piece, anchor, code)
                start = piece.start_ms - offset
                continuous = continuity is not None and abs(offset - continuity) <= SAME_OFFSET_MS
                distance = 0 if continuous else 1 + min(abs(start - l) for l in self.landings)
                key = (score, -distance)
                if best is None or key > best[0]:
                    best = (key, pairs)
        if best is None:
            piece.place(None)
            return None
        key, pairs = best
        piece.matched = len(pairs)
        _fit_line(piece, pairs)
        return key[0]

    def _score(self, piece, anchor, code):
        """Score and matched (recording ms, media ms) pairs of the piece's turn-over `anchor`
        being the clip's turn-over `code`: turn-overs matched, less those found where the clip
        has none and those the clip has where none were found. Walking out from the anchor,
        each match carries the offset on to the next."""
        pairs = [(piece.turns[anchor], self.turns[code])]
        for step in (1, -1):
            offset = piece.turns[anchor] - self.turns[code]
            i = anchor + step
            while 0 <= i < len(piece.turns):
                media = piece.turns[i] - offset
                j = bisect.bisect_left(self.turns, media - MATCH_MS)
                if j < len(self.turns) and abs(self.turns[j] - media) <= MATCH_MS:
                    pairs.append((piece.turns[i], self.turns[j]))
                    offset = piece.turns[i] - self.turns[j]
                i += step
        pairs.sort()
        first, last = pairs[0], pairs[-1]
        media_start = piece.start_ms - (first[0] - first[1])
        media_end = piece.end_ms - (last[0] - last[1])
        expected = (bisect.bisect_right(self.turns, media_end - MATCH_MS)
                    - bisect.bisect_left(self.turns, media_start + MATCH_MS))
        missing = max(expected - len(pairs), 0)
        unmatched = len(piece.turns) - len(pairs)
        return len(pairs) - unmatched - missing, pairs

    # Pieces too short for the code

    def _place_uncoded(self, pieces):
        """A piece without turn-overs first takes the offset of a placed piece it touches
        (no silence between), which may itself have been placed so; what is left takes the
        offset of the nearest placed piece before or after it that puts its sound where the
        clip has sound of its kind."""
        changed = True
        while changed:
            changed = False
            for i, piece in enumerate(pieces):
                if piece.offset is not None:
                    continue
                touching = [pieces[j] for j in (i - 1, i + 1) if 0 <= j < len(pieces)
                            and pieces[j].offset is not None and self._touch(pieces[j], piece)]
                if touching:
                    self._place_from(piece, touching)
                    changed = True
        for i, piece in enumerate(pieces):
            if piece.offset is None:
                near = [p for p in (self._placed(pieces, i, -1), self._placed(pieces, i, 1)) if p]
                if near:
                    self._place_from(piece, near)

    @staticmethod
    def _touch(a, b):
        return abs(a.end_ms - b.start_ms) < 1 or abs(b.end_ms - a.start_ms) < 1

    def _place_from(self, piece, neighbours):
        hypotheses = [n.offset_at(n.end_ms if n.end_ms <= piece.start_ms + 1 else n.start_ms)
                      for n in neighbours]
        if len(hypotheses) == 2 and abs(hypotheses[0] - hypotheses[1]) < SAME_OFFSET_MS:
            piece.place(statistics.fmean(hypotheses))
            return
        fits = [self._kind_share(piece, h) for h in hypotheses]
        piece.place(hypotheses[max(range(len(fits)), key=lambda i: (round(fits[i], 2), -i))])

    def _kind_share(self, piece, offset):
        """How much of the piece, placed at offset, falls where the clip has its kind of sound."""
        start, end = piece.start_ms - offset, piece.end_ms - offset
        inside = sum(max(0.0, min(end, r.end) - max(start, r.start)) for r in self.ranges)
        share = inside / max(end - start, 1e-9)
        return share if piece.kind == FORBIDDEN else 1 - share

    @staticmethod
    def _placed(pieces, index, direction):
        i = index + direction
        while 0 <= i < len(pieces):
            if pieces[i].offset is not None:
                return pieces[i]
            i += direction
        return None
