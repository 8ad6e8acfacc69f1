#include "JsonFile.h"

#include "Logging.h"
#include "RegularFileRead.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace JsonFile {

namespace {

constexpr qint64 copyChunkBytes = 1024 * 1024;

// Writes what fill puts in the file through a temporary file, which replaces the target only when
// every byte is on the disk.
template<typename Fill> bool writeThrough(const QString &filePath, Fill fill)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStorage).noquote()
            << "Failed to open file for writing:" << filePath << file.errorString();
        return false;
    }
    if (!fill(file)) {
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

bool writeAll(QSaveFile &file, const char *data, qint64 size)
{
    const qint64 written = file.write(data, size);
    if (written == size)
        return true;
    qCWarning(lcStorage).noquote() << "Partial write detected! Expected:" << size
                                   << "Written:" << written << "- Disk may be full";
    return false;
}

} // namespace

bool write(const QString &filePath, const QJsonObject &json)
{
    return write(filePath, QJsonDocument(json).toJson(QJsonDocument::Compact));
}

bool write(const QString &filePath, const QByteArray &document)
{
    return writeThrough(filePath, [&](QSaveFile &file) {
        return writeAll(file, document.constData(), document.size());
    });
}

bool copy(const QString &fromPath, const QString &filePath)
{
    QFile from;
    RegularFileRead::Outcome refusal = RegularFileRead::Outcome::Unreadable;
    if (!RegularFileRead::openRegular(from, fromPath, refusal)) {
        qCWarning(lcStorage).noquote() << "Failed to open file for copying:" << fromPath;
        return false;
    }
    return writeThrough(filePath, [&](QSaveFile &file) {
        QByteArray chunk(copyChunkBytes, Qt::Uninitialized);
        for (;;) {
            const qint64 read = from.read(chunk.data(), copyChunkBytes);
            if (read < 0) {
                qCWarning(lcStorage).noquote() << "Failed to read file:" << fromPath;
                return false;
            }
            if (read == 0)
                return true;
            if (!writeAll(file, chunk.constData(), read))
                return false;
        }
    });
}

Read read(const QString &filePath, QJsonObject &document, qint64 maxBytes)
{
    document = {};
    // Only a regular file, read within a time limit: a FIFO planted in a list's place would
    // otherwise hold the window (and the single-instance socket) until someone writes to it.
    const RegularFileRead::Result read = RegularFileRead::read(filePath, maxBytes);
    switch (read.outcome) {
    case RegularFileRead::Outcome::Read:
        break;
    case RegularFileRead::Outcome::TooLarge:
        return Read::TooLarge;
    case RegularFileRead::Outcome::TimedOut:
        qCWarning(lcStorage).noquote() << "Reading took too long, given up:" << filePath;
        return Read::Unreadable;
    case RegularFileRead::Outcome::NotRegular:
        qCWarning(lcStorage).noquote() << "Not a regular file, not read:" << filePath;
        return Read::Unreadable;
    case RegularFileRead::Outcome::Missing:
    case RegularFileRead::Outcome::Unreadable:
        return Read::Unreadable;
    }
    document = QJsonDocument::fromJson(read.data).object();
    return document.isEmpty() ? Read::Damaged : Read::Ok;
}

} // namespace JsonFile
