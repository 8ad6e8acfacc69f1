/*
 * Judges a finished fit as a whole and picks out the segments that may be applied.
 */
#include "ListFit.h"

qsizetype ListFit::matchedCount() const
{
    qsizetype count = 0;
    for (const SegmentFit &fit : segments)
        count += fit.matched ? 1 : 0;
    return count;
}

bool ListFit::isConfident() const
{
    const double matched = map.matchedSeconds();
    // Both limits must be met: a 6000 s list needs 1800 s matched, while a 40 s one needs 20 s, as
    // its 30 % would be only 12 s.
    if (failed() || matched < minMatchedSeconds || matched < minMatchedShare * listSeconds
        || matchedCount() == 0)
        return false;
    // Unmatched segments do not count against the fit; one weak match does.
    for (const SegmentFit &fit : segments)
        if (fit.matched && fit.confidence < confidentLevel)
            return false;
    return true;
}

QList<Segment> ListFit::fittedSegments() const
{
    QList<Segment> fitted;
    for (const SegmentFit &fit : segments)
        if (fit.matched)
            fitted.append(fit.fitted);
    return fitted;
}
