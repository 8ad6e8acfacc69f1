/*
 * Checks how long a hold on the sound lasts after a seek, and when it tells of its start and end.
 * The clock is a lambda over a local variable, so it moves only when a test changes it. The hold's
 * timer is found as a child object and then inspected or fired by hand, so no test waits for real
 * time to pass.
 */
#include "SeekSoundHold.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_SeekSoundHold : public QObject
{
    Q_OBJECT

private slots:
    void lastsUntilTheTargetsSoundWithinItsBounds_data();
    void lastsUntilTheTargetsSoundWithinItsBounds();
    void tellsOnceEachWay();
    void reportsOutsideTheHoldChangeNothing();
};

void tst_SeekSoundHold::lastsUntilTheTargetsSoundWithinItsBounds_data()
{
    QTest::addColumn<bool>("reported");
    QTest::addColumn<qint64>("shortOfTarget");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("interval");

    // Held for 300 ms at least, 1 s more at most.
    QTest::newRow("no report yet: the longest") << false << qint64(0) << 1.0 << 1300;
    QTest::newRow("the sound due within the bounds") << true << qint64(500) << 1.0 << 500;
    // 1000 ms of the video at double speed take 500 ms to play, which lies between the bounds of
    // 300 and 1300.
    QTest::newRow("at twice the speed, sooner") << true << qint64(1000) << 2.0 << 500;
    QTest::newRow("on the target: the least") << true << qint64(0) << 1.0 << 300;
    QTest::newRow("far short of it: the most") << true << qint64(5000) << 1.0 << 1300;
}

void tst_SeekSoundHold::lastsUntilTheTargetsSoundWithinItsBounds()
{
    QFETCH(bool, reported);
    QFETCH(qint64, shortOfTarget);
    QFETCH(double, rate);
    qint64 now = 1000;
    SeekSoundHold hold([&now] { return now; });

    hold.hold(300, 1000);
    if (reported)
        hold.noteSoundShortOfTarget(shortOfTarget, rate);

    QVERIFY(hold.isHeld());
    // Found by its object name, so a rename of the timer has to be made here too.
    auto *timer = hold.findChild<QTimer *>(QStringLiteral("seekSoundHoldTimer"));
    QVERIFY(timer->isActive());
    QTEST(timer->interval(), "interval");
}

void tst_SeekSoundHold::tellsOnceEachWay()
{
    qint64 now = 1000;
    SeekSoundHold hold([&now] { return now; });
    QSignalSpy changes(&hold, &SeekSoundHold::heldChanged);

    hold.hold(300, 0);
    now += 100;
    // A second seek within the hold lengthens it.
    hold.hold(300, 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    // The 300 ms count from the second call: held until 1400 on the test's clock, not 1300.
    QCOMPARE(hold.findChild<QTimer *>()->interval(), 300);

    // Emits the timer's signal directly, so the hold has ended by the time the call returns.
    QMetaObject::invokeMethod(hold.findChild<QTimer *>(), "timeout");
    QVERIFY(!hold.isHeld());
    // Released already: nothing more to tell.
    hold.release();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void tst_SeekSoundHold::reportsOutsideTheHoldChangeNothing()
{
    SeekSoundHold hold([] { return 1000; });

    hold.noteSoundShortOfTarget(500, 1.0);

    QVERIFY(!hold.isHeld());
    // A report may shorten a running hold but must not start the timer by itself.
    QVERIFY(!hold.findChild<QTimer *>()->isActive());
}

QTEST_MAIN(tst_SeekSoundHold)
#include "tst_SeekSoundHold.moc"
