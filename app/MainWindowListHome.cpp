// Where the list in force is kept, as the top bar says it quietly when that is not simply the
// file beside the video: the library, a read-only folder, a copy that differed; it follows the
// disk while the video is open.
#include "MainWindow.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>

// Works out where the skip list of the open video stands and keeps that answer current.
// watchListPlaces points one watcher, made on first use, at the places of the given video, and a
// change there runs updateFilterStatus, as a save does through noteListSaved. currentListHome
// starts from what the last save reported, if listSavedSinceLoad is set, or else from what the
// load left in listFound, and then corrects it by what the disks hold now.
void MainWindow::watchListPlaces(const QString &path)
{
    if (!listWatcher) {
        listWatcher = new QFileSystemWatcher(this);
        connect(listWatcher, &QFileSystemWatcher::directoryChanged, this,
                &MainWindow::updateFilterStatus);
        connect(listWatcher, &QFileSystemWatcher::fileChanged, this,
                &MainWindow::updateFilterStatus);
    }
    const QStringList watched = listWatcher->files() + listWatcher->directories();
    // Qt warns when asked to remove an empty list, as on the first call.
    if (!watched.isEmpty())
        listWatcher->removePaths(watched);
    const QString beside = segmentStorage->getSkipListPath(path);
    QStringList places { QFileInfo(beside).path(), segmentStorage->listLibrary().folder() };
    // Watched besides its folder, because a folder watch reports files that come and go but not
    // reliably a file rewritten in place.
    if (QFileInfo::exists(beside))
        places << beside;
    for (const QString &place : std::as_const(places)) {
        if (QFileInfo::exists(place))
            listWatcher->addPath(place);
    }
}

void MainWindow::tellWhereTheListCameFrom()
{
    if (!listFound.tellDiffer)
        return;
    const bool library = listFound.place == SegmentStorage::Place::Library;
    showMessage(library ? tr("The skip list in your library is newer than the one beside the video "
                             "and is in force; the other is kept as it is")
                        : tr("The skip list beside the video is newer than the one in your library "
                             "and is in force; the other is kept as it is"),
                10000);
}

void MainWindow::noteListSaved()
{
    // A save for another video must not make currentListHome trust lastSave over listFound for
    // this one; the status is refreshed either way.
    if (segmentStorage->lastSavedVideo() == SegmentStorage::videoFile(currentVideoPath()))
        listSavedSinceLoad = true;
    updateFilterStatus();
}

FilterStatus::Home MainWindow::currentListHome() const
{
    using Home = FilterStatus::Home;
    using Write = SegmentStorage::Write;
    if (currentVideoPath().isEmpty())
        return Home::BesideVideo;
    Home home = Home::BesideVideo;
    if (listSavedSinceLoad) {
        const SegmentStorage::Saved &saved = segmentStorage->lastSave();
        if (!saved.kept())
            return Home::BesideVideo; // the red bar says it
        if (saved.besideVideo == Write::Written)
            home = saved.library == Write::Written ? Home::BesideVideo : Home::SavedNotInLibrary;
        else if (saved.besideVideo == Write::ReadOnly)
            home = Home::SavedReadOnlyFolder;
        else if (saved.besideVideo == Write::KeptAsItIs)
            home = Home::SavedBesideKept;
        else
            home = Home::SavedBesideFailed;
    } else if (listFound.place == SegmentStorage::Place::Library) {
        // No file beside the video means the library has the only copy. With a file there,
        // copiesDiffer tells a newer library copy from a file beside the video that could not be
        // used.
        if (!segmentStorage->skipListExists(currentVideoPath()))
            home = Home::LibraryOnly;
        else
            home = listFound.copiesDiffer ? Home::LibraryNewer : Home::LibraryBesideUnusable;
    } else if (listFound.place == SegmentStorage::Place::None) {
        return Home::BesideVideo; // nothing in force
    }
    // What the disks hold now: the video's folder may have gone while the video is open.
    const bool besideExists = segmentStorage->skipListExists(currentVideoPath());
    const bool inLibrary = !segmentStorage->libraryListPath(currentVideoPath()).isEmpty();
    // The answers that rest on the file beside the video; the others rest on the library copy. If
    // the one relied on is gone, the other takes over, or Nowhere if both are. Saved in both
    // places and the video's drive then removed: BesideVideo turns into LibraryOnly. LibraryNewer
    // with the library copy deleted turns into BesideVideo.
    const bool keptBeside = home == Home::BesideVideo || home == Home::SavedNotInLibrary;
    if (keptBeside && !besideExists)
        return inLibrary ? Home::LibraryOnly : Home::Nowhere;
    if (!keptBeside && !inLibrary)
        return besideExists ? Home::BesideVideo : Home::Nowhere;
    return home;
}
