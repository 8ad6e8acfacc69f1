// Requests from outside the window: videos and folders given on the command line, by a second
// start or from the recent list, and raising the window for them.
#include "MainWindow.h"

#include "Playlist.h"
#include "VideoLoadingController.h"

#include <QFileInfo>

void MainWindow::openPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    if (!vlcManager) {
        pendingPaths = paths;
        return;
    }
    if (paths.size() == 1) {
        if (QFileInfo(paths.first()).isDir())
            loadFolder(paths.first());
        else
            loadVideoAsync(paths.first(), 0); // says so when it cannot be played
        return;
    }
    // Several make the playlist, in the order given.
    playlist->clear();
    QString missing;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            playlist->addFolder(path);
        else if (info.isFile())
            playlist->addFile(path);
        else if (missing.isEmpty())
            missing = path;
    }
    if (!missing.isEmpty() || playlist->count() == 0)
        loading->reportOpenFailure(tr("Failed to open video file."),
                                   missing.isEmpty() ? paths.value(0) : missing);
    if (playlist->count() == 0)
        return;
    loadPlaylistFile(playlist->currentFile());
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}
