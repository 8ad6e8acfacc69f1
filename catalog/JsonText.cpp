#include "JsonText.h"

namespace JsonText {

void appendString(QByteArray &out, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    // Runs that need no escape are copied whole.
    qsizetype run = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(utf8.constData() + run, i - run);
        if (byte < 0x20) {
            const char escaped[] = { '\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xf] };
            out.append(escaped, sizeof escaped);
        } else {
            const char escaped[] = { '\\', char(byte) };
            out.append(escaped, sizeof escaped);
        }
        run = i + 1;
    }
    out.append(utf8.constData() + run, utf8.size() - run);
    out += '"';
}

void appendKey(QByteArray &out, const char *key)
{
    if (!out.endsWith('{'))
        out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void appendMember(QByteArray &out, const char *key, QStringView text)
{
    appendKey(out, key);
    appendString(out, text);
}

void appendMember(QByteArray &out, const char *key, qint64 number)
{
    appendKey(out, key);
    out += QByteArray::number(number);
}

} // namespace JsonText
