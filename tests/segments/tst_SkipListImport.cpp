/*
 * Checks how an imported list is trimmed to the length of a video. Each row gives ranges in
 * milliseconds, the ranges expected to remain and the two counters that fitToLength sets.
 */
#include "SkipListImport.h"

#include <QTest>

class tst_SkipListImport : public QObject
{
    Q_OBJECT

private slots:
    void fitToLength_data();
    void fitToLength();
};

using Range = QPair<qint64, qint64>;

void tst_SkipListImport::fitToLength_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QList<Range>>("ranges");
    QTest::addColumn<QList<Range>>("fitted");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("cut");
    const QList<Range> ranges {
        { 5000, 8000 }, { 15000, 25000 }, { 20000, 22000 }, { 30000, 40000 }
    };
    // At 20000 ms the range 15000 to 25000 is cut to end at 20000. The range 20000 to 22000 starts
    // exactly at the end, so it is left out together with 30000 to 40000.
    QTest::newRow("a 20 s video") << qint64(20000) << ranges
                                  << QList<Range> { { 5000, 8000 }, { 15000, 20000 } } << 2 << 1;
    QTest::newRow("long enough") << qint64(60000) << ranges << ranges << 0 << 0;
    // A length of 0 must leave the list whole, not empty it.
    QTest::newRow("length not known") << qint64(0) << ranges << ranges << 0 << 0;
}

void tst_SkipListImport::fitToLength()
{
    QFETCH(qint64, length);
    QFETCH(QList<Range>, ranges);
    SkipListImport import;
    for (const Range &range : ranges)
        import.segments.append(Segment(range.first, range.second, QStringLiteral("s")));

    import.fitToLength(length);

    QList<Range> fitted;
    for (const Segment &segment : import.segments)
        fitted.append({ segment.startTime, segment.endTime });
    QTEST(fitted, "fitted");
    QTEST(int(import.startingPastEnd), "leftOut");
    QTEST(int(import.endingPastEnd), "cut");
}

QTEST_APPLESS_MAIN(tst_SkipListImport)
#include "tst_SkipListImport.moc"
