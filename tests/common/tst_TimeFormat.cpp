/*
 * Checks the conversion between milliseconds and time text in both directions. Most tests come in
 * pairs: the _data function fills a table and the slot it is named after runs once per row. The
 * tables for formatPrecise and formatDuration are checked in the C locale, so their decimal point
 * does not depend on the machine, while the parse table names a locale per row. The last two tests
 * tie the directions together by reading formatted text back and by fixing the German spelling.
 * The tests share no state, so their order does not matter.
 */
#include "TimeFormat.h"

#include <QTest>

// Needed for the Fraction column of formatPrecise_data(), whose values Qt Test keeps by metatype.
Q_DECLARE_METATYPE(TimeFormat::Fraction)

class tst_TimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void formatPrecise_data();
    void formatPrecise();
    void formatDuration_data();
    void formatDuration();
    void parse_data();
    void parse();
    void preciseTextReadsBack();
    void germanTimesShowTheDecimalComma();
};

void tst_TimeFormat::format_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
    // Part seconds are cut off, not rounded: 999 ms is still 00:00, and 3599999 ms below stays
    // 59:59 instead of turning into an hour.
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("00:00");
    QTest::newRow("65 s") << qint64(65000) << QStringLiteral("01:05");
    QTest::newRow("59:59") << qint64(3599999) << QStringLiteral("59:59");
    // The hours field appears from 3600000 ms on; shorter times have two fields.
    QTest::newRow("one hour") << qint64(3600000) << QStringLiteral("01:00:00");
    QTest::newRow("1:02:03") << qint64(3723000) << QStringLiteral("01:02:03");
    // Hours do not wrap into days, and their field grows past two digits: 360000000 / 3600000 =
    // 100.
    QTest::newRow("100 h") << qint64(360000000) << QStringLiteral("100:00:00");
}

void tst_TimeFormat::format()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TimeFormat::format(ms), text);
}

void tst_TimeFormat::formatPrecise_data()
{
    using TimeFormat::Fraction;
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<Fraction>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole seconds") << qint64(62000) << Fraction::Trimmed << QStringLiteral("01:02");
    QTest::newRow("a half") << qint64(62500) << Fraction::Trimmed << QStringLiteral("01:02.5");
    // Trimmed drops zeros only at the end, so 480 ms becomes .48. The zeros in front carry the
    // value and stay, as in .001 for one millisecond.
    QTest::newRow("hundredths") << qint64(62480) << Fraction::Trimmed << QStringLiteral("01:02.48");
    QTest::newRow("one ms") << qint64(1) << Fraction::Trimmed << QStringLiteral("00:00.001");
    QTest::newRow("hours") << qint64(3723045) << Fraction::Trimmed
                           << QStringLiteral("01:02:03.045");
    QTest::newRow("full, whole seconds")
        << qint64(62000) << Fraction::Full << QStringLiteral("01:02.000");
    QTest::newRow("full, hundredths")
        << qint64(62480) << Fraction::Full << QStringLiteral("01:02.480");
    // The sign stands once before the whole text and the fields show the magnitude: -1500 ms is 1
    // s and 500 ms behind a minus.
    QTest::newRow("full, before the start")
        << qint64(-1500) << Fraction::Full << QStringLiteral("-00:01.500");
    QTest::newRow("trimmed, before the start")
        << qint64(-1500) << Fraction::Trimmed << QStringLiteral("-00:01.5");
}

void tst_TimeFormat::formatPrecise()
{
    QFETCH(qint64, ms);
    QFETCH(TimeFormat::Fraction, fraction);
    QFETCH(QString, text);
    QCOMPARE(TimeFormat::formatPrecise(ms, fraction, QLocale::c()), text);
}

void tst_TimeFormat::formatDuration_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5 s") << qint64(2500) << QStringLiteral("2.5s");
    QTest::newRow("whole") << qint64(3000) << QStringLiteral("3.0s");
    // Rounding has to come before the split into minutes: 59960 ms is 60.0 s to the tenth, which
    // must carry into 1m 0.0s and not show as 60.0s.
    QTest::newRow("rounds to a tenth") << qint64(59960) << QStringLiteral("1m 0.0s");
    QTest::newRow("59.5 s") << qint64(59500) << QStringLiteral("59.5s");
    QTest::newRow("minutes") << qint64(90000) << QStringLiteral("1m 30.0s");
    // There is no hours unit here: 7200000 / 60000 = 120 minutes.
    QTest::newRow("two hours stay minutes") << qint64(7200000) << QStringLiteral("120m 0.0s");
}

void tst_TimeFormat::formatDuration()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TimeFormat::formatDuration(ms, QLocale::c()), text);
}

void tst_TimeFormat::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    // An expected -1 marks text that is refused. It cannot be mistaken for a time, since negative
    // times are refused as well.
    QTest::addColumn<qint64>("ms");
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString fr = QStringLiteral("fr_FR");
    const QString fa = QStringLiteral("fa_IR");
    QTest::newRow("m:ss") << "1:05" << en << qint64(65000);
    QTest::newRow("hh:mm:ss") << "01:02:03" << en << qint64(3723000);
    // The leading field has no upper limit, so 75 minutes are fine here, while "01:60:00" is
    // refused because an hours field stands before the minutes.
    QTest::newRow("minutes past an hour") << "75:00" << en << qint64(4500000);
    // An empty last field counts as zero, so a time can be read while it is still being typed: 2 *
    // 60000 = 120000.
    QTest::newRow("half typed") << "2:" << en << qint64(120000);
    QTest::newRow("blanks around fields") << " 1 : 05 " << en << qint64(65000);
    QTest::newRow("mm:ss.m") << "01:02.5" << en << qint64(62500);
    QTest::newRow("mm:ss.mmm") << "01:02.480" << en << qint64(62480);
    QTest::newRow("hh:mm:ss.mm") << "1:02:03.04" << en << qint64(3723040);
    QTest::newRow("plain seconds") << "66" << en << qint64(66000);
    QTest::newRow("plain seconds past a minute") << "125.25" << en << qint64(125250);
    // Point and comma are both accepted in English and in German, whichever of them the locale
    // itself writes.
    QTest::newRow("comma in English") << "1:02,5" << en << qint64(62500);
    QTest::newRow("German comma") << "1:02,5" << de << qint64(62500);
    QTest::newRow("German point") << "1:02.5" << de << qint64(62500);
    QTest::newRow("French seconds") << "62,48" << fr << qint64(62480);
    QTest::newRow("Persian separator") << QStringLiteral("1:02\u066B5") << fa << qint64(62500);
    QTest::newRow("fraction with no digits") << "62." << en << qint64(62000);
    // Behind a minutes field the seconds must stay below 60. The limit is on the whole seconds, so
    // 59.999 in the next row still passes.
    QTest::newRow("60 seconds") << "1:60" << en << qint64(-1);
    QTest::newRow("59.999 seconds") << "1:59.999" << en << qint64(119999);
    // More than three fraction digits are refused, not rounded to the millisecond.
    QTest::newRow("four fraction digits") << "1:02.4801" << en << qint64(-1);
    QTest::newRow("four fields") << "1:2:3:4" << en << qint64(-1);
    QTest::newRow("60 minutes") << "01:60:00" << en << qint64(-1);
    QTest::newRow("negative") << "-1:05" << en << qint64(-1);
    QTest::newRow("letters") << "1:0a" << en << qint64(-1);
    QTest::newRow("two separators") << "1.2.3" << en << qint64(-1);
    QTest::newRow("fraction in minutes") << "1.5:00" << en << qint64(-1);
    // Wholly empty text is refused, although an empty field after a colon is read as zero.
    QTest::newRow("empty") << "" << en << qint64(-1);
    QTest::newRow("too many digits") << "12345678901" << en << qint64(-1);
}

void tst_TimeFormat::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(qint64, ms);
    QCOMPARE(TimeFormat::parse(text, QLocale(locale)), ms);
}

// Nothing a field shows is lost when it is read again.
void tst_TimeFormat::preciseTextReadsBack()
{
    // The values cover no fraction, a leading-zero fraction, trimmed zeros, the last millisecond
    // before an hour and a three-digit hours field. None is negative, because parse() refuses the
    // minus sign that formatPrecise() writes.
    for (const qint64 ms : { qint64(0), qint64(1), qint64(62480), qint64(62500), qint64(3599999),
                             qint64(3723045), qint64(360000001) }) {
        const QLocale german(QLocale::German, QLocale::Germany);
        // Writing and reading must use the same locale. The trimmed zeros have to be restored too:
        // "01:02,48" must give 480 ms again, not 48.
        QCOMPARE(TimeFormat::parse(
                     TimeFormat::formatPrecise(ms, TimeFormat::Fraction::Trimmed, german), german),
                 ms);
        QCOMPARE(TimeFormat::parse(
                     TimeFormat::formatPrecise(ms, TimeFormat::Fraction::Trimmed, QLocale::c()),
                     QLocale::c()),
                 ms);
    }
}

// A German parent reads and types "1:02,5"; the seconds stay "s" and the fields stay ':'.
void tst_TimeFormat::germanTimesShowTheDecimalComma()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(TimeFormat::formatPrecise(62480, TimeFormat::Fraction::Trimmed, german),
             QStringLiteral("01:02,48"));
    QCOMPARE(TimeFormat::formatPrecise(62480, TimeFormat::Fraction::Full, german),
             QStringLiteral("01:02,480"));
    // Only the decimal sign follows the locale; the unit letters m and s are the same as in the C
    // locale.
    QCOMPARE(TimeFormat::formatDuration(90000, german), QStringLiteral("1m 30,0s"));
    QCOMPARE(TimeFormat::parse(QStringLiteral("01:02,48"), german), qint64(62480));
    QCOMPARE(TimeFormat::parse(QStringLiteral("66,5"), german), qint64(66500));
}

QTEST_GUILESS_MAIN(tst_TimeFormat)
#include "tst_TimeFormat.moc"
