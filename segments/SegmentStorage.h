#pragma once

#include "ListLibrary.h"
#include "Segment.h"
#include "SkipListImport.h"
#include "VideoFingerprint.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

// Reads and writes each video's skip list beside it and in the list library, and only hands
// back a skip list that still matches the video (beside it: name, size and a sampled checksum;
// in the library: size and checksum); also exports and imports skip lists. A video given by a
// link, a relative path, ".." or a file:// URL is its target.
class SegmentStorage final : public QObject
{
    Q_OBJECT

public:
    // Why a skip list was or was not used, so that the window can say it in plain words.
    enum class LoadResult {
        Loaded, // read, matching the video (also: no list anywhere)
        Unreadable, // cannot be opened or read
        OtherVideo, // made for another file: name (beside it only), size or checksum differ
        Damaged, // not a skip-list document
        TooLarge, // larger than maxFileBytes
    };
    Q_ENUM(LoadResult)

    // No skip list or import file comes near this; a larger one is refused before it is read.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    // Where a list is kept.
    enum class Place {
        None,
        BesideVideo,
        Library,
    };
    Q_ENUM(Place)

    // What a load found, and where.
    struct Found
    {
        LoadResult result = LoadResult::Loaded;
        // Where the list in force came from; None when there is none.
        Place place = Place::None;
        // A copy that could not be used (and is kept untouched), and why; also when the other
        // copy is in force.
        Place unusablePlace = Place::None;
        QString unusablePath;
        LoadResult unusableResult = LoadResult::Loaded;
        // Both copies can be used but differ: the newer is in force, the other is kept as it is
        // and set aside (not written over) by the next save.
        bool copiesDiffer = false;
        // The parent has not yet been told about these two differing copies.
        bool tellDiffer = false;
    };

    // How the copies fared in a save.
    enum class Write {
        Written,
        ReadOnly, // the video's folder cannot be written
        KeptAsItIs, // a list there that could not be used is not written over
        Failed,
    };
    Q_ENUM(Write)

    struct Saved
    {
        Write besideVideo = Write::Failed;
        Write library = Write::Failed;
        bool kept() const { return besideVideo == Write::Written || library == Write::Written; }
    };

    // libraryFolder: where the library is; the user's data folder unless given.
    explicit SegmentStorage(QObject *parent = nullptr);
    SegmentStorage(const QString &libraryFolder, QObject *parent);

    // The file a video path stands for: a file:// URL as a local path, links resolved, absolute.
    static QString videoFile(const QString &videoPath);

    // A document's segments: those the filter can use, and the entries it cannot, as read.
    struct ReadSegments
    {
        QList<Segment> usable;
        QJsonArray unusable;
    };
    static ReadSegments readSegments(const QJsonObject &document);

    QList<Segment> loadSegments(const QString &videoPath);
    // Beside the video first, then in the library by its fingerprint.
    Found findSegments(const QString &videoPath, QList<Segment> &segments);
    // The same load, telling why it failed; segments holds what was loaded.
    LoadResult loadSegments(const QString &videoPath, QList<Segment> &segments);
    // The skip list beside the video even where it was made for another file (a video moved or
    // encoded again): the parent's choice, after the admin password.
    LoadResult loadSegmentsOfAnyVideo(const QString &videoPath, QList<Segment> &segments);
    // The same for a list at listPath (beside the video or in the library).
    LoadResult readListOfAnyVideo(const QString &listPath, QList<Segment> &segments);
    // Renames a skip list that could not be used, so that a new one can start without losing
    // it; returns the new path, or an empty string when it could not be renamed.
    QString setSkipListAside(const QString &videoPath);
    // Entries of the video's loaded skip list that cannot be used (no range, an unknown action);
    // they are written back with every save of that list.
    int unusableSegmentCount(const QString &videoPath) const;
    QString setListAside(const QString &listPath);
    // A skip list that could not be used is never overwritten behind the parent's back: saves
    // for its video are refused until it is released (another video opened, or the parent's
    // choice).
    void keepUntouched(const QString &videoPath);
    void keepListUntouched(const QString &listPath);
    void releaseUntouched();
    void releaseListUntouched(const QString &listPath);
    // Where another copy is in force, an unusable file beside the video need not block saving:
    // the next save sets it aside under a new name (its bytes kept, listSetAside says where)
    // and writes the new list in its place.
    void setAsideAtNextSave(const QString &videoPath);
    bool isKeptUntouched(const QString &videoPath) const;
    // True when the list is kept somewhere: beside the video or in the library.
    bool saveSegments(const QString &videoPath, const QList<Segment> &segments);
    Saved save(const QString &videoPath, const QList<Segment> &segments);
    // The outcome of the last save, for the video it was made for.
    const Saved &lastSave() const { return lastSaved; }
    QString lastSavedVideo() const { return lastSavedVideoFile; }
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
    // Where the skip list beside the video is or would be, in native separators: the place a
    // failed save names to the user.
    QString skipListLocationForUser(const QString &videoPath) const;
    bool skipListExists(const QString &videoPath) const;
    // The video's list in the library, or empty when it has none there.
    QString libraryListPath(const QString &videoPath);
    ListLibrary &listLibrary() { return library; }
    // The video's size and sampled checksum, read once while the file stays the same.
    VideoFingerprint fingerprintOf(const QString &videoPath) const;

    QJsonObject getVideoMetadata(const QString &videoPath) const;
    QString calculateChecksum(const QString &videoPath) const;
    bool compareVideoMetadata(const QJsonObject &stored, const QJsonObject &current) const;
    bool validateVideoMatch(const QString &videoPath, const QJsonObject &skipList) const;

    // Where the video's list came from when it was fetched from a catalog (its address, list id
    // and version), kept in the skip list's optional "catalog" member; empty for any other list.
    QJsonObject catalogOrigin(const QString &videoPath) const;
    void setCatalogOrigin(const QString &videoPath, const QJsonObject &origin);
    // The sound fingerprint of the video the list was fitted to or loaded with, kept in the
    // optional "soundprint" member, so that the list can be fitted to other copies in turn.
    QJsonObject soundprint(const QString &videoPath) const;
    void setSoundprint(const QString &videoPath, const QJsonObject &print);

    QJsonObject createSkipListJson(const QString &videoPath, const QList<Segment> &segments) const;
    bool writeJsonToFile(const QString &filePath, const QJsonObject &json) const;
    QJsonObject readJsonFromFile(const QString &filePath) const;
    qint64 getFileSize(const QString &filePath) const;

signals:
    void saveCompleted(bool success, const QString &filePath);
    // A save set the file at listPath aside as aside before writing there.
    void listSetAside(const QString &listPath, const QString &aside);
    void loadCompleted(bool success, int segmentCount);
    void error(const QString &errorMessage);

private:
    QJsonArray unusableEntries;
    // The video (canonical path) whose list the unusable entries came from.
    QString unusableOf;
    // By video: the optional members its list carries ("catalog", "soundprint"), written back
    // with every save; a list without them is written without them.
    QHash<QString, QJsonObject> carriedMembers;
    void setCarried(const QString &videoPath, const QString &key, const QJsonObject &value);
    // One copy of a list as read for a video.
    struct Copy
    {
        QString path;
        bool exists = false;
        LoadResult result = LoadResult::Loaded;
        QJsonObject document;
        bool usable() const { return exists && result == LoadResult::Loaded; }
    };

    Copy readBeside(const QString &video, const VideoFingerprint &print) const;
    Copy readInLibrary(const VideoFingerprint &print);
    static bool isNewer(const QJsonObject &document, const QJsonObject &than);
    void noteUnusable(Found &found, Place place, const Copy &copy);
    // False when the file there could not be set aside (it is then not written over).
    bool setAsideForWriting(const QString &listPath);
    Write writeBeside(const QString &besidePath, const QJsonObject &document);
    Write writeInLibrary(const VideoFingerprint &print, const QJsonObject &document);
    QJsonObject videoMetadata(const QString &video, const VideoFingerprint &print) const;

    ListLibrary library;
    QSet<QString> untouchedLists;
    // Differing copies not in force: set aside before a save writes there.
    QSet<QString> asideBeforeWriting;
    Saved lastSaved;
    QString lastSavedVideoFile;

    struct CachedFingerprint
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        VideoFingerprint print;
    };
    mutable CachedFingerprint cachedFingerprint;

    static LoadResult readDocument(const QString &filePath, QJsonObject &document);
    bool readImportDocument(const QString &importPath, QJsonObject &document);
    static QString storedVideoPath(const QJsonObject &document);
    LoadResult failLoad(LoadResult result, const QString &message);
};
