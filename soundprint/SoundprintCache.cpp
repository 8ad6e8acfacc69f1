/*
 * Keeps prints as compact JSON files, named so that a video's size and checksum lead straight to
 * its print. store() writes what Soundprint::toJson() gives and find() reads it back through
 * fromJson(), so a file that is absent, too large or damaged counts as a miss and gives an empty
 * print.
 */
#include "SoundprintCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Far more than a three-hour film's print takes; a larger file is not one of ours.
constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

} // namespace

QString SoundprintCache::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("soundprints"));
}

SoundprintCache::SoundprintCache(const QString &folder)
    : folder(folder)
{
}

Soundprint SoundprintCache::find(const VideoFingerprint &video) const
{
    if (!video.isValid())
        return {};
    QFile file(fileOf(video));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return {};
    // Malformed JSON parses to a null document, whose object is empty and so fails fromJson()'s
    // algorithm check.
    return Soundprint::fromJson(QJsonDocument::fromJson(file.readAll()).object());
}

QJsonObject SoundprintCache::knownFor(const QString &videoPath) const
{
    if (!QFileInfo(videoPath).isFile())
        return {};
    const Soundprint print = find(VideoFingerprint::ofFile(videoPath));
    return print.isEmpty() ? QJsonObject() : print.toJson();
}

bool SoundprintCache::store(const VideoFingerprint &video, const Soundprint &print) const
{
    if (!video.isValid() || print.isEmpty() || !QDir().mkpath(folder))
        return false;
    QSaveFile file(fileOf(video));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = QJsonDocument(print.toJson()).toJson(QJsonDocument::Compact);
    // QSaveFile writes to a temporary file, and commit() puts it in place of the old one. After a
    // short write commit() is not reached, so an earlier print stays whole.
    return file.write(data) == data.size() && file.commit();
}

QString SoundprintCache::fileOf(const VideoFingerprint &video) const
{
    // The key's colon cannot be in a file name on Windows.
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.json").arg(video.fileSize()).arg(video.checksum()));
}
