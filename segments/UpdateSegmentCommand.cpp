/*
 * Replaces a segment through the manager and puts it back, from full copies of both states taken
 * at construction.
 */
#include "UpdateSegmentCommand.h"

#include <QCoreApplication>

#include "SegmentManager.h"

UpdateSegmentCommand::UpdateSegmentCommand(SegmentManager *manager, const Segment &oldSegment,
                                           const Segment &newSegment)
    : manager(manager)
    , oldSegment(oldSegment)
    , newSegment(newSegment)
{
}

void UpdateSegmentCommand::execute()
{
    manager->updateSegmentInternal(newSegment.id, newSegment);
}

void UpdateSegmentCommand::undo()
{
    // The id comes from the old copy, so both copies must carry the same one.
    manager->updateSegmentInternal(oldSegment.id, oldSegment);
}

QString UpdateSegmentCommand::description() const
{
    return QCoreApplication::translate("SegmentCommand", "Edit Segment: %1").arg(newSegment.label);
}
