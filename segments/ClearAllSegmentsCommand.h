#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

#include <QList>

class SegmentManager;

// Empties the list; undo puts back the segments held at construction.
class ClearAllSegmentsCommand final : public SegmentCommand
{
public:
    ClearAllSegmentsCommand(SegmentManager *manager, const QList<Segment> &removedSegments);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const QList<Segment> removedSegments;
};
