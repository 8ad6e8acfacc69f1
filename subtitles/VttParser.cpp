/*
 * Checks the header, then goes through the remaining blocks, skipping those that hold no cue and
 * giving the others to TimedBlock with the index of their timing line.
 */
#include "VttParser.h"

#include "SubtitleText.h"
#include "TimedBlock.h"

namespace {

const QString arrow = QStringLiteral("-->");

// The keyword must be the whole line or be followed by a space or tab, so "NOTES" is not skipped.
bool isSkippedBlock(const QString &firstLine)
{
    for (const char *keyword : { "NOTE", "STYLE", "REGION" }) {
        const QLatin1String word(keyword);
        if (firstLine == word || firstLine.startsWith(word + QLatin1Char(' '))
            || firstLine.startsWith(word + QLatin1Char('\t')))
            return true;
    }
    return false;
}

QString plainText(const QString &body)
{
    // Tags go before entities are decoded, so "&lt;i&gt;" survives as the text "<i>".
    return SubtitleText::decodeEntities(SubtitleText::withoutTags(body));
}

} // namespace

SubtitleParse VttParser::parse(const QString &text)
{
    SubtitleParse result;
    const QList<SubtitleText::Block> blocks = SubtitleText::blocks(text);
    qsizetype first = 0;
    // The header block runs to the first blank line and is skipped whole. Without a header the
    // problem is noted, but parsing goes on from the first block.
    if (!blocks.isEmpty() && blocks.first().line == 1
        && blocks.first().lines.first().startsWith(QLatin1String("WEBVTT")))
        first = 1; // the header block
    else
        result.problems.append({ 1, QStringLiteral("no \"WEBVTT\" header") });

    for (qsizetype index = first; index < blocks.size(); ++index) {
        const SubtitleText::Block &block = blocks.at(index);
        if (isSkippedBlock(block.lines.first()))
            continue;
        // An identifier line may come before the timing line.
        const int timing = !block.lines.first().contains(arrow) && block.lines.size() > 1 ? 1 : 0;
        TimedBlock::read(block, timing, plainText, result);
    }
    return result;
}
