#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes of a subtitle file into text. A byte-order mark names UTF-8, UTF-16 or UTF-32;
// without one, the pattern of zero bytes tells UTF-16 and UTF-32 apart, and other bytes are
// UTF-8 when they are valid UTF-8 and Latin-1 otherwise, as older files usually are. Bytes that
// are no text in any of these (a picture, a video) are Unreadable, never guessed at.
class SubtitleDecoder final
{
public:
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Unreadable };

    static QString decode(const QByteArray &bytes, Encoding *used = nullptr);
    static QString encodingName(Encoding encoding);
};
