// The stored preferences where they act: how each loaded video starts (volume, speed, automatic
// playback), the skip and mute notices, and the window kept as it was closed.
// Each is read when it is needed, so a change made in the preferences dialog counts from then on.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "EngineState.h"
#include "SegmentLock.h"
#include "Settings.h"
#include "VLCManager.h"

// Right after play(), which creates what the rate is set on.
void MainWindow::applyPlaybackPreferences(qint64 startPosition)
{
    const Settings *settings = Settings::instance();
    disconnect(firstFrameHold);
    const int volume = settings->defaultVolume();
    vlcManager->setVolume(volume);
    controlPanel->setVolume(qBound(0, volume, 100));
    vlcManager->setRate(settings->defaultPlaybackSpeed());
    if (!settings->autoPlayOnOpen())
        holdOnFirstFrame(startPosition);
}

// LibVLC shows no picture before it plays, and a player paused before its first picture stays
// black. So a video that is not to play by itself starts, goes at once to where it begins (its
// resume point, and with the lock on never inside a protected segment), and is paused once it
// plays there, which is when that picture is on the screen.
void MainWindow::holdOnFirstFrame(qint64 startPosition)
{
    firstFrameHold = connect(
        vlcManager, &VLCManager::stateChanged, this,
        [this, startPosition](int state) {
            if (state != EngineState::Playing)
                return;
            disconnect(firstFrameHold);
            const qint64 start = filterLock->findSafeSeekPosition(startPosition, true);
            if (start > 0)
                filterLock->seek(start);
            pauseWhenPast(start);
        },
        Qt::QueuedConnection);
}

void MainWindow::pauseWhenPast(qint64 start)
{
    firstFrameHold = connect(
        vlcManager, &VLCManager::timeChanged, this,
        [this, start](qint64 time) {
            // Earlier times are from before the seek.
            if (time <= start)
                return;
            disconnect(firstFrameHold);
            vlcManager->pause();
        },
        Qt::QueuedConnection);
}

void MainWindow::saveWindowLayout()
{
    Settings *settings = Settings::instance();
    // A window that was never shown (the engine did not start) has no layout worth keeping.
    if (!isVisible() || !settings->rememberWindowSize())
        return;
    settings->setWindowGeometry(saveGeometry());
    settings->setWindowState(saveState());
}

void MainWindow::showAsRemembered()
{
    const Settings *settings = Settings::instance();
    if (!settings->rememberWindowSize() || !restoreGeometry(settings->windowGeometry())) {
        showMaximized();
        return;
    }
    restoreState(settings->windowState());
    // Fullscreen is entered only through its own command, which sets up its controls; a window
    // closed in fullscreen comes back in its normal shape.
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    show();
}

// The notices of skips, mutes and restored sound, which the user may switch off; the filter
// acts all the same.
void MainWindow::showSegmentNotice(const QString &text, int timeout)
{
    if (Settings::instance()->showSkipNotifications())
        showMessage(text, timeout);
}
