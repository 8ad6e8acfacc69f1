#pragma once

#include <QString>

// One undoable change of the segment list: applies itself and takes itself back.
class SegmentCommand
{
public:
    virtual ~SegmentCommand() = default;

    virtual void execute() = 0;
    virtual void undo() = 0;
    virtual QString description() const = 0;

protected:
    SegmentCommand() = default;
    SegmentCommand(const SegmentCommand &) = delete;
    SegmentCommand &operator=(const SegmentCommand &) = delete;
};
