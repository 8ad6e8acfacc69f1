// Marking segments from the player and adjusting them on the position strip: mark start and
// end, selecting a segment, dragging its edges, and moving them with the keys. Every change is
// an undoable step and is written to the skip list at once.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "SegmentTimeline.h"
#include "VLCManager.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// The notices in nudgeSelectedSegment() and the help texts in registerStripKeys() say "1s" in
// words, so they must change together with this value.
constexpr qint64 NudgeStepMs = 1000;

// Reports a mouse release on the strip: the end of an edge drag.
class ReleaseWatcher final : public QObject
{
public:
    // The watched object is also the parent, so the watcher dies with it. What the callback
    // captures has to live at least as long as that object.
    ReleaseWatcher(QObject *watched, std::function<void()> onRelease)
        : QObject(watched)
        , onRelease(std::move(onRelease))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            onRelease();
        // False lets the release go on to the strip, which still needs it for its own mouse
        // handling.
        return false;
    }

private:
    std::function<void()> onRelease;
};

} // namespace

void MainWindow::connectSegmentTimeline()
{
    SegmentTimeline *strip = controlPanel->getSegmentTimeline();
    connect(strip, &SegmentTimeline::segmentClicked, this, &MainWindow::onSegmentClicked);
    connect(strip, &SegmentTimeline::segmentEdgeAdjusted, this, &MainWindow::onSegmentEdgeAdjusted);
    connect(strip, &SegmentTimeline::previewTimeRequested, this,
            &MainWindow::onPreviewTimeRequested);
    // Once the button is released, the next edge move records a step of its own, even on the same
    // segment.
    new ReleaseWatcher(strip, [this] { edgeDragRecorded = false; });
    connect(segmentSelectionTimer, &QTimer::timeout, this, &MainWindow::onSegmentSelectionTimeout);
    connect(segmentManager, &SegmentManager::segmentsChanged, this, &MainWindow::onSegmentsChanged);
}

void MainWindow::markSegmentStart()
{
    clearSegmentSelection();
    if (currentVideoPath.isEmpty() || !vlcManager || vlcManager->getLength() == 0) {
        showMessage(tr("Please open a video first"), 3000);
        return;
    }
    // Marking a start again before the end simply replaces the earlier start.
    isMarkingSegment = true;
    markStartTime = vlcManager->getTime();
    showMessage(tr("📍 Segment Start: %1").arg(formatTime(markStartTime)), 3000);
    controlPanel->showMarkingSegment(markStartTime);
}

// Turns the open mark into a segment: a start at 60000 and an end at 75000 give one of 15 seconds.
// An end at or before the start is refused but leaves the mark open, so the user can seek on and
// try again.
void MainWindow::markSegmentEnd()
{
    clearSegmentSelection();
    if (!isMarkingSegment) {
        showMessage(tr("Please mark segment start first (Ctrl+[)"), 3000);
        return;
    }
    // The engine needs no check here, since markSegmentStart() sets the marking flag only after
    // finding one.
    const qint64 end = vlcManager->getTime();
    if (end <= markStartTime) {
        showMessage(tr("End time must be after start time"), 3000);
        return;
    }
    segmentManager->addSegment(Segment(markStartTime, end, QStringLiteral("Skip Segment")));
    // The success notice would hide a failed save, so it is shown only when the write succeeded or
    // there is no video to save for. The mark is closed either way, because the segment is already
    // in the list.
    if (currentVideoPath.isEmpty() || saveSegmentsOrWarn()) {
        showMessage(
            tr("✓ Segment Created: %1 to %2 (%3)")
                .arg(formatTime(markStartTime), formatTime(end), formatTime(end - markStartTime)),
            3000);
    }
    isMarkingSegment = false;
    markStartTime = 0;
    controlPanel->hideMarkingSegment();
}

void MainWindow::onSegmentClicked(const QString &segmentId)
{
    if (filterLock->isEnabled())
        return;
    controlPanel->getSegmentTimeline()->setSelectedSegmentId(segmentId);
    showMessage(tr("✓ Segment selected - Use Ctrl+Arrows or drag edges to edit"), 2000);
    // Starting a running timer restarts it, so each click gives the selection its full time again.
    segmentSelectionTimer->start();
}

void MainWindow::onSegmentSelectionTimeout()
{
    controlPanel->getSegmentTimeline()->clearSelection();
    showMessage(tr("Segment deselected (timeout)"), 1500);
}

void MainWindow::onSegmentEdgeAdjusted(const QString &segmentId, qint64 newStartTime,
                                       qint64 newEndTime)
{
    segmentSelectionTimer->start();
    if (filterLock->isEnabled())
        return;
    // One drag is one step of the history: each move replaces the step of the move before, so
    // a drag neither floods the short history nor leaves the old times out of reach.
    if (edgeDragRecorded && edgeDragSegmentId == segmentId)
        segmentManager->undo();
    // Looked up after the undo, so that the copy starts from the list as the undo left it. The new
    // times are absolute, so nothing is lost: an end dragged from 75000 to 76000 and then 77000
    // goes back to 75000 first, and one later undo returns there.
    const Segment *current = segmentManager->findSegmentById(segmentId);
    if (!current)
        return;
    Segment changed = *current;
    changed.startTime = newStartTime;
    changed.endTime = newEndTime;
    segmentManager->updateSegment(segmentId, changed);
    edgeDragRecorded = true;
    // The id is kept so that moving an edge of another segment does not undo the change made to
    // this one.
    edgeDragSegmentId = segmentId;
    saveSegmentsOrWarn();
}

void MainWindow::onPreviewTimeRequested(qint64 timeMs)
{
    if (filterLock->isEnabled())
        return;
    showEditedTime(timeMs);
}

// Playback is paused first, so that the picture stays at the edited edge instead of running on
// from it.
void MainWindow::showEditedTime(qint64 time)
{
    if (!vlcManager || currentVideoPath.isEmpty() || vlcManager->getLength() <= 0)
        return;
    if (vlcManager->isPlaying())
        vlcManager->pause();
    filterLock->seek(time);
}

// The strip follows the manager's signal, so the editing methods change only the manager's list
// and need not refresh the display themselves.
void MainWindow::onSegmentsChanged()
{
    controlPanel->updateSegmentDisplay(segmentManager->segments());
}

// True means the key was used up; false leaves it to the caller to treat as an ordinary key. Ctrl
// with an arrow moves the start, Ctrl+Shift with an arrow the end.
bool MainWindow::handleSegmentKey(QKeyEvent *event)
{
    if (filterLock->isEnabled())
        return false;
    const int key = event->key();
    bool used = false;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        used = selectNeighbourSegment(key == Qt::Key_Down);
    } else if ((key == Qt::Key_Left || key == Qt::Key_Right)
               && event->modifiers().testFlag(Qt::ControlModifier)) {
        used = nudgeSelectedSegment(event->modifiers().testFlag(Qt::ShiftModifier),
                                    key == Qt::Key_Right);
    }
    if (used)
        event->accept();
    return used;
}

// Goes round at both ends. With three segments, next leads from index 2 to 0 and previous from 0
// to 2. If nothing is selected, or the selected id is no longer in the list, the index stays -1:
// next then takes the first segment and previous the last.
bool MainWindow::selectNeighbourSegment(bool next)
{
    const QList<Segment> segments = segmentManager->segments();
    if (segments.isEmpty())
        return false;
    SegmentTimeline *strip = controlPanel->getSegmentTimeline();
    const QString selectedId = strip->getSelectedSegmentId();
    qsizetype index = -1;
    for (qsizetype i = 0; i < segments.size() && !selectedId.isEmpty(); ++i) {
        if (segments.at(i).id == selectedId) {
            index = i;
            break;
        }
    }
    const qsizetype last = segments.size() - 1;
    if (next)
        index = index < 0 || index == last ? 0 : index + 1;
    else
        index = index <= 0 ? last : index - 1;
    const Segment &chosen = segments.at(index);
    strip->setSelectedSegmentId(chosen.id);
    showMessage(tr("Selected: %1").arg(chosen.label), 2000);
    return true;
}

bool MainWindow::nudgeSelectedSegment(bool endEdge, bool later)
{
    const QString selectedId = controlPanel->getSegmentTimeline()->getSelectedSegmentId();
    const Segment *selected
        = selectedId.isEmpty() ? nullptr : segmentManager->findSegmentById(selectedId);
    if (!selected)
        return false;
    // The step is tried on a copy, so a refused nudge changes nothing. For a segment from 10000 to
    // 10800, moving the start later would give 11000, past the end, and the answer is false.
    Segment changed = *selected;
    const qint64 step = later ? NudgeStepMs : -NudgeStepMs;
    QString notice;
    if (endEdge) {
        changed.endTime += step;
        if (changed.endTime <= changed.startTime)
            return false;
        notice = later ? tr("▶ End +1s") : tr("◀ End -1s");
    } else {
        changed.startTime += step;
        if (changed.startTime < 0 || changed.startTime >= changed.endTime)
            return false;
        notice = later ? tr("▶ Start +1s") : tr("◀ Start -1s");
    }

    showMessage(notice, 1000);
    segmentSelectionTimer->start();
    showEditedTime(endEdge ? changed.endTime : changed.startTime);
    // Otherwise a further drag move on this segment would take the nudge for its own last step and
    // undo it.
    edgeDragRecorded = false;
    segmentManager->updateSegment(selectedId, changed);
    saveSegmentsOrWarn();
    return true;
}
