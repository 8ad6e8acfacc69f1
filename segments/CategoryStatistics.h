#pragma once

#include "Segment.h"
#include "SegmentCategory.h"

#include <QList>
#include <QMap>

// How many segments of each category a list holds and how long they last together.
struct CategoryFigures
{
    int count = 0;
    qint64 durationMs = 0;
};

namespace CategoryStatistics {
// Only the categories that occur; every segment counts, applied or not.
QMap<SegmentCategory, CategoryFigures> of(const QList<Segment> &segments);
} // namespace CategoryStatistics
