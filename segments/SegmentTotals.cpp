/*
 * Adds up the lengths of a list's enabled, valid segments by action, and turns such a sum into a
 * percentage of the video.
 */
#include "SegmentTotals.h"

#include <limits>

namespace {

void addSaturating(qint64 &total, qint64 length)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Compares before adding, since the sum itself could overflow; length must not be negative.
    total = total > largest - length ? largest : total + length;
}

} // namespace

SegmentTotals SegmentTotals::of(const QList<Segment> &segments)
{
    SegmentTotals totals;
    for (const Segment &segment : segments) {
        if (!segment.enabled || !segment.isValid())
            continue;
        const qint64 length = segment.endTime - segment.startTime;
        switch (segment.action()) {
        case Segment::Action::Skip:
            addSaturating(totals.skippedMs, length);
            break;
        case Segment::Action::Mute:
            addSaturating(totals.mutedMs, length);
            break;
        case Segment::Action::Blank:
            addSaturating(totals.hiddenMs, length);
            break;
        }
    }
    return totals;
}

double SegmentTotals::percentOf(qint64 ms, qint64 videoDurationMs)
{
    if (videoDurationMs <= 0)
        return 0.0;
    // Not capped at 100: overlapping segments adding up to 90000 ms in a 60000 ms video give 150.
    return static_cast<double>(ms) / static_cast<double>(videoDurationMs) * 100.0;
}
