"""Which frames of the clip a screen recording of a pass shows.

Every frame of the clip carries its number as a bar code along the bottom of the picture (12 bits,
then the number modulo 13 as a check), so the recording is decoded frame by frame and "frames
shown" counts distinct clip frames, whatever the capture rate. The picture is found in the capture
as the rectangle that is not black around it.
"""

import subprocess
from dataclasses import dataclass

BAR_CELLS = 16
BAND_CENTRE = (270 + 45) / 360  # of the picture height


def _picture_box(frames, width, height):
    """The rectangle of the capture the clip's picture fills (black bars around it)."""
    top, bottom, left, right = height, -1, width, -1
    stride = width * 3
    for frame in frames:
        rows = [y for y in range(height) if max(frame[y * stride:(y + 1) * stride]) > 60]
        if not rows:
            continue
        columns = [x for x in range(width)
                   if max(max(frame[x * 3 + c::stride]) for c in range(3)) > 60]
        top, bottom = min(top, rows[0]), max(bottom, rows[-1])
        left, right = min(left, columns[0]), max(right, columns[-1])
    if bottom < 0:
        return None
    return left, top, right - left + 1, bottom - top + 1


def _pixel(frame, stride, x, y):
    i = y * stride + x * 3
    return frame[i], frame[i + 1], frame[i + 2]


def _decode(frame, stride, box):
    x0, y0, w, h = box
    y = y0 + int(BAND_CENTRE * h)
    value = 0
    for cell in range(BAR_CELLS):
        x = x0 + int((cell + 0.5) * w / BAR_CELLS)
        if sum(_pixel(frame, stride, x, y)) > 3 * 175:
            value |= 1 << cell
    number, check = value & 0xFFF, value >> 12
    return number if number % 13 == check else None


def _has_picture(frame, stride, box):
    x0, y0, w, h = box
    lit = 0
    for i in range(4):
        for j in range(4):
            pixel = _pixel(frame, stride, x0 + int((0.15 + 0.23 * i) * w),
                           y0 + int((0.08 + 0.17 * j) * h))
            lit += max(pixel) > 60
    return lit >= 8


def _is_magenta(frame, stride, box):
    x0, y0, w, h = box
    hits = 0
    for i in range(4):
        for j in range(4):
            r, g, b = _pixel(frame, stride, x0 + int((0.15 + 0.23 * i) * w),
                             y0 + int((0.08 + 0.17 * j) * h))
            hits += r > 180 and g < 90 and b > 180
    return hits >= 14


@dataclass
class Shown:
    frames: set  # clip frame numbers shown
    magenta: set  # of those, the ones shown magenta
    unreadable: int  # captured frames with picture but no readable number


def _frames(path, width, height, every=1):
    """The capture's frames as RGB bytes, one in `every`, streamed from ffmpeg."""
    select = [] if every == 1 else ["-vf", f"select=not(mod(n\\,{every}))", "-vsync", "0"]
    decoder = subprocess.Popen(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-i", str(path)] + select
        + ["-f", "rawvideo", "-pix_fmt", "rgb24", "-"], stdout=subprocess.PIPE)
    size = width * height * 3
    while True:
        frame = decoder.stdout.read(size)
        if len(frame) < size:
            break
        yield frame
    decoder.wait()


def analyse_picture(path, width, height):
    box = _picture_box(_frames(path, width, height, every=25), width, height)
    result = Shown(set(), set(), 0)
    if box is None:
        return result
    stride = width * 3
    for frame in _frames(path, width, height):
        # A surface without the clip's picture (black before the first one, the loading notice)
        # would read as frame 0, whose bar code is all dark: every clip frame fills its box.
        if not _has_picture(frame, stride, box):
            continue
        number = _decode(frame, stride, box)
        if number is None:
            result.unreadable += max(frame) > 60
            continue
        result.frames.add(number)
        if _is_magenta(frame, stride, box):
            result.magenta.add(number)
    return result
