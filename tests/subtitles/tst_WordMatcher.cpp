/*
 * Checks WordMatcher with tables of word lists and texts: which stretches of text match, and how
 * they look once masked. A last table runs the built-in list from DefaultMuteWords against
 * ordinary sentences, to catch both missed words and false hits. Each row builds its own matcher,
 * so rows share no state.
 */
#include "DefaultMuteWords.h"
#include "WordMatcher.h"

#include <QTest>

class tst_WordMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void masked_data();
    void masked();
    void defaultListFindsCommonWords_data();
    void defaultListFindsCommonWords();
};

void tst_WordMatcher::matches_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("whole word") << QStringList { "ass" } << "Kick ass, and assume"
                                << QStringList { "ass" };
    QTest::newRow("not inside a word")
        << QStringList { "ass" } << "a class of bass" << QStringList {};
    QTest::newRow("case") << QStringList { "Damn" } << "DAMN it, damn"
                          << QStringList { "DAMN", "damn" };
    QTest::newRow("wildcard at end") << QStringList { "damn*" } << "damned damnation damn"
                                     << QStringList { "damned", "damnation", "damn" };
    // The star stands for any number of word characters, including none: "fck" matches with none
    // and "frack" with two, but "f ck" fails at the space.
    QTest::newRow("wildcard inside") << QStringList { "f*ck" } << "feck fck frack f ck"
                                     << QStringList { "feck", "fck", "frack" };
    QTest::newRow("wildcard does not cross spaces")
        << QStringList { "bl*dy" } << "blo ody" << QStringList {};
    // Both entries fit at the same position. The longer one must be reported, and the shorter one
    // not as well.
    QTest::newRow("longer entry wins")
        << QStringList { "ass", "asshole" } << "an asshole" << QStringList { "asshole" };
    // The apostrophe ends the word, so "shit's" gives a match without its last two characters.
    QTest::newRow("punctuation and apostrophe are boundaries")
        << QStringList { "shit" } << "\"Shit!\" shit's (shit)-shit"
        << QStringList { "Shit", "shit", "shit", "shit" };
    QTest::newRow("digits and underscore are word characters")
        << QStringList { "shit" } << "shit2 _shit" << QStringList {};
    // The double space in the entry and the line break in the text both count as one gap between
    // words.
    QTest::newRow("phrase with any white space")
        << QStringList { "son of a  bitch" } << "You son of\na bitch"
        << QStringList { "son of\na bitch" };
    // The dot must not act as "any character", or "axb" would match too.
    QTest::newRow("regex characters are plain")
        << QStringList { "a.b", "(x)" } << "a.b axb (x)" << QStringList { "a.b", "(x)" };
    // If a lone star were kept as an entry, it would match ordinary words, so such entries must
    // drop out.
    QTest::newRow("entries without letters ignored")
        << QStringList { "*", " ", "**" } << "any words" << QStringList {};
    // An accented letter next to the word makes it part of a longer word, as a plain letter would.
    QTest::newRow("unicode letters are not boundaries")
        << QStringList { "merde" } << "émerde merdé merde!" << QStringList { "merde" };
    QTest::newRow("unicode case") << QStringList { "ÄRGER" } << "so ein ärger"
                                  << QStringList { "ärger" };
    QTest::newRow("cyrillic") << QStringList { "блин" } << "Блин, неблинно"
                              << QStringList { "Блин" };
    // These letters take two UTF-16 units each, so folding case one QChar at a time would miss
    // them.
    QTest::newRow("case outside the basic plane")
        << QStringList { QStringLiteral("\U00010400\U00010401") }
        << QStringLiteral("\U00010428\U00010429 x")
        << QStringList { QStringLiteral("\U00010428\U00010429") };
    // The entry spells the last letter as "e" plus a combining accent and the text uses the single
    // character. They must still match.
    QTest::newRow("composed and decomposed alike")
        << QStringList { QStringLiteral("cafe\u0301") } << QStringLiteral("un caf\u00e9 noir")
        << QStringList { QStringLiteral("caf\u00e9") };
}

void tst_WordMatcher::matches()
{
    QFETCH(QStringList, words);
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    const WordMatcher matcher(words);
    // Match positions refer to the normalized text, which can differ in length from the original,
    // so the pieces are cut from this string and not from text.
    const QString normal = WordMatcher::normalized(text);
    QStringList texts;
    for (const WordMatcher::Match &match : matcher.matches(normal))
        texts << normal.mid(match.start, match.length);
    QCOMPARE(texts, found);
    // matchesAny must agree with the full search in each row, including those that find nothing.
    QCOMPARE(matcher.matchesAny(normal), !found.isEmpty());
}

void tst_WordMatcher::masked_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");

    QTest::newRow("first letter kept") << QStringList { "damn" } << "Damn it!"
                                       << "D*** it!";
    QTest::newRow("several") << QStringList { "shit*", "crap" } << "shitty crap, no?"
                             << "s***** c***, no?";
    // The phrase counts as one match: its first letter alone is kept, and "of", "a" and "bitch"
    // become two, one and five stars.
    QTest::newRow("phrase keeps its spaces")
        << QStringList { "son of a bitch" } << "son of a bitch!"
        << "s** ** * *****!";
    // Three letters, six UTF-16 units: the first stays whole and two stars follow. Counting units
    // would give more stars or cut a letter in half.
    QTest::newRow("astral letters one star each")
        << QStringList { QStringLiteral("\U00010428\U00010429\U0001042A") }
        << QStringLiteral("\U00010428\U00010429\U0001042A.") << QStringLiteral("\U00010428**.");
    QTest::newRow("nothing to mask") << QStringList { "damn" } << "fine"
                                     << "fine";
}

void tst_WordMatcher::masked()
{
    QFETCH(QStringList, words);
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(WordMatcher(words).masked(text), masked);
}

void tst_WordMatcher::defaultListFindsCommonWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("fucking") << "What the fucking hell" << true;
    QTest::newRow("bullshit") << "That's BULLSHIT." << true;
    // "Pass", "class", "assignment" and "Dickens" contain shorter listed-looking words, which must
    // not count inside a longer one.
    QTest::newRow("harmless") << "Pass the class assignment, Dickens" << false;
}

void tst_WordMatcher::defaultListFindsCommonWords()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(WordMatcher(DefaultMuteWords::words()).matchesAny(text), found);
}

QTEST_APPLESS_MAIN(tst_WordMatcher)
#include "tst_WordMatcher.moc"
