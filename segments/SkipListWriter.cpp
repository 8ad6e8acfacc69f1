/*
 * Builds the compact JSON of a skip list, with the segments written by hand and everything else by
 * QJsonDocument. compact() has Qt write the document with a placeholder where the array belongs,
 * then splices the segments and the kept entries in at that spot. appendSegment() writes one
 * object straight into the caller's buffer through the small append helpers. Since the result must
 * equal Qt's own output, the member order, the escapes and the defaults left out have to change
 * together with Segment::toJson().
 */
#include "SkipListWriter.h"

#include "SegmentCategory.h"

#include <QJsonDocument>
#include <QUuid>

namespace SkipListWriter {

namespace {

void appendHex4(QByteArray &out, char16_t unit)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xf];
}

// A string as QJsonDocument writes it: quotes, backslashes and control characters escaped, the
// rest in UTF-8, a surrogate without its pair escaped.
void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        // Each continue goes on with the for loop, so only units without a short escape get past
        // the switch.
        switch (unit) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\b':
            out += "\\b";
            continue;
        case u'\f':
            out += "\\f";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        // The bound is tested before the next unit is read: a text may end on a high surrogate.
        const bool paired = QChar::isHighSurrogate(unit) && i + 1 < size
            && QChar::isLowSurrogate(text.at(i + 1).unicode());
        if (paired) {
            // Both halves are converted together, as UTF-8 encodes the pair as one character; the
            // extra step of i then passes the low half.
            out += QStringView(text).mid(i, 2).toUtf8();
            ++i;
        } else if (unit < 0x20 || QChar::isSurrogate(unit)) {
            appendHex4(out, unit);
        } else if (unit < 0x80) {
            out += char(unit);
        } else {
            out += QStringView(text).mid(i, 1).toUtf8();
        }
    }
    out += '"';
}

// The key goes out unescaped, so it must not hold a quote, a backslash or a control character.
void appendMember(QByteArray &out, const char *key, bool first = false)
{
    if (!first)
        out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void appendBool(QByteArray &out, bool value)
{
    out += value ? "true" : "false";
}

} // namespace

void appendSegment(QByteArray &out, const Segment &segment)
{
    // In the order QJsonObject keeps the members: sorted by name.
    out += '{';
    // The two members that may come first are both optional, so the comma depends on what was
    // written. From "enabled" on the default argument will do, because "created" is always there.
    bool first = true;
    if (segment.blank) {
        appendMember(out, "action", first);
        out += "\"blank\"";
        first = false;
    }
    if (segment.category != Segment::defaultCategory) {
        appendMember(out, "category", first);
        appendString(out, SegmentCategories::name(segment.category));
        first = false;
    }
    appendMember(out, "created", first);
    appendString(out, segment.created.toIsoText());
    appendMember(out, "enabled");
    appendBool(out, segment.enabled);
    appendMember(out, "endTime");
    out += QByteArray::number(segment.endTime);
    appendMember(out, "id");
    appendString(out, segment.id.toString());
    appendMember(out, "label");
    appendString(out, segment.label);
    appendMember(out, "locked");
    appendBool(out, segment.locked);
    appendMember(out, "muteAudio");
    appendBool(out, segment.action() == Segment::Action::Mute);
    if (segment.severity != Segment::defaultSeverity) {
        appendMember(out, "severity");
        out += QByteArray::number(segment.severity);
    }
    appendMember(out, "startTime");
    out += QByteArray::number(segment.startTime);
    out += '}';
}

QByteArray compact(const QJsonObject &document, const QList<Segment> &segments,
                   const QJsonArray &kept)
{
    // The document is written by QJsonDocument around a mark that stands for the array, which
    // no other text of it can contain.
    const QString mark = QUuid::createUuid().toString();
    QJsonObject shell = document;
    // Replaces any "segments" member the document has. Qt puts the key at its sorted place, so the
    // members on either side of the array come out in order.
    shell.insert(QStringLiteral("segments"), QJsonArray { mark });
    const QByteArray text = QJsonDocument(shell).toJson(QJsonDocument::Compact);
    // Brackets and quotes belong to the search text, so the whole placeholder array is replaced. A
    // UUID holds nothing that JSON would escape.
    const QByteArray markText = "[\"" + mark.toLatin1() + "\"]";
    const qsizetype at = text.indexOf(markText);

    QByteArray out;
    out.reserve(text.size() + segments.size() * 200);
    out += QByteArrayView(text).first(at);
    out += '[';
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            out += ',';
        appendSegment(out, segments.at(i));
    }
    if (!kept.isEmpty()) {
        const QByteArray entries = QJsonDocument(kept).toJson(QJsonDocument::Compact);
        // A comma is due only when segments precede the kept entries.
        if (!segments.isEmpty())
            out += ',';
        // Drops the outer brackets: of the five bytes [1,2] the middle three, 1,2, are taken.
        out += QByteArrayView(entries).sliced(1, entries.size() - 2);
    }
    out += ']';
    out += QByteArrayView(text).sliced(at + markText.size());
    return out;
}

} // namespace SkipListWriter
