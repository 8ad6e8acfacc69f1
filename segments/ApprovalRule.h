#pragma once

#include "Segment.h"

#include <QList>

// Whether a changed skip list filters at least as much as the one approved before: the one rule
// of what the guard approves without the admin password. For every enabled segment of the
// approved list, the changed list must hide the same time, as strongly (a skip for a skip; a skip
// or a mute for a mute; a skip or a blank for a blank), in the same category and at a severity
// no milder, so that no viewer profile lets more through.
namespace ApprovalRule {

enum class Change {
    Same, // filters exactly what the approved list filters
    FiltersMore, // hides everything it hid, and more
    FiltersLess, // something it hid would now be seen or heard
};

Change compare(const QList<Segment> &approved, const QList<Segment> &proposed);

} // namespace ApprovalRule
