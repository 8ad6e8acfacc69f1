/*
 * Totals count and running time by category in one pass over the list, saturating at the qint64
 * limit instead of wrapping.
 */
#include "CategoryStatistics.h"

#include <limits>

namespace CategoryStatistics {

QMap<SegmentCategory, CategoryFigures> of(const QList<Segment> &segments)
{
    QMap<SegmentCategory, CategoryFigures> figures;
    for (const Segment &segment : segments) {
        // Tested before operator[], which inserts a zeroed entry: a category with only invalid
        // segments stays out of the map.
        if (!segment.isValid())
            continue;
        CategoryFigures &figure = figures[segment.category];
        ++figure.count;
        // Saturates rather than overflow on times near the integer range.
        const qint64 length = segment.endTime - segment.startTime;
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        figure.durationMs
            = figure.durationMs > largest - length ? largest : figure.durationMs + length;
    }
    return figures;
}

} // namespace CategoryStatistics
