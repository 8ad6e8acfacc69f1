#pragma once

#include "Segment.h"
#include "SegmentCommand.h"

#include <QList>

class SegmentManager;

// Puts a whole new list in place of the present one in one step (a list fitted to this copy);
// undo brings the present one back.
class ReplaceSegmentsCommand final : public SegmentCommand
{
public:
    ReplaceSegmentsCommand(SegmentManager *manager, const QList<Segment> &before,
                           const QList<Segment> &after, const QString &description);

    void execute() override;
    void undo() override;
    QString description() const override;

private:
    SegmentManager *const manager;
    const QList<Segment> before;
    const QList<Segment> after;
    const QString text;

    void show(const QList<Segment> &segments);
};
