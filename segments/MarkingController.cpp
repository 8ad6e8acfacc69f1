/*
 * Holds the state between user actions on segments: a start waiting for its end, the selected id
 * with its timeout, and whether a drag has already recorded an edit. Segments themselves stay in
 * the SegmentManager and are looked up by id at each use, so a selected segment that has since
 * gone is simply not found. Changes go through the manager's addSegment(), updateSegment() and
 * undo().
 */
#include "MarkingController.h"

#include "SegmentManager.h"

#include <QTimer>

MarkingController::MarkingController(SegmentManager *segments, QObject *parent)
    : QObject(parent)
    , segments(segments)
    , selectionTimer(new QTimer(this))
{
    selectionTimer->setObjectName(QStringLiteral("segmentSelectionTimer"));
    selectionTimer->setSingleShot(true);
    selectionTimer->setInterval(SelectionTimeoutMs);
    // The selection is emptied before either signal goes out, so a slot asking selectedId()
    // already gets none.
    connect(selectionTimer, &QTimer::timeout, this, [this] {
        selection.clear();
        emit selectionChanged(selection);
        emit selectionTimedOut();
    });
}

// A second call before the end is marked moves the start to the new time.
MarkingController::MarkResult MarkingController::markStart(qint64 time, bool videoOpen)
{
    if (!videoOpen)
        return MarkResult::NoVideo;
    marking = true;
    markedStart = time;
    return MarkResult::Started;
}

MarkingController::MarkResult MarkingController::markEnd(qint64 time)
{
    return markEnd(time, NewSegment());
}

MarkingController::MarkResult MarkingController::markEnd(qint64 time, const NewSegment &kind)
{
    if (!marking)
        return MarkResult::NoStart;
    // The start stays marked: the user may mark the end again further on.
    if (time <= markedStart)
        return MarkResult::EndNotAfterStart;
    Segment marked(markedStart, time, Segment::kindLabel(kind.action));
    marked.setAction(kind.action);
    marked.category = kind.category;
    marked.severity = kind.severity;
    segments->addSegment(marked);
    marking = false;
    markedStart = 0;
    return MarkResult::Created;
}

// The flag is needed beside the time, since 0 is also a valid start.
bool MarkingController::isMarking() const
{
    return marking;
}

qint64 MarkingController::markStartTime() const
{
    return markedStart;
}

QString MarkingController::selectedId() const
{
    return selection;
}

void MarkingController::select(const QString &segmentId)
{
    selection = segmentId;
    selectionTimer->start();
    emit selectionChanged(selection);
}

void MarkingController::clearSelection()
{
    selection.clear();
    selectionTimer->stop();
    emit selectionChanged(selection);
}

void MarkingController::keepSelection()
{
    selectionTimer->start();
}

std::optional<Segment> MarkingController::selectNeighbour(bool next)
{
    const QList<Segment> list = segments->segments();
    if (list.isEmpty())
        return std::nullopt;
    // Stays -1 when nothing is selected or the selected segment is no longer in the list; next
    // then gives the first segment and previous the last. With three segments, next from index 2
    // goes to 0 and previous from 0 goes to 2.
    qsizetype index = -1;
    for (qsizetype i = 0; i < list.size() && !selection.isEmpty(); ++i) {
        if (list.at(i).id == selection) {
            index = i;
            break;
        }
    }
    const qsizetype last = list.size() - 1;
    if (next)
        index = index < 0 || index == last ? 0 : index + 1;
    else
        index = index <= 0 ? last : index - 1;
    selection = list.at(index).id;
    emit selectionChanged(selection);
    return list.at(index);
}

// Taking back the previous move first makes each edit start from the times before the drag. For a
// segment at 10000, moves to 12000 and then 13000 leave one step, from 10000 to 13000.
bool MarkingController::dragEdge(const QString &segmentId, qint64 newStart, qint64 newEnd)
{
    // So a drag neither floods the short history nor leaves the old times out of reach.
    if (dragRecorded && dragSegmentId == segmentId)
        segments->undo();
    // Looked up only after the undo, which changes the manager's segments.
    const Segment *current = segments->findSegmentById(segmentId);
    if (!current)
        return false;
    Segment changed = *current;
    changed.startTime = newStart;
    changed.endTime = newEnd;
    segments->updateSegment(segmentId, changed);
    dragRecorded = true;
    dragSegmentId = segmentId;
    return true;
}

// Must be called when a drag ends, or the next drag of the same segment would begin by undoing
// this one.
void MarkingController::endDrag()
{
    dragRecorded = false;
}

std::optional<MarkingController::Nudge> MarkingController::nudgeSelected(bool endEdge, bool later)
{
    const Segment *selected = selection.isEmpty() ? nullptr : segments->findSegmentById(selection);
    if (!selected)
        return std::nullopt;
    Segment changed = *selected;
    const qint64 step = later ? NudgeStepMs : -NudgeStepMs;
    if (endEdge) {
        changed.endTime += step;
        // A segment from 5000 to 6000 cannot have its end moved earlier, as 5000 would leave it
        // empty. A refused nudge changes nothing and does not restart the timeout.
        if (changed.endTime <= changed.startTime)
            return std::nullopt;
    } else {
        changed.startTime += step;
        if (changed.startTime < 0 || changed.startTime >= changed.endTime)
            return std::nullopt;
    }
    // The nudge becomes the newest step, so a following drag move must not undo it as its own.
    dragRecorded = false;
    selectionTimer->start();
    segments->updateSegment(selection, changed);
    return Nudge { endEdge ? changed.endTime : changed.startTime, endEdge, later };
}
