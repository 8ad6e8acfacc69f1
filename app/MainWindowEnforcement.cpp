// The control bar's playback and sound controls, and the wiring of the filter: the filter decides
// and takes the engine's reports itself; the window shows what it did.
#include "MainWindow.h"

#include "BoundaryScheduler.h"
#include "ControlPanel.h"
#include "FamilyProtection.h"
#include "FilterEnforcer.h"
#include "FilterLogging.h"
#include "PictureCover.h"
#include "PlaybackFilter.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "Settings.h"
#include "StoredListController.h"
#include "VLCManager.h"
#include "VideoWidget.h"

void MainWindow::setupFilter()
{
    playbackFilter = new PlaybackFilter(segmentManager, this);
    filterLock = playbackFilter->lock();
    filterScheduler = playbackFilter->scheduler();
    filterEnforcer = playbackFilter->enforcer();
    filterEnforcer->setSkipModeEnabled(Settings::instance()->skipModeEnabledByDefault());
    applyActiveViewerProfile();

    connect(filterLock, &SegmentLock::notice, this, &MainWindow::showMessage);
    connect(filterLock, &SegmentLock::enabledChanged, this, &MainWindow::showLockState);
    connect(filterLock, &SegmentLock::soughtWhilePaused, this, &MainWindow::showPausedSeek);
    connect(filterEnforcer, &FilterEnforcer::notice, this, &MainWindow::showSegmentNotice);
    connect(filterEnforcer, &FilterEnforcer::skipModeChanged, this, &MainWindow::showSkipMode);
    connect(filterEnforcer, &FilterEnforcer::skipModeChanged, storedList,
            &StoredListController::setAutoSkip);
    // The family policy may start a computer unlocked; without protection the lock is on at
    // every start.
    FamilyProtection &protection = FamilyProtection::player();
    if (protection.isOn() && !protection.policy().lockAtStart)
        filterLock->unlock();
    storedList->setAutoSkip(filterEnforcer->isSkipModeEnabled());
}

// Once the engine runs.
void MainWindow::connectFilter()
{
    playbackFilter->attach(vlcManager);
    connect(filterEnforcer, &FilterEnforcer::playerMuteSet, controlPanel,
            &ControlPanel::setMuteState);
    auto *cover = new PictureCover(videoWidget);
    connect(filterEnforcer, &FilterEnforcer::pictureHidden, cover, &PictureCover::setCovering);
    // After the video widget's own answer to the state (connected in attach()): the cover stays
    // above the surface LibVLC may have just raised.
    connect(vlcManager, &VLCManager::stateChanged, cover, &PictureCover::keepAbove);
}

void MainWindow::connectControlPanel()
{
    connect(controlPanel, &ControlPanel::playPauseClicked, this, &MainWindow::playPause);
    connect(controlPanel, &ControlPanel::stopClicked, this, &MainWindow::stop);
    connect(controlPanel, &ControlPanel::volumeChanged, this, &MainWindow::changeVolume);
    connect(controlPanel, &ControlPanel::muteClicked, this, &MainWindow::toggleMute);
    connect(controlPanel, &ControlPanel::markStartClicked, this, &MainWindow::markSegmentStart);
    connect(controlPanel, &ControlPanel::markEndClicked, this, &MainWindow::markSegmentEnd);
    connect(controlPanel, &ControlPanel::markMuteClicked, this, &MainWindow::markMuteSegmentEnd);
}

void MainWindow::changeVolume(int volume)
{
    clearSegmentSelection();
    vlcManager->setVolume(volume);
}

void MainWindow::toggleMute()
{
    clearSegmentSelection();
    if (filterEnforcer->isMutedBySegment()) {
        // Unmuting here would let a child hear exactly what the segment silences.
        showMessage(tr("🔇 Sound stays off until the mute segment ends"), 2000);
        return;
    }
    if (filterScheduler->isSoundHeld()) {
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
    controlPanel->setTime(time, vlcManager->getLength());
}

void MainWindow::toggleSkipMode()
{
    // Switching off lets everything through, and anyone at the keyboard can ask for it.
    const bool enabled = filterEnforcer->isSkipModeEnabled();
    if (enabled && !gate->requestPassword(this, tr("Disable Auto-Skip")))
        return;
    filterEnforcer->setSkipModeEnabled(!enabled);
}

void MainWindow::showSkipMode(bool enabled)
{
    showMessage(enabled ? tr("⚡ Skip Mode: ON") : tr("Skip Mode: OFF"), 3000);
}
