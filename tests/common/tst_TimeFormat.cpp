/*
 * Checks the text TimeFormat::format() makes of a time in milliseconds, one table row per case,
 * compared to the letter.
 */
#include "TimeFormat.h"

#include <QTest>

class tst_TimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
};

void tst_TimeFormat::format_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("under a second") << qint64(999) << QStringLiteral("00:00");
    QTest::newRow("65 s") << qint64(65000) << QStringLiteral("01:05");
    // Milliseconds are cut, not rounded: 3599999 is 3599.999 s and must not turn into an hour.
    QTest::newRow("59:59") << qint64(3599999) << QStringLiteral("59:59");
    QTest::newRow("one hour") << qint64(3600000) << QStringLiteral("01:00:00");
    QTest::newRow("1:02:03") << qint64(3723000) << QStringLiteral("01:02:03");
    // Hours neither wrap at 24 nor stop at two digits: 360000000 / 3600000 = 100.
    QTest::newRow("100 h") << qint64(360000000) << QStringLiteral("100:00:00");
}

void tst_TimeFormat::format()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TimeFormat::format(ms), text);
}

QTEST_GUILESS_MAIN(tst_TimeFormat)
#include "tst_TimeFormat.moc"
