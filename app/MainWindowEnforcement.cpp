// The control bar's playback and sound controls, and the filter at play time: on every time
// tick skip segments are jumped over and mute segments silence the sound and the subtitles.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "FilterLogging.h"
#include "SegmentManager.h"
#include "VLCManager.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>

namespace {

// An automatic skip waits this long after any seek, so that it neither undoes a seek the user
// has just made nor acts on a tick that still reports the time before the seek.
constexpr qint64 SkipCooldownMs = 300;

bool extendsChain(const Segment &segment, qint64 target)
{
    // A segment that ends at or before its start would not move the target forward and could
    // hold the chain at one point for ever.
    if (!segment.enabled || segment.muteAudio || segment.endTime <= segment.startTime)
        return false;
    return segment.startTime == target || (segment.startTime <= target && target < segment.endTime);
}

// Follows adjoining and overlapping skip segments from the target on; returns where the chain
// ends and adds each new label to labels.
qint64 chainEnd(const QList<Segment> &segments, qint64 target, QStringList &labels)
{
    bool extended = true;
    while (extended) {
        extended = false;
        for (const Segment &segment : segments) {
            // In start order: no later segment can start at or before the target.
            if (segment.startTime > target)
                break;
            if (!extendsChain(segment, target))
                continue;
            target = segment.endTime;
            if (!labels.contains(segment.label))
                labels.append(segment.label);
            extended = true;
            break;
        }
    }
    return target;
}

} // namespace

void MainWindow::connectControlPanel()
{
    connect(controlPanel, &ControlPanel::playPauseClicked, this, &MainWindow::playPause);
    connect(controlPanel, &ControlPanel::stopClicked, this, &MainWindow::stop);
    connect(controlPanel, &ControlPanel::volumeChanged, this, &MainWindow::changeVolume);
    connect(controlPanel, &ControlPanel::muteClicked, this, &MainWindow::toggleMute);
    connect(controlPanel, &ControlPanel::markStartClicked, this, &MainWindow::markSegmentStart);
    connect(controlPanel, &ControlPanel::markEndClicked, this, &MainWindow::markSegmentEnd);
}

void MainWindow::changeVolume(int volume)
{
    clearSegmentSelection();
    vlcManager->setVolume(volume);
}

void MainWindow::toggleMute()
{
    clearSegmentSelection();
    if (audioMutedBySegment) {
        // Unmuting here would let a child hear exactly what the segment silences.
        showMessage(tr("🔇 Sound stays off until the mute segment ends"), 2000);
        return;
    }
    if (soundHeldForResync) {
        // The sound may be running ahead into a filtered part right now.
        showMessage(tr("🔇 Sound stays off for a moment: a filtered part is near"), 2000);
        return;
    }
    setPlayerMuted(!vlcManager->isMuted());
}

void MainWindow::setPlayerMuted(bool muted)
{
    vlcManager->setMute(muted);
    // The audio output may report the new state only later; the button shows what was asked.
    controlPanel->setMuteState(muted);
}

void MainWindow::onTimeChanged(qint64 time)
{
    if (time > 0)
        currentVideoPlayed = true;
    controlPanel->setTime(time, vlcManager->getLength());
    const qint64 stepTime = noteTimeReport(time);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (skipCooldownPassed(now))
        runSkipStep(stepTime, now);
    runMuteStep(muteStepTimeFor(stepTime));
    scheduleNextBoundary();
}

bool MainWindow::skipCooldownPassed(qint64 now) const
{
    return now - lastSeekOrSkipTime >= SkipCooldownMs;
}

void MainWindow::runSkipStep(qint64 time, qint64 now)
{
    if (!segmentLockEnabled)
        return;
    const Segment *first = segmentManager->findSegmentAtTime(time);
    // A mute segment that comes first in the list holds the tick, even over a skip segment.
    if (!first || first->muteAudio)
        return;
    QStringList labels { first->label };
    const qint64 target = chainEnd(segmentManager->segments(), first->endTime, labels);

    const bool wasPlaying = vlcManager->isPlaying();
    qCDebug(lcFilter) << "skip" << time << "to" << target;
    lastSeekOrSkipTime = now;
    vlcManager->setTime(target);
    notePlaybackSeek(target);
    if (wasPlaying) {
        // The seek can leave the player halted; playback goes on once it is through.
        QTimer::singleShot(0, this, [this] {
            if (!vlcManager->isPlaying())
                vlcManager->play();
        });
    }
    showSegmentNotice(tr("⚡ Skipped: %1").arg(labels.join(QStringLiteral(", "))), 2000);
}

void MainWindow::runMuteStep(qint64 time)
{
    const bool inMuteSegment = segmentManager->shouldMuteAudio(time);
    if (inMuteSegment == audioMutedBySegment)
        return;

    qCDebug(lcFilter) << (inMuteSegment ? "mute" : "unmute") << time;
    if (inMuteSegment) {
        setPlayerMuted(true);
        subtitleTrackBeforeMute = vlcManager->getSubtitleTrack();
        if (subtitleTrackBeforeMute >= 0)
            vlcManager->setSubtitleTrack(-1);
        audioMutedBySegment = true;
        const Segment *segment = segmentManager->findMuteSegmentAtTime(time);
        const QString label = segment ? segment->label : QString();
        showSegmentNotice(subtitleTrackBeforeMute >= 0
                              ? tr("🔇 Audio & Subtitles Muted: %1").arg(label)
                              : tr("🔇 Audio Muted: %1").arg(label),
                          2000);
        return;
    }

    audioMutedBySegment = false;
    soundHeldForResync = soundHeldForResync || resyncHoldWanted();
    setPlayerMuted(soundHeldForResync);
    if (subtitleTrackBeforeMute >= 0) {
        vlcManager->setSubtitleTrack(subtitleTrackBeforeMute);
        showSegmentNotice(tr("🔊 Audio & Subtitles Restored"), 1500);
    } else {
        showSegmentNotice(tr("🔊 Audio Restored"), 1500);
    }
}

void MainWindow::toggleSkipMode()
{
    // Switching off lets everything through, and anyone at the keyboard can ask for it.
    if (skipModeEnabled
        && !gate->requestPassword(this, tr("Disable Auto-Skip")))
        return;
    skipModeEnabled = !skipModeEnabled;
    segmentManager->setSkipEnabled(skipModeEnabled);
    showMessage(skipModeEnabled ? tr("⚡ Skip Mode: ON") : tr("Skip Mode: OFF"), 3000);
    scheduleNextBoundary();
}
