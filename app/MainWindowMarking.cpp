// Marking segments from the player and adjusting them on the position strip: mark start and
// end, selecting a segment, dragging its edges, and moving them with the keys. The marking
// controller keeps the mark and the selection and makes each change an undoable step; the window
// shows them and writes the skip list at once.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ControlPanel.h"
#include "MarkingController.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "PositionStrip.h"
#include "Settings.h"
#include "SkipListFilesController.h"
#include "VLCManager.h"

#include <QEvent>

#include <functional>
#include <utility>

namespace {

// Reports a mouse release on the strip: the end of an edge drag.
class ReleaseWatcher final : public QObject
{
public:
    // The watched object is also the parent, so the watcher is deleted along with it and nobody
    // has to keep a pointer to it.
    ReleaseWatcher(QObject *watched, std::function<void()> onRelease)
        : QObject(watched)
        , onRelease(std::move(onRelease))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Any mouse button counts, and a release after a plain click is reported just like one
        // after a drag.
        if (event->type() == QEvent::MouseButtonRelease)
            onRelease();
        // False passes the event on, so the strip still handles the release itself.
        return false;
    }

private:
    std::function<void()> onRelease;
};

} // namespace

void MainWindow::connectSegmentTimeline()
{
    PositionStrip *strip = controlPanel->getSegmentTimeline();
    connect(strip, &PositionStrip::segmentClicked, this, &MainWindow::onSegmentClicked);
    connect(strip, &PositionStrip::segmentEdgeAdjusted, this, &MainWindow::onSegmentEdgeAdjusted);
    connect(strip, &PositionStrip::previewTimeRequested, this, &MainWindow::onPreviewTimeRequested);
    // The filter runs before the strip's own release handling, so endDrag() comes ahead of
    // whatever the strip does with that release.
    new ReleaseWatcher(strip, [this] { marking->endDrag(); });
    // The controller owns the selection and the strip follows it; an empty id means that nothing
    // is selected.
    connect(marking, &MarkingController::selectionChanged, strip, [strip](const QString &id) {
        if (id.isEmpty())
            strip->clearSelection();
        else
            strip->setSelectedSegmentId(id);
    });
    connect(marking, &MarkingController::selectionTimedOut, this,
            &MainWindow::onSegmentSelectionTimeout);
    connect(segmentManager, &SegmentManager::segmentsChanged, this, &MainWindow::onSegmentsChanged);
}

void MainWindow::clearSegmentSelection()
{
    marking->clearSelection();
}

void MainWindow::markSegmentStart()
{
    clearSegmentSelection();
    // All three conditions must hold before getTime() is called, which also keeps a null player
    // from being used. Otherwise 0 is passed along with a false flag.
    const bool videoOpen
        = !currentVideoPath().isEmpty() && vlcManager && vlcManager->getLength() != 0;
    if (marking->markStart(videoOpen ? vlcManager->getTime() : 0, videoOpen)
        == MarkingController::MarkResult::NoVideo) {
        showMessage(tr("Please open a video first"), 3000);
        return;
    }
    showMessage(tr("📍 Segment Start: %1").arg(formatTime(marking->markStartTime())), 3000);
    controlPanel->showMarkingSegment(marking->markStartTime());
}

void MainWindow::markSegmentEnd()
{
    endMarkedSegment(Segment::Action::Skip);
}

void MainWindow::markMuteSegmentEnd()
{
    endMarkedSegment(Segment::Action::Mute);
}

void MainWindow::endMarkedSegment(Segment::Action action)
{
    clearSegmentSelection();
    // Read before markEnd(), so that the message below does not depend on what that call does to
    // the mark.
    const qint64 start = marking->markStartTime();
    // The player is asked for its time only while a mark is open.
    const qint64 end = marking->isMarking() ? vlcManager->getTime() : 0;
    const Settings *settings = Settings::instance();
    switch (marking->markEnd(
        end, { action, settings->newSegmentCategory(), settings->newSegmentSeverity() })) {
    // This refusal and the next return before hideMarkingSegment(), so the strip goes on showing
    // an open mark and the user can try again at a later point.
    case MarkingController::MarkResult::NoStart:
        showMessage(tr("Please mark segment start first (%1)")
                        .arg(actions->keyText(QLatin1String(ActionId::MarkStart))),
                    3000);
        return;
    case MarkingController::MarkResult::EndNotAfterStart:
        showMessage(tr("End time must be after start time"), 3000);
        return;
    default:
        break;
    }
    // Without a video path nothing is written and the notice appears at once; with one, a failed
    // save suppresses the notice. Marks at 60000 and 90000 ms are reported with a length of
    // formatTime(30000).
    if (currentVideoPath().isEmpty() || skipListFiles->saveSegmentsOrWarn()) {
        const QString from = formatTime(start);
        const QString to = formatTime(end);
        const QString length = formatTime(end - start);
        showMessage(action == Segment::Action::Mute
                        ? tr("🔇 Mute Segment Created: %1 to %2 (%3)").arg(from, to, length)
                        : tr("✓ Segment Created: %1 to %2 (%3)").arg(from, to, length),
                    3000);
    }
    // Also reached when the save failed, since markEnd() had already accepted the segment.
    controlPanel->hideMarkingSegment();
}

void MainWindow::onSegmentClicked(const QString &segmentId)
{
    if (filterLock->isEnabled())
        return;
    marking->select(segmentId);
    showMessage(tr("✓ Segment selected - Use Ctrl+Arrows or drag edges to edit"), 2000);
}

void MainWindow::onSegmentSelectionTimeout()
{
    showMessage(tr("Segment deselected (timeout)"), 1500);
}

void MainWindow::onSegmentEdgeAdjusted(const QString &segmentId, qint64 newStartTime,
                                       qint64 newEndTime)
{
    // Comes before the lock check, so it runs for each edge movement, even one that the lock then
    // turns away.
    marking->keepSelection();
    if (filterLock->isEnabled())
        return;
    // The skip list is written only when the controller reports a change.
    if (marking->dragEdge(segmentId, newStartTime, newEndTime))
        skipListFiles->saveSegmentsOrWarn();
}

void MainWindow::onPreviewTimeRequested(qint64 timeMs)
{
    if (filterLock->isEnabled())
        return;
    showEditedTime(timeMs);
}

// Shows the picture at an edited edge, for drag previews and key nudges alike. It does nothing
// without a loaded video of known length.
void MainWindow::showEditedTime(qint64 time)
{
    if (!vlcManager || currentVideoPath().isEmpty() || vlcManager->getLength() <= 0)
        return;
    // Paused first, so that the picture stays at the edge; nothing here resumes playback.
    if (vlcManager->isPlaying())
        vlcManager->pause();
    filterLock->seek(time);
}

void MainWindow::onSegmentsChanged()
{
    controlPanel->updateSegmentDisplay(segmentManager->segments());
}

void MainWindow::selectSegmentByKey(bool next)
{
    if (!filterLock->isEnabled())
        selectNeighbourSegment(next);
}

void MainWindow::nudgeSegmentByKey(bool endEdge, bool later)
{
    // The lock is tested first, so a locked strip is not changed. With nothing selected,
    // Ctrl+Right falls through to jumpForward().
    if (!filterLock->isEnabled() && nudgeSelectedSegment(endEdge, later))
        return;
    if (later)
        jumpForward();
    else
        jumpBackward();
}

bool MainWindow::selectNeighbourSegment(bool next)
{
    const std::optional<Segment> chosen = marking->selectNeighbour(next);
    if (!chosen)
        return false;
    showMessage(tr("Selected: %1").arg(chosen->label), 2000);
    return true;
}

bool MainWindow::nudgeSelectedSegment(bool endEdge, bool later)
{
    // An empty result means no edge was moved; the false returned here is what makes
    // nudgeSegmentByKey() jump instead.
    const std::optional<MarkingController::Nudge> nudge = marking->nudgeSelected(endEdge, later);
    if (!nudge)
        return false;
    if (endEdge)
        showMessage(later ? tr("▶ End +1s") : tr("◀ End -1s"), 1000);
    else
        showMessage(later ? tr("▶ Start +1s") : tr("◀ Start -1s"), 1000);
    showEditedTime(nudge->edgeTime);
    skipListFiles->saveSegmentsOrWarn();
    // True says that the edge moved, whether or not the save succeeded.
    return true;
}
