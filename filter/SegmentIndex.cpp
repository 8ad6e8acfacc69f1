/*
 * Keeps a running maximum of the ends, which never falls, so two binary searches find the range.
 */
#include "SegmentIndex.h"

#include <algorithm>

void SegmentIndex::clear()
{
    starts.clear();
    latestEnds.clear();
    keys.clear();
}

void SegmentIndex::add(qint64 start, qint64 end, qsizetype key)
{
    starts.push_back(start);
    latestEnds.push_back(latestEnds.empty() ? end : std::max(latestEnds.back(), end));
    keys.push_back(key);
}

qsizetype SegmentIndex::firstHolding(qint64 time) const
{
    // Only the ranges starting at or before the time can hold it.
    const auto startedEnd = std::upper_bound(starts.cbegin(), starts.cend(), time);
    const auto latestEndsEnd = latestEnds.cbegin() + (startedEnd - starts.cbegin());
    // For 0-10, 5-30 and 20-25 the maxima are 10, 30, 30; time 22 finds the second, whose own end
    // raised the maximum.
    const auto found = std::upper_bound(latestEnds.cbegin(), latestEndsEnd, time);
    return found == latestEndsEnd ? -1 : keys[std::size_t(found - latestEnds.cbegin())];
}
