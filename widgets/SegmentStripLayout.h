#pragma once

#include "Segment.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The rectangles the position strip fills for a segment list, worked out once per change so
// that a repaint on each time report costs what is visible, not what is listed.
class SegmentStripLayout final
{
public:
    enum class Fill { Skip, Mute, Blank, Selected };

    // One filled span of the strip, in pixels from its origin.
    struct Run
    {
        int left = 0;
        int width = 0;
        Fill fill = Fill::Skip;

        int right() const { return left + width; }
    };

    // Narrower spans would vanish; segments that map onto fewer pixels are drawn this wide and
    // merged with their neighbours of the same fill, so a pixel column gets one rectangle.
    static constexpr int minimumWidth = 2;

    void rebuild(const QList<Segment> &segments, const QString &selectedId,
                 const std::function<int(qint64)> &toPixel);

    // The runs that reach into [left, right), in the order they are painted.
    std::vector<Run> visible(int left, int right) const;

    const std::vector<Run> &allRuns() const { return runs; }
    const Run *selectedRun() const { return selected.width > 0 ? &selected : nullptr; }

private:
    void append(const Run &run, bool narrow);

    // Sorted by left edge; reach[i] is the furthest right edge among runs[0..i].
    std::vector<Run> runs;
    std::vector<int> reach;
    // Painted last, over the rest, with its outline.
    Run selected;
};
