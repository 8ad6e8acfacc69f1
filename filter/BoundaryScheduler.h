#pragma once

#include "BoundaryPlanner.h"
#include "PlaybackClock.h"

#include <QObject>

class PlaybackEngine;
class QTimer;
class SegmentLock;
class SegmentManager;

// Times the skip and mute steps for the next segment boundary from the estimated playback time,
// between the engine's reports (LibVLC reports only every 250 to 500 ms), and keeps the sound off
// near a segment for a while after the audio output lost its timing.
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
    // A seek through the lock went here; the estimate continues from the target.
    void notePlaybackSeek(qint64 target);
    void notePlaybackState(int state);
    void notePlaybackRate(float rate);
    // A new media: nothing is known until the next report.
    void notePlaybackReset();
    // Returns the time the skip and mute steps are to run at for this report.
    qint64 noteTimeReport(qint64 time);
    // What applies at the time under the lock and skip mode now.
    AppliedAt at(qint64 time) const { return planner.at(time, rules()); }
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
    bool isSoundHeld() const { return soundHeldForResync || soundHeldAfterSeek; }

    void scheduleNextBoundary();

signals:
    // The step for this boundary is due now.
    void boundaryReached(const BoundaryPlanner::Boundary &boundary);
    // The sound is to be held off for the wait after a loss of audio timing, or may come back.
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
    qint64 msUntilPlanned(qint64 time) const;
    // How far ahead of the estimate the picture may be.
    qint64 pictureLeadMs() const;
    // Holds the sound off for at least minimumMs after a seek, and for up to reachMaxMs longer
    // while the reports say the sound is short of the target.
    void holdSoundAfterSeek(qint64 minimumMs, qint64 reachMaxMs);
    // A report while the seek's hold runs tells when the target's sound is due.
    void noteSoundAfterSeek(qint64 reported);
    void planSeekSoundRelease();
    void onSeekSoundHoldOver();
    qint64 stepTimeFor(qint64 time) const;
    void onBoundaryTimeout();
    bool retrySeekAfterLostTiming(qint64 soundAheadMs);
    // The next skip or mute start, due where the sound may have run ahead to it already.
    BoundaryPlanner::Boundary forbiddenSoundWithinResyncReach() const;
    // Sound run ahead by that much may have reached a skip or mute segment now.
    bool forbiddenSoundDue() const;
    bool resyncHoldWanted() const;
    // The wait after a loss runs, or stands still while playback is halted.
    bool resyncWaitRuns() const;
    void restartResyncWait(qint64 ms);
    // The output's sound stands still while paused, and so does the wait for it to come back in
    // step: it ran out during a pause before a mute, and the sound, still at least 180 ms ahead
    // after it, reached the mute before its step (136 ms heard).
    void freezeResyncWait(bool halted);
    // Holds the sound off now, or times the hold for where the sound will reach a segment.
    void planSoundResyncHold();
    void releaseSoundHeldForResync();
    void onSoundResyncWaitOver();
    void endSoundResyncHold();
    BoundaryPlanner::Rules rules() const;

    const SegmentManager *segments;
    SegmentLock *lock;
    PlaybackEngine *engine = nullptr;
    PlaybackClock::TimeSource now;
    PlaybackClock playbackClock;
    BoundaryPlanner planner;
    // KORVALEN_SCHEDULED_ENFORCEMENT=0 leaves the filter to the time reports alone, for the
    // benchmark to compare with.
    bool enabled;
    bool skipModeEnabled = true;
    bool muteActive = false;
    bool pictureHidden = false;

    QTimer *boundaryTimer;
    BoundaryPlanner::Boundary scheduledBoundary;
    // Where the timer last muted or unmuted, until a report reaches it; -1 for none.
    qint64 steppedBoundary = -1;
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

    // Runs for the wait after the audio output lost its timing.
    QTimer *resyncHoldTimer;
    // What is left of that wait while playback is halted, -1 when nothing is.
    qint64 resyncWaitLeftWhileHalted = -1;
    QTimer *resyncHoldStartTimer;
    // How far ahead of the estimate the sound may be heard during that wait, in wall-clock ms.
    qint64 resyncSoundAheadMs;
    // The output said how far its sound went, for the wait that runs.
    bool resyncFigureKnown = false;
    // A seek has flushed the sound run ahead since the loss.
    bool resyncSoundFlushed = false;
    // The output told how far its sound went and the wait for it to come back in step is over.
    bool soundBackInStep = false;
    // That wait keeps the sound off; it comes back when the wait ends, not at the mute button.
    bool soundHeldForResync = false;
    // Runs while a seek on an engine whose reports lead has not yet reached its target's sound,
    // and for a moment after a seek off normal speed.
    QTimer *seekSoundHoldTimer;
    bool soundHeldAfterSeek = false;
    // The hold lasts at least until the first, until the reports say the target's sound is due,
    // and no longer than the last (wall-clock ms).
    qint64 seekSoundEarliestWall = 0;
    qint64 seekSoundDueWall = 0;
    qint64 seekSoundLatestWall = 0;
};
