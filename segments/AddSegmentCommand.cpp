/*
 * Hands one segment to the manager and, on undo, takes it out by id alone, so that id must still
 * name the segment that was added.
 */
#include "AddSegmentCommand.h"

#include <QCoreApplication>

#include "SegmentManager.h"

AddSegmentCommand::AddSegmentCommand(SegmentManager *manager, const Segment &segment)
    : manager(manager)
    , segment(segment)
{
}

void AddSegmentCommand::execute()
{
    manager->addSegmentInternal(segment);
}

void AddSegmentCommand::undo()
{
    manager->removeSegmentInternal(segment.id);
}

QString AddSegmentCommand::description() const
{
    return QCoreApplication::translate("SegmentCommand", "Add Segment: %1").arg(segment.label);
}
