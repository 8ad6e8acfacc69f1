#include "ListLibrary.h"

#include "Logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

const QString listSuffix = QStringLiteral(".korvalen.json");
const QString indexName = QStringLiteral("index.json");
// The index is small beside any limit: about 150 bytes a list.
constexpr qint64 maxIndexBytes = 256 * 1024 * 1024;

const QString keyLists = QStringLiteral("lists");
const QString keyBytes = QStringLiteral("bytes");
const QString keyModified = QStringLiteral("modified");
const QString keySeen = QStringLiteral("seen");
const QString keyToldDiffer = QStringLiteral("toldDiffer");

QDateTime fromMs(const QJsonValue &value)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(value.toDouble()));
}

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

VideoFingerprint ListLibrary::fingerprintOfFileName(const QString &fileName)
{
    if (!fileName.endsWith(listSuffix))
        return {};
    QString key = fileName.chopped(listSuffix.size());
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return {};
    key[dash] = QLatin1Char(':');
    const VideoFingerprint video = VideoFingerprint::fromKey(key);
    // Only the library's own spelling, so that one video never has two names.
    return video.isValid() && fileNameFor(video) == fileName ? video : VideoFingerprint();
}

QString ListLibrary::find(const VideoFingerprint &video)
{
    if (!video.isValid())
        return {};
    ensureLoaded();
    const QString path = pathFor(video);
    const QFileInfo file(path);
    const auto entry = entries.find(video.key());
    if (!file.exists()) {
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

bool ListLibrary::write(const VideoFingerprint &video, const QJsonObject &document)
{
    if (!video.isValid() || !QDir().mkpath(folderPath)) {
        qCWarning(lcStorage).noquote() << "Cannot make the list library:" << folderPath;
        return false;
    }
    const QString path = pathFor(video);
    if (!JsonFile::write(path, document))
        return false;
    ensureLoaded();
    Entry &entry = entries[video.key()];
    const QDateTime now = QDateTime::currentDateTime();
    entry.bytes = QFileInfo(path).size();
    entry.modified = now;
    entry.seen = now;
    saveIndex();
    return true;
}

JsonFile::Read ListLibrary::read(const VideoFingerprint &video, QJsonObject &document,
                                 qint64 maxBytes) const
{
    return JsonFile::read(pathFor(video), document, maxBytes);
}

void ListLibrary::noteSeen(const VideoFingerprint &video)
{
    if (find(video).isEmpty())
        return;
    entries[video.key()].seen = QDateTime::currentDateTime();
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
    int old = 0;
    for (const Entry &entry : std::as_const(entries))
        old += entry.seen < cutoff ? 1 : 0;
    return old;
}

int ListLibrary::removeNotSeenSince(const QDateTime &cutoff)
{
    ensureLoaded();
    int removed = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        const QString path = pathFor(VideoFingerprint::fromKey(it.key()));
        if (it->seen < cutoff && (QFile::remove(path) || !QFileInfo::exists(path))) {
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

void ListLibrary::ensureLoaded()
{
    const QDateTime stamp = QFileInfo(indexPath()).lastModified();
    if (loaded && stamp == indexStamp)
        return;
    loaded = true;
    loadIndex();
}

void ListLibrary::loadIndex()
{
    entries.clear();
    QJsonObject index;
    const JsonFile::Read read = JsonFile::read(indexPath(), index, maxIndexBytes);
    if (read != JsonFile::Read::Ok) {
        // No index yet, or one that cannot be used: the lists themselves are the truth.
        rebuildIndex();
        return;
    }
    const QJsonObject lists = index.value(keyLists).toObject();
    entries.reserve(lists.size());
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        if (!VideoFingerprint::fromKey(it.key()).isValid())
            continue;
        const QJsonObject stored = it.value().toObject();
        Entry entry;
        entry.bytes = static_cast<qint64>(stored.value(keyBytes).toDouble());
        entry.modified = fromMs(stored.value(keyModified));
        entry.seen = fromMs(stored.value(keySeen));
        entry.toldDiffer = stored.value(keyToldDiffer).toString();
        entries.insert(it.key(), entry);
    }
    indexStamp = QFileInfo(indexPath()).lastModified();
}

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

bool ListLibrary::saveIndex()
{
    QJsonObject lists;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QJsonObject stored {
            { keyBytes, it->bytes },
            { keyModified, it->modified.toMSecsSinceEpoch() },
            { keySeen, it->seen.toMSecsSinceEpoch() },
        };
        if (!it->toldDiffer.isEmpty())
            stored.insert(keyToldDiffer, it->toldDiffer);
        lists.insert(it.key(), stored);
    }
    const bool written = QDir().mkpath(folderPath)
        && JsonFile::write(indexPath(),
                           QJsonObject { { QStringLiteral("version"), 1 }, { keyLists, lists } });
    indexStamp = QFileInfo(indexPath()).lastModified();
    return written;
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
    entry.modified = file.lastModified();
    entry.seen = file.lastModified();
    return entry;
}
