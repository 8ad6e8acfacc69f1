/*
 * Works as the batch add reversed: execute takes the listed segments out and undo hands the same
 * list back, which is why whole segments are kept here and not just their ids.
 */
#include "BatchDeleteCommand.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("SegmentCommand", "Delete %n Segment(s)", nullptr,
                                       int(removedSegments.size()));
}
