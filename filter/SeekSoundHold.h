#pragma once

#include "PlaybackClock.h"

#include <QObject>

class QTimer;

// Keeps the sound off after a seek until the output plays the target's sound: on an engine whose
// reports lead, the output may first replay what it had queued from before the seek (a skip
// segment's sound among it); off normal speed, the stretched sound starts a moment late.
class SeekSoundHold final : public QObject
{
    Q_OBJECT

public:
    explicit SeekSoundHold(PlaybackClock::TimeSource timeSource, QObject *parent = nullptr);

    bool isHeld() const { return held; }
    // Holds for at least minimumMs, and for up to reachMaxMs longer while the reports say the
    // sound is short of the target (wall-clock ms).
    void hold(qint64 minimumMs, qint64 reachMaxMs);
    // A report while the hold runs: the sound heard is this much playback short of the target.
    void noteSoundShortOfTarget(qint64 shortOfTargetMs, double rate);
    // Lets the sound come back now: nothing of the seek is to be heard any more.
    void release();

signals:
    void heldChanged(bool held);

private:
    void planRelease();
    void onHoldOver();

    PlaybackClock::TimeSource now;
    QTimer *timer;
    bool held = false;
    // The hold lasts at least until the first, until the reports say the target's sound is due,
    // and no longer than the last (wall-clock ms).
    qint64 earliestWall = 0;
    qint64 dueWall = 0;
    qint64 latestWall = 0;
};
