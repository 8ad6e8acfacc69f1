/*
 * Checks how FilterStatus turns its settings into a verdict and a line of text. A row of the data
 * table supplies auto-skip, the state of the skip list with its reason, and two segment counts;
 * the test function passes them through the setters to a fresh object. The expected phrases then
 * decide both checks: an empty list means filterAsSetUp() must be true, a filled one that it must
 * be false and that each phrase occurs in text().
 */
#include "FilterStatus.h"

#include <QTest>

using SkipList = FilterStatus::SkipList;

class tst_FilterStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this by its _data suffix and runs it first, then calls saysWhatIsNotFiltered()
    // once per row.
    void saysWhatIsNotFiltered_data();
    void saysWhatIsNotFiltered();
};

void tst_FilterStatus::saysWhatIsNotFiltered_data()
{
    QTest::addColumn<bool>("autoSkip");
    QTest::addColumn<SkipList>("skipList");
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("unusable");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("filtering as set up")
        << true << SkipList::InUse << QString() << 0 << 0 << QStringList();
    // With no video open there is no list to miss, so the status still counts as set up.
    QTest::newRow("nothing open") << true << SkipList::NoVideo << QString() << 0 << 0
                                  << QStringList();
    QTest::newRow("auto-skip off, nothing open")
        << false << SkipList::NoVideo << QString() << 0 << 0 << QStringList { "Auto-skip is off" };
    QTest::newRow("no skip list") << true << SkipList::Missing << QString() << 0 << 0
                                  << QStringList { "No skip list" };
    // The reason goes in brackets after the phrase: "damaged" must come out as "Skip list not used
    // (damaged)".
    QTest::newRow("unusable, with the reason")
        << true << SkipList::Unusable << QStringLiteral("damaged") << 0 << 0
        << QStringList { "Skip list not used (damaged)" };
    QTest::newRow("disabled segments counted")
        << true << SkipList::InUse << QString() << 2 << 0 << QStringList { "2 segments disabled" };
    // A count of 1 takes the singular, 2 the plural.
    QTest::newRow("one disabled segment")
        << true << SkipList::InUse << QString() << 1 << 0 << QStringList { "1 segment disabled" };
    QTest::newRow("disabled segments of a list not in use are not the point")
        << true << SkipList::Missing << QString() << 3 << 0 << QStringList { "No skip list" };
    QTest::newRow("unusable segments counted") << true << SkipList::InUse << QString() << 0 << 2
                                               << QStringList { "2 segments cannot be used" };
    QTest::newRow("with the disabled ones")
        << true << SkipList::InUse << QString() << 1 << 1
        << QStringList { "1 segment disabled", "1 segment cannot be used" };
    QTest::newRow("auto-skip off and disabled segments")
        << false << SkipList::InUse << QString() << 1 << 0
        << QStringList { "Auto-skip is off", "1 segment disabled" };
}

void tst_FilterStatus::saysWhatIsNotFiltered()
{
    QFETCH(bool, autoSkip);
    QFETCH(SkipList, skipList);
    QFETCH(QString, why);
    QFETCH(int, disabled);
    QFETCH(int, unusable);
    QFETCH(QStringList, said);

    FilterStatus status;
    status.setAutoSkip(autoSkip);
    status.setSkipList(skipList, why);
    status.setDisabledSegments(disabled);
    status.setUnusableSegments(unusable);

    QCOMPARE(status.filterAsSetUp(), said.isEmpty());
    for (const QString &part : said)
        QVERIFY2(status.text().contains(part), qPrintable(status.text()));
    if (said.size() == 1)
        QVERIFY(!status.text().contains(QLatin1String("·")));
}

QTEST_APPLESS_MAIN(tst_FilterStatus)
#include "tst_FilterStatus.moc"
