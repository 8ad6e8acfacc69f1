/*
 * Gathers non-blank lines into one block and hands it to the subclass's readBlock at a blank line
 * or when the input finishes. The subclass can call readTimed, which turns the block into a cue or
 * a problem.
 */
#include "BlockParser.h"

#include "SubtitleText.h"
#include "SubtitleTime.h"

void BlockParser::finish()
{
    endBlock();
}

void BlockParser::readLine(const QString &line, int lineNumber)
{
    if (line.trimmed().isEmpty()) {
        endBlock();
        return;
    }
    if (block.lines.isEmpty())
        block.line = lineNumber;
    block.lines.append(line);
}

void BlockParser::endBlock()
{
    // Several blank lines in a row, or one at the end, bring no empty block to readBlock.
    if (block.lines.isEmpty())
        return;
    readBlock(block);
    block.lines.clear();
}

void BlockParser::readTimed(Block &timed, int timingLine, QString (*plain)(const QString &))
{
    const int line = timed.line + timingLine;
    QString reason;
    const auto range = SubtitleTime::parseArrowLine(timed.lines.at(timingLine), &reason);
    if (!range) {
        addProblem(line, reason);
        return;
    }
    const QStringList body = timed.lines.mid(timingLine + 1);
    QString text = SubtitleText::tidyLines(
        plain(body.size() == 1 ? body.first() : body.join(QLatin1Char('\n'))));
    // The lines go before the cue is matched: a cue may be one line of many megabytes.
    timed.lines.clear();
    addCue({ range->start, range->end, std::move(text), line });
}
