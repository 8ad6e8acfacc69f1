/*
 * Holds what one add needs to be run, undone and run again.
 */
#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

class SegmentManager;

// Adds one segment; undo removes it again.
class AddSegmentCommand final : public SegmentCommand
{
public:
    AddSegmentCommand(SegmentManager *manager, const Segment &segment);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    // Not deleted here, so it must outlive the command.
    SegmentManager *const manager;
    const Segment segment;
};
