/*
 * Checks how PlaybackClock estimates the media position between an engine's reports. The clock
 * reads its time from `wall`, which the tests set by hand, so results are exact and nothing waits.
 * Reports anchor the estimate, and pauses, seeks and rate changes carry it on from there until a
 * later report confirms it.
 */
#include "PlaybackClock.h"

#include <QTest>

class tst_PlaybackClock : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void knowsNothingBeforeTheFirstReport();
    void runsOnBetweenReports_data();
    void runsOnBetweenReports();
    void eachReportReanchors();
    void pauseFreezesAndResumeRunsOn();
    void seekContinuesFromTheTarget();
    void reportsOfTheOldPositionAreIgnoredAfterASeek_data();
    void reportsOfTheOldPositionAreIgnoredAfterASeek();
    void seekTheEngineIgnoredGivesWayToItsReports();
    void rateChangeContinuesFromTheEstimate();
    void stalledEngineIsNotOutrun();
    void resetForgetsThePosition();

private:
    // A playing clock that heard the engine report `time` at wall-clock 0.
    void startPlayingAt(qint64 time, float rate = 1.0f);

    qint64 wall = 0;
    // The clock calls back into this object for the time, so assigning `wall` is all it takes to
    // let time pass.
    PlaybackClock clock { [this] {
        return wall;
    } };
};

// QTest runs this before each test function and data row. They share one object, so without a new
// clock the anchor, rate and pending seek of one test would leak into the next.
void tst_PlaybackClock::init()
{
    wall = 0;
    clock = PlaybackClock([this] { return wall; });
}

void tst_PlaybackClock::startPlayingAt(qint64 time, float rate)
{
    clock.setRate(rate);
    clock.setPlaying(true);
    // The report comes last because a resume or a rate change leaves the clock unconfirmed until
    // one arrives.
    clock.onTimeChanged(time);
}

void tst_PlaybackClock::knowsNothingBeforeTheFirstReport()
{
    clock.setPlaying(true);
    wall = 500;
    QCOMPARE(clock.estimate(), -1);
    QCOMPARE(clock.msUntil(1000), -1);
    QVERIFY(!clock.isRunning());
}

void tst_PlaybackClock::runsOnBetweenReports_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<qint64>("msUntil20000");
    QTest::addColumn<qint64>("spanOf60");

    QTest::newRow("normal speed") << 1.0f << qint64(200) << qint64(10200) << qint64(9800)
                                  << qint64(60);
    // 200 ms at double speed play 400 ms of media, giving 10400. The 9600 left to 20000 then take
    // 4800 ms of real time, and 60 ms of real time span 120 of media.
    QTest::newRow("double speed") << 2.0f << qint64(200) << qint64(10400) << qint64(4800)
                                  << qint64(120);
    QTest::newRow("half speed") << 0.5f << qint64(200) << qint64(10100) << qint64(19800)
                                << qint64(30);
}

void tst_PlaybackClock::runsOnBetweenReports()
{
    QFETCH(float, rate);
    QFETCH(qint64, elapsed);
    startPlayingAt(10000, rate);
    wall = elapsed;

    QTEST(clock.estimate(), "expected");
    QTEST(clock.msUntil(20000), "msUntil20000");
    QTEST(clock.playbackSpan(60), "spanOf60");
    // A position already passed gives 0, not a negative wait; -1 is the answer when the clock
    // cannot tell or is paused.
    QCOMPARE(clock.msUntil(10000), 0);
    QVERIFY(clock.isConfirmed());
}

void tst_PlaybackClock::eachReportReanchors()
{
    startPlayingAt(10000);
    wall = 250;
    clock.onTimeChanged(10240); // the engine ran a little slow
    wall = 300;
    // Counts from the latest report: 10240 + 50. Counting from the first one would give 10300.
    QCOMPARE(clock.estimate(), 10290);
}

void tst_PlaybackClock::pauseFreezesAndResumeRunsOn()
{
    startPlayingAt(10000);
    wall = 100;
    clock.setPlaying(false);
    // The 500 ms spent paused add nothing: the estimate stays at the 10100 reached when the pause
    // began.
    wall = 600;
    QCOMPARE(clock.estimate(), 10100);
    QCOMPARE(clock.msUntil(11000), -1);

    // Runs on from 10100 without waiting for a report, but counts as unconfirmed until the engine
    // is heard again.
    clock.setPlaying(true);
    QVERIFY(!clock.isConfirmed());
    wall = 700;
    QCOMPARE(clock.estimate(), 10200);
    clock.onTimeChanged(10190);
    QVERIFY(clock.isConfirmed());
}

void tst_PlaybackClock::seekContinuesFromTheTarget()
{
    startPlayingAt(10000);
    wall = 100;
    clock.seek(50000);
    QCOMPARE(clock.estimate(), 50000);
    QVERIFY(!clock.isConfirmed());
    wall = 150;
    QCOMPARE(clock.estimate(), 50050);

    // Anchoring on the echo would set the estimate back by the 50 ms already counted, to 50000.
    clock.onTimeChanged(50000); // the engine's echo of the target
    QVERIFY(!clock.isConfirmed());
    QCOMPARE(clock.estimate(), 50050);

    wall = 400;
    clock.onTimeChanged(50250);
    QVERIFY(clock.isConfirmed());
    wall = 450;
    QCOMPARE(clock.estimate(), 50300);
}

void tst_PlaybackClock::reportsOfTheOldPositionAreIgnoredAfterASeek_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("target");

    QTest::newRow("forward") << qint64(10000) << qint64(50000);
    QTest::newRow("backward") << qint64(50000) << qint64(10000);
    // The old report, 10350, is just 350 ms from the target here, so a test for large distances
    // alone would not tell it from a landing.
    QTest::newRow("a fine step back") << qint64(10250) << qint64(10000);
    QTest::newRow("a fine step on") << qint64(10000) << qint64(10250);
}

void tst_PlaybackClock::reportsOfTheOldPositionAreIgnoredAfterASeek()
{
    QFETCH(qint64, from);
    QFETCH(qint64, target);
    startPlayingAt(from);
    wall = 100;
    clock.seek(target);
    wall = 105;
    clock.onTimeChanged(from + 100); // queued before the seek

    QCOMPARE(clock.estimate(), target + 5);
    QVERIFY(!clock.isConfirmed());
}

void tst_PlaybackClock::seekTheEngineIgnoredGivesWayToItsReports()
{
    startPlayingAt(10000);
    clock.seek(50000);
    // A report of the old position soon after a seek is ignored, but 1200 ms later it shows that
    // playback never moved, so the clock takes it.
    wall = 1200;
    clock.onTimeChanged(11200);
    QCOMPARE(clock.estimate(), 11200);
    QVERIFY(clock.isConfirmed());
}

void tst_PlaybackClock::rateChangeContinuesFromTheEstimate()
{
    startPlayingAt(10000);
    wall = 100;
    // The time before the change counts at the old rate: 100 ms give 10100, and the next 100 ms at
    // double speed make 10300. Applying the new rate to the whole stretch would give 10400.
    clock.setRate(2.0f);
    QVERIFY(!clock.isConfirmed());
    wall = 200;
    QCOMPARE(clock.estimate(), 10300);
}

void tst_PlaybackClock::stalledEngineIsNotOutrun()
{
    startPlayingAt(10000);
    wall = 5000;
    // Without a new report the estimate stops 1000 ms past the last one, though 5000 ms have gone
    // by.
    QCOMPARE(clock.estimate(), 11000);
}

void tst_PlaybackClock::resetForgetsThePosition()
{
    startPlayingAt(10000);
    clock.seek(20000);
    // Has to drop the pending seek as well. Otherwise the report of 0 just 50 ms later, far from
    // the target of 20000, would be ignored as one from before the seek.
    clock.reset();
    QCOMPARE(clock.estimate(), -1);
    QVERIFY(!clock.isRunning());

    wall = 50;
    clock.onTimeChanged(0); // the new media's first report is taken
    QCOMPARE(clock.estimate(), 0);
    QVERIFY(clock.isRunning());
}

QTEST_APPLESS_MAIN(tst_PlaybackClock)
#include "tst_PlaybackClock.moc"
