// The skip and mute steps run at the segment boundary itself, timed from the estimated playback
// time, instead of at the first time report past it. The reports still run both steps; this only
// comes first.
#include "BoundaryScheduler.h"

#include "AudioTimingLog.h"
#include "BoundaryTimer.h"
#include "EngineState.h"
#include "FilterLogging.h"
#include "FilterTiming.h"
#include "PlaybackEngine.h"
#include "ResyncSoundHold.h"
#include "SeekSoundHold.h"
#include "SegmentLock.h"
#include "SegmentManager.h"

#include <algorithm>
#include <limits>

namespace {

bool scheduledEnforcementWanted()
{
    return qEnvironmentVariable("KORVALEN_SCHEDULED_ENFORCEMENT") != QLatin1String("0");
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
    , boundaryTimer(new BoundaryTimer([this] { return planningTime(); }, this))
    , seekSoundHold(new SeekSoundHold(now, this))
    , resyncSoundHold(new ResyncSoundHold(
          playbackClock, [this](qint64 leadMs) { return forbiddenSoundAhead(leadMs); },
          // A mute the user chose stays the user's to lift.
          [this] { return engine && engine->isMuted() && !muteActive; }, this))
{
    boundaryTimer->setSegments(segments->appliedSegments());
    connect(boundaryTimer, &BoundaryTimer::boundaryReached, this,
            &BoundaryScheduler::boundaryReached);
    connect(boundaryTimer, &BoundaryTimer::planWanted, this,
            &BoundaryScheduler::scheduleNextBoundary);
    connect(seekSoundHold, &SeekSoundHold::heldChanged, this, &BoundaryScheduler::updateSoundHold);
    connect(resyncSoundHold, &ResyncSoundHold::heldChanged, this,
            &BoundaryScheduler::updateSoundHold);
    connect(resyncSoundHold, &ResyncSoundHold::waitOver, this,
            &BoundaryScheduler::scheduleNextBoundary);
    const auto replan = [this] {
        boundaryTimer->setSegments(this->segments->appliedSegments());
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

AppliedAt BoundaryScheduler::at(qint64 time) const
{
    return boundaryTimer->planner().at(time, rules());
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

bool BoundaryScheduler::skipWaitsAfterSeek(qint64 time, qint64 skipStart) const
{
    if (!seekCoolingDown())
        return false;
    // A seek lands inside a segment only on purpose (at its start, paused); a segment starting
    // past the target was reached by playing on, as fast as LibVLC starts after a seek.
    // A report further on than that still tells of the time before the seek.
    const bool ranInto = lastSeekTarget >= 0 && time >= lastSeekTarget && skipStart > lastSeekTarget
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
    const qint64 stepTime = boundaryTimer->stepTimeFor(time);
    qCDebug(lcFilter) << "report" << reported << "step" << stepTime << "estimate"
                      << playbackClock.estimate() << "confirmed" << playbackClock.isConfirmed();
    if (stepTime == time)
        boundaryTimer->forgetSteppedBoundary();
    return stepTime;
}

qint64 BoundaryScheduler::muteStepTimeFor(qint64 time, const AppliedAt &applied) const
{
    // A report just past a mute's end: the sound may still be behind it, and the timer restores
    // the sound once the wait after the end is over. An engine that silences the range itself
    // brings the sound back to the sample.
    if (!enabled || !muteActive || applied.mute || (engine && engine->silencesRanges()))
        return time;
    const qint64 before = time - playbackClock.playbackSpan(FilterTiming::endLagMs);
    return at(before).mute ? before : time;
}

void BoundaryScheduler::noteSteppedBoundary(qint64 time)
{
    boundaryTimer->noteSteppedBoundary(time);
}

void BoundaryScheduler::notePlaybackState(int state)
{
    qCDebug(lcFilter) << "state" << state;
    const bool playing = state == EngineState::Playing;
    playbackClock.setPlaying(playing);
    resyncSoundHold->setHalted(!playing);
    scheduleNextBoundary();
}

void BoundaryScheduler::notePlaybackSeek(qint64 target)
{
    qCDebug(lcFilter) << "seek" << target;
    resyncSoundHold->noteSeek();
    seekRetried = false;
    pictureRunAheadMs = 0;
    boundaryTimer->forgetSteppedBoundary();
    lastSeekTarget = target;
    lastSeekWallTime = now();
    const qint64 lead = reportLeadMs();
    // The pictures from the target can come well after the seek where the reports lead: the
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
    if (!seekSoundHold->isHeld() && engine && engine->isMuted() && !muteActive
        && !resyncSoundHold->isHeld())
        return;
    seekSoundHold->hold(minimumMs, reachMaxMs);
}

void BoundaryScheduler::noteSoundAfterSeek(qint64 reported)
{
    if (!seekSoundHold->isHeld())
        return;
    // The sound keeps to the reported time less the lead: after a seek LibVLC lands up to the
    // lead short of the target, and the output may replay what it had queued from before it.
    const qint64 heard = reported - reportLeadMs();
    seekSoundHold->noteSoundShortOfTarget(std::max<qint64>(lastSeekTarget - heard, 0),
                                          playbackClock.rate());
}

void BoundaryScheduler::notePlaybackRate(float rate)
{
    playbackClock.setRate(rate);
    scheduleNextBoundary();
}

void BoundaryScheduler::notePlaybackReset()
{
    resyncSoundHold->reset();
    seekSoundHold->release();
    boundaryTimer->forgetSteppedBoundary();
    lastSeekTarget = -1;
    playbackStartWallTime = -1;
    playbackClock.reset();
    scheduleNextBoundary();
}

// --- The boundary timer --------------------------------------------------------------------

void BoundaryScheduler::scheduleNextBoundary()
{
    resyncSoundHold->plan();
    boundaryTimer->stop();
    if (!enabled || !playbackClock.isRunning())
        return;

    const qint64 planned = planningTime();
    const qint64 estimate = boundaryTimer->stepTimeFor(planned);
    // After a loss of audio timing the output's silence puts the sound back on the clock, not
    // the frame ahead a seek leaves it.
    const qint64 sinceSoundStarted = resyncSoundHold->isSoundBackInStep()
        ? std::numeric_limits<qint64>::max()
        : msSinceSoundStarted();
    const qint64 wallLead = FilterTiming::startLead(sinceSoundStarted, playbackClock.rate());
    const qint64 overshoot
        = playbackClock.isSeekPending() ? FilterTiming::seekOvershoot(playbackClock.rate()) : 0;
    // An engine that silences forbidden ranges itself does so to the sample from the time heard,
    // and what its sink holds at a jump plays out: at normal speed the jump needs only the
    // picture's lead (LibVLC shows a segment's first frames where the jump went less far ahead).
    const bool soundExact = engine && engine->silencesRanges();
    // Off normal speed the stretched sound's edges are not to the sample.
    const bool startExact = soundExact && !FilterTiming::soundStretched(playbackClock.rate());
    const AppliedAt atEstimate = seekCoolingDown() ? at(estimate) : AppliedAt {};
    BoundaryTimer::Plan plan;
    plan.planningTime = planned;
    plan.rules = rules();
    plan.reach = {
        (startExact ? 0 : playbackClock.playbackSpan(wallLead)) + overshoot,
        soundExact ? 0 : playbackClock.playbackSpan(FilterTiming::endLagMs),
        playbackClock.playbackSpan(pictureLeadMs()
                                   + (soundExact ? FilterTiming::heardSoundPictureLeadMs : 0))
            + overshoot,
        playbackClock.playbackSpan(FilterTiming::pictureLagMs),
    };
    plan.rate = playbackClock.rate();
    plan.confirmed = playbackClock.isConfirmed();
    plan.skipWaitsAtEstimate
        = atEstimate.skip && skipWaitsAfterSeek(estimate, atEstimate.skipStart);
    boundaryTimer->plan(plan);
}

qint64 BoundaryScheduler::planningTime() const
{
    const qint64 heard = engine && playbackClock.isRunning() && !playbackClock.isSeekPending()
        ? engine->soundTime()
        : -1;
    return heard >= 0 ? heard : playbackClock.estimate();
}

qint64 BoundaryScheduler::pictureLeadMs() const
{
    if (msSinceSeek() >= FilterTiming::seekPictureSpreadWindowMs)
        return FilterTiming::pictureLeadMs;
    const qint64 spread = reportLeadMs() > 0 ? FilterTiming::seekPictureSpreadMs : 0;
    return FilterTiming::pictureLeadMs + spread + pictureRunAheadMs;
}

// --- Lost audio timing ---------------------------------------------------------------------

void BoundaryScheduler::onAudioTimingLost(qint64 soundAheadMs)
{
    qCDebug(lcFilter) << "audio timing lost, ahead" << soundAheadMs << "estimate"
                      << playbackClock.estimate();
    if (!enabled)
        return;
    if (soundAheadMs != AudioTimingLog::SoundAheadUnknown && retrySeekAfterLostTiming(soundAheadMs))
        return;
    resyncSoundHold->noteLoss(soundAheadMs);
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
    // After that seek the pictures run ahead of the estimate by about as much as the sound had
    // (bench/exactness/NOTES.md).
    pictureRunAheadMs = soundAheadMs;
    scheduleNextBoundary();
    return true;
}

BoundaryPlanner::Boundary BoundaryScheduler::forbiddenSoundAhead(qint64 leadMs) const
{
    // Whether muted or not, the question is where forbidden sound starts.
    BoundaryPlanner::Rules unmuted = rules();
    unmuted.muteActive = false;
    unmuted.pictureCounted = false;
    return boundaryTimer->planner().next(playbackClock.estimate(), unmuted, leadMs, 0);
}

bool BoundaryScheduler::holdSoundIfWanted()
{
    resyncSoundHold->holdIfWanted();
    // The caller sets the sound itself.
    soundHeldTold = isSoundHeld();
    return soundHeldTold;
}

bool BoundaryScheduler::isSoundHeld() const
{
    return resyncSoundHold->isHeld() || seekSoundHold->isHeld();
}

void BoundaryScheduler::updateSoundHold()
{
    const bool held = isSoundHeld();
    if (held == soundHeldTold)
        return;
    soundHeldTold = held;
    emit soundHoldChanged(held);
}
