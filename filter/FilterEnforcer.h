#pragma once

#include "AppliedAt.h"
#include "BoundaryPlanner.h"

#include <QObject>

class BoundaryScheduler;
class PlaybackEngine;
class QTimer;
class SegmentLock;
class SegmentManager;

// The filter at play time: at every time report and every boundary the scheduler times, skip
// segments are jumped over, mute segments silence the sound and the subtitles, and blank
// segments hide the picture. The one owner
// of the skip mode (auto-skip).
class FilterEnforcer final : public QObject
{
    Q_OBJECT

public:
    FilterEnforcer(SegmentManager *segments, SegmentLock *lock, BoundaryScheduler *scheduler,
                   QObject *parent = nullptr);

    void setEngine(PlaybackEngine *engine);

    bool isSkipModeEnabled() const { return skipModeEnabled; }
    // Off lets everything through; the password is the caller's to ask.
    void setSkipModeEnabled(bool enabled);
    // A mute segment holds the sound and the subtitles off.
    bool isMutedBySegment() const { return audioMutedBySegment; }
    // A blank segment holds the picture covered.
    bool isPictureHidden() const { return pictureHiddenBySegment; }

    // Before a video plays from start: where it is to start so that no frame of a skip segment
    // shows, the sound already off when it starts inside a mute segment.
    qint64 prepareStart(qint64 start);

    // A time report from the engine.
    void onTimeReport(qint64 time);

signals:
    void skipModeChanged(bool enabled);
    // The filter muted or unmuted the player; the mute button shows it.
    void playerMuteSet(bool muted);
    // The picture is to be covered, or shown again.
    void pictureHidden(bool hidden);
    // A skip, a mute or restored sound, for the user to see.
    void notice(const QString &text, int timeout);

private:
    // Each step takes what applies at its time.
    void runSkipStep(qint64 time, const AppliedAt &applied);
    void runMuteStep(qint64 time, const AppliedAt &applied);
    void startMute(const QString &label);
    void endMute();
    void runPictureStep(qint64 time, const AppliedAt &applied);
    void coverAfterQuickSeek();
    // A report from where the skip went lifts a cover that waits for one.
    void liftQuickSeekCoverOnReport();
    void onQuickSeekCoverOver();
    void runBoundaryStep(const BoundaryPlanner::Boundary &boundary);
    void onSoundHoldChanged(bool held);
    void setPlayerMuted(bool muted);
    // An engine that silences forbidden ranges itself gets them at every change.
    void updateSilencedRanges();

    SegmentManager *segments;
    SegmentLock *lock;
    BoundaryScheduler *scheduler;
    PlaybackEngine *engine = nullptr;
    bool skipModeEnabled = true;
    bool audioMutedBySegment = false;
    bool pictureHiddenBySegment = false;
    int subtitleTrackBeforeMute = -1;
    // Runs while the picture is covered after a skip made right after another seek.
    QTimer *quickSeekCover;
    // That cover stays until a report from the landing comes.
    bool quickSeekCoverAwaitsReport = false;
};
