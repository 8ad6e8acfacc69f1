#pragma once

#include "PlaybackClock.h"
#include "Segment.h"

#include <QObject>

#include <optional>

class PlaybackEngine;
class SegmentManager;

// The segment lock and the one path of every seek. While the lock is on, jumps, the seek bar and
// the resume position land outside applied segments; whoever seeks, seek() tells the filter.
class SegmentLock final : public QObject
{
    Q_OBJECT

public:
    explicit SegmentLock(const SegmentManager *segments, PlaybackClock::TimeSource timeSource = {},
                         QObject *parent = nullptr);

    // Until the engine has started, nothing is sought.
    void setEngine(PlaybackEngine *engine);

    bool isEnabled() const { return enabled; }
    // The password is the caller's to ask.
    void unlock();
    // Playback inside a protected segment goes on from outside it.
    void lock();

    // Every seek of the program comes here.
    void seek(qint64 target);

    // The arrow keys and buttons: 10 s while playing, a fine step while paused or stopped,
    // throttled per direction; false where the jump was dropped.
    bool jumpForward();
    bool jumpBackward();
    // The seek bar, as a fraction of the length.
    void seekToFraction(float position);
    void seekToResumePosition(qint64 position);

    // Outside every applied segment, going forward or back from position; position itself
    // while the lock is off.
    qint64 findSafeSeekPosition(qint64 position, bool forward) const;

signals:
    void enabledChanged(bool enabled);
    // The lock paused playback to stop before a segment, right before its seek: the engine
    // reports the pause only later, and until then the filter would plan to play on.
    void pausedForSeek();
    // After every seek, with its target.
    void sought(qint64 target);
    // A seek while paused or stopped: no time reports come to say where playback now stands.
    void soughtWhilePaused(qint64 time, qint64 length);
    void notice(const QString &text, int timeout);

private:
    struct JumpThrottle
    {
        qint64 lastJump = -1; // last accepted jump
        qint64 lastNotice = -1; // last "too fast" notice
    };

    bool acceptJump(JumpThrottle &throttle);
    // Whether the next jump is 10 s rather than a fine step.
    bool coarseJumps() const;
    std::optional<Segment> protectedSegmentAt(qint64 time) const;

    const SegmentManager *segments;
    PlaybackClock::TimeSource now;
    PlaybackEngine *engine = nullptr;
    bool enabled = true;
    JumpThrottle forwardJumps;
    JumpThrottle backwardJumps;
};
