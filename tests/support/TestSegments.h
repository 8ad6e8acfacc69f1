/*
 * Builds segments that differ in one trait each: plain, muted by a flag, blanked by an action, or
 * switched off by a wrapper that takes any of the others.
 */
#pragma once

#include "Segment.h"

// Segments as the filter's tests write them.
namespace TestSegments {

inline Segment skip(qint64 start, qint64 end, const QString &label = QStringLiteral("skip"))
{
    return Segment(start, end, label);
}

inline Segment mute(qint64 start, qint64 end, const QString &label = QStringLiteral("mute"))
{
    Segment segment(start, end, label);
    segment.muteAudio = true;
    return segment;
}

inline Segment blank(qint64 start, qint64 end, const QString &label = QStringLiteral("blank"))
{
    Segment segment(start, end, label);
    segment.setAction(Segment::Action::Blank);
    return segment;
}

// Works on its own copy, so the caller's segment stays as it was and calls can nest:
// disabled(mute(0, 1000)).
inline Segment disabled(Segment segment)
{
    segment.enabled = false;
    return segment;
}

} // namespace TestSegments
