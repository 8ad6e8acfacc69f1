/*
 * Identifies a video by its size and a sampled SHA-256, and turns that pair into a text key and
 * back. ofFile() and fromKey() both end in the constructor, which lowercases the checksum so that
 * equal hashes compare equal. Failure gives a default fingerprint, whose key is empty.
 */
#include "VideoFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
// Each of the three samples; a video of many gigabytes is checked as fast as a small one.
constexpr qint64 sampleSize = 512 * 1024;
} // namespace

VideoFingerprint::VideoFingerprint(qint64 fileSize, const QString &sha256)
    : size(fileSize)
    , sha256(sha256.toLower())
{
}

VideoFingerprint VideoFingerprint::ofFile(const QString &videoPath)
{
    const QString checksum = sampledSha256(videoPath);
    if (checksum.isEmpty())
        return {};
    return VideoFingerprint(QFileInfo(videoPath).size(), checksum);
}

QString VideoFingerprint::sampledSha256(const QString &videoPath)
{
    QFile video(videoPath);
    if (!QFileInfo(videoPath).isFile() || !video.open(QIODevice::ReadOnly))
        return {};

    const qint64 size = video.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(video.read(sampleSize));
    // The middle is added above 1 MiB, the end above 1.5 MiB: a 4 MiB file is sampled from 0, 1.75
    // and 3.5 MiB. Another size, limit or order would change the checksums and lose the lists
    // stored under them.
    if (size > 2 * sampleSize && video.seek(size / 2 - sampleSize / 2))
        hash.addData(video.read(sampleSize));
    if (size > 3 * sampleSize && video.seek(size - sampleSize))
        hash.addData(video.read(sampleSize));
    return QString::fromLatin1(hash.result().toHex());
}

VideoFingerprint VideoFingerprint::fromKey(const QString &key)
{
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    // Covers both a missing colon (-1) and an empty size (0).
    if (colon <= 0)
        return {};
    bool ok = false;
    const qint64 fileSize = key.left(colon).toLongLong(&ok);
    const QString checksum = key.mid(colon + 1).toLower();
    if (!ok || fileSize < 0 || checksum.size() != 64)
        return {};
    for (const QChar c : checksum) {
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f')))
            return {};
    }
    return VideoFingerprint(fileSize, checksum);
}

QString VideoFingerprint::key() const
{
    return isValid() ? QStringLiteral("%1:%2").arg(size).arg(sha256) : QString();
}
