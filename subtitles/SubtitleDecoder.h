#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Tells the text encoding of a subtitle file's bytes. A byte-order mark names UTF-8, UTF-16 or
// UTF-32; without one, the pattern of zero bytes tells UTF-16 and UTF-32 apart, and other bytes
// are UTF-8 when they are valid UTF-8 and Latin-1 otherwise, as older files usually are. Bytes
// that are no text in any of these (a picture, a video) are Unreadable, never guessed at.
// The bytes may come in pieces: a file is checked as it is read, never held whole.
class SubtitleDecoder final
{
public:
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Unreadable };

    // Enough of a file to see its mark and its pattern of zero bytes.
    static constexpr qsizetype headBytes = 4096;

    // The head is the file's first headBytes bytes, or all of a shorter file.
    explicit SubtitleDecoder(QByteArrayView head);

    // Every byte of the file in order, the head included; then encoding() is known.
    void check(QByteArrayView bytes);
    Encoding encoding() const;
    // The bytes of the byte-order mark, which are no text.
    qsizetype markSize() const { return mark; }
    // A decoder of the text after the mark, in the encoding found; it keeps what a piece ends
    // in the middle of for the next.
    QStringDecoder textDecoder() const;

    // All steps at once, for bytes already in memory.
    static QString decode(const QByteArray &bytes, Encoding *used = nullptr);
    static QString encodingName(Encoding encoding);

private:
    Encoding guessed = Encoding::Utf8;
    qsizetype mark = 0;
    QStringDecoder checker;
    bool failed = false; // the guess did not decode
    qsizetype characters = 0;
    qsizetype controls = 0;
    bool zero = false;
    // Counted on the bytes themselves, for the Latin-1 a failed UTF-8 guess falls back to.
    qsizetype latin1Controls = 0;
    bool latin1Zero = false;
    qsizetype bytesSeen = 0;
};
