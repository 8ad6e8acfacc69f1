/*
 * Declares the command that keeps a whole segment by value, so that undo can restore every field
 * after the list has dropped it.
 */
#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

class SegmentManager;

// Removes one segment; undo puts it back.
class RemoveSegmentCommand final : public SegmentCommand
{
public:
    RemoveSegmentCommand(SegmentManager *manager, const Segment &segment);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const Segment segment;
};
