/*
 * Clears whatever the manager holds when execute runs, yet undo restores only the list given at
 * construction, so that list must match the manager's full contents at that moment for nothing to
 * be lost.
 */
#include "ClearAllSegmentsCommand.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("SegmentCommand", "Clear All Segments (%1)")
        .arg(removedSegments.size());
}
