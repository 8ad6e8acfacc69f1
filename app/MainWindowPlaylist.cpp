// The folder playlist's commands: open a folder of videos, step to the previous or next one.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "Playlist.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

void MainWindow::connectPlaylistControls()
{
    connect(controlPanel, &ControlPanel::previousClicked, this, &MainWindow::previous);
    connect(controlPanel, &ControlPanel::nextClicked, this, &MainWindow::next);
}

void MainWindow::openFolder()
{
    if (loadInProgress) {
        qDebug("Cannot open folder - video is currently loading");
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
    playlist->clear();
    playlist->addFolder(folder);
    if (playlist->count() == 0) {
        QMessageBox::information(this, tr("No Videos"),
                                 tr("No video files found in the selected folder."));
        return;
    }
    loadPlaylistFile(playlist->currentFile());
    showMessage(tr("Loaded folder with %1 video(s)").arg(playlist->count()), 3000);
}

void MainWindow::previous()
{
    if (loadInProgress) {
        qDebug("Cannot switch to previous video - video is currently loading");
        return;
    }
    clearSegmentSelection();
    if (playlist->hasPrevious())
        loadPlaylistFile(playlist->previousFile());
    else if (!wrapPlaylistAround(playlist->count() - 1))
        showMessage(tr("Already at first video"), 3000);
}

void MainWindow::next()
{
    if (loadInProgress) {
        qDebug("Cannot switch to next video - video is currently loading");
        return;
    }
    clearSegmentSelection();
    if (playlist->hasNext())
        loadPlaylistFile(playlist->nextFile());
    else if (!wrapPlaylistAround(0))
        showMessage(tr("Already at last video"), 3000);
}

void MainWindow::loadPlaylistFile(const QString &path)
{
    if (!path.isEmpty())
        loadVideoAsync(path, 0);
}
