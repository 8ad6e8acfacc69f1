#include "ResyncSoundHold.h"

#include "AudioTimingLog.h"
#include "FilterLogging.h"
#include "FilterTiming.h"
#include "PlaybackClock.h"

#include <QTimer>

#include <chrono>

namespace {

QTimer *singleShotTimer(const char *name, Qt::TimerType type, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setTimerType(type);
    return timer;
}

} // namespace

ResyncSoundHold::ResyncSoundHold(const PlaybackClock &clock,
                                 ForbiddenSoundAhead forbiddenSoundAhead, UserMuted userMuted,
                                 QObject *parent)
    : QObject(parent)
    , clock(clock)
    , forbiddenSoundAhead(std::move(forbiddenSoundAhead))
    , userMuted(std::move(userMuted))
    , waitTimer(singleShotTimer("resyncHoldTimer", Qt::CoarseTimer, this))
    , holdStartTimer(singleShotTimer("resyncHoldStartTimer", Qt::PreciseTimer, this))
    , soundAheadMs(FilterTiming::resyncAheadMs)
{
    connect(waitTimer, &QTimer::timeout, this, &ResyncSoundHold::onWaitOver);
    connect(holdStartTimer, &QTimer::timeout, this, &ResyncSoundHold::plan);
}

void ResyncSoundHold::noteLoss(qint64 aheadMs)
{
    figureKnown = aheadMs != AudioTimingLog::SoundAheadUnknown;
    soundFlushed = false;
    soundBackInStep = false;
    soundAheadMs
        = figureKnown ? aheadMs + FilterTiming::resyncMarginMs : FilterTiming::resyncAheadMs;
    restartWait(figureKnown ? FilterTiming::resyncFigureHoldMs : FilterTiming::resyncHoldMs);
    // The output's figure can show that the hold taken while it was unknown is not needed yet.
    if (held && !holdWanted())
        release();
    plan();
}

void ResyncSoundHold::noteSeek()
{
    // The seek flushes the sound that ran ahead; the hold lasts until the output has started
    // again from the target, and a new loss there says so again.
    if (waitRuns()) {
        restartWait(FilterTiming::resyncSeekHoldMs);
        soundFlushed = true;
    }
    figureKnown = false;
    soundBackInStep = false;
}

qint64 ResyncSoundHold::soundAheadSpan() const
{
    return clock.playbackSpan(soundAheadMs);
}

bool ResyncSoundHold::forbiddenSoundDue() const
{
    const BoundaryPlanner::Boundary boundary = forbiddenSoundAhead(soundAheadSpan());
    return boundary.action != BoundaryPlanner::Action::None && boundary.fireAt <= clock.estimate();
}

bool ResyncSoundHold::holdWanted() const
{
    return waitRuns() && forbiddenSoundDue();
}

bool ResyncSoundHold::waitRuns() const
{
    return waitTimer->isActive() || waitLeftWhileHalted >= 0;
}

void ResyncSoundHold::restartWait(qint64 ms)
{
    if (waitLeftWhileHalted >= 0)
        waitLeftWhileHalted = ms;
    else
        waitTimer->start(std::chrono::milliseconds(ms));
}

// The wait ran out during a pause before a mute once, and the sound, still ahead after it,
// reached the mute before its step (bench/exactness/NOTES.md).
void ResyncSoundHold::setHalted(bool halted)
{
    if (halted && waitTimer->isActive()) {
        waitLeftWhileHalted = waitTimer->remainingTime();
        waitTimer->stop();
    } else if (!halted && waitLeftWhileHalted >= 0) {
        waitTimer->start(std::chrono::milliseconds(waitLeftWhileHalted));
        waitLeftWhileHalted = -1;
        plan();
    }
}

bool ResyncSoundHold::holdIfWanted()
{
    held = held || holdWanted();
    return held;
}

void ResyncSoundHold::plan()
{
    holdStartTimer->stop();
    if (held || !waitRuns())
        return;
    const BoundaryPlanner::Boundary boundary = forbiddenSoundAhead(soundAheadSpan());
    if (boundary.action == BoundaryPlanner::Action::None)
        return;
    if (boundary.fireAt > clock.estimate()) {
        const qint64 wait = clock.msUntil(boundary.fireAt);
        if (wait > 0)
            holdStartTimer->start(std::chrono::milliseconds(wait));
        return;
    }
    if (userMuted())
        return;
    qCDebug(lcFilter) << "hold sound, estimate" << clock.estimate();
    held = true;
    emit heldChanged(true);
}

void ResyncSoundHold::release()
{
    qCDebug(lcFilter) << "release sound, estimate" << clock.estimate();
    held = false;
    emit heldChanged(false);
}

void ResyncSoundHold::onWaitOver()
{
    // The sound is not always back in step when the wait is over: near a segment the hold lasts
    // until playback is past it, or in it and the segment's own mute keeps the sound off. Not
    // once a seek has flushed the sound run ahead: the reach is then not the loss's.
    if (held && !soundFlushed && forbiddenSoundDue()) {
        waitTimer->start(std::chrono::milliseconds(FilterTiming::resyncRecheckMs));
        return;
    }
    soundBackInStep = figureKnown;
    end();
    emit waitOver();
}

void ResyncSoundHold::end()
{
    waitTimer->stop();
    waitLeftWhileHalted = -1;
    holdStartTimer->stop();
    if (held)
        release();
}

void ResyncSoundHold::reset()
{
    end();
    soundBackInStep = false;
}
