#pragma once

#include <QtGlobal>

#include <vector>

// Ranges added in start order, answering which is the first of them holding a time in O(log n):
// the filter's question at every report and every boundary.
class SegmentIndex final
{
public:
    void clear();
    // Ranges come in start order; key is the caller's for the range (its place in the list).
    void add(qint64 start, qint64 end, qsizetype key);
    // The key of the first range added with start <= time < end, or -1.
    qsizetype firstHolding(qint64 time) const;

private:
    std::vector<qint64> starts;
    // The latest end among the ranges up to each one: the first range whose figure passes the
    // time is the first that holds it.
    std::vector<qint64> latestEnds;
    std::vector<qsizetype> keys;
};
