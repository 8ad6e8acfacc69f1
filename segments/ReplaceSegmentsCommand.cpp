/*
 * Swaps the manager's whole list for one of two copies held since construction, so execute and
 * undo can alternate without depending on each other's result.
 */
#include "ReplaceSegmentsCommand.h"

#include "SegmentManager.h"

ReplaceSegmentsCommand::ReplaceSegmentsCommand(SegmentManager *manager,
                                               const QList<Segment> &before,
                                               const QList<Segment> &after,
                                               const QString &description)
    : manager(manager)
    , before(before)
    , after(after)
    , text(description)
{
}

void ReplaceSegmentsCommand::execute()
{
    show(after);
}

void ReplaceSegmentsCommand::undo()
{
    show(before);
}

QString ReplaceSegmentsCommand::description() const
{
    return text;
}

void ReplaceSegmentsCommand::show(const QList<Segment> &segments)
{
    // Both lists are complete, so the old segments must go first or they would mix.
    manager->clearAllSegmentsInternal();
    for (const Segment &segment : segments)
        manager->addSegmentInternal(segment);
}
