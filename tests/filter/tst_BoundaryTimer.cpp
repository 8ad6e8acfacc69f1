/*
 * Checks that BoundaryTimer turns a plan into a running QTimer, and what happens when that timer
 * goes off. Each test owns a fake playback position handed to the timer as a callback, sets
 * segments where they matter, and calls plan() directly. Nothing waits in real time: the child
 * QTimer is found by its object name, its interval read or its timeout signal invoked by hand.
 * When fired, the timer either reports the boundary and then asks for a new plan, or only asks for
 * one if playback has not got there yet. The last test covers the remembered stepped boundary,
 * which needs no running timer.
 */
#include "BoundaryTimer.h"

#include "FilterTiming.h"
#include "TestSegments.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace TestSegments;

Q_DECLARE_METATYPE(BoundaryPlanner::Action)

namespace {

// Milliseconds ahead of a skip's or mute's start at which these tests expect the timer to act: a
// start at 10000 is due at 9960.
constexpr qint64 lead = 40;

BoundaryTimer::Plan planFrom(qint64 planningTime, double rate = 1.0)
{
    BoundaryTimer::Plan plan;
    plan.planningTime = planningTime;
    // The 30 differs from lead on purpose for the checks: a start timed with the wrong reach would
    // give 9970 instead of 9960.
    plan.reach = { lead, 30, lead, 30 };
    plan.rate = rate;
    return plan;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after, so the two must be renamed together.
class tst_BoundaryTimer : public QObject
{
    Q_OBJECT

private slots:
    void timesTheBoundaryAtThePlaybackRate_data();
    void timesTheBoundaryAtThePlaybackRate();
    void plansNothing_data();
    void plansNothing();
    void firesTheStepThenAsksForTheNextPlan_data();
    void firesTheStepThenAsksForTheNextPlan();
    void firedEarlyAsksForAPlanInstead();
    void reportJustBeforeASteppedBoundaryKeepsIt_data();
    void reportJustBeforeASteppedBoundaryKeepsIt();
};

void tst_BoundaryTimer::timesTheBoundaryAtThePlaybackRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("interval");

    QTest::newRow("normal speed") << 1.0 << int(10000 - lead - 5000);
    // The interval is wall-clock time: 4960 ms of media pass in 2480 ms at double speed and in
    // 9920 ms at half speed.
    QTest::newRow("twice as fast") << 2.0 << int((10000 - lead - 5000) / 2);
    QTest::newRow("half as fast") << 0.5 << int((10000 - lead - 5000) * 2);
}

void tst_BoundaryTimer::timesTheBoundaryAtThePlaybackRate()
{
    QFETCH(double, rate);
    qint64 playbackTime = 5000;
    BoundaryTimer timer([&playbackTime] { return playbackTime; });
    timer.setSegments({ skip(10000, 20000) });

    timer.plan(planFrom(playbackTime, rate));

    // The lookup depends on the object name; with another name findChild returns null and the next
    // line dereferences it.
    auto *qtimer = timer.findChild<QTimer *>(QStringLiteral("boundaryTimer"));
    QVERIFY(qtimer->isActive());
    QTEST(qtimer->interval(), "interval");
    QCOMPARE(timer.scheduled().action, BoundaryPlanner::Action::Skip);
    // fireAt is a position in the media, so it stays 9960 whatever the rate; only the interval
    // scales.
    QCOMPARE(timer.scheduled().fireAt, 10000 - lead);
}

void tst_BoundaryTimer::plansNothing_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<qint64>("planningTime");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("skipWaits");

    QTest::newRow("no segments") << QList<Segment> {} << qint64(5000) << true << false;
    QTest::newRow("past the last")
        << QList<Segment> { skip(1000, 2000) } << qint64(5000) << true << false;
    // The estimate runs a little ahead right after a seek or a resume.
    QTest::newRow("an unmute before a report confirmed the estimate")
        << QList<Segment> { mute(1000, 6000) } << qint64(5000) << false << false;
    QTest::newRow("an uncover before a report confirmed the estimate")
        << QList<Segment> { blank(1000, 6000) } << qint64(5000) << false << false;
    // The estimate is confirmed here, so the wait flag alone keeps the skip around 5000 from being
    // timed.
    QTest::newRow("inside a skip that waits out the cool-down after a seek")
        << QList<Segment> { skip(4000, 6000) } << qint64(5000) << true << true;
}

void tst_BoundaryTimer::plansNothing()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, planningTime);
    BoundaryTimer timer([planningTime] { return planningTime; });
    timer.setSegments(segments);
    BoundaryTimer::Plan plan = planFrom(planningTime);
    QFETCH(bool, confirmed);
    QFETCH(bool, skipWaits);
    plan.confirmed = confirmed;
    plan.skipWaitsAtEstimate = skipWaits;
    // Muted or covered already where such a segment holds the time.
    for (const Segment &segment : segments) {
        // With mute(1000, 6000) at 5000 this sets muteActive, which makes the end at 6000 a real
        // unmute for the plan to hold back.
        plan.rules.muteActive |= segment.contains(planningTime) && segment.muteAudio;
        plan.rules.pictureHidden |= segment.contains(planningTime) && segment.blank;
    }

    timer.plan(plan);

    QVERIFY(!timer.findChild<QTimer *>(QStringLiteral("boundaryTimer"))->isActive());
}

void tst_BoundaryTimer::firesTheStepThenAsksForTheNextPlan_data()
{
    QTest::addColumn<bool>("stepMutes");
    QTest::addColumn<bool>("timerRuns");

    QTest::newRow("the step muted: the end is timed") << true << true;
    // The same boundary would come again: the next report plans.
    QTest::newRow("the step did nothing: no timer") << false << false;
}

void tst_BoundaryTimer::firesTheStepThenAsksForTheNextPlan()
{
    QFETCH(bool, stepMutes);
    qint64 playbackTime = 5000;
    bool muted = false;
    BoundaryTimer timer([&playbackTime] { return playbackTime; });
    timer.setSegments({ mute(10000, 20000) });
    QSignalSpy reached(&timer, &BoundaryTimer::boundaryReached);
    // Stands in for the enforcer's step. It must have run before planWanted is handled, as the new
    // plan reads muted.
    connect(&timer, &BoundaryTimer::boundaryReached, this, [&] { muted = stepMutes; });
    connect(&timer, &BoundaryTimer::planWanted, this, [&] {
        BoundaryTimer::Plan plan = planFrom(playbackTime);
        plan.rules.muteActive = muted;
        timer.plan(plan);
    });
    timer.plan(planFrom(playbackTime));
    auto *qtimer = timer.findChild<QTimer *>(QStringLiteral("boundaryTimer"));

    playbackTime = 10000 - lead;
    // Invoking the signal runs the handlers at once but does not stop the QTimer itself, so an
    // inactive timer below means the code under test stopped it.
    QMetaObject::invokeMethod(qtimer, "timeout");

    QCOMPARE(reached.count(), 1);
    const auto boundary = reached.at(0).at(0).value<BoundaryPlanner::Boundary>();
    QCOMPARE(boundary.action, BoundaryPlanner::Action::Mute);
    QCOMPARE(boundary.time, 10000);
    // Playback is at 9960. If muted, the next boundary is the mute's end at 20000; if not, it is
    // still the start at 10000, due immediately, and timing it would loop.
    QTEST(qtimer->isActive(), "timerRuns");
}

void tst_BoundaryTimer::firedEarlyAsksForAPlanInstead()
{
    qint64 playbackTime = 5000;
    BoundaryTimer timer([&playbackTime] { return playbackTime; });
    timer.setSegments({ skip(10000, 20000) });
    QSignalSpy reached(&timer, &BoundaryTimer::boundaryReached);
    QSignalSpy planWanted(&timer, &BoundaryTimer::planWanted);
    timer.plan(planFrom(playbackTime));

    // A stalled engine: playback is not yet where the plan put the boundary.
    playbackTime = 9000;
    // The step was due at 9960 and playback is only at 9000, so acting now would come 960 ms too
    // soon.
    QMetaObject::invokeMethod(timer.findChild<QTimer *>(QStringLiteral("boundaryTimer")),
                              "timeout");

    QCOMPARE(reached.count(), 0);
    QCOMPARE(planWanted.count(), 1);
}

void tst_BoundaryTimer::reportJustBeforeASteppedBoundaryKeepsIt_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<qint64>("stepTime");

    const qint64 tolerance = FilterTiming::steppedBoundaryToleranceMs;
    // The tolerance is inclusive: exactly that far before 10000 still counts as the boundary, one
    // millisecond further does not and comes back unchanged.
    QTest::newRow("just before") << qint64(10000 - tolerance) << qint64(10000);
    QTest::newRow("further before") << qint64(10000 - tolerance - 1) << 10000 - tolerance - 1;
    QTest::newRow("at it") << qint64(10000) << qint64(10000);
    QTest::newRow("past it") << qint64(10200) << qint64(10200);
}

void tst_BoundaryTimer::reportJustBeforeASteppedBoundaryKeepsIt()
{
    QFETCH(qint64, time);
    BoundaryTimer timer([] { return 0; });
    timer.noteSteppedBoundary(10000);

    QTEST(timer.stepTimeFor(time), "stepTime");
    timer.forgetSteppedBoundary();
    // Once forgotten, the boundary no longer pulls times forward, so even the "just before" row
    // gets its own time back.
    QCOMPARE(timer.stepTimeFor(time), time);
}

QTEST_MAIN(tst_BoundaryTimer)
#include "tst_BoundaryTimer.moc"
