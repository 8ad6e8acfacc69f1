#include "SegmentLock.h"

#include "FilterTiming.h"
#include "PlaybackEngine.h"
#include "SegmentManager.h"
#include "SegmentScan.h"
#include "TimeFormat.h"

namespace {

constexpr qint64 CoarseStepMs = 10000; // while playing
constexpr qint64 FineStepMs = 250; // while paused or stopped
// A jump this soon after the last one in the same direction is dropped.
constexpr qint64 JumpIntervalMs = 100;
constexpr qint64 ThrottleNoticeIntervalMs = 500;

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

// Whether less than interval has passed since stamp; a stamp of -1 is never.
bool within(qint64 now, qint64 stamp, qint64 interval)
{
    return stamp >= 0 && now - stamp < interval;
}

} // namespace

SegmentLock::SegmentLock(const SegmentManager *segments, PlaybackClock::TimeSource timeSource,
                         QObject *parent)
    : QObject(parent)
    , segments(segments)
    , now(timeSource ? std::move(timeSource) : PlaybackClock::steadyClock())
{
}

void SegmentLock::setEngine(PlaybackEngine *playbackEngine)
{
    engine = playbackEngine;
}

void SegmentLock::unlock()
{
    enabled = false;
    emit enabledChanged(false);
    emit notice(tr("🔓 Segment Lock DISABLED - Normal seeking"), 2000);
}

void SegmentLock::lock()
{
    enabled = true;
    emit enabledChanged(true);
    if (engine && engine->isPlaying()) {
        const qint64 time = engine->getTime();
        const qint64 safe = findSafeSeekPosition(time, true);
        if (safe != time) {
            seek(safe);
            emit notice(tr("🔒 Segment Lock ENABLED - Jumped to: %1").arg(TimeFormat::format(safe)),
                        2000);
            return;
        }
    }
    emit notice(tr("🔒 Segment Lock ENABLED - Seeking will skip segments"), 2000);
}

void SegmentLock::seek(qint64 target)
{
    if (!engine)
        return;
    // Asked before the seek: the engine may report its state differently while it seeks.
    const bool halted = !engine->isPlaying() || engine->isPaused();
    engine->setTime(target);
    emit sought(target);
    const qint64 length = engine->getLength();
    if (halted && length > 0)
        emit soughtWhilePaused(target, length);
}

// Every applied segment protects, skip, mute and blank alike, whatever the skip mode.
std::optional<Segment> SegmentLock::protectedSegmentAt(qint64 time) const
{
    const QList<Segment> applied = segments->appliedSegments();
    const Segment *found
        = firstSegmentContaining(applied, time, [](const Segment &) { return true; });
    return found ? std::optional<Segment>(*found) : std::nullopt;
}

// Segments may touch or overlap, so the end (or start) of one may lie inside another: the
// search goes on until the position is outside every enabled segment. Otherwise a jump could land
// in the next segment and show it until the automatic skip, which waits after every seek, carries
// on. Going back it lands just before the earliest segment's start, and forward past the chain
// where no room is left before it.
qint64 SegmentLock::findSafeSeekPosition(qint64 position, bool forward) const
{
    if (!enabled)
        return position;
    qint64 safe = position;
    while (const std::optional<Segment> segment = protectedSegmentAt(safe)) {
        if (!forward && FilterTiming::landingBefore(segment->startTime) < 0)
            return findSafeSeekPosition(position, true);
        safe = forward ? FilterTiming::landingPast(segment->endTime)
                       : FilterTiming::landingBefore(segment->startTime);
    }
    return safe;
}

// --- Jumps ---------------------------------------------------------------------------------

bool SegmentLock::acceptJump(JumpThrottle &throttle)
{
    if (!engine)
        return false;
    const qint64 time = now();
    if (within(time, throttle.lastJump, JumpIntervalMs)) {
        if (!within(time, throttle.lastNotice, ThrottleNoticeIntervalMs + 1)) {
            emit notice(tr("⏱️ Seeking too fast - please wait"), 800);
            throttle.lastNotice = time;
        }
        return false;
    }
    throttle.lastJump = time;
    return true;
}

bool SegmentLock::coarseJumps() const
{
    return engine->isPlaying() && !engine->isPaused();
}

bool SegmentLock::jumpForward()
{
    if (!acceptJump(forwardJumps))
        return false;
    const qint64 current = engine->getTime();
    const qint64 length = engine->getLength();
    const bool coarse = coarseJumps();

    const qint64 target = coarse ? current + CoarseStepMs : qMin(current + FineStepMs, length);
    const qint64 safe = findSafeSeekPosition(target, true);
    seek(safe);
    const QString at = TimeFormat::format(safe);
    if (safe != target)
        emit notice(tr("→ Skipped locked segment: %1").arg(at), 2000);
    else if (coarse)
        emit notice(tr("→ +10s: %1").arg(at), 1000);
    else
        emit notice(tr("→ +%1s: %2").arg(stepSeconds(FineStepMs), at), 1000);
    return true;
}

bool SegmentLock::jumpBackward()
{
    if (!acceptJump(backwardJumps))
        return false;
    const qint64 current = engine->getTime();
    const qint64 length = engine->getLength();
    const bool coarse = coarseJumps();

    const qint64 target = coarse ? qMax<qint64>(0, qMin(current - CoarseStepMs, length))
                                 : qMax<qint64>(0, current - FineStepMs);
    const qint64 safe = findSafeSeekPosition(target, false);
    // Going back into a segment while playing stops before its start rather than play into it
    // again; paused first, or playback would reach the segment before the pause.
    const bool stopBefore = coarse && safe != target;
    if (stopBefore) {
        engine->pause();
        emit pausedForSeek();
    }
    seek(safe);
    const QString at = TimeFormat::format(safe);
    if (safe == target) {
        if (coarse)
            emit notice(tr("← -10s: %1").arg(at), 1000);
        else
            emit notice(tr("← -%1s: %2").arg(stepSeconds(FineStepMs), at), 1000);
    } else if (stopBefore) {
        emit notice(tr("← Paused at segment start: %1").arg(at), 2000);
    } else {
        emit notice(tr("← Skipped locked segment: %1").arg(at), 2000);
    }
    return true;
}

// --- Seek bar and resume -------------------------------------------------------------------

void SegmentLock::seekToFraction(float position)
{
    if (!engine)
        return;
    const float length = float(engine->getLength());
    if (length <= 0)
        return; // nothing to seek in yet, and no position to divide by
    const auto target = qint64(position * length);

    const std::optional<Segment> segment = enabled ? protectedSegmentAt(target) : std::nullopt;
    if (!segment) {
        seek(target);
        return;
    }
    // Segment boundaries are sought by time: a position fraction in single precision can land
    // a few microseconds inside the segment and show its last frame.
    if (target - segment->startTime < segment->endTime - target) {
        const qint64 start = findSafeSeekPosition(segment->startTime, false);
        // Paused first: playing on from the landing would reach the segment before the pause.
        const bool wasPlaying = engine->isPlaying() && !engine->isPaused();
        if (wasPlaying) {
            engine->pause();
            emit pausedForSeek();
        }
        seek(start);
        if (wasPlaying) {
            emit notice(tr("🔒 Paused at segment start: %1").arg(TimeFormat::format(start)), 2000);
        } else if (target != start) {
            emit notice(tr("🔒 Skipped locked segment: %1").arg(TimeFormat::format(start)), 2000);
        }
        return;
    }
    const qint64 end = findSafeSeekPosition(segment->endTime, true);
    seek(end);
    emit notice(tr("🔒 Skipped locked segment: %1").arg(TimeFormat::format(end)), 2000);
}

void SegmentLock::seekToResumePosition(qint64 position)
{
    const qint64 safe = findSafeSeekPosition(position, true);
    seek(safe);
    if (safe != position)
        emit notice(
            tr("🔒 Resume position in locked segment. Skipped to: %1").arg(TimeFormat::format(safe)),
            3000);
}
