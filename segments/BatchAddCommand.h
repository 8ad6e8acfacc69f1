#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

#include <QList>

class SegmentManager;

// Adds several segments in one step; undo removes them all again.
class BatchAddCommand final : public SegmentCommand
{
public:
    BatchAddCommand(SegmentManager *manager, const QList<Segment> &addedSegments);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const QList<Segment> addedSegments;
};
