// The input's first line is a word list ('|' between entries), the rest a cue's text: the
// matcher never finds words where it says there are none, and masking keeps the unmatched text.
#include "WordMatcher.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QStringList words = input.left(newline).split(QLatin1Char('|'));
    const QString text = WordMatcher::normalized(newline < 0 ? QString() : input.mid(newline + 1));
    const WordMatcher matcher(words);
    const WordMatcher::Outcome outcome = matcher.test(text);
    const QList<WordMatcher::Match> matches = matcher.matches(text);
    if (outcome == WordMatcher::Outcome::NoMatch && !matches.isEmpty())
        std::abort();
    for (const WordMatcher::Match &match : matches) {
        if (match.start < 0 || match.length <= 0 || match.start + match.length > text.size())
            std::abort();
    }
    if (matches.isEmpty() && matcher.masked(text) != text)
        std::abort();
    return 0;
}
