#pragma once

#include "Segment.h"
#include "SkipListImport.h"

#include <QJsonArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// Reads and writes each video's skip list beside it, and only hands back a skip list that still
// matches the video (name, size and a sampled checksum); also exports and imports skip lists.
class SegmentStorage final : public QObject
{
    Q_OBJECT

public:
    // Why a skip list was or was not used, so that the window can say it in plain words.
    enum class LoadResult {
        Loaded, // read, matching the video (also: no skip list beside it)
        Unreadable, // cannot be opened or read
        OtherVideo, // made for another file: name, size or checksum differ
        Damaged, // not a skip-list document
        TooLarge, // larger than maxFileBytes
    };
    Q_ENUM(LoadResult)

    // No skip list or import file comes near this; a larger one is refused before it is read.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    explicit SegmentStorage(QObject *parent = nullptr);

    // A document's segments: those the filter can use, and the entries it cannot, as read.
    struct ReadSegments
    {
        QList<Segment> usable;
        QJsonArray unusable;
    };
    static ReadSegments readSegments(const QJsonObject &document);

    QList<Segment> loadSegments(const QString &videoPath);
    // The same load, telling why it failed; segments holds what was loaded.
    LoadResult loadSegments(const QString &videoPath, QList<Segment> &segments);
    // The skip list beside the video even where it was made for another file (a video moved or
    // encoded again): the parent's choice, after the admin password.
    LoadResult loadSegmentsOfAnyVideo(const QString &videoPath, QList<Segment> &segments);
    // Renames a skip list that could not be used, so that a new one can start without losing
    // it; returns the new path, or an empty string when it could not be renamed.
    QString setSkipListAside(const QString &videoPath);
    // Entries of the video's loaded skip list that cannot be used (no range, an unknown action);
    // they are written back with every save of that list.
    int unusableSegmentCount(const QString &videoPath) const;
    // A skip list that could not be used is never overwritten behind the parent's back: saves
    // for its video are refused until it is released (another video opened, or the parent's
    // choice).
    void keepUntouched(const QString &videoPath);
    void releaseUntouched();
    bool isKeptUntouched(const QString &videoPath) const;
    bool saveSegments(const QString &videoPath, const QList<Segment> &segments);
    // soundprint: the video's sound fingerprint, written as "soundprint" when not empty.
    bool exportSkipList(const QString &videoPath, const QList<Segment> &segments,
                        const QString &exportPath, const QJsonObject &soundprint = {});
    bool importSkipList(const QString &importPath, QString &videoPath, QList<Segment> &segments);
    // The same read for the open video: also whether the list was made for it, checked as a
    // skip list beside it is (name, size and checksum).
    bool readImport(const QString &importPath, const QString &openVideoPath,
                    SkipListImport &import);

    QString getSkipListPath(const QString &videoPath) const;
    static QString getSkipListFileName(const QString &videoPath);
    // Where the skip list is, or would be for a path the store refuses: the place a failed save
    // names to the user, in native separators.
    QString skipListLocationForUser(const QString &videoPath) const;
    bool skipListExists(const QString &videoPath) const;

    QJsonObject getVideoMetadata(const QString &videoPath) const;
    QString calculateChecksum(const QString &videoPath) const;
    bool compareVideoMetadata(const QJsonObject &stored, const QJsonObject &current) const;
    bool validateVideoMatch(const QString &videoPath, const QJsonObject &skipList) const;

    // Where the video's list came from when it was fetched from a catalog (its address, list id
    // and version), kept in the skip list's optional "catalog" member; empty for any other list.
    QJsonObject catalogOrigin(const QString &videoPath) const;
    void setCatalogOrigin(const QString &videoPath, const QJsonObject &origin);

    QJsonObject createSkipListJson(const QString &videoPath, const QList<Segment> &segments) const;
    bool writeJsonToFile(const QString &filePath, const QJsonObject &json) const;
    QJsonObject readJsonFromFile(const QString &filePath) const;
    qint64 getFileSize(const QString &filePath) const;

signals:
    void saveCompleted(bool success, const QString &filePath);
    void loadCompleted(bool success, int segmentCount);
    void error(const QString &errorMessage);

private:
    QString untouchedSkipList;
    QJsonArray unusableEntries;
    QString unusableOf;
    QHash<QString, QJsonObject> catalogOrigins;

    LoadResult load(const QString &videoPath, QList<Segment> &segments, bool checkVideo);
    LoadResult readDocument(const QString &filePath, QJsonObject &document) const;
    bool readImportDocument(const QString &importPath, QJsonObject &document);
    static QString storedVideoPath(const QJsonObject &document);
    LoadResult failLoad(LoadResult result, const QString &message);
};
