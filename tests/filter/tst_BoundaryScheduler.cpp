/*
 * Checks how the scheduler turns seeks, time reports and playback states into a timer for the next
 * filter step, and when it mutes the engine because sound could run ahead into a segment or be
 * left over from before a seek. The tests play or seek through FilterFixture, move its clock, hand
 * over a report, and read the timers and the engine. That clock stands still until moved, but
 * QTimers run in real time, so tests read intervals, emit a timeout by hand or briefly wait.
 * Timers are found by object name, so renaming one in the scheduler breaks the look-up.
 */
#include "BoundaryScheduler.h"

#include "AudioTimingLog.h"
#include "FilterFixture.h"
#include "FilterTiming.h"
#include "TestSegments.h"

#include <QTest>

using namespace TestSegments;

// Each slot builds its own FilterFixture, so no clock, plan or hold carries over from one slot or
// data row to the next.
class tst_BoundaryScheduler : public QObject
{
    Q_OBJECT

private slots:
    void plansTheNextStartAheadOfIt_data();
    void plansTheNextStartAheadOfIt();
    void firstReportOfTheMediaPlansWithTheLeadAfterASeek();
    void seekAboveNormalSpeedPlansForItsOvershoot_data();
    void seekAboveNormalSpeedPlansForItsOvershoot();
    void seekInAFileWhoseReportsLeadPlansFromItsEarliestPicture();
    void plansNothing_data();
    void plansNothing();
    void everySeekThroughTheLockMovesTheEstimate();
    void firesTheStepAtTheBoundary();
    void reportJustBeforeASteppedBoundaryKeepsTheStep();
    void muteStepWaitsForTheLagPastAMuteEnd();
    void lostTimingRightAfterASeekSeeksAgainOnce_data();
    void lostTimingRightAfterASeekSeeksAgainOnce();
    void seekMadeAgainPlansSkipsAsFarAheadAsTheSoundRan();
    void lostTimingHoldsTheSoundNearASegment_data();
    void lostTimingHoldsTheSoundNearASegment();
    void lostTimingWithAFigureHoldsFromWhereTheSoundReachesASegment();
    void lostTimingHoldLastsWhileASegmentIsWithinReach();
    void lostTimingHoldEndsWithTheWaitAfterASeek();
    void lostTimingWaitStandsStillWhilePaused();
    void newMediaEndsTheHold();
    void reportsAheadOfThePresentationAreJudgedByWhatIsPresented();
    void seekHoldsTheSoundWhileTheReportsLead_data();
    void seekHoldsTheSoundWhileTheReportsLead();
    void seekHoldsTheSoundUntilTheReportsReachTheTarget_data();
    void seekHoldsTheSoundUntilTheReportsReachTheTarget();
    void seekOffNormalSpeedHoldsTheSoundForAMoment_data();
    void seekOffNormalSpeedHoldsTheSoundForAMoment();
    void seekLeavesTheUsersMuteAlone();
    void seekPicturesMayBeDue_data();
    void seekPicturesMayBeDue();
};

// The lead column is how long before the segment's start the timer should fire, given how far
// reports run ahead and how long ago the seek was.
void tst_BoundaryScheduler::plansTheNextStartAheadOfIt_data()
{
    QTest::addColumn<qint64>("reportLead");
    QTest::addColumn<qint64>("sinceSeek");
    QTest::addColumn<qint64>("lead");

    QTest::newRow("right after a seek") << qint64(0) << qint64(0) << FilterTiming::seekLeadMs;
    QTest::newRow("long after it") << qint64(0) << qint64(20000) << FilterTiming::startLeadMs;
    // The pictures run ahead of reports that lead them for a while after a seek.
    QTest::newRow("right after a seek, reports leading")
        << qint64(750) << qint64(0)
        << FilterTiming::pictureLeadMs + FilterTiming::seekPictureSpreadMs;
    // After 20 s the lead of the reports no longer counts, and the plan is the same as for a file
    // without one.
    QTest::newRow("long after it, reports leading")
        << qint64(750) << qint64(20000) << FilterTiming::startLeadMs;
}

// The skip is placed exactly 1000 ms after the position presented, so the timer's interval gives
// the lead directly.
void tst_BoundaryScheduler::plansTheNextStartAheadOfIt()
{
    QFETCH(qint64, reportLead);
    QFETCH(qint64, sinceSeek);
    QFETCH(qint64, lead);
    FilterFixture fixture({ skip(60000, 70000) });
    fixture.engine.reportLead = reportLead;
    // playFrom reports 20 ms past its target, which puts playback at 59000.
    fixture.playFrom(58980);
    fixture.now += sinceSeek;
    // Time since the seek moves on with the clock, while this report sets the position back to
    // 59000: 59750 reported with a lead of 750 means the same place.
    fixture.scheduler.noteTimeReport(59000 + reportLead);

    fixture.scheduler.scheduleNextBoundary();

    QTimer *timer = fixture.timer("boundaryTimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000 - lead);
}

// Without any seek, the first report of a medium counts as a fresh start: the skip is 1000 ms on,
// and the longer lead after a seek is taken off.
void tst_BoundaryScheduler::firstReportOfTheMediaPlansWithTheLeadAfterASeek()
{
    FilterFixture fixture({ skip(3000, 5000) });
    fixture.play();

    fixture.scheduler.noteTimeReport(2000);
    fixture.scheduler.scheduleNextBoundary();

    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 1000 - FilterTiming::seekLeadMs);
}

void tst_BoundaryScheduler::seekAboveNormalSpeedPlansForItsOvershoot_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("beforeReport");
    QTest::addColumn<int>("afterReport");

    // A skip 2 s past the target; a report 200 ms after the seek says playback is on time. At
    // 0.5x and 2x the lead is 170 ms by the wall clock.
    QTest::newRow("1x") << 1.0f << 1885 << 1686;
    // At half speed 2000 ms of media take 4000 ms: less 170 that is 3830, and 200 ms later 3630.
    QTest::newRow("0.5x: no overshoot") << 0.5f << 3830 << 3630;
    // Before a report the skip counts as 2000 - 800 = 1200 ms of media away, 800 ms at 1.5x, and
    // the 115 ms lead of the 1x row leaves 685.
    QTest::newRow("1.5x: 800 ms of the media nearer") << 1.5f << 685 << 1020;
    // (2000 - 1600) / 2 - 170 = 30. The report at 5400 then drops the overshoot: 1600 / 2 - 170 =
    // 630, so the timer moves later.
    QTest::newRow("2x: 1600 ms") << 2.0f << 30 << 630;
}

// Reads the plan twice: as the seek makes it, with an overshoot assumed, and again once a report
// has shown where playback is.
void tst_BoundaryScheduler::seekAboveNormalSpeedPlansForItsOvershoot()
{
    QFETCH(float, rate);
    FilterFixture fixture({ skip(7000, 8000) });
    fixture.engine.rate = rate;
    fixture.play();
    // The scheduler is told the rate before the seek, so that the seek is already planned at that
    // speed.
    fixture.scheduler.notePlaybackRate(rate);
    QTimer *timer = fixture.timer("boundaryTimer");

    // The seek through the lock plans by itself; no call to scheduleNextBoundary is needed before
    // the interval is read.
    fixture.lock.seek(5000);
    QTEST(timer->interval(), "beforeReport");

    fixture.now += 200;
    // Media time runs at the rate: 200 ms by the wall clock are 400 ms of media at 2x, so the
    // report says 5400.
    fixture.scheduler.noteTimeReport(5000 + qint64(200 * rate));
    fixture.scheduler.scheduleNextBoundary();
    QTEST(timer->interval(), "afterReport");
}

// No report follows the seek, so the plan has to come from the target and the engine's report lead
// alone.
void tst_BoundaryScheduler::seekInAFileWhoseReportsLeadPlansFromItsEarliestPicture()
{
    FilterFixture fixture({ skip(6000, 7000) });
    fixture.engine.reportLead = 750;
    fixture.play();

    fixture.lock.seek(5000);

    // The estimate runs from the seek on; the skip goes the picture's lead after a seek early.
    const qint64 pictureLead = FilterTiming::pictureLeadMs + FilterTiming::seekPictureSpreadMs;
    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 1000 - pictureLead);
}

// Each row takes away one of the three conditions for a skip and leaves the other two in place.
void tst_BoundaryScheduler::plansNothing_data()
{
    QTest::addColumn<bool>("lockOn");
    QTest::addColumn<bool>("skipMode");
    QTest::addColumn<bool>("playing");

    QTest::newRow("lock off") << false << true << true;
    QTest::newRow("skip mode off") << true << false << true;
    QTest::newRow("paused") << true << true << false;
}

// playFrom has already planned the skip at 6000, so the timer must be stopped here and not merely
// left unstarted.
void tst_BoundaryScheduler::plansNothing()
{
    QFETCH(bool, lockOn);
    QFETCH(bool, skipMode);
    QFETCH(bool, playing);
    FilterFixture fixture({ skip(6000, 7000) });
    fixture.playFrom(5000);
    if (!lockOn)
        fixture.lock.unlock();
    fixture.scheduler.setSkipModeEnabled(skipMode);
    if (!playing)
        fixture.scheduler.notePlaybackState(EngineState::Paused);

    // Asking outright must not bring the plan back while the condition is missing.
    fixture.scheduler.scheduleNextBoundary();

    QVERIFY(!fixture.timer("boundaryTimer")->isActive());
}

// The clock and the plan follow every seek, whoever makes it.
void tst_BoundaryScheduler::everySeekThroughTheLockMovesTheEstimate()
{
    FilterFixture fixture({ skip(41000, 42000) });
    fixture.playFrom(5000);

    fixture.lock.seek(40000);

    // The clock has not moved since the seek, so the estimate is the target to the millisecond.
    QCOMPARE(fixture.scheduler.clock().estimate(), 40000);
    QVERIFY(fixture.timer("boundaryTimer")->isActive());
    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 1000 - FilterTiming::seekLeadMs);
}

// Runs on the steady clock so that the timer fires by itself and the whole path is covered: seek,
// plan, boundaryReached, and the jump made by the enforcer.
void tst_BoundaryScheduler::firesTheStepAtTheBoundary()
{
    FilterFixture fixture({ skip(5300, 6000) }, true);
    QList<BoundaryPlanner::Boundary> reached;
    // The connection ends with this object. Declared after the list, it is destroyed first, so the
    // lambda cannot be called once the list is gone.
    QObject context;
    connect(&fixture.scheduler, &BoundaryScheduler::boundaryReached, &context,
            [&reached](const BoundaryPlanner::Boundary &boundary) { reached.append(boundary); });

    fixture.playFrom(5000);

    // The step is due within 300 ms of the seek; the macro runs the event loop meanwhile, without
    // which no timer would fire.
    QTRY_COMPARE(reached.size(), 1);
    QCOMPARE(reached.first().action, BoundaryPlanner::Action::Skip);
    QCOMPARE(reached.first().time, 5300);
    // The enforcer made the jump: playback is past the segment.
    QCOMPARE(fixture.engine.time, FilterTiming::landingPast(6000));
}

// A step fires ahead of its boundary, so reports right after it can still lie before it.
// noteTimeReport then answers with the boundary itself, or the filter would fall back to the state
// before the step.
void tst_BoundaryScheduler::reportJustBeforeASteppedBoundaryKeepsTheStep()
{
    FilterFixture fixture({});
    fixture.playFrom(5000);
    fixture.scheduler.noteSteppedBoundary(10000);

    QCOMPARE(fixture.scheduler.noteTimeReport(9800), 10000);
    QCOMPARE(fixture.scheduler.noteTimeReport(10000), 10000);
    // Reached: an earlier time is its own again.
    QCOMPARE(fixture.scheduler.noteTimeReport(9800), 9800);
}

// A mute end is acted on endLagMs late. While muted, a time just past the end is moved back by
// that lag and so falls inside the mute again: 10010 does, 10200 is far enough on to stand as it
// is.
void tst_BoundaryScheduler::muteStepWaitsForTheLagPastAMuteEnd()
{
    FilterFixture fixture({ mute(5000, 10000) });
    const BoundaryScheduler &scheduler = fixture.scheduler;
    // The look-up is made for the same time that is passed beside it; the two belong together.
    const auto muteStepTimeFor = [&scheduler](qint64 time) {
        return scheduler.muteStepTimeFor(time, scheduler.at(time));
    };
    fixture.scheduler.setMuteActive(true);

    QCOMPARE(muteStepTimeFor(10010), 10010 - FilterTiming::endLagMs);
    QCOMPARE(muteStepTimeFor(10200), 10200);
    // With the sound on there is no mute to prolong, so the same 10010 is left unchanged.
    fixture.scheduler.setMuteActive(false);
    QCOMPARE(muteStepTimeFor(10010), 10010);
}

// A seek is made again only if the loss comes soon after it and the output said how far ahead its
// sound was; each of the last two rows lacks one of these.
void tst_BoundaryScheduler::lostTimingRightAfterASeekSeeksAgainOnce_data()
{
    QTest::addColumn<qint64>("sinceSeek");
    QTest::addColumn<qint64>("soundAhead");
    QTest::addColumn<int>("retries");

    QTest::newRow("right after the seek") << qint64(100) << qint64(300) << 1;
    QTest::newRow("long after it") << qint64(1000) << qint64(300) << 0;
    QTest::newRow("no figure") << qint64(100) << AudioTimingLog::SoundAheadUnknown << 0;
}

void tst_BoundaryScheduler::lostTimingRightAfterASeekSeeksAgainOnce()
{
    QFETCH(qint64, sinceSeek);
    QFETCH(qint64, soundAhead);
    FilterFixture fixture({});
    fixture.playFrom(5000);
    fixture.now += sinceSeek;

    fixture.scheduler.onAudioTimingLost(soundAhead);
    // The second loss must not bring another seek, or a file that keeps losing its timing would be
    // sought without end.
    fixture.scheduler.onAudioTimingLost(soundAhead);

    QFETCH(int, retries);
    // The first entry is the seek of playFrom; one made again goes to the same target, not to the
    // position reached since.
    QCOMPARE(fixture.engine.seeks, QList<qint64>(1 + retries, 5000));
}

// The 300 ms reported with the loss become part of the skip's lead once the seek is made again, in
// place of the usual lead after a seek.
void tst_BoundaryScheduler::seekMadeAgainPlansSkipsAsFarAheadAsTheSoundRan()
{
    FilterFixture fixture({ skip(6000, 7000) });
    fixture.playFrom(5000);
    fixture.now += 100;

    fixture.scheduler.onAudioTimingLost(300);

    // Sought again to 5000: the skip a second on goes the picture's lead and the 300 ms early.
    QCOMPARE(fixture.engine.seeks.size(), 2);
    QTimer *timer = fixture.timer("boundaryTimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000 - (FilterTiming::pictureLeadMs + 300));

    // A seek of the user's own starts afresh.
    fixture.lock.seek(5000);
    // The figure belonged to the repeated seek alone: with a new one the plan is back to
    // seekLeadMs.
    QCOMPARE(timer->interval(), 1000 - FilterTiming::seekLeadMs);
}

// Distances are counted from the seek's target at 5000. When the loss comes, playback is at about
// 6020, so the segments are then 480 ms and 3980 ms ahead.
void tst_BoundaryScheduler::lostTimingHoldsTheSoundNearASegment_data()
{
    QTest::addColumn<qint64>("segmentAhead");
    QTest::addColumn<bool>("held");

    QTest::newRow("skip segment 1.5 s ahead") << qint64(1500) << true;
    QTest::newRow("skip segment 5 s ahead") << qint64(5000) << false;
}

void tst_BoundaryScheduler::lostTimingHoldsTheSoundNearASegment()
{
    QFETCH(qint64, segmentAhead);
    QFETCH(bool, held);
    const qint64 start = 5000 + segmentAhead;
    FilterFixture fixture({ skip(start, start + 1000) });
    fixture.playFrom(5000);
    // Moves past the time in which a loss is answered by a new seek, so that the hold is what
    // answers it.
    fixture.now += 1000;
    QSignalSpy holds(&fixture.scheduler, &BoundaryScheduler::soundHoldChanged);

    fixture.scheduler.onAudioTimingLost(AudioTimingLog::SoundAheadUnknown);

    QCOMPARE(fixture.scheduler.isSoundHeld(), held);
    // A hold works by muting the engine, so the two have to agree.
    QCOMPARE(fixture.engine.isMuted(), held);
    QCOMPARE(holds.size(), held ? 1 : 0);
    // Where the sound is not near yet, the hold is timed for where it will be.
    QCOMPARE(fixture.timer("resyncHoldStartTimer")->isActive(), !held);
}

// The output said how far ahead its sound went: the sound plays on until it can reach the
// segment, and is held from there.
void tst_BoundaryScheduler::lostTimingWithAFigureHoldsFromWhereTheSoundReachesASegment()
{
    constexpr qint64 soundAhead = 600;
    FilterFixture fixture({ skip(6500, 7500) });
    fixture.playFrom(5000);
    // Past the wait for a seek made again.
    fixture.now += FilterTiming::seekRetryWindowMs + 100;
    // The sound is 600 ms ahead of playback and a margin is kept, so the hold has to start when
    // playback is that much short of 6500.
    const qint64 reachedAt = 6500 - soundAhead - FilterTiming::resyncMarginMs;

    fixture.scheduler.onAudioTimingLost(soundAhead);

    // Only the seek of playFrom: the loss came too late for another.
    QCOMPARE(fixture.engine.seeks.size(), 1);
    QVERIFY(!fixture.scheduler.isSoundHeld());
    QVERIFY(!fixture.engine.isMuted());
    QTimer *holdStart = fixture.timer("resyncHoldStartTimer");
    QVERIFY(holdStart->isActive());
    // The interval is the way from the present estimate to that point, at normal speed.
    QCOMPARE(holdStart->interval(), reachedAt - fixture.scheduler.clock().estimate());

    // Emitting the timeout by hand does not move the fixture's clock, so it is moved first; the
    // hold then starts at the position it was planned for.
    fixture.now += holdStart->interval();
    QMetaObject::invokeMethod(holdStart, "timeout");
    QVERIFY(fixture.scheduler.isSoundHeld());
    QVERIFY(fixture.engine.isMuted());
}

// At the loss playback is at 6020, and sound 300 ms ahead is at 6320, past the skip's start at
// 6300, so the hold begins at once.
void tst_BoundaryScheduler::lostTimingHoldLastsWhileASegmentIsWithinReach()
{
    FilterFixture fixture({ skip(6300, 7000) });
    fixture.playFrom(5000);
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(300);
    QVERIFY(fixture.scheduler.isSoundHeld());

    // The wait is over, but sound still 300 ms ahead would reach the segment.
    QTimer *wait = fixture.timer("resyncHoldTimer");
    // The clock has not moved, so the segment is as near as before, and the end of the wait has to
    // prolong the hold.
    QMetaObject::invokeMethod(wait, "timeout");
    QVERIFY(fixture.scheduler.isSoundHeld());
    QVERIFY(fixture.engine.isMuted());
    QVERIFY(wait->isActive());

    // Once past it, the sound comes back.
    fixture.lock.seek(7040);
    QMetaObject::invokeMethod(wait, "timeout");
    QVERIFY(!fixture.scheduler.isSoundHeld());
    QVERIFY(!fixture.engine.isMuted());
}

// Unlike the test before, the output never said how far ahead it was, and a seek comes before the
// wait runs out.
void tst_BoundaryScheduler::lostTimingHoldEndsWithTheWaitAfterASeek()
{
    FilterFixture fixture({ skip(6300, 7000), mute(8000, 9000) });
    fixture.playFrom(5000);
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(AudioTimingLog::SoundAheadUnknown);
    QVERIFY(fixture.scheduler.isSoundHeld());

    // The skip's seek flushes the sound that ran ahead; the mute a second on is within the
    // reach of the loss, but not of the output started afresh.
    fixture.lock.seek(7040);
    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");

    QVERIFY(!fixture.scheduler.isSoundHeld());
    QVERIFY(!fixture.engine.isMuted());
}

// The mute is 980 ms ahead when the loss comes, so nothing is held yet, but both the wait and the
// start of the hold are being timed.
void tst_BoundaryScheduler::lostTimingWaitStandsStillWhilePaused()
{
    FilterFixture fixture({ mute(7000, 8000) });
    fixture.playFrom(5000);
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(300);
    QTimer *wait = fixture.timer("resyncHoldTimer");
    QTimer *holdStart = fixture.timer("resyncHoldStartTimer");
    QVERIFY(wait->isActive());
    QVERIFY(holdStart->isActive()); // the sound reaches the mute in about 630 ms

    // The output's sound stands still while paused: a pause as long as the wait must not end it.
    fixture.engine.pause();
    // The fixture does not pass the engine's state on, so the scheduler has to be told of the
    // pause separately.
    fixture.scheduler.notePlaybackState(EngineState::Paused);
    QVERIFY(!wait->isActive());
    QVERIFY(!holdStart->isActive());

    fixture.play();
    QVERIFY(wait->isActive());
    // The wait goes on with what was left of it; the 200 ms allow for the real time the test
    // itself took.
    QVERIFY(wait->remainingTime() > FilterTiming::resyncFigureHoldMs - 200);
    QVERIFY(holdStart->isActive());
}

// A hold belongs to the sound of the medium that lost its timing. Carried over, it would mute the
// next one, and its timer would go on running for nothing.
void tst_BoundaryScheduler::newMediaEndsTheHold()
{
    FilterFixture fixture({ skip(6000, 7000) });
    fixture.playFrom(5000);
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(AudioTimingLog::SoundAheadUnknown);
    QVERIFY(fixture.engine.isMuted());

    fixture.scheduler.notePlaybackReset();

    QVERIFY(!fixture.scheduler.isSoundHeld());
    QVERIFY(!fixture.engine.isMuted());
    QVERIFY(!fixture.timer("resyncHoldTimer")->isActive());
}

// With a lead of 750 a report of 6000 means that 5250 is being presented. Taken as it stands, the
// report of 10500 would mute 750 ms early, while 9750 is still before the segment.
void tst_BoundaryScheduler::reportsAheadOfThePresentationAreJudgedByWhatIsPresented()
{
    FilterFixture fixture({ mute(10000, 12000) });
    fixture.engine.reportLead = 750;
    fixture.playFrom(5000);

    // Nothing before the seek's target is presented, and after it the reports run ahead.
    QCOMPARE(fixture.scheduler.noteTimeReport(5300), 5000);
    QCOMPARE(fixture.scheduler.noteTimeReport(6000), 5250);
    QCOMPARE(fixture.scheduler.noteTimeReport(10500), 9750);
    QVERIFY(!fixture.enforcer.isMutedBySegment());
    // Goes through the enforcer, which does the muting: 10800 - 750 = 10050 is inside the mute.
    fixture.enforcer.onTimeReport(10800);
    QVERIFY(fixture.enforcer.isMutedBySegment());
}

void tst_BoundaryScheduler::seekHoldsTheSoundWhileTheReportsLead_data()
{
    QTest::addColumn<qint64>("lead");
    QTest::newRow("MPEG-TS") << qint64(750);
    QTest::newRow("no lead") << qint64(0);
}

// With reports that lead, the seek mutes the engine until the hold runs out; without a lead it
// leaves the sound on.
void tst_BoundaryScheduler::seekHoldsTheSoundWhileTheReportsLead()
{
    QFETCH(qint64, lead);
    FilterFixture fixture({ skip(20000, 21000) });
    fixture.engine.reportLead = lead;

    fixture.playFrom(5000);

    // Until the target's sound is due, the sound from before it (what a skip jumped) plays on.
    QCOMPARE(fixture.engine.isMuted(), lead > 0);
    QCOMPARE(fixture.scheduler.isSoundHeld(), lead > 0);
    // Waits in real time: the hold's own timer has to bring the sound back, since no further
    // report is given.
    QTRY_VERIFY(!fixture.engine.isMuted());
    QVERIFY(!fixture.scheduler.isSoundHeld());
}

// releaseIn is counted from the report. One that reaches the target leaves the end of the hold at
// 2000: 5800 - 750 = 5050, so 500 ms remain at 1500.
void tst_BoundaryScheduler::seekHoldsTheSoundUntilTheReportsReachTheTarget_data()
{
    QTest::addColumn<qint64>("reportAt");
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<qint64>("releaseIn");

    // Sought to 5000 with a lead of 750 at 1000: the hold lasts from 2000 to 3000 at most.
    QTest::newRow("at the target") << qint64(1500) << qint64(5800) << qint64(500);
    // 5500 - 750 = 4750 is 250 ms short of the target, and the hold lasts that much longer from
    // the report on.
    QTest::newRow("short of it") << qint64(1900) << qint64(5500) << qint64(250);
    // 4300 - 750 = 3550 is 1450 ms short, which ends the hold at 2550, still before the limit of
    // 3000.
    QTest::newRow("far short") << qint64(1100) << qint64(4300) << qint64(1450);
    // 4250 - 750 = 3500 would ask for 1500 ms, until 3100; the limit of 3000 cuts that to 1400.
    QTest::newRow("never past the longest") << qint64(1600) << qint64(4250) << qint64(1400);
    // A report equal to the target is the seek's echo and says nothing about playback, so the
    // longest hold stands: 3000 - 1000.
    QTest::newRow("only the echo") << qint64(1000) << qint64(5000) << qint64(2000);
}

void tst_BoundaryScheduler::seekHoldsTheSoundUntilTheReportsReachTheTarget()
{
    QFETCH(qint64, reportAt);
    QFETCH(qint64, reported);
    QFETCH(qint64, releaseIn);
    FilterFixture fixture({});
    fixture.engine.reportLead = 750;
    fixture.play();
    fixture.lock.seek(5000);

    fixture.now = reportAt;
    fixture.scheduler.noteTimeReport(reported);

    QVERIFY(fixture.scheduler.isSoundHeld());
    const int remaining = fixture.timer("seekSoundHoldTimer")->remainingTime();
    // The tolerance covers the real time that passes between arming the timer and reading it.
    QVERIFY2(qAbs(remaining - releaseIn) <= 50, qPrintable(QString::number(remaining)));
}

// Off normal speed a short hold is needed even if the reports do not lead; at 1x without a lead
// none is.
void tst_BoundaryScheduler::seekOffNormalSpeedHoldsTheSoundForAMoment_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("reportLead");
    QTest::addColumn<qint64>("holdMs");

    const qint64 stretched = FilterTiming::stretchedSeekSoundHoldMs;
    QTest::newRow("1x") << 1.0f << qint64(0) << qint64(0);
    QTest::newRow("0.5x") << 0.5f << qint64(0) << stretched;
    QTest::newRow("1.5x") << 1.5f << qint64(0) << stretched;
    QTest::newRow("2x") << 2.0f << qint64(0) << stretched;
    // Until the first report, the longest the reports leading may ask for.
    QTest::newRow("2x, reports leading")
        << 2.0f << qint64(750)
        << 750 + FilterTiming::seekSoundHoldMarginMs + FilterTiming::seekSoundReachMaxMs;
}

// Reads the hold as the seek leaves it, before any report could shorten it.
void tst_BoundaryScheduler::seekOffNormalSpeedHoldsTheSoundForAMoment()
{
    QFETCH(float, rate);
    QFETCH(qint64, reportLead);
    QFETCH(qint64, holdMs);
    FilterFixture fixture({ skip(20000, 21000) });
    fixture.engine.reportLead = reportLead;
    fixture.engine.rate = rate;
    fixture.play();
    fixture.scheduler.notePlaybackRate(rate);

    fixture.lock.seek(5000);

    // The time stretcher gives out what it took in before the seek, from ahead of it.
    QCOMPARE(fixture.scheduler.isSoundHeld(), holdMs > 0);
    QCOMPARE(fixture.engine.isMuted(), holdMs > 0);
    // Without a hold the timer was not armed for this seek, and its interval would say nothing.
    if (holdMs > 0)
        QCOMPARE(fixture.timer("seekSoundHoldTimer")->interval(), holdMs);
}

// A lead of 750 would normally bring a hold. With the engine already muted by the user none may
// start, because its end would turn on sound the user had switched off.
void tst_BoundaryScheduler::seekLeavesTheUsersMuteAlone()
{
    FilterFixture fixture({});
    fixture.engine.reportLead = 750;
    fixture.engine.setMute(true);

    fixture.playFrom(5000);

    QVERIFY(!fixture.scheduler.isSoundHeld());
    QVERIFY(!fixture.timer("seekSoundHoldTimer")->isActive());
    QVERIFY(fixture.engine.isMuted());
}

// due tells whether pictures belonging to the seek may still be on their way. A file whose reports
// lead is given longer than one whose reports do not, even after a report has come.
void tst_BoundaryScheduler::seekPicturesMayBeDue_data()
{
    QTest::addColumn<qint64>("reportLead");
    QTest::addColumn<qint64>("sinceSeek");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("due");

    QTest::newRow("within the cool-down") << qint64(0) << qint64(100) << true << true;
    QTest::newRow("no report from the target yet") << qint64(0) << qint64(800) << false << true;
    QTest::newRow("reported from there") << qint64(0) << qint64(800) << true << false;
    // A TS seek's pictures came up to 1.5 s after it, after the first report from there.
    QTest::newRow("TS, reported from there") << qint64(60) << qint64(800) << true << true;
    QTest::newRow("TS, long after") << qint64(60) << qint64(2000) << true << false;
}

void tst_BoundaryScheduler::seekPicturesMayBeDue()
{
    QFETCH(qint64, reportLead);
    QFETCH(qint64, sinceSeek);
    QFETCH(bool, reported);
    FilterFixture fixture({});
    fixture.engine.reportLead = reportLead;
    fixture.play();
    fixture.lock.seek(5000);

    fixture.now += sinceSeek;
    // The report is made to mean playback on time: with a lead of 60 and 800 ms gone it says 5860,
    // which stands for 5800.
    if (reported)
        fixture.scheduler.noteTimeReport(5000 + sinceSeek + reportLead);

    // Confirms the setup first: a report has settled the seek in the clock, and without one it is
    // still pending.
    QCOMPARE(fixture.scheduler.clock().isSeekPending(), !reported);
    QTEST(fixture.scheduler.seekPicturesMayBeDue(), "due");
}

// Makes a core application without a GUI: the scheduler's QTimers need its event loop, but nothing
// is shown.
QTEST_GUILESS_MAIN(tst_BoundaryScheduler)
#include "tst_BoundaryScheduler.moc"
