// The skip and mute steps run at the segment boundary itself, timed from the estimated playback
// time, instead of at the first time report past it. The reports still run both steps; this only
// comes first.
#include "BoundaryScheduler.h"

#include "AudioTimingLog.h"
#include "EngineState.h"
#include "FilterLogging.h"
#include "FilterTiming.h"
#include "PlaybackEngine.h"
#include "SegmentLock.h"
#include "SegmentManager.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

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
    case BoundaryPlanner::Action::HidePicture:
        return "hide picture";
    case BoundaryPlanner::Action::ShowPicture:
        return "show picture";
    case BoundaryPlanner::Action::None:
        break;
    }
    return "none";
}

QTimer *singleShotTimer(const char *name, Qt::TimerType type, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setTimerType(type);
    return timer;
}

} // namespace

BoundaryScheduler::BoundaryScheduler(const SegmentManager *segments, SegmentLock *lock,
                                     PlaybackClock::TimeSource timeSource, QObject *parent)
    : QObject(parent)
    , segments(segments)
    , lock(lock)
    , now(timeSource ? std::move(timeSource) : PlaybackClock::steadyClock())
    , playbackClock(now)
    , enabled(scheduledEnforcementWanted())
    , boundaryTimer(singleShotTimer("boundaryTimer", Qt::PreciseTimer, this))
    , resyncHoldTimer(singleShotTimer("resyncHoldTimer", Qt::CoarseTimer, this))
    , resyncHoldStartTimer(singleShotTimer("resyncHoldStartTimer", Qt::PreciseTimer, this))
    , resyncSoundAheadMs(FilterTiming::resyncAheadMs)
    , seekSoundHoldTimer(singleShotTimer("seekSoundHoldTimer", Qt::PreciseTimer, this))
{
    planner.setSegments(segments->appliedSegments());
    connect(boundaryTimer, &QTimer::timeout, this, &BoundaryScheduler::onBoundaryTimeout);
    connect(resyncHoldTimer, &QTimer::timeout, this, &BoundaryScheduler::onSoundResyncWaitOver);
    connect(resyncHoldStartTimer, &QTimer::timeout, this, &BoundaryScheduler::planSoundResyncHold);
    connect(seekSoundHoldTimer, &QTimer::timeout, this, &BoundaryScheduler::onSeekSoundHoldOver);
    const auto replan = [this] {
        planner.setSegments(this->segments->appliedSegments());
        scheduleNextBoundary();
    };
    connect(segments, &SegmentManager::segmentsChanged, this, replan);
    connect(segments, &SegmentManager::viewerProfileChanged, this, replan);
    connect(lock, &SegmentLock::sought, this, &BoundaryScheduler::notePlaybackSeek);
    connect(lock, &SegmentLock::pausedForSeek, this,
            [this] { notePlaybackState(EngineState::Paused); });
    connect(lock, &SegmentLock::enabledChanged, this, &BoundaryScheduler::scheduleNextBoundary);
}

void BoundaryScheduler::setEngine(PlaybackEngine *playbackEngine)
{
    engine = playbackEngine;
}

void BoundaryScheduler::setSkipModeEnabled(bool on)
{
    skipModeEnabled = on;
    scheduleNextBoundary();
}

void BoundaryScheduler::setMuteActive(bool active)
{
    muteActive = active;
}

void BoundaryScheduler::setPictureHidden(bool hidden)
{
    pictureHidden = hidden;
}

BoundaryPlanner::Rules BoundaryScheduler::rules() const
{
    return { lock->isEnabled(), skipModeEnabled, muteActive, pictureHidden, true };
}

qint64 BoundaryScheduler::msSinceSeek() const
{
    return lastSeekWallTime < 0 ? std::numeric_limits<qint64>::max() : now() - lastSeekWallTime;
}

qint64 BoundaryScheduler::msSinceSoundStarted() const
{
    const qint64 sinceStart = playbackStartWallTime < 0 ? std::numeric_limits<qint64>::max()
                                                        : now() - playbackStartWallTime;
    return std::min(msSinceSeek(), sinceStart);
}

bool BoundaryScheduler::seekCoolingDown() const
{
    return msSinceSeek() < FilterTiming::skipCooldownMs;
}

bool BoundaryScheduler::seekPicturesMayBeDue() const
{
    if (seekCoolingDown() || playbackClock.isSeekPending())
        return true;
    return reportLeadMs() > 0 && msSinceSeek() < FilterTiming::transportSeekPicturesMs;
}

bool BoundaryScheduler::skipWaitsAfterSeek(qint64 time) const
{
    if (!seekCoolingDown())
        return false;
    // A seek lands inside a segment only on purpose (at its start, paused); a segment starting
    // past the target was reached by playing on, as fast as LibVLC starts after a seek.
    // A report further on than that still tells of the time before the seek.
    const Segment *segment = segments->findSegmentAtTime(time);
    const bool ranInto = segment && lastSeekTarget >= 0 && time >= lastSeekTarget
        && segment->startTime > lastSeekTarget
        && time - lastSeekTarget
            <= playbackClock.playbackSpan(msSinceSeek()) + FilterTiming::seekReportReachMs;
    return !ranInto;
}

// --- Time reports and the engine's state ---------------------------------------------------

qint64 BoundaryScheduler::reportLeadMs() const
{
    return engine ? engine->reportLeadMs() : 0;
}

qint64 BoundaryScheduler::presentedTime(qint64 reported) const
{
    const qint64 lead = reportLeadMs();
    if (lead <= 0 || reported < 0)
        return reported;
    const qint64 presented = std::max<qint64>(reported - lead, 0);
    // LibVLC's time lands up to the lead short of the target, the picture on it.
    if (lastSeekTarget >= 0 && reported >= lastSeekTarget - lead)
        return std::max(presented, lastSeekTarget);
    return presented;
}

qint64 BoundaryScheduler::noteTimeReport(qint64 reported)
{
    const qint64 time = presentedTime(reported);
    if (!playbackClock.hasEstimate())
        playbackStartWallTime = now();
    // Read back from the engine, which clamps the rate, whoever changed it.
    if (engine)
        playbackClock.setRate(engine->getRate());
    // LibVLC's echo of the target and reports from before the seek tell nothing of the sound.
    if (reported != lastSeekTarget && !playbackClock.isStaleAfterSeek(time))
        noteSoundAfterSeek(reported);
    playbackClock.onTimeChanged(time);
    const qint64 stepTime = stepTimeFor(time);
    qCDebug(lcFilter) << "report" << reported << "step" << stepTime << "estimate"
                      << playbackClock.estimate() << "confirmed" << playbackClock.isConfirmed();
    if (stepTime == time)
        steppedBoundary = -1;
    return stepTime;
}

qint64 BoundaryScheduler::stepTimeFor(qint64 time) const
{
    // The timer muted or unmuted at a boundary, a mute a little ahead of it; a time from just
    // before it must not undo that, only for the boundary to come round again.
    if (steppedBoundary >= 0 && time < steppedBoundary
        && steppedBoundary - time <= FilterTiming::steppedBoundaryToleranceMs)
        return steppedBoundary;
    return time;
}

qint64 BoundaryScheduler::muteStepTimeFor(qint64 time) const
{
    // A report just past a mute's end: the sound may still be behind it, and the timer restores
    // the sound once the wait after the end is over. An engine that silences the range itself
    // brings the sound back to the sample.
    if (!enabled || !muteActive || (engine && engine->silencesRanges()))
        return time;
    const qint64 before = time - playbackClock.playbackSpan(FilterTiming::endLagMs);
    if (segments->shouldMuteAudio(before) && !segments->shouldMuteAudio(time))
        return before;
    return time;
}

void BoundaryScheduler::noteSteppedBoundary(qint64 time)
{
    steppedBoundary = time;
}

void BoundaryScheduler::notePlaybackState(int state)
{
    qCDebug(lcFilter) << "state" << state;
    const bool playing = state == EngineState::Playing;
    playbackClock.setPlaying(playing);
    freezeResyncWait(!playing);
    scheduleNextBoundary();
}

void BoundaryScheduler::notePlaybackSeek(qint64 target)
{
    qCDebug(lcFilter) << "seek" << target;
    // The seek flushes the sound that ran ahead; the hold lasts until the output has started
    // again from the target, and a new loss there says so again.
    if (resyncWaitRuns()) {
        restartResyncWait(FilterTiming::resyncSeekHoldMs);
        resyncSoundFlushed = true;
    }
    resyncFigureKnown = false;
    soundBackInStep = false;
    seekRetried = false;
    pictureRunAheadMs = 0;
    steppedBoundary = -1;
    lastSeekTarget = target;
    lastSeekWallTime = now();
    const qint64 lead = reportLeadMs();
    // In a TS file the pictures from the target came 80 ms to 1.1 s after the seek: the
    // estimate runs from the seek on, the earliest.
    playbackClock.seek(target);
    // An engine that silences forbidden ranges itself knows the time of the sound after the seek
    // and plays nothing from before it: no hold.
    const bool soundExact = engine && engine->silencesRanges();
    if (lead > 0 && !soundExact)
        holdSoundAfterSeek(lead + FilterTiming::seekSoundHoldMarginMs,
                           FilterTiming::seekSoundReachMaxMs);
    else if (FilterTiming::soundStretched(playbackClock.rate()) && !soundExact)
        holdSoundAfterSeek(FilterTiming::stretchedSeekSoundHoldMs, 0);
    scheduleNextBoundary();
}

void BoundaryScheduler::holdSoundAfterSeek(qint64 minimumMs, qint64 reachMaxMs)
{
    if (!enabled)
        return;
    // A mute the user chose stays the user's to lift.
    if (!soundHeldAfterSeek && engine && engine->isMuted() && !muteActive && !soundHeldForResync)
        return;
    seekSoundEarliestWall = now() + minimumMs;
    seekSoundLatestWall = seekSoundEarliestWall + reachMaxMs;
    // Until a report tells where the sound is (the first came 1 s after a seek in a TS file).
    seekSoundDueWall = seekSoundLatestWall;
    planSeekSoundRelease();
    if (soundHeldAfterSeek)
        return;
    qCDebug(lcFilter) << "hold sound after the seek for at least" << minimumMs;
    soundHeldAfterSeek = true;
    if (!soundHeldForResync)
        emit soundHoldChanged(true);
}

void BoundaryScheduler::noteSoundAfterSeek(qint64 reported)
{
    if (!soundHeldAfterSeek)
        return;
    // The sound keeps to the reported time less the lead: after a seek LibVLC lands up to the
    // lead short of the target in a TS file, and the output may replay what it had queued from
    // before it, a skip segment's sound among it.
    const qint64 heard = reported - reportLeadMs();
    const qint64 shortOfTarget = std::max<qint64>(lastSeekTarget - heard, 0);
    seekSoundDueWall
        = now() + static_cast<qint64>(std::ceil(double(shortOfTarget) / playbackClock.rate()));
    planSeekSoundRelease();
}

void BoundaryScheduler::planSeekSoundRelease()
{
    const qint64 at = std::clamp(seekSoundDueWall, seekSoundEarliestWall, seekSoundLatestWall);
    seekSoundHoldTimer->start(std::chrono::milliseconds(std::max<qint64>(at - now(), 0)));
}

void BoundaryScheduler::onSeekSoundHoldOver()
{
    qCDebug(lcFilter) << "release sound after the seek";
    soundHeldAfterSeek = false;
    if (!soundHeldForResync)
        emit soundHoldChanged(false);
}

void BoundaryScheduler::notePlaybackRate(float rate)
{
    playbackClock.setRate(rate);
    scheduleNextBoundary();
}

void BoundaryScheduler::notePlaybackReset()
{
    endSoundResyncHold();
    if (seekSoundHoldTimer->isActive()) {
        seekSoundHoldTimer->stop();
        onSeekSoundHoldOver();
    }
    soundBackInStep = false;
    steppedBoundary = -1;
    lastSeekTarget = -1;
    playbackStartWallTime = -1;
    playbackClock.reset();
    scheduleNextBoundary();
}

// --- The boundary timer --------------------------------------------------------------------

void BoundaryScheduler::scheduleNextBoundary()
{
    planSoundResyncHold();
    boundaryTimer->stop();
    if (!enabled || !playbackClock.isRunning())
        return;

    const qint64 estimate = stepTimeFor(planningTime());
    // After a loss of audio timing the output's silence puts the sound back on the clock (2 to
    // 9 ms ahead in the traced runs), not the frame ahead a seek leaves it.
    const qint64 sinceSoundStarted
        = soundBackInStep ? std::numeric_limits<qint64>::max() : msSinceSoundStarted();
    const qint64 wallLead = FilterTiming::startLead(sinceSoundStarted, playbackClock.rate());
    const qint64 overshoot
        = playbackClock.isSeekPending() ? FilterTiming::seekOvershoot(playbackClock.rate()) : 0;
    // An engine that silences forbidden ranges itself does so to the sample from the time heard,
    // and what its sink holds at a jump plays out: at normal speed the jump needs only the
    // picture's lead (LibVLC shows a segment's first frames where the jump went less far ahead).
    const bool soundExact = engine && engine->silencesRanges();
    // Off normal speed the stretched sound's edges are not to the sample.
    const bool startExact = soundExact && !FilterTiming::soundStretched(playbackClock.rate());
    const BoundaryPlanner::Reach reach {
        (startExact ? 0 : playbackClock.playbackSpan(wallLead)) + overshoot,
        soundExact ? 0 : playbackClock.playbackSpan(FilterTiming::endLagMs),
        playbackClock.playbackSpan(pictureLeadMs()
                                   + (soundExact ? FilterTiming::heardSoundPictureLeadMs : 0))
            + overshoot,
        playbackClock.playbackSpan(FilterTiming::pictureLagMs),
    };
    const BoundaryPlanner::Boundary boundary = planner.next(estimate, rules(), reach);
    switch (boundary.action) {
    case BoundaryPlanner::Action::None:
        return;
    case BoundaryPlanner::Action::Skip:
        // Already inside a skip segment: that is where a seek landed on purpose (it pauses at a
        // segment's start), and the wait after a seek applies as it does to a report.
        if (boundary.time <= estimate && skipWaitsAfterSeek(boundary.time))
            return;
        break;
    case BoundaryPlanner::Action::Unmute:
    case BoundaryPlanner::Action::ShowPicture:
        // Right after a seek or a resume the estimate runs a little ahead of the engine; an
        // unmute or an uncover timed from it could let the last forbidden sound or frame through.
        if (!playbackClock.isConfirmed())
            return;
        break;
    case BoundaryPlanner::Action::Mute:
    case BoundaryPlanner::Action::HidePicture:
        break;
    }
    scheduledBoundary = boundary;
    const qint64 wait = msUntilPlanned(boundary.fireAt);
    qCDebug(lcFilter) << "plan" << actionName(boundary.action) << boundary.time << "at"
                      << boundary.fireAt << "in" << wait << "estimate" << estimate;
    boundaryTimer->start(std::chrono::milliseconds(wait));
}

qint64 BoundaryScheduler::planningTime() const
{
    const qint64 heard = engine && playbackClock.isRunning() && !playbackClock.isSeekPending()
        ? engine->soundTime()
        : -1;
    return heard >= 0 ? heard : playbackClock.estimate();
}

qint64 BoundaryScheduler::msUntilPlanned(qint64 time) const
{
    const qint64 distance = time - planningTime();
    if (distance <= 0)
        return 0;
    return static_cast<qint64>(std::ceil(static_cast<double>(distance) / playbackClock.rate()));
}

qint64 BoundaryScheduler::pictureLeadMs() const
{
    if (msSinceSeek() >= FilterTiming::seekPictureSpreadWindowMs)
        return FilterTiming::pictureLeadMs;
    const qint64 spread = reportLeadMs() > 0 ? FilterTiming::seekPictureSpreadMs : 0;
    return FilterTiming::pictureLeadMs + spread + pictureRunAheadMs;
}

void BoundaryScheduler::onBoundaryTimeout()
{
    const BoundaryPlanner::Boundary boundary = scheduledBoundary;
    const qint64 planned = planningTime();
    qCDebug(lcFilter) << "fire" << actionName(boundary.action) << boundary.time << "estimate"
                      << playbackClock.estimate() << "planned from" << planned;
    // A stalled engine held the estimate back: plan again from where it stands.
    if (planned < boundary.fireAt) {
        scheduleNextBoundary();
        return;
    }

    emit boundaryReached(boundary);

    scheduleNextBoundary();
    // The step found nothing to do after all; the next report plans again.
    if (scheduledBoundary.action == boundary.action && scheduledBoundary.time == boundary.time)
        boundaryTimer->stop();
}

// --- Lost audio timing ---------------------------------------------------------------------

void BoundaryScheduler::onAudioTimingLost(qint64 soundAheadMs)
{
    qCDebug(lcFilter) << "audio timing lost, ahead" << soundAheadMs << "estimate"
                      << playbackClock.estimate();
    if (!enabled)
        return;
    const bool figureKnown = soundAheadMs != AudioTimingLog::SoundAheadUnknown;
    if (figureKnown && retrySeekAfterLostTiming(soundAheadMs))
        return;
    resyncFigureKnown = figureKnown;
    resyncSoundFlushed = false;
    soundBackInStep = false;
    resyncSoundAheadMs = resyncFigureKnown ? soundAheadMs + FilterTiming::resyncMarginMs
                                           : FilterTiming::resyncAheadMs;
    restartResyncWait(resyncFigureKnown ? FilterTiming::resyncFigureHoldMs
                                        : FilterTiming::resyncHoldMs);
    // The output's figure can show that the hold taken while it was unknown is not needed yet.
    if (soundHeldForResync && !resyncHoldWanted())
        releaseSoundHeldForResync();
    planSoundResyncHold();
}

bool BoundaryScheduler::retrySeekAfterLostTiming(qint64 soundAheadMs)
{
    // The output dropped the sound from the seek's target on; seeking there again starts it
    // afresh, where it would otherwise play on from up to a second further on. Once a seek.
    if (!engine || seekRetried || lastSeekTarget < 0
        || msSinceSeek() > FilterTiming::seekRetryWindowMs)
        return false;
    const qint64 target = lastSeekTarget;
    // Playback must still be where that seek went, not sought elsewhere behind the filter's back.
    const qint64 at = engine->getTime();
    if (at < target - FilterTiming::seekRetryWindowMs
        || at > target + FilterTiming::seekRetryWindowMs)
        return false;
    qCDebug(lcFilter) << "retry the seek to" << target;
    lock->seek(target);
    seekRetried = true;
    // After that seek the pictures ran ahead of the estimate by about as much as the sound had
    // (350 ms at 1.5x after 301 ms of sound, 240 ms in a TS file after 691): up to three frames
    // of a skip segment 700 ms past the target were shown before the report came.
    pictureRunAheadMs = soundAheadMs;
    scheduleNextBoundary();
    return true;
}

BoundaryPlanner::Boundary BoundaryScheduler::forbiddenSoundWithinResyncReach() const
{
    // Whether muted or not, the question is where forbidden sound starts.
    BoundaryPlanner::Rules unmuted = rules();
    unmuted.muteActive = false;
    unmuted.pictureCounted = false;
    return planner.next(playbackClock.estimate(), unmuted,
                        playbackClock.playbackSpan(resyncSoundAheadMs), 0);
}

bool BoundaryScheduler::forbiddenSoundDue() const
{
    const BoundaryPlanner::Boundary boundary = forbiddenSoundWithinResyncReach();
    return boundary.action != BoundaryPlanner::Action::None
        && boundary.fireAt <= playbackClock.estimate();
}

bool BoundaryScheduler::resyncHoldWanted() const
{
    return resyncWaitRuns() && forbiddenSoundDue();
}

bool BoundaryScheduler::resyncWaitRuns() const
{
    return resyncHoldTimer->isActive() || resyncWaitLeftWhileHalted >= 0;
}

void BoundaryScheduler::restartResyncWait(qint64 ms)
{
    if (resyncWaitLeftWhileHalted >= 0)
        resyncWaitLeftWhileHalted = ms;
    else
        resyncHoldTimer->start(std::chrono::milliseconds(ms));
}

void BoundaryScheduler::freezeResyncWait(bool halted)
{
    if (halted && resyncHoldTimer->isActive()) {
        resyncWaitLeftWhileHalted = resyncHoldTimer->remainingTime();
        resyncHoldTimer->stop();
    } else if (!halted && resyncWaitLeftWhileHalted >= 0) {
        resyncHoldTimer->start(std::chrono::milliseconds(resyncWaitLeftWhileHalted));
        resyncWaitLeftWhileHalted = -1;
        planSoundResyncHold();
    }
}

bool BoundaryScheduler::holdSoundIfWanted()
{
    soundHeldForResync = soundHeldForResync || resyncHoldWanted();
    return isSoundHeld();
}

void BoundaryScheduler::planSoundResyncHold()
{
    resyncHoldStartTimer->stop();
    if (soundHeldForResync || !resyncWaitRuns())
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
    if (engine && engine->isMuted() && !muteActive)
        return;
    qCDebug(lcFilter) << "hold sound, estimate" << playbackClock.estimate();
    soundHeldForResync = true;
    if (!soundHeldAfterSeek)
        emit soundHoldChanged(true);
}

void BoundaryScheduler::releaseSoundHeldForResync()
{
    qCDebug(lcFilter) << "release sound, estimate" << playbackClock.estimate();
    soundHeldForResync = false;
    if (!soundHeldAfterSeek)
        emit soundHoldChanged(false);
}

void BoundaryScheduler::onSoundResyncWaitOver()
{
    // The sound is not always back in step when the wait is over (still 290 ms ahead 1.4 s
    // after a loss in a TS file): near a segment the hold lasts until playback is past it, or
    // in it and the segment's own mute keeps the sound off. Not once a seek has flushed the
    // sound run ahead: after the wait for the output to start again, the reach is not the
    // loss's (held 5.6 s over three segments after a seek made again at 1.5x).
    if (soundHeldForResync && !resyncSoundFlushed && forbiddenSoundDue()) {
        resyncHoldTimer->start(std::chrono::milliseconds(FilterTiming::resyncRecheckMs));
        return;
    }
    soundBackInStep = resyncFigureKnown;
    endSoundResyncHold();
    scheduleNextBoundary();
}

void BoundaryScheduler::endSoundResyncHold()
{
    resyncHoldTimer->stop();
    resyncWaitLeftWhileHalted = -1;
    resyncHoldStartTimer->stop();
    if (soundHeldForResync)
        releaseSoundHeldForResync();
}
