#pragma once

#include "Segment.h"

// The small segments tests build their lists from.
namespace SegmentFixtures {

inline Segment skip(qint64 start, qint64 end)
{
    return Segment(start, end, QStringLiteral("skip"));
}

inline Segment mute(qint64 start, qint64 end)
{
    Segment segment(start, end, QStringLiteral("mute"));
    segment.muteAudio = true;
    return segment;
}

inline Segment disabled(Segment segment)
{
    segment.enabled = false;
    return segment;
}

} // namespace SegmentFixtures
