/*
 * Turns bytes or a JSON object into a skip list's segments and video fingerprint, or into a
 * problem text. Bytes pass the UTF-8, JSON and top-level object checks in that order, and the
 * first failure ends the read; what passes goes on to the checks on the object itself. Segments
 * are picked by SegmentStorage.
 */
#include "SkipListDocument.h"

#include <QCoreApplication>

#include "JsonNumber.h"
#include "SegmentStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

namespace {
const QString keySegments = QStringLiteral("segments");
const QString keyVideoFile = QStringLiteral("videoFile");
const QString keyFileSize = QStringLiteral("fileSize");
const QString keyChecksum = QStringLiteral("checksum");

bool isUtf8(const QByteArray &bytes)
{
    // Stateless, so that a character cut off at the end counts as an error instead of waiting for
    // more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when the result is converted to a QString; without that,
    // hasError() would have nothing to report.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text)
    return !decoder.hasError();
}
} // namespace

SkipListDocument SkipListDocument::fromBytes(const QByteArray &bytes)
{
    SkipListDocument read;
    // Qt's parser takes broken UTF-8 in strings as replacement characters: a list would then
    // come back other than it was sent.
    if (!isUtf8(bytes)) {
        read.problem
            = QCoreApplication::translate("SkipListDocument", "the document is not valid UTF-8");
        return read;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        read.problem = QCoreApplication::translate("SkipListDocument",
                                                   "the document is not JSON: %1 at byte %2")
                           .arg(error.errorString())
                           .arg(error.offset);
        return read;
    }
    if (!json.isObject()) {
        read.problem
            = QCoreApplication::translate("SkipListDocument", "the document is not a JSON object");
        return read;
    }
    return fromObject(json.object());
}

SkipListDocument SkipListDocument::fromObject(const QJsonObject &document)
{
    SkipListDocument read;
    // Set before the checks, so a refused object still comes back with its problem.
    read.document = document;
    if (document.isEmpty()) {
        read.problem = QCoreApplication::translate("SkipListDocument", "the document is empty");
        return read;
    }
    if (!document.value(keySegments).isArray()) {
        read.problem = QStringLiteral("the document has no \"segments\" array");
        return read;
    }
    read.segments = validSegments(document);
    // Counts by difference: five elements of which three are usable give 2.
    read.invalidSegments = document.value(keySegments).toArray().size() - read.segments.size();
    const QJsonObject video = document.value(keyVideoFile).toObject();
    // Without a usable file size the fingerprint stays as default-constructed, and the document is
    // still accepted. A missing checksum is passed on as an empty string.
    if (const std::optional<qint64> size = JsonNumber::toInt64(video.value(keyFileSize)))
        read.fingerprint = VideoFingerprint(*size, video.value(keyChecksum).toString());
    return read;
}

QList<Segment> SkipListDocument::validSegments(const QJsonObject &document)
{
    // The player's own reading, so that a list the catalog accepts loads the same in the player.
    return SegmentStorage::readSegments(document).usable;
}
