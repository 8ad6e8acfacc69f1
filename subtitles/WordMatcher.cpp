/*
 * Compiles a word list into one regular expression and runs it over texts. listPattern cleans the
 * entries, drops those without a letter or digit and joins the others as alternatives; matches and
 * test apply the result, and masked builds on matches. An empty pattern means a list with no
 * usable entry, and it is caught before matching because an empty expression would match
 * everywhere.
 */
#include "WordMatcher.h"

#include <algorithm>

namespace {

// Serves both as the word boundary and as what '*' may stand for, so the two agree on what a word
// is.
const QString wordCharacter = QStringLiteral("[\\p{L}\\p{M}\\p{N}_]");

bool hasWordCharacter(const QString &word)
{
    // Tested by code point, since a letter outside the basic plane is two QChars, neither of them
    // a letter alone.
    const QList<uint> codes = word.toUcs4();
    return std::any_of(codes.cbegin(), codes.cend(),
                       [](uint code) { return QChar::isLetterOrNumber(code); });
}

// QRegularExpression::escape splits letters outside the basic plane; only ASCII punctuation
// means anything to the engine.
QString escaped(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber())
            result += QLatin1Char('\\');
        result += c;
    }
    return result;
}

QString entryPattern(const QString &word)
{
    // "he*l no" becomes "he", any run of word characters, "l", white space, "no"; simplified() has
    // already reduced repeated spaces to one.
    QStringList parts;
    for (const QString &piece : word.simplified().split(QLatin1Char(' '))) {
        QStringList literal;
        for (const QString &text : piece.split(QLatin1Char('*')))
            literal << escaped(text);
        parts << literal.join(wordCharacter + QLatin1Char('*'));
    }
    return parts.join(QStringLiteral("\\s+"));
}

QString listPattern(const QStringList &words)
{
    QStringList entries;
    for (const QString &word : words) {
        const QString clean = WordMatcher::normalized(word).trimmed();
        if (hasWordCharacter(clean))
            entries << entryPattern(clean);
    }
    if (entries.isEmpty())
        return {};
    // The lookarounds keep "hell" from matching inside "shell" or "hello", and the group makes
    // them apply to every alternative. Both arguments are filled in by one arg() call, so a "%1"
    // within an entry is not replaced.
    return QStringLiteral("(?<!%1)(?:%2)(?!%1)").arg(wordCharacter, entries.join(QLatin1Char('|')));
}

} // namespace

WordMatcher::WordMatcher(const QStringList &words)
    : expression(listPattern(words),
                 QRegularExpression::CaseInsensitiveOption
                     | QRegularExpression::UseUnicodePropertiesOption)
{
}

bool WordMatcher::isEmpty() const
{
    return expression.pattern().isEmpty();
}

// The text is searched as given: only the list was normalized, so a text with decomposed letters
// needs normalized() first.
QList<WordMatcher::Match> WordMatcher::matches(const QString &text) const
{
    QList<Match> found;
    if (isEmpty())
        return found;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() > 0)
            found.append({ match.capturedStart(), match.capturedLength() });
    }
    return found;
}

WordMatcher::Outcome WordMatcher::test(const QString &text) const
{
    if (isEmpty())
        return Outcome::NoMatch;
    const QRegularExpressionMatch match = expression.match(text);
    // A match the engine abandoned (its match limit) is not valid.
    if (!match.isValid())
        return Outcome::Undecided;
    return match.hasMatch() ? Outcome::Match : Outcome::NoMatch;
}

bool WordMatcher::matchesAny(const QString &text) const
{
    return test(text) != Outcome::NoMatch;
}

QString WordMatcher::masked(const QString &text) const
{
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    // Matches come from left to right without overlapping, so the text between them is copied
    // once, in order.
    for (const Match &match : matches(text)) {
        result += QStringView(text).mid(copied, match.start - copied);
        // Walked by code point, so that a letter outside the basic plane becomes one asterisk.
        bool first = true;
        for (const char32_t code : QStringView(text).mid(match.start, match.length).toUcs4()) {
            // Only the first character of a match is spared, while spaces and punctuation stay: a
            // matched "hell no" becomes "h*** **".
            const bool letter = QChar::isLetterOrNumber(code) || QChar::isMark(code);
            if (first || !letter)
                result += QString::fromUcs4(&code, 1);
            else
                result += QLatin1Char('*');
            first = false;
        }
        copied = match.start + match.length;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString WordMatcher::normalized(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}
