// The stored preferences where they act: how each loaded video starts (volume, speed, automatic
// playback), its folder filled into the playlist, the repeat mode at the end of a video and at
// the ends of the playlist, the skip and mute notices, and the window kept as it was closed.
// Each is read when it is needed, so a change made in the preferences dialog counts from then on.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "EngineState.h"
#include "Playlist.h"
#include "SegmentLock.h"
#include "Settings.h"
#include "VLCManager.h"

#include <QFileInfo>

namespace {

const QLatin1String repeatOne("RepeatOne");
const QLatin1String repeatAll("RepeatAll");

int indexIn(const Playlist &playlist, const QString &path)
{
    for (int index = 0; index < playlist.count(); ++index) {
        if (playlist.fileAt(index) == path)
            return index;
    }
    return -1;
}

} // namespace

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

void MainWindow::addToPlaylist(const QString &path)
{
    if (indexIn(*playlist, path) >= 0)
        return;
    if (!Settings::instance()->autoLoadPlaylist() || !Playlist::isVideoFile(path)) {
        playlist->addFile(path);
        return;
    }
    // A single file opened brings the rest of its folder along, in the folder's order.
    playlist->clear();
    playlist->addFolder(QFileInfo(path).absolutePath());
    playlist->addFile(path); // should the folder's listing spell its path differently
    playlist->setCurrentIndex(indexIn(*playlist, path));
}

bool MainWindow::startAgainIfRepeatingOne()
{
    if (Settings::instance()->lastPlaylistRepeatMode() != repeatOne)
        return false;
    // At its end LibVLC plays the media again only from a stopped player.
    vlcManager->stop();
    vlcManager->play();
    return true;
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

// With "Repeat All" the playlist goes round: after the last video comes the first, before the
// first the last.
bool MainWindow::wrapPlaylistAround(int index)
{
    if (Settings::instance()->lastPlaylistRepeatMode() != repeatAll || playlist->count() == 0)
        return false;
    playlist->setCurrentIndex(index);
    loadPlaylistFile(playlist->currentFile());
    return true;
}

// The notices of skips, mutes and restored sound, which the user may switch off; the filter
// acts all the same.
void MainWindow::showSegmentNotice(const QString &text, int timeout)
{
    if (Settings::instance()->showSkipNotifications())
        showMessage(text, timeout);
}
