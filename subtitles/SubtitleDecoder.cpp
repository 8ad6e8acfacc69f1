#include "SubtitleDecoder.h"

#include <QStringDecoder>

#include <optional>

namespace {

using Encoding = SubtitleDecoder::Encoding;

// Enough of a file to see its pattern of zero bytes.
constexpr qsizetype sniffedBytes = 4096;
// Text has at most a few stray control characters; more than this share is not text.
constexpr double controlShareLimit = 0.02;

std::optional<Encoding> fromByteOrderMark(const QByteArray &bytes, qsizetype *markSize)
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
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size))) {
            *markSize = mark.size;
            return mark.encoding;
        }
    }
    return std::nullopt;
}

// Text in UTF-16 or UTF-32 without a mark: mostly ASCII, so the zero bytes sit at the same
// places of each unit.
std::optional<Encoding> fromZeroBytes(const QByteArray &bytes)
{
    const qsizetype size = std::min(bytes.size(), sniffedBytes);
    qsizetype zeros[4] = { 0, 0, 0, 0 };
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes.at(i) == 0)
            ++zeros[i % 4];
    }
    const qsizetype units = size / 4;
    if (units == 0 || zeros[0] + zeros[1] + zeros[2] + zeros[3] == 0)
        return std::nullopt;
    const auto most = [units](qsizetype count) {
        return count * 2 > units;
    };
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
    default:
        return QStringConverter::Utf8;
    }
}

bool looksLikeText(const QString &text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return false;
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r')
            && c != QLatin1Char('\t'))
            ++controls;
    }
    return controls <= qsizetype(double(text.size()) * controlShareLimit);
}

} // namespace

QString SubtitleDecoder::decode(const QByteArray &bytes, Encoding *used)
{
    qsizetype markSize = 0;
    Encoding encoding = fromByteOrderMark(bytes, &markSize).value_or(Encoding::Utf8);
    if (markSize == 0)
        encoding = fromZeroBytes(bytes).value_or(Encoding::Utf8);
    QString text;
    if (encoding != Encoding::Unreadable) {
        QStringDecoder decoder(converterFor(encoding), QStringConverter::Flag::Stateless);
        text = decoder.decode(QByteArrayView(bytes).sliced(markSize));
        if (decoder.hasError()) {
            // Not UTF-8 without a mark: the Latin-1 of older files. A marked file that does not
            // decode is damaged.
            const bool guessed = markSize == 0 && encoding == Encoding::Utf8;
            encoding = guessed ? Encoding::Latin1 : Encoding::Unreadable;
            text = guessed ? QString::fromLatin1(bytes) : QString();
        }
    }
    if (encoding != Encoding::Unreadable && !looksLikeText(text)) {
        encoding = Encoding::Unreadable;
        text.clear();
    }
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
