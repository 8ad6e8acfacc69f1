#include "JsonFile.h"

#include "Logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
constexpr qint64 readChunkBytes = 256 * 1024;
} // namespace

namespace JsonFile {

bool write(const QString &filePath, const QJsonObject &json)
{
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

Read read(const QString &filePath, QJsonObject &document, qint64 maxBytes)
{
    document = {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Read::Unreadable;
    // The size is checked before reading, and the read is bounded too: a pipe or a file that grows
    // meanwhile reports no honest size.
    if (file.size() > maxBytes)
        return Read::TooLarge;
    QByteArray data;
    for (;;) {
        const QByteArray chunk = file.read(readChunkBytes);
        if (file.error() != QFileDevice::NoError)
            return Read::Unreadable;
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > maxBytes)
            return Read::TooLarge;
    }
    document = QJsonDocument::fromJson(data).object();
    return document.isEmpty() ? Read::Damaged : Read::Ok;
}

} // namespace JsonFile
