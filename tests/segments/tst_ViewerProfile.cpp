/*
 * Checks how viewer profiles are stored as text and how they decide which segments apply. Lists of
 * profiles go through toText and fromText, including text that is damaged or holds entries to be
 * dropped, and one profile is asked about segments of rising severity.
 */
#include "ViewerProfile.h"

#include <QTest>

class tst_ViewerProfile : public QObject
{
    Q_OBJECT

private slots:
    void storedTextRoundTrip();
    void storedTextRead_data();
    void storedTextRead();
    void thresholdAppliesFromItsSeverityOn();
};

void tst_ViewerProfile::storedTextRoundTrip()
{
    ViewerProfile child(QStringLiteral("Young child"));
    ViewerProfile adults(QStringLiteral("Adults"));
    // The round trip covers both ends: a category that never applies and one that applies only
    // when strong. The child profile has no threshold set at all.
    adults.setThreshold(SegmentCategory::Language, ViewerProfile::neverApplied);
    adults.setThreshold(SegmentCategory::Violence, Segment::strongSeverity);
    const QList<ViewerProfile> profiles { ViewerProfile::everyone(), child, adults };

    QCOMPARE(ViewerProfiles::fromText(ViewerProfiles::toText(profiles)), profiles);
}

void tst_ViewerProfile::storedTextRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // 0 stands for a row without a "Teen" profile, where no threshold is looked up.
    QTest::addColumn<int>("teenViolence");

    const QStringList everyone { ViewerProfile::everyoneName() };
    QTest::newRow("nothing stored") << QString() << everyone << 0;
    QTest::newRow("not JSON") << QStringLiteral("{[") << everyone << 0;
    // The first "Teen" wins, so its threshold of 3 must survive the second one, which has none.
    // The stored "Everyone" gives way to the built-in profile at the front.
    QTest::newRow("nameless and repeated names dropped")
        << QStringLiteral(R"([{"name":""},{"name":"Teen","thresholds":{"Violence":3}},)"
                          R"({"name":"Teen"},{"name":"Everyone","thresholds":{"Violence":4}}])")
        << QStringList { ViewerProfile::everyoneName(), "Teen" } << 3;
    // 9 is no valid threshold and falls back to 1, the lowest severity; the unknown category is
    // passed over without losing the profile.
    QTest::newRow("threshold out of range or unknown category: every severity")
        << QStringLiteral(R"([{"name":"Teen","thresholds":{"Violence":9,"Gore":2}}])")
        << QStringList { ViewerProfile::everyoneName(), "Teen" } << 1;
}

void tst_ViewerProfile::storedTextRead()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(int, teenViolence);
    const QList<ViewerProfile> profiles = ViewerProfiles::fromText(text);
    QStringList read;
    for (const ViewerProfile &profile : profiles)
        read << profile.name();
    // Stops the test when the names differ, so first() below is not called on an empty list.
    QCOMPARE(read, names);
    // The stored "Everyone" cannot be made to apply less.
    QVERIFY(profiles.first().appliesEverything());
    if (teenViolence > 0)
        QCOMPARE(ViewerProfiles::find(profiles, QStringLiteral("Teen"))
                     ->threshold(SegmentCategory::Violence),
                 teenViolence);
}

void tst_ViewerProfile::thresholdAppliesFromItsSeverityOn()
{
    ViewerProfile teen(QStringLiteral("Teen"));
    teen.setThreshold(SegmentCategory::Violence, 2);
    Segment segment(0, 1000, QStringLiteral("fight"));
    segment.category = SegmentCategory::Violence;
    // Indexed by severity - 1: with a threshold of 2, severity 1 does not apply, while 2 and 3 do.
    const QList<bool> expected { false, true, true };
    for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity) {
        segment.severity = severity;
        QCOMPARE(teen.applies(segment), expected.at(severity - 1));
    }
    // Other categories are untouched.
    segment.category = SegmentCategory::Language;
    segment.severity = Segment::mildSeverity;
    // Language has no threshold in this profile, so even the mildest segment applies.
    QVERIFY(teen.applies(segment));
}

QTEST_APPLESS_MAIN(tst_ViewerProfile)
#include "tst_ViewerProfile.moc"
