/*
 * Splits subtitle text into lines and blocks and strips or decodes markup. The functions keep no
 * state besides their compiled patterns and return new strings, so each parser chains the ones its
 * format needs.
 */
#include "SubtitleText.h"

#include <QRegularExpression>

namespace SubtitleText {

QStringList lines(const QString &text)
{
    // "\r\n" stands first so that the pair counts as one break; as two, it would add blank lines
    // and shift the line numbers.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\n|\\r"));
    return text.split(lineEnd);
}

QList<Block> blocks(const QString &text)
{
    QList<Block> found;
    const QStringList all = lines(text);
    for (int index = 0; index < all.size(); ++index) {
        if (all.at(index).trimmed().isEmpty())
            continue;
        if (found.isEmpty() || index == 0 || all.at(index - 1).trimmed().isEmpty())
            found.append(Block { index + 1, {} });
        found.last().lines.append(all.at(index));
    }
    return found;
}

QString withoutOverrides(const QString &text)
{
    // A brace that is never closed does not match and stays in the text.
    static const QRegularExpression override(QStringLiteral("\\{[^}]*\\}"));
    return QString(text).remove(override);
}

QString withoutTags(const QString &text)
{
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
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace SubtitleText
