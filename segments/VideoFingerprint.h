#pragma once

#include <QString>

// What identifies a video by its content rather than its path: its size and a SHA-256 of at
// most three samples (start, middle, end), the checksum a skip list carries in its metadata.
// The same fingerprint finds a list for a copy, a renamed file or a link to the video.
class VideoFingerprint
{
public:
    VideoFingerprint() = default;
    VideoFingerprint(qint64 fileSize, const QString &sha256);

    // Reads the samples of the file; an invalid fingerprint when it cannot be read.
    static VideoFingerprint ofFile(const QString &videoPath);
    // The checksum alone, as the skip list's metadata stores it (empty when unreadable).
    static QString sampledSha256(const QString &videoPath);
    // "<fileSize>:<sha256 hex>", as lists are named and searched by; invalid on any other text.
    static VideoFingerprint fromKey(const QString &key);

    bool isValid() const { return size >= 0 && sha256.size() == 64; }
    qint64 fileSize() const { return size; }
    QString checksum() const { return sha256; }
    QString key() const;

    bool operator==(const VideoFingerprint &other) const
    {
        return size == other.size && sha256 == other.sha256;
    }
    bool operator!=(const VideoFingerprint &other) const { return !(*this == other); }

private:
    qint64 size = -1;
    QString sha256;
};
