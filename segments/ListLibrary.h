#pragma once

#include "JsonFile.h"
#include "VideoFingerprint.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>

// The second home of every skip list, in the user's data folder: one document per video, named
// by the video's fingerprint, so that a copy, a renamed file or a link finds it wherever the
// video lies and whether or not its folder can be written. An index beside the lists keeps each
// one's size, when it was written and when its video was last seen; the names alone say which
// lists there are, so a lost index is built again from them.
class ListLibrary final
{
public:
    struct Entry
    {
        qint64 bytes = 0;
        // Milliseconds since the epoch: ten thousand QDateTimes cost more than the rest of a load.
        qint64 modifiedMs = 0;
        qint64 seenMs = 0;
        // The differing copies the parent was told about, as a token of their "modified" stamps.
        QString toldDiffer;
    };

    // The library in the user's data folder, or in folder.
    ListLibrary();
    explicit ListLibrary(const QString &folder);

    static QString defaultFolder();
    QString folder() const { return folderPath; }

    // Where the list of the video is kept, whether or not there is one.
    QString pathFor(const VideoFingerprint &video) const;
    static QString fileNameFor(const VideoFingerprint &video);
    // The video a list's file name belongs to; invalid for any other name.
    static VideoFingerprint fingerprintOfFileName(const QString &fileName);

    // The path of the list kept for the video, or empty when there is none.
    QString find(const VideoFingerprint &video);
    bool write(const VideoFingerprint &video, const QJsonObject &document);
    // A document already written out as JSON.
    bool write(const VideoFingerprint &video, const QByteArray &document);
    // The list at listPath, byte for byte: a long list is never read whole to be copied.
    bool writeCopy(const VideoFingerprint &video, const QString &listPath);
    JsonFile::Read read(const VideoFingerprint &video, QJsonObject &document,
                        qint64 maxBytes) const;
    // The video was opened: its list is not one of those "not seen for a year".
    void noteSeen(const VideoFingerprint &video,
                  const QDateTime &when = QDateTime::currentDateTime());

    // Whether the parent was told that these two copies (a token without tabs or line breaks)
    // differ.
    bool wasToldDiffer(const VideoFingerprint &video, const QString &besideStamp);
    void noteToldDiffer(const VideoFingerprint &video, const QString &besideStamp);

    int count();
    qint64 totalBytes();
    int countNotSeenSince(const QDateTime &cutoff);
    // Deletes the lists of videos not seen since cutoff; returns how many went.
    int removeNotSeenSince(const QDateTime &cutoff);

private:
    bool canWrite(const VideoFingerprint &video);
    void noteWritten(const VideoFingerprint &video, const QString &path);
    void ensureLoaded();
    void loadIndex();
    void rebuildIndex();
    bool saveIndex();
    QString indexPath() const;
    Entry entryFromFile(const QString &path) const;

    QString folderPath;
    QHash<QString, Entry> entries;
    bool loaded = false;
    // The index file as this library last read or wrote it: another library object on the same
    // folder may have written it since. The size too, since two writes can fall within one tick
    // of the file system's clock, and a list added always makes the index longer.
    struct IndexStamp
    {
        QDateTime modified;
        qint64 bytes = -1;
        bool operator==(const IndexStamp &other) const
        {
            return modified == other.modified && bytes == other.bytes;
        }
    };
    IndexStamp indexStamp;
    IndexStamp currentIndexStamp() const;
};
