/*
 * Passes one and the same list to a single manager call in either direction, so undo takes out
 * what execute put in; the list's size picks the plural form of the description.
 */
#include "BatchAddCommand.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("SegmentCommand", "Add %n Segment(s)", nullptr,
                                       int(addedSegments.size()));
}
