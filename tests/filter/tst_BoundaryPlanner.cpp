/*
 * Tests the planner as a plain calculation: segments, a time and the rules go in, and the next
 * step comes out with the media time it belongs to and the time to fire it. Starts fire early by a
 * lead and mute ends late by a lag, so which of two steps comes first depends on their firing
 * times and not on their media times. A second table gives sound and picture leads of their own,
 * and a third checks how the lead shrinks after a seek and changes with the playback rate.
 */
#include "BoundaryPlanner.h"
#include "FilterTiming.h"
#include "TestSegments.h"

#include <QTest>

using Action = BoundaryPlanner::Action;

// Lets the enum travel in a QVariant, which the table columns and QTEST work through.
Q_DECLARE_METATYPE(BoundaryPlanner::Action)

using namespace TestSegments;

namespace {

// A start at 10000 fires at 9960.
constexpr qint64 lead = 40;
// A mute end at 20000 fires at 20030, so that the muted sound is out before the sound returns.
constexpr qint64 lag = 30;

} // namespace

class tst_BoundaryPlanner : public QObject
{
    Q_OBJECT

private slots:
    void nextBoundary_data();
    void nextBoundary();
    void eachStepTakesItsLead_data();
    void eachStepTakesItsLead();
    void startLead_data();
    void startLead();
};

void tst_BoundaryPlanner::nextBoundary_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("skipMode");
    QTest::addColumn<bool>("muteActive");
    QTest::addColumn<Action>("action");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<qint64>("fireAt");

    // The typed parameters matter: QTest insists that a value streamed into a row has its column's
    // exact type, and a bare 5000 would be an int, not a qint64.
    const auto row = [](const char *name, const QList<Segment> &segments, qint64 now, bool lock,
                        bool skipMode, bool muteActive, Action action, qint64 time, qint64 fireAt) {
        QTest::newRow(name) << segments << now << lock << skipMode << muteActive << action << time
                            << fireAt;
    };
    const bool on = true;
    const bool off = false;

    row("skip ahead, lock on", { skip(10000, 20000) }, 5000, on, on, off, Action::Skip, 10000,
        9960);
    // Skips need the lock while mutes do not, as the next row shows. No step is written as None
    // with both times -1.
    row("skip ahead, lock off", { skip(10000, 20000) }, 5000, off, on, off, Action::None, -1, -1);
    row("mute ahead, lock off", { mute(10000, 20000) }, 5000, off, on, off, Action::Mute, 10000,
        9960);
    row("inside a mute: its end", { mute(10000, 20000) }, 12000, on, on, on, Action::Unmute, 20000,
        20000 + lag);
    // Unmuting at 20000 would let sound through for a moment at the seam, so the mutes are
    // followed to the end of the chain.
    row("adjoining mutes: the end of the last", { mute(10000, 20000), mute(20000, 30000) }, 12000,
        on, on, on, Action::Unmute, 30000, 30000 + lag);
    row("overlapping mutes: the end of the last", { mute(10000, 25000), mute(20000, 40000) }, 12000,
        off, on, on, Action::Unmute, 40000, 40000 + lag);
    row("adjoining skips: the first start", { skip(10000, 20000), skip(20000, 30000) }, 5000, on,
        on, off, Action::Skip, 10000, 9960);
    row("disabled skip is passed", { disabled(skip(10000, 20000)), skip(30000, 40000) }, 5000, on,
        on, off, Action::Skip, 30000, 29960);
    row("disabled mute is passed", { disabled(mute(10000, 20000)) }, 5000, on, on, off,
        Action::None, -1, -1);
    // An empty or reversed range never yields a step, not even when it comes before a real one.
    row("end at or before start is ignored",
        { skip(10000, 10000), skip(12000, 11000), mute(13000, 13000), skip(30000, 40000) }, 5000,
        on, on, off, Action::Skip, 30000, 29960);
    row("skip mode off", { skip(10000, 20000), mute(30000, 40000) }, 5000, on, off, off,
        Action::None, -1, -1);
    row("skip mode off while muted", { mute(1000, 20000) }, 5000, on, off, on, Action::None, -1,
        -1);
    // The lead would ask for 9960, already past at 9980, so the firing time is never earlier than
    // now.
    row("start within the lead: now", { skip(10000, 20000) }, 9980, on, on, off, Action::Skip,
        10000, 9980);
    // Entered midway, the step belongs to the present time and not to the start that has gone by.
    row("inside a skip segment: now", { skip(10000, 20000) }, 12000, on, on, off, Action::Skip,
        12000, 12000);
    row("inside a mute not yet muted: now", { mute(10000, 20000) }, 12000, off, on, off,
        Action::Mute, 12000, 12000);
    row("muted outside every mute: restore after the lag", {}, 5000, on, on, on, Action::Unmute,
        5000, 5000 + lag);
    // A segment covers its start but not its end, so at 20000 there is nothing left to skip.
    row("end instant is behind", { skip(10000, 20000) }, 20000, on, on, off, Action::None, -1, -1);
    // While both cover the time, the one earlier in the list wins. The skip is put off to 15000,
    // where the mute ends, and fires at 14960.
    row("a mute first in the list holds the skip back to its end",
        { mute(5000, 15000), skip(10000, 20000) }, 11000, on, on, on, Action::Skip, 15000, 14960);
    row("the same, lock off", { mute(5000, 15000), skip(10000, 20000) }, 11000, off, on, on,
        Action::Unmute, 15000, 15000 + lag);
    row("a skip wholly under an earlier mute never comes",
        { mute(5000, 25000), skip(10000, 20000) }, 6000, on, on, on, Action::Unmute, 25000,
        25000 + lag);
    // The skip fires at 20020 - 40 = 19980, before the unmute at 20000 + 30 = 20030.
    row("the lead brings a later skip before a mute end",
        { mute(10000, 20000), skip(20020, 30000) }, 15000, on, on, on, Action::Skip, 20020, 19980);
    // Here the skip would fire at 20060, after the unmute at 20030, so the unmute is next.
    row("a mute end before a later skip", { mute(10000, 20000), skip(20100, 30000) }, 15000, on, on,
        on, Action::Unmute, 20000, 20000 + lag);
    // The skip starts after the mute's end but fires at 20010, still ahead of 20030.
    row("a skip within the lag after a mute end jumps first",
        { mute(10000, 20000), skip(20050, 30000) }, 15000, on, on, on, Action::Skip, 20050, 20010);
    row("a mute start before a skip", { mute(10000, 20000), skip(30000, 40000) }, 5000, on, on, off,
        Action::Mute, 10000, 9960);
    // At equal firing times the skip goes first.
    row("skip and mute start together: the jump", { skip(10000, 20000), mute(10000, 15000) }, 5000,
        on, on, off, Action::Skip, 10000, 9960);
    row("no segments", {}, 5000, on, on, off, Action::None, -1, -1);
    row("the last boundary", { skip(10000, 20000), mute(30000, 40000), skip(50000, 60000) }, 45000,
        on, on, off, Action::Skip, 50000, 49960);
    row("the last mute end", { mute(10000, 20000), mute(30000, 40000) }, 35000, off, on, on,
        Action::Unmute, 40000, 40000 + lag);
    row("past the last boundary", { skip(10000, 20000), mute(30000, 40000) }, 45000, on, on, off,
        Action::None, -1, -1);
    row("starts out of order: the earliest ahead",
        { skip(70000, 80000), skip(50000, 60000), skip(10000, 20000) }, 30000, on, on, off,
        Action::Skip, 50000, 49960);
}

void tst_BoundaryPlanner::nextBoundary()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, now);
    QFETCH(bool, lock);
    QFETCH(bool, skipMode);
    QFETCH(bool, muteActive);

    const BoundaryPlanner::Rules rules { lock, skipMode, muteActive };
    BoundaryPlanner planner;
    planner.setSegments(segments);
    const BoundaryPlanner::Boundary boundary = planner.next(now, rules, lead, lag);

    QTEST(boundary.action, "action");
    QTEST(boundary.time, "time");
    QTEST(boundary.fireAt, "fireAt");
}

void tst_BoundaryPlanner::eachStepTakesItsLead_data()
{
    QTest::addColumn<Segment>("segment");
    QTest::addColumn<qint64>("fireAt");

    // Sound lead 50, picture lead 240.
    QTest::newRow("mute: the sound's") << mute(10000, 20000) << qint64(9950);
    QTest::newRow("blank: the picture's") << blank(10000, 20000) << qint64(9760);
    QTest::newRow("skip: the longer") << skip(10000, 20000) << qint64(9760);
}

void tst_BoundaryPlanner::eachStepTakesItsLead()
{
    QFETCH(Segment, segment);
    BoundaryPlanner planner;
    planner.setSegments({ segment });

    // The default rules have to let all three kinds of step through, or no boundary would come
    // back at 10000.
    const BoundaryPlanner::Boundary boundary
        = planner.next(5000, BoundaryPlanner::Rules {}, BoundaryPlanner::Reach { 50, 0, 240, 0 });

    // The lead moves only the firing time; the boundary stays at the segment's start.
    QCOMPARE(boundary.time, 10000);
    QTEST(boundary.fireAt, "fireAt");
}

void tst_BoundaryPlanner::startLead_data()
{
    QTest::addColumn<qint64>("msSinceSeek");
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("lead");

    QTest::newRow("right after a seek") << qint64(0) << 1.0f << FilterTiming::seekLeadMs;
    // A negative time since the seek counts as none, or the lead would grow beyond the one after a
    // seek.
    QTest::newRow("a clock that went back") << qint64(-500) << 1.0f << FilterTiming::seekLeadMs;
    // The lead falls evenly with each second of playback until it reaches the floor of the next
    // row.
    QTest::newRow("five seconds on")
        << qint64(5000) << 1.0f
        << FilterTiming::seekLeadMs - 5 * FilterTiming::seekCatchUpMsPerSecond;
    QTest::newRow("caught up") << qint64(60000) << 1.0f << FilterTiming::startLeadMs;
    // A huge gap must rest on the same floor and not run on below it.
    QTest::newRow("never sought") << qint64(1800000000000) << 1.0f << FilterTiming::startLeadMs;
    QTest::newRow("slowed down") << qint64(60000) << 0.5f << FilterTiming::stretchedSoundLeadMs;
    // Off the normal range the rate alone decides: the time since the seek no longer matters.
    QTest::newRow("sped up, after a seek")
        << qint64(0) << 2.0f << FilterTiming::stretchedSoundLeadMs;
    QTest::newRow("at 1.5x as at 1x") << qint64(60000) << 1.5f << FilterTiming::startLeadMs;
}

void tst_BoundaryPlanner::startLead()
{
    QFETCH(qint64, msSinceSeek);
    QFETCH(float, rate);
    QTEST(FilterTiming::startLead(msSinceSeek, rate), "lead");
}

QTEST_APPLESS_MAIN(tst_BoundaryPlanner)
#include "tst_BoundaryPlanner.moc"
