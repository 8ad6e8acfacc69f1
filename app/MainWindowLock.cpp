// The segment lock and the seeks it protects: while it is on, the jump buttons and keys, the
// seek bar and the resume position all land outside enabled segments, and only the admin
// password switches it off.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "SegmentManager.h"
#include "VLCManager.h"

#include <QDateTime>
#include <QPushButton>

#include <optional>

namespace {

constexpr qint64 CoarseStepMs = 10000; // while playing
constexpr qint64 FineStepMs = 250; // while paused or stopped
// A jump this soon after the last one in the same direction is dropped.
constexpr qint64 JumpIntervalMs = 100;
constexpr qint64 ThrottleNoticeIntervalMs = 500;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Every enabled segment protects, skip and mute alike, whatever the skip mode.
std::optional<Segment> protectedSegmentAt(const QList<Segment> &segments, qint64 time)
{
    for (const Segment &segment : segments) {
        if (segment.contains(time))
            return segment;
    }
    return std::nullopt;
}

// The step in seconds with at most two decimals: 250 ms gives "0.25".
QString stepSeconds(qint64 ms)
{
    QString text = QString::number(double(ms) / 1000.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

void MainWindow::connectLockControls()
{
    // The lock, the seeks it guards and the password-guarded segment transfers.
    connect(lockButton, &QPushButton::clicked, this, &MainWindow::toggleSegmentLock);
    connect(controlPanel, &ControlPanel::jumpForwardClicked, this, &MainWindow::jumpForward);
    connect(controlPanel, &ControlPanel::jumpBackwardClicked, this, &MainWindow::jumpBackward);
    connect(controlPanel, &ControlPanel::positionChanged, this, &MainWindow::onSeekRequested);
    connect(controlPanel, &ControlPanel::exportSegmentsClicked, this, &MainWindow::exportSegments);
    connect(controlPanel, &ControlPanel::importSegmentsClicked, this, &MainWindow::importSegments);
}

// --- The lock ------------------------------------------------------------------------------

void MainWindow::toggleSegmentLock()
{
    clearSegmentSelection();
    // The click has already flipped the button; it shows the lock as it is until that changes,
    // not an open lock (green) under the password prompt.
    lockButton->setChecked(segmentLockEnabled);
    if (segmentLockEnabled)
        unlockSegments();
    else
        lockSegments();
    scheduleNextBoundary();
}

void MainWindow::unlockSegments()
{
    if (!gate->requestPassword(this, tr("Unlock Segments")))
        return;
    lockButton->setChecked(false);
    segmentLockEnabled = false;
    lockButton->setText(tr("🔓 UNLOCKED"));
    lockButton->setToolTip(tr("UNLOCKED: Normal seeking through segments"));
    showMessage(tr("🔓 Segment Lock DISABLED - Normal seeking"), 2000);
    exitAppButton->hide();
}

void MainWindow::lockSegments()
{
    lockButton->setChecked(true);
    segmentLockEnabled = true;
    lockButton->setText(tr("🔒 LOCKED"));
    lockButton->setToolTip(tr("Click to UNLOCK (requires password)\n"
                              "LOCKED = Segments auto-skip when seeking"));
    exitAppButton->setVisible(isFullscreen);

    if (vlcManager && vlcManager->isPlaying()) {
        const qint64 time = vlcManager->getTime();
        const qint64 safe = findSafeSeekPosition(time, true);
        if (safe != time) {
            vlcManager->setTime(safe);
            notePlaybackSeek(safe);
            showMessage(tr("🔒 Segment Lock ENABLED - Jumped to: %1").arg(formatTime(safe)), 2000);
            return;
        }
    }
    showMessage(tr("🔒 Segment Lock ENABLED - Seeking will skip segments"), 2000);
}

// Segments may touch or overlap, so the end (or start) of one may lie inside another: the
// search goes on until the position is outside every enabled segment going forward, or at the
// start of the earliest one going backward. Otherwise a jump could land in the next segment
// and show it until the automatic skip, which waits after every seek, carries on.
qint64 MainWindow::findSafeSeekPosition(qint64 position, bool forward) const
{
    if (!segmentLockEnabled)
        return position;
    const QList<Segment> segments = segmentManager->segments();
    qint64 safe = position;
    while (const std::optional<Segment> segment = protectedSegmentAt(segments, safe)) {
        const qint64 next = forward ? segment->endTime : segment->startTime;
        if (next == safe)
            break; // the start of the earliest segment holding it
        safe = next;
    }
    return safe;
}

// --- Jumps ---------------------------------------------------------------------------------

bool MainWindow::acceptJump(JumpThrottle &throttle)
{
    clearSegmentSelection();
    if (!vlcManager || currentVideoPath.isEmpty())
        return false;
    const qint64 time = now();
    if (time - throttle.lastSeekTime < JumpIntervalMs) {
        if (time - throttle.lastThrottleMessageTime > ThrottleNoticeIntervalMs) {
            showMessage(tr("⏱️ Seeking too fast - please wait"), 800);
            throttle.lastThrottleMessageTime = time;
        }
        return false;
    }
    lastSeekOrSkipTime = time;
    throttle.lastSeekTime = time;
    return true;
}

void MainWindow::jumpForward()
{
    if (!acceptJump(forwardJumps))
        return;
    const qint64 current = vlcManager->getTime();
    const qint64 length = vlcManager->getLength();
    const bool coarse = vlcManager->isPlaying() && !vlcManager->isPaused();

    const qint64 target = coarse ? current + CoarseStepMs : qMin(current + FineStepMs, length);
    const qint64 safe = findSafeSeekPosition(target, true);
    seekForJump(safe, coarse);
    if (safe != target)
        showMessage(tr("→ Skipped locked segment: %1").arg(formatTime(safe)), 2000);
    else if (coarse)
        showMessage(tr("→ +10s: %1").arg(formatTime(target)), 1000);
    else
        showMessage(tr("→ +%1s: %2").arg(stepSeconds(FineStepMs), formatTime(target)), 1000);
}

void MainWindow::jumpBackward()
{
    if (!acceptJump(backwardJumps))
        return;
    const qint64 current = vlcManager->getTime();
    const qint64 length = vlcManager->getLength();
    const bool coarse = vlcManager->isPlaying() && !vlcManager->isPaused();

    const qint64 target = coarse ? qMax<qint64>(0, qMin(current - CoarseStepMs, length))
                                 : qMax<qint64>(0, current - FineStepMs);
    const qint64 safe = findSafeSeekPosition(target, false);
    seekForJump(safe, coarse);
    if (safe == target) {
        if (coarse)
            showMessage(tr("← -10s: %1").arg(formatTime(safe)), 1000);
        else
            showMessage(tr("← -%1s: %2").arg(stepSeconds(FineStepMs), formatTime(safe)), 1000);
    } else if (coarse) {
        // Going back into a segment: stop at its start rather than play into it again.
        vlcManager->pause();
        showMessage(tr("← Paused at segment start: %1").arg(formatTime(safe)), 2000);
    } else {
        showMessage(tr("← Skipped locked segment: %1").arg(formatTime(safe)), 2000);
    }
}

void MainWindow::seekForJump(qint64 time, bool playing)
{
    vlcManager->setTime(time);
    notePlaybackSeek(time);
    const qint64 length = vlcManager->getLength();
    // No time ticks arrive while paused, so the control bar is told at once.
    if (!playing && length > 0) {
        controlPanel->setPosition(float(time) / float(length));
        controlPanel->setTime(time, length);
    }
}

// --- Seek bar and resume -------------------------------------------------------------------

void MainWindow::onSeekRequested(float position)
{
    clearSegmentSelection();
    lastSeekOrSkipTime = now();
    if (!vlcManager)
        return;
    const float length = float(vlcManager->getLength());
    if (length <= 0)
        return; // nothing to seek in yet, and no position to divide by
    const auto target = qint64(position * length);

    const std::optional<Segment> segment = segmentLockEnabled
        ? protectedSegmentAt(segmentManager->segments(), target)
        : std::nullopt;
    if (!segment) {
        vlcManager->setPosition(float(target) / length);
        notePlaybackSeek(target);
        return;
    }
    // Segment boundaries are sought by time: a position fraction in single precision can land
    // a few microseconds inside the segment and show its last frame.
    if (target - segment->startTime < segment->endTime - target) {
        const qint64 start = findSafeSeekPosition(segment->startTime, false);
        vlcManager->setTime(start);
        notePlaybackSeek(start);
        if (vlcManager->isPlaying()) {
            vlcManager->pause();
            showMessage(tr("🔒 Paused at segment start: %1").arg(formatTime(start)), 2000);
        } else if (target != start) {
            showMessage(tr("🔒 Skipped locked segment: %1").arg(formatTime(start)), 2000);
        }
        return;
    }
    const qint64 end = findSafeSeekPosition(segment->endTime, true);
    vlcManager->setTime(end);
    notePlaybackSeek(end);
    showMessage(tr("🔒 Skipped locked segment: %1").arg(formatTime(end)), 2000);
}

void MainWindow::seekToResumePosition(qint64 position)
{
    lastSeekOrSkipTime = now();
    const qint64 safe = findSafeSeekPosition(position, true);
    vlcManager->setTime(safe);
    notePlaybackSeek(safe);
    if (safe != position)
        showMessage(tr("🔒 Resume position in locked segment. Skipped to: %1").arg(formatTime(safe)),
                    3000);
}
