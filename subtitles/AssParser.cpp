/*
 * Picks cues out of a script one line at a time, remembering between lines whether the events
 * section is open and which field order was last given in it. Line order therefore matters: a
 * Format line governs the Dialogue lines after it, not those before. A Dialogue line in that
 * section ends in either addCue() or addProblem().
 */
#include "AssParser.h"

#include <QCoreApplication>

#include "SubtitleText.h"
#include "SubtitleTime.h"

namespace {

const QLatin1String dialoguePrefix("Dialogue:");
const QLatin1String formatPrefix("Format:");

// The order both formats use when a file gives none.
QStringList defaultFormat()
{
    return { QStringLiteral("layer"),   QStringLiteral("start"),   QStringLiteral("end"),
             QStringLiteral("style"),   QStringLiteral("name"),    QStringLiteral("marginl"),
             QStringLiteral("marginr"), QStringLiteral("marginv"), QStringLiteral("effect"),
             QStringLiteral("text") };
}

// Names are trimmed and lowercased because readLine() looks them up in lower case: " Start" must
// match "start".
QStringList fieldNames(QStringView list)
{
    QStringList names;
    for (QStringView name : list.split(QLatin1Char(',')))
        names << name.trimmed().toString().toLower();
    return names;
}

// tidyLines() comes last so that it works on real line breaks, not on the two-character escapes.
QString plainText(const QString &text)
{
    QString plain = SubtitleText::withoutOverrides(text);
    plain.replace(QLatin1String("\\N"), QLatin1String("\n"))
        .replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\h"), QLatin1String(" "));
    return SubtitleText::tidyLines(plain);
}

} // namespace

AssParser::AssParser(CueHandler onCue)
    : SubtitleLineParser(std::move(onCue))
    , format(defaultFormat())
{
}

void AssParser::readLine(const QString &text, int lineNumber)
{
    const QString line = text.trimmed();
    // Another section's header closes the events; otherwise the Format line of a styles section
    // would replace the field order used for cues.
    if (line.startsWith(QLatin1Char('['))) {
        inEvents = line.compare(QLatin1String("[Events]"), Qt::CaseInsensitive) == 0;
        return;
    }
    if (!inEvents)
        return;
    if (line.startsWith(formatPrefix)) {
        format = fieldNames(QStringView(line).mid(formatPrefix.size()));
        return;
    }
    if (!line.startsWith(dialoguePrefix))
        return;

    const qsizetype startField = format.indexOf(QLatin1String("start"));
    const qsizetype endField = format.indexOf(QLatin1String("end"));
    const qsizetype textField = format.indexOf(QLatin1String("text"));
    // Text has to be last because surplus commas are joined back into it. A missing Text gives -1,
    // which fails this test as well.
    if (startField < 0 || endField < 0 || textField != format.size() - 1) {
        addProblem(lineNumber,
                   QCoreApplication::translate("SubtitleFile",
                                               "the Format line lacks Start, End or a last Text"));
        return;
    }
    // The text is the last field and may itself hold commas.
    const QString body = line.mid(dialoguePrefix.size());
    const QStringList fields = body.split(QLatin1Char(','));
    // Only too few fields are an error; more than the format names means commas in the text.
    if (fields.size() < format.size()) {
        addProblem(lineNumber, QCoreApplication::translate("SubtitleFile", "too few fields"));
        return;
    }
    QString reason;
    const auto range = SubtitleTime::checked(SubtitleTime::parse(fields.at(startField)),
                                             SubtitleTime::parse(fields.at(endField)), &reason);
    if (!range) {
        addProblem(lineNumber, reason);
        return;
    }
    // In the default order Text is field 9: "Well, yes" splits into fields 9 and 10, and joining
    // them restores the comma and the space after it.
    const QString cueText = fields.mid(textField).join(QLatin1Char(','));
    addCue({ range->start, range->end, plainText(cueText), lineNumber });
}
