/*
 * Sorts the blocks of a WebVTT file: the first is tested for the header, notes and styles are
 * dropped, and the rest go to readTimed with the index of their timing line.
 */
#include "VttParser.h"

#include "SubtitleText.h"

namespace {

const QString arrow = QStringLiteral("-->");

bool isSkippedBlock(const QString &firstLine)
{
    // Asked of every cue: compared in place, without building texts.
    for (const QLatin1String word :
         { QLatin1String("NOTE"), QLatin1String("STYLE"), QLatin1String("REGION") }) {
        if (!firstLine.startsWith(word))
            continue;
        // The word must stand alone or before a space or tab: "NOTE x" is skipped, "NOTES" is not.
        if (firstLine.size() == word.size())
            return true;
        const QChar next = firstLine.at(word.size());
        if (next == QLatin1Char(' ') || next == QLatin1Char('\t'))
            return true;
    }
    return false;
}

QString plainText(const QString &body)
{
    // Tags go first; decoded earlier, "&lt;i&gt;" would turn into "<i>" and be removed as a tag.
    return SubtitleText::decodeEntities(SubtitleText::withoutTags(body));
}

QString noHeader()
{
    return QStringLiteral("no \"WEBVTT\" header");
}

} // namespace

void VttParser::readBlock(Block &block)
{
    if (!headerSeen) {
        // Set even when the header is missing, so that is reported once and the block is still
        // read as a cue.
        headerSeen = true;
        if (block.line == 1 && block.lines.first().startsWith(QLatin1String("WEBVTT")))
            return;
        addProblem(1, noHeader());
    }
    if (isSkippedBlock(block.lines.first()))
        return;
    // An identifier line may come before the timing line.
    const int timing = !block.lines.first().contains(arrow) && block.lines.size() > 1 ? 1 : 0;
    readTimed(block, timing, plainText);
}

void VttParser::finish()
{
    BlockParser::finish();
    if (!headerSeen)
        addProblem(1, noHeader());
}
