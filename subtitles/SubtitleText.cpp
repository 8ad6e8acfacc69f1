/*
 * Strips markup and stray white space from cue text; each function works on a copy and returns it.
 */
#include "SubtitleText.h"

#include <QRegularExpression>

namespace SubtitleText {

QString withoutOverrides(const QString &text)
{
    // A brace that is never closed matches nothing and stays in the text.
    static const QRegularExpression override(QStringLiteral("\\{[^}]*\\}"));
    return QString(text).remove(override);
}

QString withoutTags(const QString &text)
{
    // Any "<" with a later ">" counts as a tag: "a < b" stays whole, "a <b> c" loses "<b>".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(text).remove(tag);
}

QString decodeEntities(const QString &text)
{
    QString decoded = text;
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&nbsp;"), QStringLiteral(" "))
        .replace(QLatin1String("&lrm;"), QString())
        .replace(QLatin1String("&rlm;"), QString());
    // Last, so that "&amp;lt;" stays the text "&lt;".
    return decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString tidyLines(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text.trimmed();
    // Blank lines go and the order stays: " a \n\n b " becomes "a\nb".
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace SubtitleText
