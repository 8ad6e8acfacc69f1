/*
 * Finds the encoding of bytes in two steps: the constructor guesses from the head, by mark or zero
 * bytes, and check then tests the guess on the whole content. Counts of zeros and control
 * characters are gathered along the way, once on the decoded text and once on the raw bytes, and
 * encoding weighs them at the end. The static decode runs all of this on bytes in memory.
 */
#include "SubtitleDecoder.h"

#include <optional>

namespace {

using Encoding = SubtitleDecoder::Encoding;

// Text has at most a few stray control characters; more than this share is not text.
constexpr double controlShareLimit = 0.02;

// Without a mark, markSize is left untouched, so the caller must have set it to 0.
std::optional<Encoding> fromByteOrderMark(QByteArrayView bytes, qsizetype *markSize)
{
    struct Mark
    {
        const char *bytes;
        qsizetype size;
        Encoding encoding;
    };
    // UTF-32 LE begins like UTF-16 LE: it is asked first.
    static const Mark marks[] = {
        { "\xFF\xFE\x00\x00", 4, Encoding::Utf32LE }, { "\x00\x00\xFE\xFF", 4, Encoding::Utf32BE },
        { "\xEF\xBB\xBF", 3, Encoding::Utf8 },        { "\xFF\xFE", 2, Encoding::Utf16LE },
        { "\xFE\xFF", 2, Encoding::Utf16BE },
    };
    for (const Mark &mark : marks) {
        // The size is given because some marks hold zero bytes, which would end a C string early.
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size))) {
            *markSize = mark.size;
            return mark.encoding;
        }
    }
    return std::nullopt;
}

// Text in UTF-16 or UTF-32 without a mark: mostly ASCII, so the zero bytes sit at the same
// places of each unit.
std::optional<Encoding> fromZeroBytes(QByteArrayView bytes)
{
    const qsizetype size = std::min(bytes.size(), SubtitleDecoder::headBytes);
    // One count for each position within four bytes, which shows both two-byte and four-byte
    // units.
    qsizetype zeros[4] = { 0, 0, 0, 0 };
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes.at(i) == 0)
            ++zeros[i % 4];
    }
    // "abcd" in UTF-16 LE is 61 00 62 00 63 00 64 00: two units, with zeros[1] and zeros[3] both 2
    // and the others 0.
    const qsizetype units = size / 4;
    if (units == 0 || zeros[0] + zeros[1] + zeros[2] + zeros[3] == 0)
        return std::nullopt;
    const auto most = [units](qsizetype count) {
        return count * 2 > units;
    };
    // UTF-32 LE must be asked before UTF-16 LE, whose test below it would also pass.
    if (most(zeros[1]) && most(zeros[2]) && most(zeros[3]) && !most(zeros[0]))
        return Encoding::Utf32LE;
    if (most(zeros[0]) && most(zeros[1]) && most(zeros[2]) && !most(zeros[3]))
        return Encoding::Utf32BE;
    if (most(zeros[1]) && most(zeros[3]) && !most(zeros[0]))
        return Encoding::Utf16LE;
    if (most(zeros[0]) && most(zeros[2]) && !most(zeros[1]))
        return Encoding::Utf16BE;
    return Encoding::Unreadable; // zero bytes in no pattern of text
}

QStringConverter::Encoding converterFor(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case Encoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case Encoding::Utf32LE:
        return QStringConverter::Utf32LE;
    case Encoding::Utf32BE:
        return QStringConverter::Utf32BE;
    case Encoding::Latin1:
        return QStringConverter::Latin1;
    // Unreadable also lands here, so a caller has to look at encoding() before using the
    // converter.
    default:
        return QStringConverter::Utf8;
    }
}

bool isControl(char16_t c)
{
    return c < 0x20 && c != u'\n' && c != u'\r' && c != u'\t';
}

bool tooManyControls(qsizetype controls, qsizetype characters)
{
    // The limit is rounded down: 100 characters may hold 2 controls, but fewer than 50 may hold
    // none.
    return controls > qsizetype(double(characters) * controlShareLimit);
}

} // namespace

SubtitleDecoder::SubtitleDecoder(QByteArrayView head)
{
    guessed = fromByteOrderMark(head, &mark).value_or(Encoding::Utf8);
    if (mark == 0)
        guessed = fromZeroBytes(head).value_or(Encoding::Utf8);
    if (guessed != Encoding::Unreadable)
        checker = QStringDecoder(converterFor(guessed));
}

void SubtitleDecoder::check(QByteArrayView bytes)
{
    if (guessed == Encoding::Unreadable)
        return;
    // The mark may be split between pieces: with a mark of 3 and a first piece of 2 bytes, 2 are
    // skipped now and 1 next time. Once past it, the negative difference is clamped to 0.
    const qsizetype skipped = std::clamp<qsizetype>(mark - bytesSeen, 0, bytes.size());
    bytesSeen += bytes.size();
    bytes = bytes.sliced(skipped);
    // Counted from the first piece on, since the UTF-8 guess may fail only much later and the
    // Latin-1 verdict covers all bytes. For the same reason the failed test comes after this loop.
    for (const char byte : bytes) {
        if (byte == 0)
            latin1Zero = true;
        else if (isControl(char16_t(uchar(byte))))
            ++latin1Controls;
    }
    if (failed)
        return;
    // The checker keeps its state between calls, so a character cut by the end of a piece is not
    // an error.
    const QString text = checker.decode(bytes);
    if (checker.hasError()) {
        failed = true;
        return;
    }
    characters += text.size();
    for (const QChar c : text) {
        if (c.unicode() == 0)
            zero = true;
        else if (isControl(c.unicode()))
            ++controls;
    }
}

Encoding SubtitleDecoder::encoding() const
{
    if (guessed == Encoding::Unreadable)
        return guessed;
    if (failed) {
        // Not UTF-8 without a mark: the Latin-1 of older files. A marked file that does not
        // decode is damaged.
        const bool fallsBack = mark == 0 && guessed == Encoding::Utf8;
        // Latin-1 has one character to a byte, so the bytes after the mark are the character
        // count.
        const qsizetype latin1Characters = bytesSeen - mark;
        if (!fallsBack || latin1Zero || tooManyControls(latin1Controls, latin1Characters))
            return Encoding::Unreadable;
        return Encoding::Latin1;
    }
    if (zero || tooManyControls(controls, characters))
        return Encoding::Unreadable;
    return guessed;
}

QStringDecoder SubtitleDecoder::textDecoder() const
{
    return QStringDecoder(converterFor(encoding()));
}

QString SubtitleDecoder::decode(const QByteArray &bytes, Encoding *used)
{
    // Only the guess is limited to the head; check gets everything, the head included.
    SubtitleDecoder decoder(QByteArrayView(bytes).first(std::min(bytes.size(), headBytes)));
    decoder.check(bytes);
    const Encoding encoding = decoder.encoding();
    QString text;
    if (encoding != Encoding::Unreadable) {
        QStringDecoder textDecoder = decoder.textDecoder();
        text = textDecoder.decode(QByteArrayView(bytes).sliced(decoder.markSize()));
    }
    // A U+FEFF still in front would become part of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (used)
        *used = encoding;
    return text;
}

QString SubtitleDecoder::encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Latin1:
        return QStringLiteral("Latin-1");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Encoding::Utf32LE:
        return QStringLiteral("UTF-32 LE");
    case Encoding::Utf32BE:
        return QStringLiteral("UTF-32 BE");
    case Encoding::Unreadable:
        break;
    }
    return QStringLiteral("no text encoding");
}
