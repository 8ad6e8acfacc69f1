#pragma once

#include <QJsonObject>
#include <QString>

// One JSON document in one file, written all or nothing and read within a size limit: the skip
// lists beside the videos, the lists of the library and its index.
namespace JsonFile {

enum class Read {
    Ok,
    Unreadable, // cannot be opened or read
    Damaged, // not a JSON object
    TooLarge, // larger than the limit given
};

// Writes through a temporary file that replaces the target only on commit, so a failed write
// leaves the previous file as it was; false (logged) when the document is not on the disk.
bool write(const QString &filePath, const QJsonObject &json);
bool write(const QString &filePath, const QByteArray &document);
// The same for a copy of the file at fromPath, read a chunk at a time.
bool copy(const QString &fromPath, const QString &filePath);

Read read(const QString &filePath, QJsonObject &document, qint64 maxBytes);

} // namespace JsonFile
