// Scheduled enforcement: the skip and mute steps run at the segment boundary itself, timed from
// the estimated playback time, instead of at the first time report past it (LibVLC reports
// only every 250 to 500 ms). The reports still run both steps; this only comes first.
#include "MainWindow.h"

#include "FilterLogging.h"
#include "SegmentManager.h"
#include "VLCManager.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>

namespace {

constexpr int StatePlaying = 260;

// A report this far before a boundary the timer has acted on was sampled before it, at most one
// report interval earlier.
constexpr qint64 SteppedBoundaryToleranceMs = 500;

// LibVLC's audio output says how far ahead it lost its sound mostly 10 to 230 ms after the seek
// that caused it; a seek made again later would show the picture jump back.
constexpr qint64 SeekRetryWindowMs = 400;

// The benchmark compares with tick-only enforcement; "0" leaves the timer off.
bool scheduledEnforcementWanted()
{
    return qEnvironmentVariable("KORVALEN_SCHEDULED_ENFORCEMENT") != QLatin1String("0");
}

const char *actionName(BoundaryPlanner::Action action)
{
    switch (action) {
    case BoundaryPlanner::Action::Skip:
        return "skip";
    case BoundaryPlanner::Action::Mute:
        return "mute";
    case BoundaryPlanner::Action::Unmute:
        return "unmute";
    case BoundaryPlanner::Action::None:
        break;
    }
    return "none";
}

} // namespace

void MainWindow::setupScheduledEnforcement()
{
    scheduledEnforcementEnabled = scheduledEnforcementWanted();
    boundaryTimer = new QTimer(this);
    boundaryTimer->setSingleShot(true);
    boundaryTimer->setTimerType(Qt::PreciseTimer);
    connect(boundaryTimer, &QTimer::timeout, this, &MainWindow::onBoundaryReached);
    connect(segmentManager, &SegmentManager::segmentsChanged, this,
            &MainWindow::scheduleNextBoundary);

    resyncHoldTimer = new QTimer(this);
    resyncHoldTimer->setSingleShot(true);
    connect(resyncHoldTimer, &QTimer::timeout, this, &MainWindow::onSoundResyncWaitOver);
    resyncHoldStartTimer = new QTimer(this);
    resyncHoldStartTimer->setSingleShot(true);
    resyncHoldStartTimer->setTimerType(Qt::PreciseTimer);
    connect(resyncHoldStartTimer, &QTimer::timeout, this, &MainWindow::planSoundResyncHold);
}

qint64 MainWindow::noteTimeReport(qint64 time)
{
    // Read back from the engine, which clamps the rate, whoever changed it.
    playbackClock.setRate(vlcManager->getRate());
    playbackClock.onTimeChanged(time);
    const qint64 stepTime = stepTimeFor(time);
    qCDebug(lcFilter) << "report" << time << "step" << stepTime << "estimate"
                      << playbackClock.estimate() << "confirmed" << playbackClock.isConfirmed();
    if (stepTime == time)
        steppedBoundary = -1;
    return stepTime;
}

qint64 MainWindow::stepTimeFor(qint64 time) const
{
    // The timer muted or unmuted at a boundary, a mute a little ahead of it; a time from just
    // before it must not undo that, only for the boundary to come round again.
    if (steppedBoundary >= 0 && time < steppedBoundary
        && steppedBoundary - time <= SteppedBoundaryToleranceMs)
        return steppedBoundary;
    return time;
}

qint64 MainWindow::muteStepTimeFor(qint64 time) const
{
    // A report just past a mute's end: the sound may still be behind it, and the timer restores
    // the sound once the wait after the end is over.
    if (!scheduledEnforcementEnabled || !audioMutedBySegment)
        return time;
    const qint64 before = time - playbackClock.playbackSpan(BoundaryPlanner::endLagMs);
    if (segmentManager->shouldMuteAudio(before) && !segmentManager->shouldMuteAudio(time))
        return before;
    return time;
}

void MainWindow::notePlaybackState(int state)
{
    qCDebug(lcFilter) << "state" << state;
    playbackClock.setPlaying(state == StatePlaying);
    scheduleNextBoundary();
}

void MainWindow::notePlaybackSeek(qint64 target)
{
    qCDebug(lcFilter) << "seek" << target;
    // The seek flushes the sound that ran ahead; the hold lasts until the output has started
    // again from the target, and a new loss there says so again.
    if (resyncHoldTimer->isActive())
        resyncHoldTimer->start(std::chrono::milliseconds(BoundaryPlanner::resyncSeekHoldMs));
    resyncFigureKnown = false;
    soundBackInStep = false;
    seekRetried = false;
    steppedBoundary = -1;
    lastPlaybackSeekTarget = target;
    lastPlaybackSeekWallTime = QDateTime::currentMSecsSinceEpoch();
    playbackClock.seek(target);
    scheduleNextBoundary();
}

void MainWindow::notePlaybackRate(float rate)
{
    playbackClock.setRate(rate);
    scheduleNextBoundary();
}

void MainWindow::notePlaybackReset()
{
    endSoundResyncHold();
    soundBackInStep = false;
    steppedBoundary = -1;
    playbackClock.reset();
    scheduleNextBoundary();
}

void MainWindow::scheduleNextBoundary()
{
    planSoundResyncHold();
    boundaryTimer->stop();
    if (!scheduledEnforcementEnabled || !playbackClock.isRunning())
        return;

    const qint64 now = stepTimeFor(playbackClock.estimate());
    // After a loss of audio timing the output's silence puts the sound back on the clock (2 to
    // 9 ms ahead in the traced runs), not the frame ahead a seek leaves it.
    const qint64 wallLead = soundBackInStep
        ? BoundaryPlanner::startLeadMs
        : BoundaryPlanner::startLead(QDateTime::currentMSecsSinceEpoch()
                                     - lastPlaybackSeekWallTime);
    const qint64 lead = playbackClock.playbackSpan(wallLead);
    const qint64 lag = playbackClock.playbackSpan(BoundaryPlanner::endLagMs);
    const BoundaryPlanner::Boundary boundary = BoundaryPlanner::next(
        segmentManager->segments(), now,
        { segmentLockEnabled, skipModeEnabled, audioMutedBySegment }, lead, lag);
    switch (boundary.action) {
    case BoundaryPlanner::Action::None:
        return;
    case BoundaryPlanner::Action::Skip:
        // Already inside a skip segment: that is where a seek landed on purpose (it pauses at a
        // segment's start), and the wait after a seek applies as it does to a report.
        if (boundary.time <= now && !skipCooldownPassed(QDateTime::currentMSecsSinceEpoch()))
            return;
        break;
    case BoundaryPlanner::Action::Unmute:
        // Right after a seek or a resume the estimate runs a little ahead of the engine; an
        // unmute timed from it could let the last forbidden sound through.
        if (!playbackClock.isConfirmed())
            return;
        break;
    case BoundaryPlanner::Action::Mute:
        break;
    }
    scheduledBoundary = boundary;
    const qint64 wait = playbackClock.msUntil(boundary.fireAt);
    qCDebug(lcFilter) << "plan" << actionName(boundary.action) << boundary.time << "at"
                      << boundary.fireAt << "in" << wait << "estimate" << now;
    boundaryTimer->start(std::chrono::milliseconds(wait));
}

void MainWindow::onBoundaryReached()
{
    const BoundaryPlanner::Boundary boundary = scheduledBoundary;
    qCDebug(lcFilter) << "fire" << actionName(boundary.action) << boundary.time << "estimate"
                      << playbackClock.estimate();
    // A stalled engine held the estimate back: plan again from where it stands.
    if (playbackClock.estimate() < boundary.fireAt) {
        scheduleNextBoundary();
        return;
    }

    if (boundary.action == BoundaryPlanner::Action::Skip) {
        // The step's own wait after a seek is for stale reports; this time is the estimate's, so
        // a segment just ahead of a seek is jumped at its start.
        runSkipStep(boundary.time, QDateTime::currentMSecsSinceEpoch());
    } else {
        const bool wasMuted = audioMutedBySegment;
        runMuteStep(boundary.time);
        if (audioMutedBySegment != wasMuted)
            steppedBoundary = boundary.time;
    }

    scheduleNextBoundary();
    // The step found nothing to do after all; the next report plans again.
    if (scheduledBoundary.action == boundary.action && scheduledBoundary.time == boundary.time)
        boundaryTimer->stop();
}

void MainWindow::onAudioTimingLost(qint64 soundAheadMs)
{
    qCDebug(lcFilter) << "audio timing lost, ahead" << soundAheadMs << "estimate"
                      << playbackClock.estimate();
    if (!scheduledEnforcementEnabled)
        return;
    const bool figureKnown = soundAheadMs != VLCManager::SoundAheadUnknown;
    if (figureKnown && retrySeekAfterLostTiming())
        return;
    resyncFigureKnown = figureKnown;
    soundBackInStep = false;
    resyncSoundAheadMs = resyncFigureKnown ? soundAheadMs + BoundaryPlanner::resyncMarginMs
                                           : BoundaryPlanner::resyncAheadMs;
    resyncHoldTimer->start(std::chrono::milliseconds(
        resyncFigureKnown ? BoundaryPlanner::resyncFigureHoldMs : BoundaryPlanner::resyncHoldMs));
    // The output's figure can show that the hold taken while it was unknown is not needed yet.
    if (soundHeldForResync && !resyncHoldWanted())
        releaseSoundHeldForResync();
    planSoundResyncHold();
}

bool MainWindow::retrySeekAfterLostTiming()
{
    // The output dropped the sound from the seek's target on; seeking there again starts it
    // afresh, where it would otherwise play on from up to a second further on. Once a seek.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (seekRetried || lastPlaybackSeekTarget < 0
        || now - lastPlaybackSeekWallTime > SeekRetryWindowMs)
        return false;
    const qint64 target = lastPlaybackSeekTarget;
    // Playback must still be where that seek went, not sought elsewhere behind the window's back.
    const qint64 at = vlcManager->getTime();
    if (at < target - SeekRetryWindowMs || at > target + SeekRetryWindowMs)
        return false;
    qCDebug(lcFilter) << "retry the seek to" << target;
    lastSeekOrSkipTime = now;
    vlcManager->setTime(target);
    notePlaybackSeek(target);
    seekRetried = true;
    return true;
}

BoundaryPlanner::Boundary MainWindow::forbiddenSoundWithinResyncReach() const
{
    // Whether muted or not, the question is where forbidden sound starts.
    return BoundaryPlanner::next(segmentManager->segments(), playbackClock.estimate(),
                                 { segmentLockEnabled, skipModeEnabled, false },
                                 playbackClock.playbackSpan(resyncSoundAheadMs), 0);
}

bool MainWindow::resyncHoldWanted() const
{
    if (!resyncHoldTimer->isActive())
        return false;
    const BoundaryPlanner::Boundary boundary = forbiddenSoundWithinResyncReach();
    return boundary.action != BoundaryPlanner::Action::None
        && boundary.fireAt <= playbackClock.estimate();
}

void MainWindow::planSoundResyncHold()
{
    resyncHoldStartTimer->stop();
    if (soundHeldForResync || !resyncHoldTimer->isActive())
        return;
    const BoundaryPlanner::Boundary boundary = forbiddenSoundWithinResyncReach();
    if (boundary.action == BoundaryPlanner::Action::None)
        return;
    if (boundary.fireAt > playbackClock.estimate()) {
        const qint64 wait = playbackClock.msUntil(boundary.fireAt);
        if (wait > 0)
            resyncHoldStartTimer->start(std::chrono::milliseconds(wait));
        return;
    }
    // A mute the user chose stays the user's to lift.
    if (vlcManager->isMuted() && !audioMutedBySegment)
        return;
    qCDebug(lcFilter) << "hold sound, estimate" << playbackClock.estimate();
    soundHeldForResync = true;
    setPlayerMuted(true);
}

void MainWindow::releaseSoundHeldForResync()
{
    qCDebug(lcFilter) << "release sound, estimate" << playbackClock.estimate();
    soundHeldForResync = false;
    if (!audioMutedBySegment)
        setPlayerMuted(false);
}

void MainWindow::onSoundResyncWaitOver()
{
    soundBackInStep = resyncFigureKnown;
    endSoundResyncHold();
    scheduleNextBoundary();
}

void MainWindow::endSoundResyncHold()
{
    resyncHoldTimer->stop();
    resyncHoldStartTimer->stop();
    if (soundHeldForResync)
        releaseSoundHeldForResync();
}
