/*
 * Applies a list of adds to the manager one by one, and reverses them by id.
 */
#include "BatchAddCommand.h"

#include "SegmentManager.h"

BatchAddCommand::BatchAddCommand(SegmentManager *manager, const QList<Segment> &addedSegments)
    : manager(manager)
    , addedSegments(addedSegments)
{
}

void BatchAddCommand::execute()
{
    // An empty list makes no calls to the manager, and the description then reads "Add 0
    // Segment(s)".
    for (const Segment &segment : addedSegments)
        manager->addSegmentInternal(segment);
}

void BatchAddCommand::undo()
{
    for (const Segment &segment : addedSegments)
        manager->removeSegmentInternal(segment.id);
}

QString BatchAddCommand::description() const
{
    return QStringLiteral("Add %1 Segment(s)").arg(addedSegments.size());
}
