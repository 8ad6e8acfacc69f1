/*
 * Decodes strictly as UTF-8 first and starts again from the same bytes as Latin-1 on an error;
 * that second step cannot fail, since every byte is a Latin-1 character.
 */
#include "SubtitleDecoder.h"

#include <QStringDecoder>

QString SubtitleDecoder::decode(const QByteArray &bytes, Encoding *used)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    Encoding encoding = Encoding::Utf8;
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
        encoding = Encoding::Latin1;
    }
    // A mark left in place would hide a header expected at the very start of the text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (used)
        *used = encoding;
    return text;
}

QString SubtitleDecoder::encodingName(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Latin-1");
}
