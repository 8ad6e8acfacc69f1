#include "Segment.h"

#include <QJsonObject>
#include <QTest>

class tst_Segment : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void constructorLabel();
    void validity_data();
    void validity();
    void containsIsHalfOpenAndNeedsEnabled();
    void overlaps_data();
    void overlaps();
    void equalityComparesIdOnly();
    void jsonRoundTrip();
    void fromJsonFallbacks();
    void fromJsonTimes_data();
    void fromJsonTimes();
};

void tst_Segment::defaults()
{
    const Segment segment;
    QCOMPARE(segment.id.size(), 38);
    QVERIFY(segment.id.startsWith(QLatin1Char('{')));
    QCOMPARE(segment.id, segment.id.toLower());
    QCOMPARE(segment.label, QStringLiteral("Custom"));
    QVERIFY(segment.enabled);
    QVERIFY(!segment.muteAudio);
    QVERIFY(!segment.locked);
    QVERIFY(segment.created.isValid());
    QVERIFY(Segment().id != segment.id);
}

void tst_Segment::constructorLabel()
{
    QCOMPARE(Segment(100, 900, QString()).label, QStringLiteral("Custom"));
    QCOMPARE(Segment(100, 900, QStringLiteral("Intro")).label, QStringLiteral("Intro"));
}

void tst_Segment::validity_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary") << qint64(0) << qint64(1) << true;
    QTest::newRow("zero length") << qint64(0) << qint64(0) << false;
    QTest::newRow("negative start") << qint64(-1) << qint64(10) << false;
    QTest::newRow("end before start") << qint64(10) << qint64(5) << false;
}

void tst_Segment::validity()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(bool, valid);
    QCOMPARE(Segment(start, end, QString()).isValid(), valid);
}

void tst_Segment::containsIsHalfOpenAndNeedsEnabled()
{
    Segment segment(1000, 2000, QString());
    QVERIFY(segment.contains(1000));
    QVERIFY(segment.contains(1999));
    QVERIFY(!segment.contains(2000));
    QVERIFY(!segment.contains(999));
    segment.enabled = false;
    QVERIFY(!segment.contains(1000));
    QVERIFY(!segment.contains(1500));
}

void tst_Segment::overlaps_data()
{
    QTest::addColumn<qint64>("otherStart");
    QTest::addColumn<qint64>("otherEnd");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("touching after") << qint64(1000) << qint64(2000) << false;
    QTest::newRow("one ms inside") << qint64(999) << qint64(2000) << true;
    QTest::newRow("inside") << qint64(100) << qint64(200) << true;
    QTest::newRow("touching before") << qint64(-500) << qint64(0) << false;
}

void tst_Segment::overlaps()
{
    QFETCH(qint64, otherStart);
    QFETCH(qint64, otherEnd);
    QFETCH(bool, overlap);
    const Segment segment(0, 1000, QString());
    Segment other(otherStart, otherEnd, QString());
    other.enabled = false; // the enabled flag is not consulted
    QCOMPARE(segment.overlaps(other), overlap);
    QCOMPARE(other.overlaps(segment), overlap);
}

void tst_Segment::equalityComparesIdOnly()
{
    Segment a(0, 1000, QStringLiteral("a"));
    Segment b(5000, 9000, QStringLiteral("b"));
    QVERIFY(a != b);
    b.id = a.id;
    QVERIFY(a == b);
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    Segment c(0, 50, QString());
    QVERIFY(!(a < c) && !(c < a));
}

void tst_Segment::jsonRoundTrip()
{
    Segment segment(1234, 5678, QStringLiteral("Scene"));
    segment.enabled = false;
    segment.muteAudio = true;
    segment.locked = true;
    const QJsonObject json = segment.toJson();
    QCOMPARE(json.value(QStringLiteral("startTime")).toInteger(), 1234);
    QVERIFY(!json.value(QStringLiteral("created")).toString().contains(QLatin1Char('.')));

    const Segment back = Segment::fromJson(json);
    QCOMPARE(back.id, segment.id);
    QCOMPARE(back.startTime, segment.startTime);
    QCOMPARE(back.endTime, segment.endTime);
    QCOMPARE(back.label, segment.label);
    QCOMPARE(back.enabled, false);
    QCOMPARE(back.muteAudio, true);
    QCOMPARE(back.locked, true);
    QCOMPARE(back.created.toSecsSinceEpoch(), segment.created.toSecsSinceEpoch());
}

void tst_Segment::fromJsonFallbacks()
{
    const Segment segment
        = Segment::fromJson(QJsonObject { { QStringLiteral("startTime"), 150.9 },
                                          { QStringLiteral("enabled"), QStringLiteral("yes") } });
    QCOMPARE(segment.startTime, 150);
    QCOMPARE(segment.endTime, 0);
    QCOMPARE(segment.id.size(), 38);
    QVERIFY(segment.label.isEmpty());
    QVERIFY(!segment.enabled);
    QVERIFY(!segment.created.isValid());
}

void tst_Segment::fromJsonTimes_data()
{
    QTest::addColumn<QJsonValue>("start");
    QTest::addColumn<QJsonValue>("end");
    QTest::addColumn<bool>("valid");
    QTest::newRow("integers") << QJsonValue(100) << QJsonValue(200) << true;
    QTest::newRow("truncated toward zero") << QJsonValue(-0.5) << QJsonValue(0.9) << false;
    QTest::newRow("huge end") << QJsonValue(0) << QJsonValue(1e300) << false;
    QTest::newRow("huge negative start") << QJsonValue(-1e300) << QJsonValue(10) << false;
    QTest::newRow("2^63") << QJsonValue(0) << QJsonValue(9223372036854775808.0) << false;
    QTest::newRow("string") << QJsonValue(QStringLiteral("100")) << QJsonValue(200) << true;
}

void tst_Segment::fromJsonTimes()
{
    QFETCH(QJsonValue, start);
    QFETCH(QJsonValue, end);
    QFETCH(bool, valid);
    const Segment segment = Segment::fromJson(
        QJsonObject { { QStringLiteral("startTime"), start }, { QStringLiteral("endTime"), end } });
    QCOMPARE(segment.isValid(), valid);
}

QTEST_GUILESS_MAIN(tst_Segment)
#include "tst_Segment.moc"
