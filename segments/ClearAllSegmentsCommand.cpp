#include "ClearAllSegmentsCommand.h"

#include "SegmentManager.h"

ClearAllSegmentsCommand::ClearAllSegmentsCommand(SegmentManager *manager,
                                                 const QList<Segment> &removedSegments)
    : manager(manager)
    , removedSegments(removedSegments)
{
}

void ClearAllSegmentsCommand::execute()
{
    manager->clearAllSegmentsInternal();
}

void ClearAllSegmentsCommand::undo()
{
    manager->addSegmentsInternal(removedSegments);
}

QString ClearAllSegmentsCommand::description() const
{
    return QStringLiteral("Clear All Segments (%1)").arg(removedSegments.size());
}
