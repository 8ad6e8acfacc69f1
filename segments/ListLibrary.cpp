/*
 * Keeps one JSON list per video in a folder, with a text index held in memory as a hash keyed by
 * fingerprint. Lookups and totals first pass through ensureLoaded(), which reads the index again
 * when the file on disk no longer matches the stamp taken at the last read or write. A list is
 * written before its index entry, and find() mends the index when it disagrees with the folder, so
 * the list files outrank the index. Changes to entries are followed by saveIndex(), which writes
 * the whole index anew.
 */
#include "ListLibrary.h"

#include "Logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Building a name, parsing it and the search of a rebuild all rest on this suffix; lists saved
// under another one would no longer be found.
const QString listSuffix = QStringLiteral(".korvalen.json");
// Does not end in the list suffix, so a rebuild never takes the index for a list.
const QString indexName = QStringLiteral("index.txt");
// Its first line; fingerprint, bytes, written and last seen (ms since the epoch) and the
// differing copy told about follow, one list a line, separated by tabs.
const QByteArray indexHeader = QByteArrayLiteral("korvalen list index 1");
// The index is small beside any limit: about 110 bytes a list.
constexpr qint64 maxIndexBytes = 256 * 1024 * 1024;
// A video seen again within this is not written down again: the year rule needs no more.
constexpr qint64 seenResolutionMs = 24 * 3600 * 1000;

} // namespace

ListLibrary::ListLibrary()
    : ListLibrary(defaultFolder())
{
}

ListLibrary::ListLibrary(const QString &folder)
    : folderPath(folder)
{
}

QString ListLibrary::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("lists"));
}

QString ListLibrary::pathFor(const VideoFingerprint &video) const
{
    return video.isValid() ? QDir(folderPath).filePath(fileNameFor(video)) : QString();
}

QString ListLibrary::fileNameFor(const VideoFingerprint &video)
{
    // The key's colon is not allowed in a Windows file name.
    return QStringLiteral("%1-%2%3").arg(video.fileSize()).arg(video.checksum(), listSuffix);
}

// Undoes fileNameFor(): the suffix is cut off and the first dash becomes the key's colon, so
// "1234-abc" is tried as "1234:abc".
VideoFingerprint ListLibrary::fingerprintOfFileName(const QString &fileName)
{
    if (!fileName.endsWith(listSuffix))
        return {};
    QString key = fileName.chopped(listSuffix.size());
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    // Refuses a name without a dash (-1) and one with nothing before it (0), where the size would
    // be missing.
    if (dash <= 0)
        return {};
    key[dash] = QLatin1Char(':');
    const VideoFingerprint video = VideoFingerprint::fromKey(key);
    // Only the library's own spelling, so that one video never has two names.
    return video.isValid() && fileNameFor(video) == fileName ? video : VideoFingerprint();
}

// Looks at the disk as well as the index and brings the two into line. After a path is returned,
// entries is certain to hold the video, which noteSeen(), wasToldDiffer() and noteToldDiffer()
// rely on.
QString ListLibrary::find(const VideoFingerprint &video)
{
    if (!video.isValid())
        return {};
    ensureLoaded();
    const QString path = pathFor(video);
    const QFileInfo file(path);
    const auto entry = entries.find(video.key());
    if (!file.exists()) {
        // The list was deleted behind the index's back: its entry goes too, or the counts and the
        // total size would still include it.
        if (entry != entries.end()) {
            entries.erase(entry);
            saveIndex();
        }
        return {};
    }
    // A list written while the index could not be: the name says whose it is.
    if (entry == entries.end()) {
        entries.insert(video.key(), entryFromFile(path));
        saveIndex();
    }
    return path;
}

// Creates the folder when needed; mkpath() also succeeds when it is already there. The fingerprint
// is checked first because pathFor() gives an empty path for an invalid one.
bool ListLibrary::canWrite(const VideoFingerprint &video)
{
    if (!video.isValid() || !QDir().mkpath(folderPath)) {
        qCWarning(lcStorage).noquote() << "Cannot make the list library:" << folderPath;
        return false;
    }
    return true;
}

bool ListLibrary::write(const VideoFingerprint &video, const QJsonObject &document)
{
    return write(video, QJsonDocument(document).toJson(QJsonDocument::Compact));
}

bool ListLibrary::write(const VideoFingerprint &video, const QByteArray &document)
{
    if (!canWrite(video))
        return false;
    const QString path = pathFor(video);
    if (!JsonFile::write(path, document))
        return false;
    noteWritten(video, path);
    return true;
}

bool ListLibrary::writeCopy(const VideoFingerprint &video, const QString &listPath)
{
    if (!canWrite(video))
        return false;
    const QString path = pathFor(video);
    if (!JsonFile::copy(listPath, path))
        return false;
    noteWritten(video, path);
    return true;
}

// Called only once the list is on the disk, so the size read here is the new one. An existing
// entry keeps its toldDiffer, and the index is loaded first so that saving does not drop the other
// lists' entries.
void ListLibrary::noteWritten(const VideoFingerprint &video, const QString &path)
{
    ensureLoaded();
    Entry &entry = entries[video.key()];
    const QDateTime now = QDateTime::currentDateTimeUtc();
    entry.bytes = QFileInfo(path).size();
    entry.modifiedMs = now.toMSecsSinceEpoch();
    // Writing a list counts as seeing its video.
    entry.seenMs = entry.modifiedMs;
    saveIndex();
}

JsonFile::Read ListLibrary::read(const VideoFingerprint &video, QJsonObject &document,
                                 qint64 maxBytes) const
{
    return JsonFile::read(pathFor(video), document, maxBytes);
}

// A video without a list is ignored, so no entry is made for it.
void ListLibrary::noteSeen(const VideoFingerprint &video, const QDateTime &when)
{
    if (find(video).isEmpty())
        return;
    Entry &entry = entries[video.key()];
    const qint64 whenMs = when.toMSecsSinceEpoch();
    const qint64 since = whenMs - entry.seenMs;
    // Seen at 10:00 and again at 15:00 the same day, the index is left alone; a day later it is
    // saved. A negative difference, as after the clock was set back, is also written down, so a
    // time in the future does not stay.
    if (since >= 0 && since < seenResolutionMs)
        return;
    entry.seenMs = whenMs;
    saveIndex();
}

bool ListLibrary::wasToldDiffer(const VideoFingerprint &video, const QString &besideStamp)
{
    if (find(video).isEmpty())
        return false;
    return entries.value(video.key()).toldDiffer == besideStamp;
}

void ListLibrary::noteToldDiffer(const VideoFingerprint &video, const QString &besideStamp)
{
    if (find(video).isEmpty())
        return;
    entries[video.key()].toldDiffer = besideStamp;
    saveIndex();
}

int ListLibrary::count()
{
    ensureLoaded();
    return static_cast<int>(entries.size());
}

// Adds up the sizes noted in the index, without looking at the list files themselves.
qint64 ListLibrary::totalBytes()
{
    ensureLoaded();
    qint64 total = 0;
    for (const Entry &entry : std::as_const(entries))
        total += entry.bytes;
    return total;
}

int ListLibrary::countNotSeenSince(const QDateTime &cutoff)
{
    ensureLoaded();
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    int old = 0;
    // Strictly earlier: a video seen exactly at the cutoff is not counted, and
    // removeNotSeenSince() draws the same line.
    for (const Entry &entry : std::as_const(entries))
        old += entry.seenMs < cutoffMs ? 1 : 0;
    return old;
}

int ListLibrary::removeNotSeenSince(const QDateTime &cutoff)
{
    ensureLoaded();
    const qint64 cutoffMs = cutoff.toMSecsSinceEpoch();
    int removed = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        const QString path = pathFor(VideoFingerprint::fromKey(it.key()));
        // A file already gone counts as removed. One that cannot be deleted keeps its entry, so it
        // is still counted and can be tried again.
        if (it->seenMs < cutoffMs && (QFile::remove(path) || !QFileInfo::exists(path))) {
            // erase() returns the next entry, so the iterator is advanced only in the other
            // branch.
            it = entries.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed > 0)
        saveIndex();
    return removed;
}

// Does nothing while the index file has the stamp last noted; otherwise what is in memory is
// replaced by what the file holds.
void ListLibrary::ensureLoaded()
{
    if (loaded && currentIndexStamp() == indexStamp)
        return;
    loaded = true;
    loadIndex();
}

void ListLibrary::loadIndex()
{
    entries.clear();
    QFile file(indexPath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxIndexBytes) {
        // No index yet, or one that cannot be used: the lists themselves are the truth.
        rebuildIndex();
        return;
    }
    const QByteArray text = file.readAll();
    const QList<QByteArray> lines = text.split('\n');
    // value() gives an empty array rather than failing when there is no first line; any other
    // header means the format is unknown and the lists are scanned instead.
    if (lines.value(0) != indexHeader) {
        rebuildIndex();
        return;
    }
    entries.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        // Skips the empty piece after the last line break as well as lines cut short; the fifth
        // field is optional and may be missing.
        if (fields.size() < 4)
            continue;
        const QString key = QString::fromLatin1(fields.at(0));
        if (!VideoFingerprint::fromKey(key).isValid())
            continue;
        Entry entry;
        entry.bytes = fields.at(1).toLongLong();
        entry.modifiedMs = fields.at(2).toLongLong();
        entry.seenMs = fields.at(3).toLongLong();
        entry.toldDiffer = QString::fromUtf8(fields.value(4));
        entries.insert(key, entry);
    }
    indexStamp = currentIndexStamp();
}

// Only names and file details are read, never the lists' contents. Last-seen times and toldDiffer
// cannot be recovered this way, so they start afresh from entryFromFile().
void ListLibrary::rebuildIndex()
{
    entries.clear();
    QDirIterator it(folderPath, { QStringLiteral("*") + listSuffix }, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const VideoFingerprint video = fingerprintOfFileName(it.fileName());
        if (video.isValid())
            entries.insert(video.key(), entryFromFile(path));
    }
    if (!entries.isEmpty())
        saveIndex();
}

// Writes through a temporary file, so a failure at any step leaves the previous index in place.
bool ListLibrary::saveIndex()
{
    // One line a list: read and written in a few milliseconds for ten thousand lists.
    QByteArray text = indexHeader + '\n';
    text.reserve(entries.size() * 120);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        text += it.key().toLatin1() + '\t' + QByteArray::number(it->bytes) + '\t'
            + QByteArray::number(it->modifiedMs) + '\t' + QByteArray::number(it->seenMs);
        // The field is left out when empty, giving a line of four fields that loadIndex() accepts.
        if (!it->toldDiffer.isEmpty())
            text += '\t' + it->toldDiffer.toUtf8();
        text += '\n';
    }
    QSaveFile file(indexPath());
    const bool written = QDir().mkpath(folderPath) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size() && file.commit();
    if (!written)
        qCWarning(lcStorage).noquote() << "Cannot write the list library's index:" << indexPath();
    // Taken even after a failed write: the entries in memory then still match the noted stamp, and
    // the next ensureLoaded() does not throw them away for the older file.
    indexStamp = currentIndexStamp();
    return written;
}

ListLibrary::IndexStamp ListLibrary::currentIndexStamp() const
{
    const QFileInfo index(indexPath());
    // A size of -1 tells a missing index from an empty one, and equals the stamp of a library that
    // has not read any.
    return { index.lastModified(), index.exists() ? index.size() : -1 };
}

QString ListLibrary::indexPath() const
{
    return QDir(folderPath).filePath(indexName);
}

ListLibrary::Entry ListLibrary::entryFromFile(const QString &path) const
{
    const QFileInfo file(path);
    Entry entry;
    entry.bytes = file.size();
    entry.modifiedMs = file.lastModified().toMSecsSinceEpoch();
    // Nothing tells when the video was last opened, so the list's own modification time stands in
    // for it.
    entry.seenMs = entry.modifiedMs;
    return entry;
}
