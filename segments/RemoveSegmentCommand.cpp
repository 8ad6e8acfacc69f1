/*
 * Deletes one segment by its id and, on undo, adds back the full copy taken at construction, so
 * its times, label and other fields return with it.
 */
#include "RemoveSegmentCommand.h"

#include <QCoreApplication>

#include "SegmentManager.h"

RemoveSegmentCommand::RemoveSegmentCommand(SegmentManager *manager, const Segment &segment)
    : manager(manager)
    , segment(segment)
{
}

void RemoveSegmentCommand::execute()
{
    manager->removeSegmentInternal(segment.id);
}

void RemoveSegmentCommand::undo()
{
    manager->addSegmentInternal(segment);
}

QString RemoveSegmentCommand::description() const
{
    return QCoreApplication::translate("SegmentCommand", "Delete Segment: %1").arg(segment.label);
}
