#include "BatchAddCommand.h"

#include "SegmentManager.h"

BatchAddCommand::BatchAddCommand(SegmentManager *manager, const QList<Segment> &addedSegments)
    : manager(manager)
    , addedSegments(addedSegments)
{
}

void BatchAddCommand::execute()
{
    manager->addSegmentsInternal(addedSegments);
}

void BatchAddCommand::undo()
{
    manager->removeSegmentsInternal(addedSegments);
}

QString BatchAddCommand::description() const
{
    return QStringLiteral("Add %1 Segment(s)").arg(addedSegments.size());
}
