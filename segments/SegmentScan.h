#pragma once

#include "Segment.h"

#include <QList>

// The one segment-at-time scan: the first enabled segment of a list in start order that holds
// the time and passes accept, or null.
template<typename Accept>
const Segment *firstSegmentContaining(const QList<Segment> &inStartOrder, qint64 timeMs,
                                      Accept accept)
{
    for (const Segment &segment : inStartOrder) {
        // No later segment can begin at or before this time.
        if (segment.startTime > timeMs)
            break;
        if (segment.contains(timeMs) && accept(segment))
            return &segment;
    }
    return nullptr;
}
