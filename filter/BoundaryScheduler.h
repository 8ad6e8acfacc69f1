#pragma once

#include "BoundaryPlanner.h"
#include "PlaybackClock.h"

#include <QObject>

class BoundaryTimer;
class PlaybackEngine;
class ResyncSoundHold;
class SeekSoundHold;
class SegmentLock;
class SegmentManager;

// Times the skip and mute steps for the next segment boundary from the estimated playback time,
// between the engine's reports (LibVLC reports only every 250 to 500 ms), and keeps the sound off
// after a seek and near a segment for a while after the audio output lost its timing. Made of the
// boundary timer and the two holds; this keeps what they share: the clock and the last seek.
class BoundaryScheduler final : public QObject
{
    Q_OBJECT

public:
    BoundaryScheduler(const SegmentManager *segments, SegmentLock *lock,
                      PlaybackClock::TimeSource timeSource = {}, QObject *parent = nullptr);

    void setEngine(PlaybackEngine *engine);
    void setSkipModeEnabled(bool enabled);
    // Whether a mute segment holds the sound off now.
    void setMuteActive(bool active);
    // Whether a blank segment keeps the picture covered now.
    void setPictureHidden(bool hidden);

    const PlaybackClock &clock() const { return playbackClock; }
    // What applies at the time under the lock and skip mode now.
    AppliedAt at(qint64 time) const;
    // A seek through the lock went here; the estimate continues from the target.
    void notePlaybackSeek(qint64 target);
    void notePlaybackState(int state);
    void notePlaybackRate(float rate);
    // A new media: nothing is known until the next report.
    void notePlaybackReset();
    // Returns the time the skip and mute steps are to run at for this report.
    qint64 noteTimeReport(qint64 time);
    // The time the mute step is to run at for a report at this step time, where applied holds.
    qint64 muteStepTimeFor(qint64 time, const AppliedAt &applied) const;
    // The step at a boundary the timer fired for changed the mute there.
    void noteSteppedBoundary(qint64 time);
    // The automatic skip waits a little after every seek.
    bool seekCoolingDown() const;
    // Whether the engine may not yet have shown the pictures of the last seek: within the
    // cool-down, before a report from where it went, and in a file whose reports lead for as
    // long as its pictures took.
    bool seekPicturesMayBeDue() const;
    // Whether the skip segment starting at skipStart waits out the cool-down at time: not where
    // playback ran into it from the seek's target, when it starts past the target.
    bool skipWaitsAfterSeek(qint64 time, qint64 skipStart) const;

    // The audio output lost its timing: the sound may be heard well ahead of the reported time.
    void onAudioTimingLost(qint64 soundAheadMs);
    // The sound is to stay off where a mute ends within the reach of sound run ahead, or while
    // a seek has not yet reached its target's sound.
    bool holdSoundIfWanted();
    bool isSoundHeld() const;

    void scheduleNextBoundary();

signals:
    // The step for this boundary is due now.
    void boundaryReached(const BoundaryPlanner::Boundary &boundary);
    // The sound is to be held off after a seek or a loss of audio timing, or may come back.
    void soundHoldChanged(bool held);

private:
    qint64 msSinceSeek() const;
    // Since the sound last started afresh: at a seek or when playback of the media began.
    qint64 msSinceSoundStarted() const;
    // The engine's reported time as the time presented: behind it by the engine's lead, and
    // not before the last seek's target, which is presented first.
    qint64 presentedTime(qint64 reported) const;
    qint64 reportLeadMs() const;
    // The time the boundaries are planned from: the sound heard now where the engine knows it
    // to the sample (the pictures keep to the same clock), else the estimate from the reports.
    qint64 planningTime() const;
    // How far ahead of the estimate the picture may be.
    qint64 pictureLeadMs() const;
    void holdSoundAfterSeek(qint64 minimumMs, qint64 reachMaxMs);
    // A report while the seek's hold runs tells when the target's sound is due.
    void noteSoundAfterSeek(qint64 reported);
    bool retrySeekAfterLostTiming(qint64 soundAheadMs);
    // The next skip or mute start, due where the sound may have run this far ahead to it.
    BoundaryPlanner::Boundary forbiddenSoundAhead(qint64 leadMs) const;
    // Tells whether either hold keeps the sound off, where that changed.
    void updateSoundHold();
    BoundaryPlanner::Rules rules() const;

    const SegmentManager *segments;
    SegmentLock *lock;
    PlaybackEngine *engine = nullptr;
    PlaybackClock::TimeSource now;
    PlaybackClock playbackClock;
    // KORVALEN_SCHEDULED_ENFORCEMENT=0 leaves the filter to the time reports alone, for the
    // benchmark to compare with.
    bool enabled;
    bool skipModeEnabled = true;
    bool muteActive = false;
    bool pictureHidden = false;

    BoundaryTimer *boundaryTimer;
    SeekSoundHold *seekSoundHold;
    ResyncSoundHold *resyncSoundHold;
    // What soundHoldChanged last said, or the caller of holdSoundIfWanted was told.
    bool soundHeldTold = false;

    // When the last seek was made, -1 before any; the lead before a start shrinks with the time
    // since.
    qint64 lastSeekWallTime = -1;
    qint64 lastSeekTarget = -1;
    // When the first report of the media came, -1 before it; the sound starts as after a seek.
    qint64 playbackStartWallTime = -1;
    // The last seek was made again after the audio output lost its timing at it.
    bool seekRetried = false;
    // How far the pictures may run ahead of the estimate after that seek, in wall-clock ms.
    qint64 pictureRunAheadMs = 0;
};
