#include "PlaybackClock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Reports arrive at least every 500 ms while playing; a clock that heard nothing for twice that
// long is stalled (buffering, a decoder hiccup) and stops running ahead of the engine.
constexpr qint64 maxExtrapolationMs = 1000;

// After a seek, the reports still queued from the old position are dropped: a fresh one lies
// near the target, a little before it (LibVLC lands on the frame at or before the target) or
// no further on than playback could have run since. A seek the engine ignored (not seekable,
// stopped) never brings a fresh report, so after a while any report is taken.
constexpr qint64 seekToleranceMs = 100;
constexpr qint64 seekSettleMs = 1000;

} // namespace

PlaybackClock::TimeSource PlaybackClock::steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] {
        return timer->elapsed();
    };
}

PlaybackClock::PlaybackClock(TimeSource timeSource)
    : now(timeSource ? std::move(timeSource) : steadyClock())
{
}

void PlaybackClock::onTimeChanged(qint64 time)
{
    if (time < 0 || isStaleAfterSeek(time))
        return;
    // LibVLC echoes the target as it accepts a seek, before the first frame from there is shown;
    // only a later report tells where playback runs.
    if (seekPending && time == seekTarget)
        return;
    anchorAt(time);
    seekPending = false;
    confirmed = true;
}

void PlaybackClock::setPlaying(bool nowPlaying)
{
    if (nowPlaying == playing)
        return;
    if (hasEstimate())
        anchorAt(estimate());
    playing = nowPlaying;
    // The engine resumes a little after it reports so; the next report says where it stands.
    confirmed = false;
}

void PlaybackClock::setRate(float rate)
{
    if (rate <= 0.0f || rate == playbackRate)
        return;
    if (hasEstimate())
        anchorAt(estimate());
    playbackRate = rate;
    confirmed = false;
}

void PlaybackClock::seek(qint64 target)
{
    anchorAt(std::max<qint64>(target, 0));
    seekTarget = anchorTime;
    seekWall = anchorWall;
    seekPending = true;
    confirmed = false;
}

void PlaybackClock::reset()
{
    anchorTime = -1;
    seekPending = false;
    confirmed = false;
}

qint64 PlaybackClock::estimate() const
{
    if (!isRunning())
        return anchorTime;
    const qint64 elapsed = std::clamp<qint64>(now() - anchorWall, 0, maxExtrapolationMs);
    return anchorTime + qRound64(static_cast<double>(elapsed) * playbackRate);
}

qint64 PlaybackClock::playbackSpan(qint64 wallMs) const
{
    return qRound64(static_cast<double>(wallMs) * playbackRate);
}

qint64 PlaybackClock::msUntil(qint64 time) const
{
    if (!isRunning())
        return -1;
    const qint64 distance = time - estimate();
    if (distance <= 0)
        return 0;
    return static_cast<qint64>(std::ceil(static_cast<double>(distance) / playbackRate));
}

void PlaybackClock::anchorAt(qint64 time)
{
    anchorTime = time;
    anchorWall = now();
}

bool PlaybackClock::isStaleAfterSeek(qint64 time) const
{
    if (!seekPending || now() - seekWall >= seekSettleMs)
        return false;
    return time < seekTarget - seekToleranceMs || time > estimate() + seekToleranceMs;
}
