#pragma once

#include "Segment.h"

#include <QList>

// How long the applied segments of a list skip, mute and hide, each kind apart: a parent reads
// "skipped" as the time the child does not see at all.
struct SegmentTotals
{
    qint64 skippedMs = 0;
    qint64 mutedMs = 0;
    qint64 hiddenMs = 0;

    // Only enabled, valid segments count; overlaps count twice. Saturates instead of overflowing.
    static SegmentTotals of(const QList<Segment> &segments);
    // The share of a video's length, 0 when the length is unknown.
    static double percentOf(qint64 ms, qint64 videoDurationMs);
};
