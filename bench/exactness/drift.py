"""How far the sound of a player pass ran ahead of the time LibVLC reported, over the whole pass.

The pass's filter trace (player.log) stamps every time report, seek and mute with the wall clock;
the recording tells which media time was heard at each of its moments. The two clocks are tied
together by the mutes: the sound stops within 2 ms of one (bench_latency). At each report the
sound heard is then compared with the reported time, and the difference is grouped by how long
ago playback last jumped.
"""

import bisect
import datetime
import re
import statistics

# Reports this soon after a jump may come before the sound from the new place is heard.
SETTLE_MS = 300
# A report this close to the edge of a piece of sound is not compared.
EDGE_MS = 50
BUCKETS = [(0, 2000), (2000, 6000), (6000, 15000), (15000, None)]


def _events(log_path):
    events = []
    for line in log_path.read_text(errors="replace").splitlines():
        if len(line) < 25 or line[4] != "-" or line[10] != "T":
            continue
        stamp = datetime.datetime.strptime(line[:23], "%Y-%m-%dT%H:%M:%S.%f")
        wall = stamp.replace(tzinfo=datetime.timezone.utc).timestamp() * 1000
        words = line[24:].split()
        if len(words) >= 2 and words[0] in ("report", "seek", "mute"):
            events.append((wall, words[0], int(words[1])))
    return events


def _recording_start(mutes, ends):
    """The wall-clock moment of the recording's start that puts each mute nearest to the end of
    a piece of sound."""
    def mismatch(start):
        total = 0.0
        for wall in mutes:
            at = wall - start
            i = bisect.bisect_left(ends, at)
            total += min(abs(at - ends[j]) for j in (i - 1, i) if 0 <= j < len(ends))
        return total
    candidates = [wall - end for wall in mutes[:3] for end in ends]
    return min(candidates, key=mismatch) if candidates else None


def sound_ahead(log_path, heard):
    """{bucket: [ms the sound ran ahead of the reported time]}, or None without a trace."""
    if not log_path.exists():
        return None
    events = _events(log_path)
    pieces = sorted((p for p in heard.pieces if p.offset is not None), key=lambda p: p.start_ms)
    mutes = [wall for wall, kind, _ in events if kind == "mute"]
    start = _recording_start(mutes, sorted(p.end_ms for p in pieces))
    if start is None:
        return None
    starts = [p.start_ms for p in pieces]
    ahead = {bucket: [] for bucket in BUCKETS}
    last_seek = None
    for wall, kind, time in events:
        if kind == "seek":
            last_seek = wall
        if kind != "report":
            continue
        since = wall - last_seek if last_seek is not None else float("inf")
        if since < SETTLE_MS:
            continue
        at = wall - start
        i = bisect.bisect_right(starts, at) - 1
        if i < 0 or not (pieces[i].start_ms + EDGE_MS <= at <= pieces[i].end_ms - EDGE_MS):
            continue
        bucket = next(b for b in BUCKETS if b[0] <= since and (b[1] is None or since < b[1]))
        ahead[bucket].append(pieces[i].media(at) - time)
    return ahead


LOSS = re.compile(r"audio timing lost, ahead (-?\d+) estimate (-?\d+)")
# Messages of one loss come within this much playback time of its first.
LOSS_EPISODE_MS = 1000


def timing_losses(log_path):
    """[(playback ms, ms ahead or None)] where LibVLC said it lost its audio timing, one entry
    a loss with the last figure it gave."""
    losses = []
    for match in LOSS.finditer(log_path.read_text(errors="replace") if log_path.exists() else ""):
        ahead, at = int(match.group(1)), int(match.group(2))
        figure = ahead if ahead >= 0 else None
        if losses and 0 <= at - losses[-1][0] < LOSS_EPISODE_MS:
            losses[-1] = (losses[-1][0], figure if figure is not None else losses[-1][1])
        else:
            losses.append((at, figure))
    return losses


def describe_losses(losses):
    if not losses:
        return []
    where = ", ".join(f"{at / 1000:.1f} s" + (f" ({ahead} ms ahead)" if ahead else "")
                      for at, ahead in losses)
    times = "once" if len(losses) == 1 else f"{len(losses)} times"
    return [f"  LibVLC lost its audio timing {times}: at {where}"]


def describe(ahead):
    """One line per bucket: how many reports, and the least, median and most ahead."""
    lines = []
    for (low, high), values in ahead.items():
        span = f"{low / 1000:.0f}-{high / 1000:.0f} s" if high else f"{low / 1000:.0f} s on"
        if values:
            lines.append(f"    {span:>8} after a seek: {len(values):>3} reports, ahead"
                         f" {min(values):+.0f} / {statistics.median(values):+.0f}"
                         f" / {max(values):+.0f} ms (least / median / most)")
    return lines
