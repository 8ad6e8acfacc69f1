#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

#include <QList>

class SegmentManager;

// Removes several segments in one step; undo puts them all back.
class BatchDeleteCommand final : public SegmentCommand
{
public:
    BatchDeleteCommand(SegmentManager *manager, const QList<Segment> &removedSegments);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const QList<Segment> removedSegments;
};
