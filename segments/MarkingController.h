#pragma once

#include "Segment.h"

#include <QObject>
#include <QString>

#include <optional>

class QTimer;
class SegmentManager;

// Marking segments from the player and adjusting them on the position strip: the mark in
// progress, the strip's selection and its timeout, edge drags and nudges. Every change is an
// undoable step of the segment manager. It holds no widget: the window shows what it reports.
class MarkingController final : public QObject
{
    Q_OBJECT

public:
    // A selection nobody touches ends by itself after this long.
    static constexpr int SelectionTimeoutMs = 30000;
    // How far one nudge moves an edge.
    static constexpr qint64 NudgeStepMs = 1000;

    enum class MarkResult { NoVideo, Started, NoStart, EndNotAfterStart, Created };

    // An edge moved by a nudge.
    struct Nudge
    {
        qint64 edgeTime;
        bool endEdge;
        bool later;
    };

    // What a marked range becomes.
    struct NewSegment
    {
        Segment::Action action = Segment::Action::Skip;
        SegmentCategory category = Segment::defaultCategory;
        int severity = Segment::defaultSeverity;
    };

    explicit MarkingController(SegmentManager *segments, QObject *parent = nullptr);

    // Starts a mark at time; without an open video nothing is marked.
    MarkResult markStart(qint64 time, bool videoOpen);
    // Ends the mark at time: a segment from the start to here, unless time is not after it.
    MarkResult markEnd(qint64 time, const NewSegment &kind);
    // A skip segment of the default category and severity.
    MarkResult markEnd(qint64 time);
    bool isMarking() const;
    qint64 markStartTime() const;

    QString selectedId() const;
    // Selects the segment and (re)starts the timeout.
    void select(const QString &segmentId);
    void clearSelection();
    // Any use of the selection keeps it for another full timeout.
    void keepSelection();
    // Moves the selection to the next or previous segment, going round; null when there is none.
    std::optional<Segment> selectNeighbour(bool next);

    // One drag of an edge is one step of the history: each move replaces the step of the move
    // before. Returns whether the segment changed.
    bool dragEdge(const QString &segmentId, qint64 newStart, qint64 newEnd);
    // The mouse let go: the next move is a new drag.
    void endDrag();
    // Moves an edge of the selected segment by one step; none when there is no selection or the
    // segment would become empty or start before 0.
    std::optional<Nudge> nudgeSelected(bool endEdge, bool later);

signals:
    // The selection changed; an empty id for none.
    void selectionChanged(const QString &segmentId);
    void selectionTimedOut();

private:
    SegmentManager *segments;
    QTimer *selectionTimer;
    QString selection;
    bool marking = false;
    qint64 markedStart = 0;
    // The edit of the edge drag under way is the newest step of the history.
    bool dragRecorded = false;
    QString dragSegmentId;
};
