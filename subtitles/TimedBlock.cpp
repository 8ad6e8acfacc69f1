/*
 * Turns one block into exactly one entry of the result, a cue or a problem, appended to what
 * earlier blocks left there.
 */
#include "TimedBlock.h"

#include "SubtitleTime.h"

namespace TimedBlock {

void read(const SubtitleText::Block &block, int timingLine, QString (*plain)(const QString &),
          SubtitleParse &into)
{
    const int line = block.line + timingLine;
    QString reason;
    const auto range = SubtitleTime::parseArrowLine(block.lines.at(timingLine), &reason);
    if (!range) {
        into.problems.append({ line, reason });
        return;
    }
    // With no lines after the timing line the body is empty, and the cue is still added.
    const QString body = block.lines.mid(timingLine + 1).join(QLatin1Char('\n'));
    into.cues.append({ range->start, range->end, SubtitleText::tidyLines(plain(body)), line });
}

} // namespace TimedBlock
