/*
 * Stores a video's segments as a JSON skip list in two places, beside the video file and in a
 * library searched by the video's fingerprint. Loading reads both copies, picks the one in force
 * and remembers what the next save must respect: lists to leave alone, lists to rename first,
 * entries it could not use, and extra members to carry along. Saving builds one document from the
 * given segments and that remembered state, then tries each place separately. The state comes from
 * the latest load, so a video should be loaded before it is saved. Export and import use the same
 * document format but leave that remembered state unchanged.
 */
#include "SegmentStorage.h"

#include "JsonFile.h"
#include "JsonNumber.h"
#include "Logging.h"
#include "VideoFingerprint.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>
#include <QUrl>
#include <QUuid>

namespace {

// These are member names inside stored lists. With a changed value, lists already on disk would
// read as lacking that member.
const QString keyVideoFile = QStringLiteral("videoFile");
const QString keySegments = QStringLiteral("segments");
const QString keyPath = QStringLiteral("path");
const QString keyFileName = QStringLiteral("fileName");
const QString keyFileSize = QStringLiteral("fileSize");
const QString keyChecksum = QStringLiteral("checksum");
const QString keyMetadata = QStringLiteral("metadata");
const QString keyModified = QStringLiteral("modified");
const QString keySoundprint = QStringLiteral("soundprint");
const QString keyCatalog = QStringLiteral("catalog");

// Local time to the second, with no offset in the text. Two saves within one second therefore
// carry equal stamps, and isNewer treats neither as newer.
QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

// An action this program does not know (written by a newer one, or by hand) cannot be applied as
// meant: the segment is not used rather than guessed at.
bool hasKnownAction(const QJsonObject &json)
{
    return !json.contains(QStringLiteral("action"))
        || Segment::fromJson(json).action() == Segment::Action::Blank;
}

} // namespace

// The usable segments of a skip-list document, in file order, and the entries that are not (not
// a segment, times that make no range, an unknown action), kept as they are. A hand-edited or
// merged file may repeat an identifier: the later copies get new ones, since every change by
// identifier would otherwise hit whichever comes first.
SegmentStorage::ReadSegments SegmentStorage::readSegments(const QJsonObject &document)
{
    // Identifiers are collected from usable entries only, so a rejected entry does not claim one.
    // With usable entries a, a, b the result is a, a fresh identifier, b.
    ReadSegments read;
    QSet<QString> ids;
    const QJsonArray array = document.value(keySegments).toArray();
    for (const QJsonValue value : array) {
        const QJsonObject json = value.toObject();
        Segment segment = Segment::fromJson(json);
        // A value that is not an object has already become an empty object above, so parsing it
        // does no harm; the isObject test here is what sends it to the unusable entries with its
        // original value.
        if (!value.isObject() || !segment.isValid() || !hasKnownAction(json)) {
            read.unusable.append(value);
            continue;
        }
        if (ids.contains(segment.id))
            segment.id = QUuid::createUuid().toString();
        ids.insert(segment.id);
        read.usable.append(segment);
    }
    return read;
}

namespace {

// For callers that hand segments on and do not write the list back: the unusable entries are
// dropped here, not remembered.
QList<Segment> validSegments(const QJsonObject &document)
{
    return SegmentStorage::readSegments(document).usable;
}

} // namespace

SegmentStorage::SegmentStorage(QObject *parent)
    : QObject(parent)
{
}

SegmentStorage::SegmentStorage(const QString &libraryFolder, QObject *parent)
    : QObject(parent)
    , library(libraryFolder)
{
}

// Gives one spelling for a video however it was named. The results serve as keys for the carried
// members, the unusable entries and the cached fingerprint, so a path must pass through here
// before it is compared. Applying it to its own result is harmless.
QString SegmentStorage::videoFile(const QString &videoPath)
{
    QString local = videoPath;
    if (videoPath.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(videoPath);
        if (url.isLocalFile())
            local = url.toLocalFile();
    }
    const QFileInfo video(local);
    // The canonical path is empty when the file does not exist. The cleaned absolute path then
    // stands in: a missing /v/../w/a.mkv becomes /w/a.mkv, but links are not followed.
    const QString canonical = video.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(video.absoluteFilePath()) : canonical;
}

// An empty result can mean no list, an empty list or a failed load. Callers that must tell these
// apart need the overload with a result.
QList<Segment> SegmentStorage::loadSegments(const QString &videoPath)
{
    QList<Segment> segments;
    loadSegments(videoPath, segments);
    return segments;
}

SegmentStorage::LoadResult SegmentStorage::loadSegments(const QString &videoPath,
                                                        QList<Segment> &segments)
{
    return findSegments(videoPath, segments).result;
}

// Reads the list beside the video without checking that it belongs to that video. The library is
// not consulted.
SegmentStorage::LoadResult SegmentStorage::loadSegmentsOfAnyVideo(const QString &videoPath,
                                                                  QList<Segment> &segments)
{
    return readListOfAnyVideo(getSkipListPath(videoPath), segments);
}

// Emits no signal and leaves the state of the last load alone, so reporting a failure is up to the
// caller. The segments are cleared first and stay empty unless the document loads.
SegmentStorage::LoadResult SegmentStorage::readListOfAnyVideo(const QString &listPath,
                                                              QList<Segment> &segments)
{
    segments.clear();
    QJsonObject document;
    const LoadResult read = readDocument(listPath, document);
    if (read == LoadResult::Loaded)
        segments = validSegments(document);
    return read;
}

QString SegmentStorage::setSkipListAside(const QString &videoPath)
{
    return setListAside(getSkipListPath(videoPath));
}

// Renames a list so that its path becomes free, and returns the new path. An empty result means
// there was nothing to rename or the rename failed; in both cases the marks on the path stay.
QString SegmentStorage::setListAside(const QString &listPath)
{
    if (listPath.isEmpty() || !QFileInfo::exists(listPath))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.unused-%2").arg(listPath, stamp);
    // The stamp has a resolution of one second, so a second list set aside within it gets the
    // ending -2, the next -3. QFile::rename does not overwrite, hence the search for a free name.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.unused-%2-%3").arg(listPath, stamp).arg(n);
    if (!QFile::rename(listPath, aside))
        return {};
    // Both marks were about the file that has just moved. Left in place, they would block or
    // rename the next list written to this path.
    untouchedLists.remove(listPath);
    asideBeforeWriting.remove(listPath);
    return aside;
}

// Decides which copy is in force. Of two usable copies with different segments the newer wins; if
// only one is usable, it is taken; if neither is, the load fails, or succeeds with no segments
// when no copy exists.
SegmentStorage::Found SegmentStorage::findSegments(const QString &videoPath,
                                                   QList<Segment> &segments)
{
    // The marks and entries of the previous load are dropped before anything can fail, even for an
    // empty path. A list that must stay untouched therefore has to be marked after loading, not
    // before.
    segments.clear();
    releaseUntouched();
    asideBeforeWriting.clear();
    unusableEntries = {};
    unusableOf.clear();
    Found found;
    if (videoPath.isEmpty()) {
        found.result = failLoad(LoadResult::Unreadable, tr("Video path is empty"));
        return found;
    }
    const QString video = videoFile(videoPath);
    // Only this video's carried members are forgotten; those of other videos stay. They are filled
    // again below from the copy in force.
    carriedMembers.remove(video);
    const VideoFingerprint print = fingerprintOf(video);
    const Copy beside = readBeside(video, print);
    const Copy kept = readInLibrary(print);

    const Copy *inForce = nullptr;
    if (beside.usable() && kept.usable()) {
        inForce = &beside;
        // Only the segments are compared. Copies that differ just in metadata or in the stored
        // path count as the same, and the one beside the video is used.
        if (beside.document.value(keySegments) != kept.document.value(keySegments)) {
            // Neither is written over unasked: the newer is in force, the other is kept as it
            // is until a save, which sets it aside first.
            found.copiesDiffer = true;
            // The test is strict, so with equal or unreadable stamps the copy beside the video
            // stays in force.
            if (isNewer(kept.document, beside.document))
                inForce = &kept;
            asideBeforeWriting.insert(inForce == &kept ? beside.path : kept.path);
            // The two stamps as one short token: the index keeps it on one line whatever a
            // hand-edited file holds.
            const QByteArray stamps
                = (beside.document.value(keyMetadata).toObject().value(keyModified).toString()
                   + QLatin1Char('|')
                   + kept.document.value(keyMetadata).toObject().value(keyModified).toString())
                      .toUtf8();
            // The stamps are hashed in a fixed order, beside the video first. A change to either
            // stamp gives another token, so a new disagreement can be told again.
            const QString pair = QString::fromLatin1(
                QCryptographicHash::hash(stamps, QCryptographicHash::Sha1).toHex());
            // The question has to come before the note: asked afterwards, it would be about the
            // pair just recorded.
            found.tellDiffer = !library.wasToldDiffer(print, pair);
            library.noteToldDiffer(print, pair);
        }
    } else if (beside.usable()) {
        inForce = &beside;
        // A library copy that exists but cannot be used is not replaced by the good one; it is
        // marked as untouched. Only an absent copy is filled in, and only for a valid fingerprint.
        if (kept.exists)
            noteUnusable(found, Place::Library, kept);
        else if (print.isValid())
            library.write(print, beside.document); // its second home, for copies and links
    } else if (kept.usable()) {
        inForce = &kept;
        if (beside.exists)
            noteUnusable(found, Place::BesideVideo, beside);
    } else {
        // The order matters: each call overwrites the place, path and result in found, so the copy
        // beside the video, noted last, is the one reported. Both paths are still kept untouched.
        if (kept.exists)
            noteUnusable(found, Place::Library, kept);
        if (beside.exists)
            noteUnusable(found, Place::BesideVideo, beside);
    }
    library.noteSeen(print);

    if (!inForce) {
        // Nothing unusable was noted, so neither copy exists.
        if (found.unusablePlace == Place::None) {
            // A video without a skip list is the normal case.
            emit loadCompleted(true, 0);
            return found;
        }
        // A failed load leaves its lists marked as untouched, so a later save does not write over
        // them until they are released or set aside.
        const QString listPath = found.unusablePath;
        if (found.unusableResult == LoadResult::TooLarge)
            found.result = failLoad(found.unusableResult,
                                    tr("Skip list is larger than %1 MiB and was not read: %2")
                                        .arg(maxFileBytes / (1024 * 1024))
                                        .arg(listPath));
        else if (found.unusableResult == LoadResult::OtherVideo)
            found.result = failLoad(found.unusableResult,
                                    tr("Skip list does not match the current video file"));
        else
            found.result = failLoad(found.unusableResult,
                                    tr("Failed to read skip list from: %1").arg(listPath));
        return found;
    }
    found.place = inForce == &beside ? Place::BesideVideo : Place::Library;
    ReadSegments read = readSegments(inForce->document);
    segments = read.usable;
    // Kept so that createSkipListJson can write these entries back. They are tied to this video,
    // so a save or export of another one does not pick them up.
    unusableEntries = read.unusable;
    unusableOf = video;
    // An empty or missing member clears the carried value, so nothing outlives the document it
    // came from.
    for (const QString &key : { keyCatalog, keySoundprint })
        setCarried(video, key, inForce->document.value(key).toObject());
    emit loadCompleted(true, static_cast<int>(segments.size()));
    return found;
}

// Counts only for the video whose list was last put in force; for any other video the answer is 0.
int SegmentStorage::unusableSegmentCount(const QString &videoPath) const
{
    return !unusableOf.isEmpty() && videoFile(videoPath) == unusableOf ? int(unusableEntries.size())
                                                                       : 0;
}

void SegmentStorage::noteUnusable(Found &found, Place place, const Copy &copy)
{
    // Beside the video comes first in what the parent is asked about.
    found.unusablePlace = place;
    found.unusablePath = copy.path;
    found.unusableResult = copy.result;
    keepListUntouched(copy.path);
}

// Expects a path already resolved by videoFile. A list that reads well but describes another file
// name, size or checksum becomes OtherVideo, with exists still true, so it is protected and not
// treated as absent.
SegmentStorage::Copy SegmentStorage::readBeside(const QString &video,
                                                const VideoFingerprint &print) const
{
    Copy copy;
    copy.path = getSkipListPath(video);
    copy.exists = QFileInfo::exists(copy.path);
    if (!copy.exists)
        return copy;
    copy.result = readDocument(copy.path, copy.document);
    if (copy.result == LoadResult::Loaded
        && !compareVideoMetadata(copy.document.value(keyVideoFile).toObject(),
                                 videoMetadata(video, print)))
        copy.result = LoadResult::OtherVideo;
    return copy;
}

SegmentStorage::Copy SegmentStorage::readInLibrary(const VideoFingerprint &print)
{
    Copy copy;
    copy.path = library.find(print);
    copy.exists = !copy.path.isEmpty();
    if (!copy.exists)
        return copy;
    copy.result = readDocument(copy.path, copy.document);
    if (copy.result != LoadResult::Loaded)
        return copy;
    // Found by content: the name the video has now takes no part.
    const QJsonObject stored = copy.document.value(keyVideoFile).toObject();
    // Size and checksum must both match. The stored checksum is lowered first, so one written in
    // capitals still matches.
    const std::optional<qint64> size = JsonNumber::toInt64(stored.value(keyFileSize));
    if (!size || *size != print.fileSize()
        || stored.value(keyChecksum).toString().toLower() != print.checksum())
        copy.result = LoadResult::OtherVideo;
    return copy;
}

// A document without a readable stamp is older than one that has it, and of two without neither is
// newer. With 10:00:05 on both sides the answer is false either way round.
bool SegmentStorage::isNewer(const QJsonObject &document, const QJsonObject &than)
{
    const auto modified = [](const QJsonObject &of) {
        return QDateTime::fromString(of.value(keyMetadata).toObject().value(keyModified).toString(),
                                     Qt::ISODate);
    };
    const QDateTime mine = modified(document);
    const QDateTime theirs = modified(than);
    return mine.isValid() && (!theirs.isValid() || mine > theirs);
}

// Marks only the list beside the video. The mark lasts until the next load, a release, or until
// the list is set aside.
void SegmentStorage::keepUntouched(const QString &videoPath)
{
    keepListUntouched(getSkipListPath(videoPath));
}

void SegmentStorage::keepListUntouched(const QString &listPath)
{
    if (!listPath.isEmpty())
        untouchedLists.insert(listPath);
}

void SegmentStorage::releaseUntouched()
{
    untouchedLists.clear();
}

void SegmentStorage::releaseListUntouched(const QString &listPath)
{
    untouchedLists.remove(listPath);
}

// Turns "leave alone" into "rename, then write". The untouched mark has to go, because the writing
// methods check it first and would stop there. The next load cancels the request.
void SegmentStorage::setAsideAtNextSave(const QString &videoPath)
{
    const QString listPath = getSkipListPath(videoPath);
    untouchedLists.remove(listPath);
    asideBeforeWriting.insert(listPath);
}

// Looks only at the list beside the video; a library copy kept untouched does not show here.
bool SegmentStorage::isKeptUntouched(const QString &videoPath) const
{
    return untouchedLists.contains(getSkipListPath(videoPath));
}

bool SegmentStorage::saveSegments(const QString &videoPath, const QList<Segment> &segments)
{
    return save(videoPath, segments).kept();
}

// The two writes do not depend on each other: when the folder of the video cannot be written, the
// library may still take the list. An error is emitted only when the list was not kept.
SegmentStorage::Saved SegmentStorage::save(const QString &videoPath, const QList<Segment> &segments)
{
    Saved saved;
    if (videoPath.isEmpty()) {
        emit error(tr("Video path is empty"));
        return saved;
    }
    const QString video = videoFile(videoPath);
    const QString besidePath = getSkipListPath(video);
    const VideoFingerprint print = fingerprintOf(video);
    // One document for both places: the same bytes, the same "modified".
    const QJsonObject document = createSkipListJson(video, segments);
    saved.besideVideo = writeBeside(besidePath, document);
    saved.library = writeInLibrary(print, document);
    // Recorded for failed saves too, but not for an empty path, which has returned before this.
    lastSaved = saved;
    lastSavedVideoFile = video;

    const bool kept = saved.kept();
    // Names the list beside the video if that was written or if nothing was kept, and the library
    // path when only the library took it.
    emit saveCompleted(
        kept, saved.besideVideo == Write::Written || !kept ? besidePath : library.pathFor(print));
    if (kept)
        return saved;
    if (saved.besideVideo == Write::KeptAsItIs)
        emit error(tr("Skip list is kept untouched: %1").arg(besidePath));
    else
        emit error(tr("Failed to save skip list to: %1").arg(besidePath));
    return saved;
}

// True means the path is free to write. If the rename fails, the mark remains and the next save
// tries again.
bool SegmentStorage::setAsideForWriting(const QString &listPath)
{
    // Gone meanwhile: nothing to keep.
    if (!QFileInfo::exists(listPath)) {
        asideBeforeWriting.remove(listPath);
        return true;
    }
    const QString aside = setListAside(listPath);
    if (aside.isEmpty())
        return false;
    // Sent after the rename but before the new list is written, so a receiver may find no file at
    // the old path yet.
    emit listSetAside(listPath, aside);
    return true;
}

// The order of the checks protects the old list: an untouched mark ends the attempt at once, and a
// read-only folder is recognised before any rename is tried.
SegmentStorage::Write SegmentStorage::writeBeside(const QString &besidePath,
                                                  const QJsonObject &document)
{
    if (untouchedLists.contains(besidePath))
        return Write::KeptAsItIs;
    const QFileInfo folder(QFileInfo(besidePath).path());
    if (folder.isDir() && !folder.isWritable())
        return Write::ReadOnly;
    // If the old list cannot be moved away, it is not overwritten; the new one is simply not
    // written here.
    if (asideBeforeWriting.contains(besidePath) && !setAsideForWriting(besidePath))
        return Write::KeptAsItIs;
    return JsonFile::write(besidePath, document) ? Write::Written : Write::Failed;
}

// Follows the same order as writeBeside, without the folder check. An empty path means the library
// has no place for this fingerprint, which counts as a failure.
SegmentStorage::Write SegmentStorage::writeInLibrary(const VideoFingerprint &print,
                                                     const QJsonObject &document)
{
    const QString path = library.pathFor(print);
    if (path.isEmpty())
        return Write::Failed;
    if (untouchedLists.contains(path))
        return Write::KeptAsItIs;
    if (asideBeforeWriting.contains(path) && !setAsideForWriting(path))
        return Write::KeptAsItIs;
    return library.write(print, document) ? Write::Written : Write::Failed;
}

// The exported document also holds the carried members, and the unusable entries if this video was
// the last one loaded.
bool SegmentStorage::exportSkipList(const QString &videoPath, const QList<Segment> &segments,
                                    const QString &exportPath, const QJsonObject &soundprint)
{
    if (videoPath.isEmpty() || exportPath.isEmpty()) {
        emit error(tr("Video path or export path is empty"));
        return false;
    }
    QJsonObject document = createSkipListJson(videoPath, segments);
    // A given soundprint replaces the carried one; an empty argument leaves the carried one in the
    // document.
    if (!soundprint.isEmpty())
        document.insert(keySoundprint, soundprint);
    if (!writeJsonToFile(exportPath, document)) {
        emit error(tr("Failed to export skip list to: %1").arg(exportPath));
        return false;
    }
    return true;
}

// Does not compare the list with any video: it returns the path stored in the file and leaves the
// matching to the caller. Both outputs are empty after a failure.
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

// A list made for another video is not a failure. It is only flagged in otherVideo, and unusable
// entries are only counted, so the caller can decide what to do.
bool SegmentStorage::readImport(const QString &importPath, const QString &openVideoPath,
                                SkipListImport &import)
{
    import = {};
    QJsonObject document;
    if (!readImportDocument(importPath, document))
        return false;
    import.sourcePath = storedVideoPath(document);
    import.sourceFileName = document.value(keyVideoFile).toObject().value(keyFileName).toString();
    // Lists that store no file name fall back to the last part of the stored path.
    if (import.sourceFileName.isEmpty())
        import.sourceFileName = QFileInfo(import.sourcePath).fileName();
    import.otherVideo = !validateVideoMatch(openVideoPath, document);
    import.soundprint = document.value(keySoundprint).toObject();
    const ReadSegments found = readSegments(document);
    import.segments = found.usable;
    import.unusable = found.unusable.size();
    return true;
}

// Each failure emits one error. A readable document still fails when it stores no video path, so
// after success storedVideoPath is not empty.
bool SegmentStorage::readImportDocument(const QString &importPath, QJsonObject &document)
{
    if (!QFileInfo::exists(importPath)) {
        emit error(tr("Import file does not exist: %1").arg(importPath));
        return false;
    }
    const LoadResult read = readDocument(importPath, document);
    if (read == LoadResult::TooLarge) {
        emit error(tr("Import file is larger than %1 MiB and was not read: %2")
                       .arg(maxFileBytes / (1024 * 1024))
                       .arg(importPath));
        return false;
    }
    if (read != LoadResult::Loaded) {
        emit error(tr("Failed to read import file: %1").arg(importPath));
        return false;
    }
    if (storedVideoPath(document).isEmpty()) {
        emit error(tr("Import file does not contain valid video path"));
        return false;
    }
    return true;
}

// A missing member at either level gives an empty string, since QJsonObject yields an undefined
// value that converts to an empty object or string.
QString SegmentStorage::storedVideoPath(const QJsonObject &document)
{
    return document.value(keyVideoFile).toObject().value(keyPath).toString();
}

// An empty path gives an empty result, which setListAside and keepListUntouched both check for.
QString SegmentStorage::getSkipListPath(const QString &videoPath) const
{
    if (videoPath.isEmpty())
        return {};
    // The target of a link, "..", a relative path or a URL: its own folder and its own name.
    const QString video = videoFile(videoPath);
    return QFileInfo(video).dir().filePath(getSkipListFileName(video));
}

// Only the last suffix is dropped: film.part1.mkv keeps film.part1. So film.mkv and film.mp4 in
// one folder share a list name, and the file name check in compareVideoMetadata tells whose list
// it is.
QString SegmentStorage::getSkipListFileName(const QString &videoPath)
{
    return QFileInfo(videoPath).completeBaseName() + QLatin1String(".korvalen.json");
}

QString SegmentStorage::skipListLocationForUser(const QString &videoPath) const
{
    return QDir::toNativeSeparators(getSkipListPath(videoPath));
}

// Asks only about the list beside the video; a video whose list is just in the library gives
// false.
bool SegmentStorage::skipListExists(const QString &videoPath) const
{
    return QFileInfo::exists(getSkipListPath(videoPath));
}

QString SegmentStorage::libraryListPath(const QString &videoPath)
{
    return library.find(fingerprintOf(videoFile(videoPath)));
}

// Remembers the fingerprint of one video, so the repeated calls within a load or save do not read
// the file again. Const methods update this cache too.
VideoFingerprint SegmentStorage::fingerprintOf(const QString &videoPath) const
{
    const QString video = videoFile(videoPath);
    const QFileInfo file(video);
    CachedFingerprint &cached = cachedFingerprint;
    // A video deleted while it is open is still the video it was: its list stays findable.
    if (cached.path == video && !file.exists())
        return cached.print;
    // A changed size or modification time means the content may have changed, so the file is read
    // again. An invalid fingerprint is not relied on and is tried anew at each call.
    if (cached.path != video || cached.size != file.size() || cached.modified != file.lastModified()
        || !cached.print.isValid()) {
        cached = { video, file.size(), file.lastModified(), VideoFingerprint::ofFile(video) };
    }
    return cached.print;
}

QJsonObject SegmentStorage::getVideoMetadata(const QString &videoPath) const
{
    const QString video = videoFile(videoPath);
    return videoMetadata(video, fingerprintOf(video));
}

// Takes the resolved path and a ready fingerprint, so a caller that already has both does not look
// them up again.
QJsonObject SegmentStorage::videoMetadata(const QString &video, const VideoFingerprint &print) const
{
    const QFileInfo file(video);
    return QJsonObject {
        { keyPath, video },
        { keyFileName, file.fileName() },
        { keyFileSize, file.size() },
        { keyChecksum, print.checksum() },
    };
}

// Works the checksum out from the file each time, past the cache of fingerprintOf.
QString SegmentStorage::calculateChecksum(const QString &videoPath) const
{
    return VideoFingerprint::sampledSha256(videoFile(videoPath));
}

// Size, file name and checksum must all agree; the stored folder is not compared, so a video moved
// together with its list still matches. A renamed one does not, while the library finds its copy
// by content.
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
    // A checksum missing on either side counts as no match, so such a list is treated as another
    // video's.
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

// Builds the document from the segments plus the state kept for this video, so the result depends
// on what was loaded before. Unusable entries go after the segments, whatever their place in the
// file was.
QJsonObject SegmentStorage::createSkipListJson(const QString &videoPath,
                                               const QList<Segment> &segments) const
{
    QJsonArray segmentArray;
    for (const Segment &segment : segments)
        segmentArray.append(segment.toJson());
    // What could not be used is written back as it was read, never dropped in silence.
    if (!unusableOf.isEmpty() && videoFile(videoPath) == unusableOf) {
        for (const QJsonValue entry : unusableEntries)
            segmentArray.append(entry);
    }

    // The modified stamp is what isNewer compares at the next load when the two copies differ.
    const QJsonObject metadata {
        { QStringLiteral("created"), now() },
        { QStringLiteral("modified"), now() },
        { QStringLiteral("author"), QStringLiteral("Anonymous") },
    };
    QJsonObject document {
        { QStringLiteral("version"), QStringLiteral("1.0") },
        { keyVideoFile, getVideoMetadata(videoPath) },
        { QStringLiteral("metadata"), metadata },
        { keySegments, segmentArray },
    };
    // Only a list that came from a catalog or was fitted has these: older files stay as they were.
    const QJsonObject carried = carriedMembers.value(videoFile(videoPath));
    // Only the catalog and soundprint keys are ever carried, so this cannot replace the members
    // set above.
    for (auto member = carried.begin(); member != carried.end(); ++member)
        document.insert(member.key(), member.value());
    return document;
}

QJsonObject SegmentStorage::catalogOrigin(const QString &videoPath) const
{
    return carriedMembers.value(videoFile(videoPath)).value(keyCatalog).toObject();
}

// Changes memory only: the file gets the value at the next save, and loading the same video first
// replaces it with what the list holds. An empty object removes the origin.
void SegmentStorage::setCatalogOrigin(const QString &videoPath, const QJsonObject &origin)
{
    setCarried(videoPath, keyCatalog, origin);
}

QJsonObject SegmentStorage::soundprint(const QString &videoPath) const
{
    return carriedMembers.value(videoFile(videoPath)).value(keySoundprint).toObject();
}

void SegmentStorage::setSoundprint(const QString &videoPath, const QJsonObject &print)
{
    setCarried(videoPath, keySoundprint, print);
}

// Changes one key and keeps the other. Storing an empty object is the way to remove a key.
void SegmentStorage::setCarried(const QString &videoPath, const QString &key,
                                const QJsonObject &value)
{
    const QString video = videoFile(videoPath);
    QJsonObject carried = carriedMembers.value(video);
    if (value.isEmpty())
        carried.remove(key);
    else
        carried.insert(key, value);
    // A video with nothing left to carry loses its entry, so the map does not collect empty ones.
    if (carried.isEmpty())
        carriedMembers.remove(video);
    else
        carriedMembers.insert(video, carried);
}

bool SegmentStorage::writeJsonToFile(const QString &filePath, const QJsonObject &json) const
{
    return JsonFile::write(filePath, json);
}

// The read result is dropped, so a failed read cannot be told from a document by the return value
// alone.
QJsonObject SegmentStorage::readJsonFromFile(const QString &filePath) const
{
    QJsonObject document;
    readDocument(filePath, document);
    return document;
}

// Translates the reader's outcome and applies the size limit shared by loading and importing.
// Damaged leaves the switch and reaches the final return.
SegmentStorage::LoadResult SegmentStorage::readDocument(const QString &filePath,
                                                        QJsonObject &document)
{
    switch (JsonFile::read(filePath, document, maxFileBytes)) {
    case JsonFile::Read::Ok:
        return LoadResult::Loaded;
    case JsonFile::Read::Unreadable:
        return LoadResult::Unreadable;
    case JsonFile::Read::TooLarge:
        return LoadResult::TooLarge;
    case JsonFile::Read::Damaged:
        break;
    }
    return LoadResult::Damaged;
}

qint64 SegmentStorage::getFileSize(const QString &filePath) const
{
    return QFileInfo(filePath).size();
}

// Emits the error before loadCompleted, so a receiver has the reason when it hears of the failure.
// The result is passed through so that callers can report and assign in one statement.
SegmentStorage::LoadResult SegmentStorage::failLoad(LoadResult result, const QString &message)
{
    emit error(message);
    emit loadCompleted(false, 0);
    return result;
}
