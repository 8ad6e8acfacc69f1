/*
 * Fills a Playlist it owns and moves its current index as the viewer opens, steps through or
 * finishes videos. The repeat mode is passed in with each request and not stored here. previous
 * and next try the list's own step first and leave its ends to wrapTo; afterEnd builds on next.
 * The returned path is already the list's current file, so asking has an effect.
 */
#include "PlaylistController.h"

#include "Playlist.h"

#include <QFileInfo>

PlaylistController::Repeat PlaylistController::repeatFromSetting(const QString &mode)
{
    if (mode == QLatin1String("RepeatOne"))
        return Repeat::One;
    if (mode == QLatin1String("RepeatAll"))
        return Repeat::All;
    return Repeat::Off;
}

PlaylistController::PlaylistController(QObject *parent)
    : QObject(parent)
    , list(new Playlist(this))
{
}

Playlist *PlaylistController::playlist() const
{
    return list;
}

int PlaylistController::openFolder(const QString &folder)
{
    list->clear();
    list->addFolder(folder);
    return list->count();
}

void PlaylistController::addOpened(const QString &path, bool withFolder)
{
    if (const int listed = indexOf(path); listed >= 0) {
        // A file that is current already causes no further currentIndexChanged.
        if (list->currentFile() != path)
            list->setCurrentIndex(listed);
        return;
    }
    // One file opened opens alone: a playlist running before ends.
    if (!withFolder || !Playlist::isVideoFile(path)) {
        list->clear();
        list->addFile(path);
        return;
    }
    list->clear();
    list->addFolder(QFileInfo(path).absolutePath());
    list->addFile(path); // should the folder's listing spell its path differently
    // addFolder made the folder's first video current; this moves on to the opened one. It is in
    // the list by now, as it passed isVideoFile above.
    list->setCurrentIndex(indexOf(path));
}

QString PlaylistController::previous(Repeat repeat)
{
    if (list->hasPrevious())
        return list->previousFile();
    // On an empty list this passes -1, which wrapTo turns away before using it.
    return wrapTo(list->count() - 1, repeat);
}

QString PlaylistController::next(Repeat repeat)
{
    if (list->hasNext())
        return list->nextFile();
    return wrapTo(0, repeat);
}

PlaylistController::AfterEnd PlaylistController::afterEnd(Repeat repeat)
{
    // Repeat One counts only here; previous and next treat it like Off at the ends of the list.
    if (repeat == Repeat::One)
        return { AfterEnd::PlayAgain, {} };
    const QString file = next(repeat);
    // The default AfterEnd is Finish, so the end of the list without Repeat All stops playing.
    if (file.isEmpty())
        return {};
    return { AfterEnd::PlayFile, file };
}

int PlaylistController::indexOf(const QString &path) const
{
    for (int index = 0; index < list->count(); ++index) {
        if (list->fileAt(index) == path)
            return index;
    }
    return -1;
}

// With Repeat All the list goes round: after the last video comes the first, before the first
// the last.
QString PlaylistController::wrapTo(int index, Repeat repeat)
{
    if (repeat != Repeat::All || list->count() == 0)
        return {};
    // In a list of one video this selects the same file again, so Repeat All then plays it over
    // and over.
    list->setCurrentIndex(index);
    return list->currentFile();
}
