// The folder playlist's commands: open a folder of videos, step to the previous or next one, and
// what follows the end of a video. The playlist controller decides; the window loads and tells.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "Logging.h"
#include "Playlist.h"
#include "PlaylistController.h"
#include "Settings.h"
#include "VLCManager.h"
#include "VideoLoadingController.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// Read at each step, so a change made in the preferences counts from then on.
PlaylistController::Repeat repeatMode()
{
    return PlaylistController::repeatFromSetting(Settings::instance()->lastPlaylistRepeatMode());
}

} // namespace

void MainWindow::connectPlaylistControls()
{
    connect(controlPanel, &ControlPanel::previousClicked, this, &MainWindow::previous);
    connect(controlPanel, &ControlPanel::nextClicked, this, &MainWindow::next);
}

// Where the current video stands in the playlist stays in view; the passing notices go beside it.
void MainWindow::setupPlaylistPosition()
{
    playlistPositionLabel = new QLabel(this);
    playlistPositionLabel->setObjectName(QStringLiteral("playlistPositionLabel"));
    playlistPositionLabel->hide();
    statusBar()->addPermanentWidget(playlistPositionLabel);
    connect(playlist, &Playlist::currentIndexChanged, this, &MainWindow::showPlaylistPosition);
    connect(playlist, &Playlist::playlistChanged, this, &MainWindow::showPlaylistPosition);
}

// With a single video there is no position worth showing.
void MainWindow::showPlaylistPosition()
{
    const int count = playlist->count();
    playlistPositionLabel->setText(
        tr("Video %1 of %2").arg(playlist->currentIndex() + 1).arg(count));
    playlistPositionLabel->setVisible(count > 1 && playlist->currentIndex() >= 0);
}

void MainWindow::openFolder()
{
    if (loading->isLoading()) {
        qCDebug(lcLoading, "Cannot open folder - video is currently loading");
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Video Folder"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        loadFolder(folder);
}

void MainWindow::loadFolder(const QString &folder)
{
    const int count = playlistController->openFolder(folder);
    if (count == 0) {
        QMessageBox::information(this, tr("No Videos"),
                                 tr("No video files found in the selected folder."));
        return;
    }
    loadPlaylistFile(playlist->currentFile());
    showMessage(tr("Loaded folder with %n video(s)", nullptr, int(count)), 3000);
}

void MainWindow::previous()
{
    if (loading->isLoading()) {
        qCDebug(lcLoading, "Cannot switch to previous video - video is currently loading");
        return;
    }
    clearSegmentSelection();
    const QString file = playlistController->previous(repeatMode());
    if (file.isEmpty())
        showMessage(tr("Already at first video"), 3000);
    else
        loadPlaylistFile(file);
}

void MainWindow::next()
{
    if (loading->isLoading()) {
        qCDebug(lcLoading, "Cannot switch to next video - video is currently loading");
        return;
    }
    clearSegmentSelection();
    const QString file = playlistController->next(repeatMode());
    if (file.isEmpty())
        showMessage(tr("Already at last video"), 3000);
    else
        loadPlaylistFile(file);
}

void MainWindow::loadPlaylistFile(const QString &path)
{
    if (!path.isEmpty())
        loadVideoAsync(path, 0);
}

void MainWindow::addToPlaylist(const QString &path)
{
    playlistController->addOpened(path, Settings::instance()->autoLoadPlaylist());
}

void MainWindow::continueAfterEnd()
{
    const PlaylistController::AfterEnd after = playlistController->afterEnd(repeatMode());
    switch (after.kind) {
    case PlaylistController::AfterEnd::PlayAgain:
        playFromStart();
        break;
    case PlaylistController::AfterEnd::PlayFile:
        loadPlaylistFile(after.file);
        break;
    case PlaylistController::AfterEnd::Finish:
        showMessage(tr("Playback finished"), 3000);
        break;
    }
}

// At its end LibVLC plays the media again only from a stopped player.
void MainWindow::playFromStart()
{
    vlcManager->stop();
    vlcManager->play();
}
