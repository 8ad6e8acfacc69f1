#pragma once

#include <QtGlobal>

#include <functional>

// Estimates the playback time between the engine's time reports. LibVLC reports the time only
// every 250 to 500 ms and does not interpolate it, so boundaries between two reports are found
// from the last report, the wall-clock time since it arrived and the playback rate.
class PlaybackClock final
{
public:
    // Monotonic milliseconds; replaceable so tests need not wait on real time.
    using TimeSource = std::function<qint64()>;

    explicit PlaybackClock(TimeSource timeSource = {});

    // Milliseconds since the source was made, from a monotonic clock.
    static TimeSource steadyClock();

    // A time report from the engine. Right after a seek, reports that still belong to the old
    // position are ignored.
    void onTimeChanged(qint64 time);
    // Playing runs the estimate on from where it stands; paused or stopped freezes it.
    void setPlaying(bool playing);
    void setRate(float rate);
    // A seek the player asked for: the estimate continues from the target.
    void seek(qint64 target);
    // A new media or a stop: nothing is known until the next report.
    void reset();

    bool hasEstimate() const { return anchorTime >= 0; }
    bool isRunning() const { return hasEstimate() && playing; }
    // Whether a report confirmed the estimate since the last seek, resume or rate change.
    bool isConfirmed() const { return confirmed; }
    // Whether no report has come from where the last seek went.
    bool isSeekPending() const { return seekPending; }
    float rate() const { return playbackRate; }

    // The estimated playback time now; -1 while nothing is known.
    qint64 estimate() const;
    // The playback time that passes in this many wall-clock milliseconds at the current rate.
    qint64 playbackSpan(qint64 wallMs) const;
    // Wall-clock milliseconds until the estimate reaches the given time (0 when it has); -1 while
    // the clock is not running.
    qint64 msUntil(qint64 time) const;

    // Whether a report still belongs to the position before the last seek.
    bool isStaleAfterSeek(qint64 time) const;

private:
    void anchorAt(qint64 time);

    TimeSource now;
    qint64 anchorTime = -1;
    qint64 anchorWall = 0;
    float playbackRate = 1.0f;
    bool playing = false;
    bool confirmed = false;
    bool seekPending = false;
    qint64 seekTarget = 0;
    qint64 seekWall = 0;
};
