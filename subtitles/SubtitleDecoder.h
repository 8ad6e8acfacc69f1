#pragma once

#include <QByteArray>
#include <QString>

// Turns the bytes of a subtitle file into text: UTF-8 (a byte-order mark is dropped) when the
// bytes are valid UTF-8, Latin-1 otherwise, as older files usually are.
class SubtitleDecoder final
{
public:
    enum class Encoding { Utf8, Latin1 };

    static QString decode(const QByteArray &bytes, Encoding *used = nullptr);
    static QString encodingName(Encoding encoding);
};
