#include "SegmentStorage.h"

#include "JsonNumber.h"
#include "Logging.h"
#include "VideoFingerprint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

namespace {

constexpr qint64 readChunkBytes = 256 * 1024;

const QString keyVideoFile = QStringLiteral("videoFile");
const QString keySegments = QStringLiteral("segments");
const QString keyPath = QStringLiteral("path");
const QString keyFileName = QStringLiteral("fileName");
const QString keyFileSize = QStringLiteral("fileSize");
const QString keyChecksum = QStringLiteral("checksum");

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

// The valid segments of a skip-list document, in file order; anything else is dropped. A hand-
// edited or merged file may repeat an identifier: the later copies get new ones, since every
// change by identifier would otherwise hit whichever comes first.
QList<Segment> validSegments(const QJsonObject &document)
{
    QList<Segment> segments;
    QSet<QString> ids;
    const QJsonArray array = document.value(keySegments).toArray();
    for (const QJsonValue value : array) {
        Segment segment = Segment::fromJson(value.toObject());
        if (!segment.isValid())
            continue;
        if (ids.contains(segment.id))
            segment.id = QUuid::createUuid().toString();
        ids.insert(segment.id);
        segments.append(segment);
    }
    return segments;
}

} // namespace

SegmentStorage::SegmentStorage(QObject *parent)
    : QObject(parent)
{
}

QList<Segment> SegmentStorage::loadSegments(const QString &videoPath)
{
    QList<Segment> segments;
    loadSegments(videoPath, segments);
    return segments;
}

SegmentStorage::LoadResult SegmentStorage::loadSegments(const QString &videoPath,
                                                        QList<Segment> &segments)
{
    return load(videoPath, segments, true);
}

SegmentStorage::LoadResult SegmentStorage::loadSegmentsOfAnyVideo(const QString &videoPath,
                                                                  QList<Segment> &segments)
{
    return load(videoPath, segments, false);
}

QString SegmentStorage::setSkipListAside(const QString &videoPath)
{
    const QString skipListPath = getSkipListPath(videoPath);
    if (skipListPath.isEmpty() || !QFileInfo::exists(skipListPath))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.unused-%2").arg(skipListPath, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.unused-%2-%3").arg(skipListPath, stamp).arg(n);
    return QFile::rename(skipListPath, aside) ? aside : QString();
}

SegmentStorage::LoadResult SegmentStorage::load(const QString &videoPath, QList<Segment> &segments,
                                                bool checkVideo)
{
    segments.clear();
    if (videoPath.isEmpty())
        return failLoad(LoadResult::Unreadable, QStringLiteral("Video path is empty"));

    // A video without a skip list is the normal case.
    const QString skipListPath = getSkipListPath(videoPath);
    if (!QFileInfo::exists(skipListPath)) {
        emit loadCompleted(true, 0);
        return LoadResult::Loaded;
    }

    QJsonObject document;
    const LoadResult read = readDocument(skipListPath, document);
    if (read == LoadResult::TooLarge)
        return failLoad(read,
                        QStringLiteral("Skip list is larger than %1 MiB and was not read: %2")
                            .arg(maxFileBytes / (1024 * 1024))
                            .arg(skipListPath));
    if (read != LoadResult::Loaded)
        return failLoad(read,
                        QStringLiteral("Failed to read skip list from: %1").arg(skipListPath));
    if (checkVideo && !validateVideoMatch(videoPath, document))
        return failLoad(LoadResult::OtherVideo,
                        QStringLiteral("Skip list does not match the current video file"));

    segments = validSegments(document);
    emit loadCompleted(true, static_cast<int>(segments.size()));
    return LoadResult::Loaded;
}

void SegmentStorage::keepUntouched(const QString &videoPath)
{
    untouchedSkipList = getSkipListPath(videoPath);
}

void SegmentStorage::releaseUntouched()
{
    untouchedSkipList.clear();
}

bool SegmentStorage::isKeptUntouched(const QString &videoPath) const
{
    return !untouchedSkipList.isEmpty() && getSkipListPath(videoPath) == untouchedSkipList;
}

bool SegmentStorage::saveSegments(const QString &videoPath, const QList<Segment> &segments)
{
    if (isKeptUntouched(videoPath)) {
        emit error(QStringLiteral("Skip list is kept untouched: %1").arg(untouchedSkipList));
        return false;
    }
    if (videoPath.isEmpty()) {
        emit error(QStringLiteral("Video path is empty"));
        return false;
    }
    const QString skipListPath = getSkipListPath(videoPath);
    if (skipListPath.isEmpty()) {
        emit error(QStringLiteral("Invalid or unsafe video path"));
        return false;
    }

    const bool written = writeJsonToFile(skipListPath, createSkipListJson(videoPath, segments));
    emit saveCompleted(written, skipListPath);
    if (!written)
        emit error(QStringLiteral("Failed to save skip list to: %1").arg(skipListPath));
    return written;
}

bool SegmentStorage::exportSkipList(const QString &videoPath, const QList<Segment> &segments,
                                    const QString &exportPath)
{
    if (videoPath.isEmpty() || exportPath.isEmpty()) {
        emit error(QStringLiteral("Video path or export path is empty"));
        return false;
    }
    if (!writeJsonToFile(exportPath, createSkipListJson(videoPath, segments))) {
        emit error(QStringLiteral("Failed to export skip list to: %1").arg(exportPath));
        return false;
    }
    return true;
}

bool SegmentStorage::importSkipList(const QString &importPath, QString &videoPath,
                                    QList<Segment> &segments)
{
    videoPath.clear();
    segments.clear();
    QJsonObject document;
    if (!readImportDocument(importPath, document))
        return false;
    videoPath = storedVideoPath(document);
    segments = validSegments(document);
    return true;
}

bool SegmentStorage::readImport(const QString &importPath, const QString &openVideoPath,
                                SkipListImport &import)
{
    import = {};
    QJsonObject document;
    if (!readImportDocument(importPath, document))
        return false;
    import.sourcePath = storedVideoPath(document);
    import.sourceFileName = document.value(keyVideoFile).toObject().value(keyFileName).toString();
    if (import.sourceFileName.isEmpty())
        import.sourceFileName = QFileInfo(import.sourcePath).fileName();
    import.otherVideo = !validateVideoMatch(openVideoPath, document);
    import.segments = validSegments(document);
    return true;
}

bool SegmentStorage::readImportDocument(const QString &importPath, QJsonObject &document)
{
    if (!QFileInfo::exists(importPath)) {
        emit error(QStringLiteral("Import file does not exist: %1").arg(importPath));
        return false;
    }
    const LoadResult read = readDocument(importPath, document);
    if (read == LoadResult::TooLarge) {
        emit error(QStringLiteral("Import file is larger than %1 MiB and was not read: %2")
                       .arg(maxFileBytes / (1024 * 1024))
                       .arg(importPath));
        return false;
    }
    if (read != LoadResult::Loaded) {
        emit error(QStringLiteral("Failed to read import file: %1").arg(importPath));
        return false;
    }
    if (storedVideoPath(document).isEmpty()) {
        emit error(QStringLiteral("Import file does not contain valid video path"));
        return false;
    }
    return true;
}

QString SegmentStorage::storedVideoPath(const QJsonObject &document)
{
    return document.value(keyVideoFile).toObject().value(keyPath).toString();
}

QString SegmentStorage::getSkipListPath(const QString &videoPath) const
{
    if (videoPath.isEmpty())
        return {};
    const QFileInfo video(videoPath);
    QString resolved = video.canonicalFilePath();
    if (resolved.isEmpty())
        resolved = video.absoluteFilePath();
    // A plain substring rule: it also refuses names that merely hold two dots in a row.
    if (resolved.contains(QLatin1String("..")) || videoPath.contains(QLatin1String(".."))) {
        qCWarning(lcStorage).noquote()
            << "SECURITY WARNING: Rejected path with traversal sequence:" << videoPath;
        return {};
    }
    return QFileInfo(resolved).dir().filePath(getSkipListFileName(resolved));
}

QString SegmentStorage::getSkipListFileName(const QString &videoPath)
{
    return QFileInfo(videoPath).completeBaseName() + QLatin1String(".korvalen.json");
}

QString SegmentStorage::skipListLocationForUser(const QString &videoPath) const
{
    QString path = getSkipListPath(videoPath);
    if (path.isEmpty())
        path = QDir::cleanPath(
            QFileInfo(videoPath).absoluteDir().filePath(getSkipListFileName(videoPath)));
    return QDir::toNativeSeparators(path);
}

bool SegmentStorage::skipListExists(const QString &videoPath) const
{
    return QFileInfo::exists(getSkipListPath(videoPath));
}

QJsonObject SegmentStorage::getVideoMetadata(const QString &videoPath) const
{
    const QFileInfo video(videoPath);
    return QJsonObject {
        { keyPath, video.absoluteFilePath() },
        { keyFileName, video.fileName() },
        { keyFileSize, getFileSize(videoPath) },
        { keyChecksum, calculateChecksum(videoPath) },
    };
}

QString SegmentStorage::calculateChecksum(const QString &videoPath) const
{
    return VideoFingerprint::sampledSha256(videoPath);
}

bool SegmentStorage::compareVideoMetadata(const QJsonObject &stored,
                                          const QJsonObject &current) const
{
    // A size that no 64-bit integer can hold matches nothing.
    const std::optional<qint64> storedSize = JsonNumber::toInt64(stored.value(keyFileSize));
    const std::optional<qint64> currentSize = JsonNumber::toInt64(current.value(keyFileSize));
    if (!storedSize || !currentSize || *storedSize != *currentSize)
        return false;
    if (stored.value(keyFileName).toString() != current.value(keyFileName).toString())
        return false;

    const QString storedChecksum = stored.value(keyChecksum).toString();
    const QString currentChecksum = current.value(keyChecksum).toString();
    if (storedChecksum.isEmpty() || currentChecksum.isEmpty()) {
        qCWarning(lcStorage, "WARNING: Missing checksum in metadata - skipping validation");
        return false;
    }
    if (storedChecksum != currentChecksum) {
        qCWarning(lcStorage, "WARNING: Checksum mismatch - different video files");
        return false;
    }
    return true;
}

bool SegmentStorage::validateVideoMatch(const QString &videoPath, const QJsonObject &skipList) const
{
    return compareVideoMetadata(skipList.value(keyVideoFile).toObject(),
                                getVideoMetadata(videoPath));
}

QJsonObject SegmentStorage::createSkipListJson(const QString &videoPath,
                                               const QList<Segment> &segments) const
{
    QJsonArray segmentArray;
    for (const Segment &segment : segments)
        segmentArray.append(segment.toJson());

    const QJsonObject metadata {
        { QStringLiteral("created"), now() },
        { QStringLiteral("modified"), now() },
        { QStringLiteral("author"), QStringLiteral("Anonymous") },
    };
    return QJsonObject {
        { QStringLiteral("version"), QStringLiteral("1.0") },
        { keyVideoFile, getVideoMetadata(videoPath) },
        { QStringLiteral("metadata"), metadata },
        { keySegments, segmentArray },
    };
}

bool SegmentStorage::writeJsonToFile(const QString &filePath, const QJsonObject &json) const
{
    // The data goes to a temporary file that replaces the target only on commit, so a failed
    // write leaves the previous file as it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStorage).noquote()
            << "Failed to open file for writing:" << filePath << file.errorString();
        return false;
    }
    const QByteArray data = QJsonDocument(json).toJson(QJsonDocument::Compact);
    const qint64 written = file.write(data);
    if (written != data.size()) {
        qCWarning(lcStorage).noquote() << "Partial write detected! Expected:" << data.size()
                                       << "Written:" << written << "- Disk may be full";
        file.cancelWriting();
        return false;
    }
    // A small document sits in the write buffer until commit(), whose own flush can fail (a full
    // disk) and still let the short temporary file replace the good one: flush and check first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        qCWarning(lcStorage).noquote()
            << "Failed to write file:" << filePath << file.errorString() << "- Disk may be full";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcStorage).noquote()
            << "Failed to commit file:" << filePath << file.errorString();
        return false;
    }
    return true;
}

QJsonObject SegmentStorage::readJsonFromFile(const QString &filePath) const
{
    QJsonObject document;
    readDocument(filePath, document);
    return document;
}

SegmentStorage::LoadResult SegmentStorage::readDocument(const QString &filePath,
                                                        QJsonObject &document) const
{
    document = {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    // The size is checked before reading, and the read is bounded too: a pipe or a file that grows
    // meanwhile reports no honest size.
    if (file.size() > maxFileBytes)
        return LoadResult::TooLarge;
    QByteArray data;
    for (;;) {
        const QByteArray chunk = file.read(readChunkBytes);
        if (file.error() != QFileDevice::NoError)
            return LoadResult::Unreadable;
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > maxFileBytes)
            return LoadResult::TooLarge;
    }
    document = QJsonDocument::fromJson(data).object();
    return document.isEmpty() ? LoadResult::Damaged : LoadResult::Loaded;
}

qint64 SegmentStorage::getFileSize(const QString &filePath) const
{
    return QFileInfo(filePath).size();
}

SegmentStorage::LoadResult SegmentStorage::failLoad(LoadResult result, const QString &message)
{
    emit error(message);
    emit loadCompleted(false, 0);
    return result;
}
