/*
 * Holds video paths in order together with the index of the current one. The index is -1 when the
 * list is empty and a valid position otherwise, and each change to the list keeps it so. Paths
 * enter through addFile alone, which turns away duplicates and files that are not videos;
 * addFolder feeds it one entry at a time. Stepping, setCurrentIndex and shuffle announce the index
 * with currentIndexChanged, while adding, removing, sorting and clearing can move it with
 * playlistChanged as the general signal.
 */
#include "Playlist.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

Playlist::Playlist(QObject *parent)
    : QObject(parent)
{
}

void Playlist::clear()
{
    files.clear();
    currentFileIndex = -1;
    emit playlistChanged();
}

void Playlist::addFolder(const QString &dirPath)
{
    const QDir dir(dirPath);
    // The empty path needs its own test, because QDir takes it as the working directory, which
    // exists.
    if (dirPath.isEmpty() || !dir.exists())
        return;
    QStringList nameFilters;
    const QStringList extensions = getSupportedVideoExtensions();
    for (const QString &extension : extensions)
        nameFilters << QStringLiteral("*.%1").arg(extension);
    // Sorted by name, and this order becomes the playing order. Subfolders are not entered.
    const QFileInfoList entries
        = dir.entryInfoList(nameFilters, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries)
        addFile(entry.absoluteFilePath());
}

void Playlist::addFile(const QString &filePath)
{
    // Duplicates are found by comparing the path text, so two spellings of one file count as two
    // files.
    if (filePath.isEmpty() || !isVideoFile(filePath) || files.contains(filePath))
        return;
    files.append(filePath);
    if (files.size() == 1)
        currentFileIndex = 0;
    emit fileAdded(filePath);
    emit playlistChanged();
}

QString Playlist::currentFile() const
{
    return fileAt(currentFileIndex);
}

QString Playlist::nextFile()
{
    if (!hasNext())
        return {};
    ++currentFileIndex;
    emit currentIndexChanged(currentFileIndex);
    return files.at(currentFileIndex);
}

QString Playlist::previousFile()
{
    if (!hasPrevious())
        return {};
    --currentFileIndex;
    emit currentIndexChanged(currentFileIndex);
    return files.at(currentFileIndex);
}

bool Playlist::hasNext() const
{
    return !files.isEmpty() && currentFileIndex < files.size() - 1;
}

bool Playlist::hasPrevious() const
{
    return !files.isEmpty() && currentFileIndex > 0;
}

int Playlist::count() const
{
    return int(files.size());
}

int Playlist::currentIndex() const
{
    return currentFileIndex;
}

void Playlist::setCurrentIndex(int index)
{
    if (!isValidIndex(index))
        return;
    currentFileIndex = index;
    emit currentIndexChanged(index);
}

QString Playlist::fileAt(int index) const
{
    return isValidIndex(index) ? files.at(index) : QString();
}

QString Playlist::fileNameAt(int index) const
{
    return isValidIndex(index) ? QFileInfo(files.at(index)).fileName() : QString();
}

void Playlist::removeFile(int index)
{
    if (!isValidIndex(index))
        return;
    const int lastIndex = count() - 1;
    files.removeAt(index);
    // With four files and the last one current (3), removing file 1 gives 2, the same file moved
    // up; removing file 3 also gives 2, the new last file. Removing the only file gives -1.
    // Removing a current file further up leaves the index alone, so the file after it becomes
    // current.
    if (currentFileIndex >= lastIndex)
        currentFileIndex = lastIndex - 1;
    else if (index < currentFileIndex)
        --currentFileIndex; // keep the same file current
    emit fileRemoved(index);
    emit playlistChanged();
}

void Playlist::shuffle()
{
    if (files.size() < 2)
        return;
    for (qsizetype k = files.size() - 1; k >= 1; --k) {
        // The upper bound of bounded() is exclusive; the + 1 lets an entry stay where it is, which
        // an even shuffle needs.
        const qsizetype j = QRandomGenerator::global()->bounded(qint64(k) + 1);
        files.swapItemsAt(k, j);
    }
    currentFileIndex = 0;
    emit playlistChanged();
    emit currentIndexChanged(0);
}

void Playlist::sort()
{
    // Remembered by path, since sorting moves it to another index. Paths are unique in the list,
    // so indexOf finds the right one.
    const QString current = currentFile();
    // Plain QString order goes by character code: "Z.mp4" comes before "a.mp4", and "10.mp4"
    // before "2.mp4".
    std::sort(files.begin(), files.end());
    currentFileIndex = current.isNull() ? -1 : int(files.indexOf(current));
    emit playlistChanged();
}

QStringList Playlist::getSupportedVideoExtensions()
{
    return { QStringLiteral("mp4"),  QStringLiteral("mkv"),  QStringLiteral("avi"),
             QStringLiteral("mov"),  QStringLiteral("wmv"),  QStringLiteral("flv"),
             QStringLiteral("webm"), QStringLiteral("m4v"),  QStringLiteral("mpg"),
             QStringLiteral("mpeg"), QStringLiteral("3gp"),  QStringLiteral("ogv"),
             QStringLiteral("ts"),   QStringLiteral("m2ts"), QStringLiteral("vob") };
}

bool Playlist::isVideoFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    // A missing file or a folder is no video, whatever its name. The suffix is what follows the
    // last dot: "a.b.MKV" gives "mkv".
    return info.isFile() && getSupportedVideoExtensions().contains(info.suffix().toLower());
}

bool Playlist::isValidIndex(int index) const
{
    return index >= 0 && index < files.size();
}
