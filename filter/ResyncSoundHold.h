#pragma once

#include "BoundaryPlanner.h"

#include <QObject>

#include <functional>

class PlaybackClock;
class QTimer;

// Keeps the sound off near a skip or mute segment for a while after the audio output lost its
// timing: its sound may then be heard well ahead of the reported time, into the segment before
// the step for it runs.
class ResyncSoundHold final : public QObject
{
    Q_OBJECT

public:
    // Where forbidden sound starts within this lead (ms of playback) ahead of the estimate.
    using ForbiddenSoundAhead = std::function<BoundaryPlanner::Boundary(qint64 leadMs)>;
    // Whether the user muted the player: the hold leaves such a mute alone.
    using UserMuted = std::function<bool()>;

    ResyncSoundHold(const PlaybackClock &clock, ForbiddenSoundAhead forbiddenSoundAhead,
                    UserMuted userMuted, QObject *parent = nullptr);

    // The output lost its timing; soundAheadMs is how far its sound went, or
    // AudioTimingLog::SoundAheadUnknown.
    void noteLoss(qint64 soundAheadMs);
    // A seek flushed the sound run ahead.
    void noteSeek();
    // The output's sound stands still while playback is halted, and so does the wait.
    void setHalted(bool halted);
    // Holds the sound off now, or times the hold for where the sound will reach a segment.
    void plan();
    // Holds the sound off where the wait runs and forbidden sound is due, without telling:
    // the caller sets the sound itself. Whether the sound is held.
    bool holdIfWanted();
    // A new media: the wait is over.
    void reset();

    bool isHeld() const { return held; }
    // The output told how far its sound went and the wait for it to come back in step is over:
    // its silence put the sound back on the clock.
    bool isSoundBackInStep() const { return soundBackInStep; }
    bool waitRuns() const;

signals:
    void heldChanged(bool held);
    // The wait is over; the boundaries are planned without it.
    void waitOver();

private:
    qint64 soundAheadSpan() const;
    bool forbiddenSoundDue() const;
    bool holdWanted() const;
    void restartWait(qint64 ms);
    void release();
    void onWaitOver();
    void end();

    const PlaybackClock &clock;
    ForbiddenSoundAhead forbiddenSoundAhead;
    UserMuted userMuted;
    // Runs for the wait after the loss.
    QTimer *waitTimer;
    // What is left of that wait while playback is halted, -1 when nothing is.
    qint64 waitLeftWhileHalted = -1;
    // Runs until the sound may reach a segment.
    QTimer *holdStartTimer;
    // How far ahead of the estimate the sound may be heard during the wait, in wall-clock ms.
    qint64 soundAheadMs;
    // The output said how far its sound went, for the wait that runs.
    bool figureKnown = false;
    // A seek has flushed the sound run ahead since the loss.
    bool soundFlushed = false;
    bool soundBackInStep = false;
    // The wait keeps the sound off; it comes back when the wait ends, not at the mute button.
    bool held = false;
};
