#pragma once

#include <QtGlobal>

#include <vector>

// Ranges added in start order, answering which is the first of them holding a time in O(log n):
// the filter's question at every report and every boundary.
class SegmentIndex final
{
public:
    void clear();
    // Room for count ranges, so that a long list is not grown in steps that leave room unused.
    void reserve(qsizetype count);
    // Ranges come in start order; key is the caller's for the range (its place in the list).
    void add(qint64 start, qint64 end, qsizetype key);
    // The key of the first range added with start <= time < end, or -1.
    qsizetype firstHolding(qint64 time) const;

private:
    std::vector<qint64> starts;
    // The latest end among the ranges up to each one: the first range whose figure passes the
    // time is the first that holds it.
    std::vector<qint64> latestEnds;
    // A place in a list the file limit keeps far below two thousand million.
    std::vector<qint32> keys;
};
