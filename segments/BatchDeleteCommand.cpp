/*
 * Removes the listed segments from the manager by id and restores them from the copies kept here.
 */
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
    for (const Segment &segment : removedSegments)
        manager->removeSegmentInternal(segment.id);
}

void BatchDeleteCommand::undo()
{
    // Needs the full copies, since an id alone could not bring back times or label.
    for (const Segment &segment : removedSegments)
        manager->addSegmentInternal(segment);
}

QString BatchDeleteCommand::description() const
{
    return QStringLiteral("Delete %1 Segment(s)").arg(removedSegments.size());
}
