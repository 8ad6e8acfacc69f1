#include "BatchDeleteCommand.h"

#include "SegmentManager.h"

BatchDeleteCommand::BatchDeleteCommand(SegmentManager *manager,
                                       const QList<Segment> &removedSegments)
    : manager(manager)
    , removedSegments(removedSegments)
{
}

void BatchDeleteCommand::execute()
{
    manager->removeSegmentsInternal(removedSegments);
}

void BatchDeleteCommand::undo()
{
    manager->addSegmentsInternal(removedSegments);
}

QString BatchDeleteCommand::description() const
{
    return QStringLiteral("Delete %1 Segment(s)").arg(removedSegments.size());
}
