#pragma once

#include "Segment.h"

#include <QColor>

// The colour of each action, the same in the position strip, the manager's rows and its legend;
// each place gives the opacity it paints with.
namespace SegmentColors {

inline QColor of(Segment::Action action, int alpha)
{
    switch (action) {
    case Segment::Action::Mute:
        return QColor(255, 165, 0, alpha);
    case Segment::Action::Blank:
        return QColor(150, 90, 255, alpha);
    case Segment::Action::Skip:
        break;
    }
    return QColor(255, 0, 0, alpha);
}

} // namespace SegmentColors
