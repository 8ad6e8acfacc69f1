#include "SrtParser.h"

#include "SubtitleText.h"

#include <algorithm>

namespace {

// The empty check is needed because all_of is true for an empty range.
bool isNumber(const QString &line)
{
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty()
        && std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isDigit(); });
}

QString plainText(const QString &body)
{
    return SubtitleText::withoutTags(SubtitleText::withoutOverrides(body));
}

} // namespace

void SrtParser::readBlock(Block &block)
{
    // The counter line is optional in practice; the timing line is not.
    const int timing = isNumber(block.lines.first()) && block.lines.size() > 1 ? 1 : 0;
    readTimed(block, timing, plainText);
}
