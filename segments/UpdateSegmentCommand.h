#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

class SegmentManager;

// Replaces a segment's contents; undo restores every field of the old ones.
class UpdateSegmentCommand final : public SegmentCommand
{
public:
    UpdateSegmentCommand(SegmentManager *manager, const Segment &oldSegment,
                         const Segment &newSegment);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const Segment oldSegment;
    const Segment newSegment;
};
