#include "VttParser.h"

#include "SubtitleText.h"

namespace {

const QString arrow = QStringLiteral("-->");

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
