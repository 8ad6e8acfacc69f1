/*
 * Checks the arithmetic that decides, for a list of segments and a playback time, which filter
 * step comes next and what applies at that instant. A planner is given its list with setSegments
 * first and is then asked through next() or at(); the tables spell out list, time and rules row by
 * row, and the slots compare the answers. FilterTiming::startLead is checked alone, as it needs no
 * planner. The last slot compares at() with the segment manager's own scans on random lists. No
 * clock, engine or event loop takes part, and slots share no planner.
 */
#include "BoundaryPlanner.h"
#include "FilterTiming.h"
#include "SegmentManager.h"
#include "TestSegments.h"

#include <QRandomGenerator>
#include <QTest>

using Action = BoundaryPlanner::Action;

// Needed for the Action column: test data travels in a QVariant, from which QFETCH and QTEST take
// it by type.
Q_DECLARE_METATYPE(BoundaryPlanner::Action)

using namespace TestSegments;

namespace {

// Starts are acted on early by this much: a boundary at 10000 fires at 9960.
constexpr qint64 lead = 40;
// Mute ends are acted on late by this much: an end at 20000 fires at 20030.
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
    void whatAppliesAt_data();
    void whatAppliesAt();
    void answersAsTheManagersScans();
};

// Each row gives the state before the step and the boundary expected from it. Where nothing is
// planned the action is None, and both time and fireAt are -1.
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

    // The parameter types turn plain literals such as 5000 into qint64. Streamed directly they
    // would be int, and Qt Test stops on a value whose type differs from its column's.
    const auto row = [](const char *name, const QList<Segment> &segments, qint64 now, bool lock,
                        bool skipMode, bool muteActive, Action action, qint64 time, qint64 fireAt) {
        QTest::newRow(name) << segments << now << lock << skipMode << muteActive << action << time
                            << fireAt;
    };
    const bool on = true;
    const bool off = false;

    row("skip ahead, lock on", { skip(10000, 20000) }, 5000, on, on, off, Action::Skip, 10000,
        9960);
    // The lock governs skips alone: without it this skip is never planned, while the mute of the
    // next row still is.
    row("skip ahead, lock off", { skip(10000, 20000) }, 5000, off, on, off, Action::None, -1, -1);
    row("mute ahead, lock off", { mute(10000, 20000) }, 5000, off, on, off, Action::Mute, 10000,
        9960);
    row("inside a mute: its end", { mute(10000, 20000) }, 12000, on, on, on, Action::Unmute, 20000,
        20000 + lag);
    // At 20000 the second mute takes over, so that end is no boundary; the sound comes back only
    // at 30000, plus the lag.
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
    // The zero-length and reversed segments all start before 30000, so taking any of them for real
    // would give an earlier boundary.
    row("end at or before start is ignored",
        { skip(10000, 10000), skip(12000, 11000), mute(13000, 13000), skip(30000, 40000) }, 5000,
        on, on, off, Action::Skip, 30000, 29960);
    row("skip mode off", { skip(10000, 20000), mute(30000, 40000) }, 5000, on, off, off,
        Action::None, -1, -1);
    // With skip mode off not even the end of a running mute is planned, so restoring the sound is
    // not the planner's step here.
    row("skip mode off while muted", { mute(1000, 20000) }, 5000, on, off, on, Action::None, -1,
        -1);
    // 10000 - 40 = 9960 is already behind 9980, so fireAt is raised to now, while time stays the
    // segment's start.
    row("start within the lead: now", { skip(10000, 20000) }, 9980, on, on, off, Action::Skip,
        10000, 9980);
    // The start has passed, so the boundary's time is now itself and not 10000.
    row("inside a skip segment: now", { skip(10000, 20000) }, 12000, on, on, off, Action::Skip,
        12000, 12000);
    row("inside a mute not yet muted: now", { mute(10000, 20000) }, 12000, off, on, off,
        Action::Mute, 12000, 12000);
    // The mute flag alone asks for an Unmute: no segment holds 5000, so the mute in force is a
    // leftover.
    row("muted outside every mute: restore after the lag", {}, 5000, on, on, on, Action::Unmute,
        5000, 5000 + lag);
    // Segments include their start and exclude their end, so at exactly 20000 this one no longer
    // applies.
    row("end instant is behind", { skip(10000, 20000) }, 20000, on, on, off, Action::None, -1, -1);
    // Of overlapping segments the one earlier in the list wins. The skip began at 10000 but takes
    // effect only when the mute ends at 15000, and it keeps a start's lead: 14960.
    row("a mute first in the list holds the skip back to its end",
        { mute(5000, 15000), skip(10000, 20000) }, 11000, on, on, on, Action::Skip, 15000, 14960);
    row("the same, lock off", { mute(5000, 15000), skip(10000, 20000) }, 11000, off, on, on,
        Action::Unmute, 15000, 15000 + lag);
    // The mute covers all of 10000 to 20000 and comes first in the list, so the skip has no moment
    // left to apply.
    row("a skip wholly under an earlier mute never comes",
        { mute(5000, 25000), skip(10000, 20000) }, 6000, on, on, on, Action::Unmute, 25000,
        25000 + lag);
    // Steps are ordered by when they fire, not by where they lie: the skip fires at 20020 - 40 =
    // 19980, the mute end at 20000 + 30 = 20030.
    row("the lead brings a later skip before a mute end",
        { mute(10000, 20000), skip(20020, 30000) }, 15000, on, on, on, Action::Skip, 20020, 19980);
    // Here the skip would fire at 20060, after the 20030 of the mute end, so the sound is restored
    // first.
    row("a mute end before a later skip", { mute(10000, 20000), skip(20100, 30000) }, 15000, on, on,
        on, Action::Unmute, 20000, 20000 + lag);
    row("a skip within the lag after a mute end jumps first",
        { mute(10000, 20000), skip(20050, 30000) }, 15000, on, on, on, Action::Skip, 20050, 20010);
    row("a mute start before a skip", { mute(10000, 20000), skip(30000, 40000) }, 5000, on, on, off,
        Action::Mute, 10000, 9960);
    // Both would fire at 9960; the tie goes to the skip.
    row("skip and mute start together: the jump", { skip(10000, 20000), mute(10000, 15000) }, 5000,
        on, on, off, Action::Skip, 10000, 9960);
    row("no segments", {}, 5000, on, on, off, Action::None, -1, -1);
    row("the last boundary", { skip(10000, 20000), mute(30000, 40000), skip(50000, 60000) }, 45000,
        on, on, off, Action::Skip, 50000, 49960);
    row("the last mute end", { mute(10000, 20000), mute(30000, 40000) }, 35000, off, on, on,
        Action::Unmute, 40000, 40000 + lag);
    row("past the last boundary", { skip(10000, 20000), mute(30000, 40000) }, 45000, on, on, off,
        Action::None, -1, -1);
    // The list need not be sorted by time: 10000 is behind, and 50000 is nearer than 70000
    // although it comes later in the list.
    row("starts out of order: the earliest ahead",
        { skip(70000, 80000), skip(50000, 60000), skip(10000, 20000) }, 30000, on, on, off,
        Action::Skip, 50000, 49960);
}

// Uses the form of next() that takes one lead and one lag for all kinds of step.
void tst_BoundaryPlanner::nextBoundary()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, now);
    QFETCH(bool, lock);
    QFETCH(bool, skipMode);
    QFETCH(bool, muteActive);

    // Three bools in a row: swapping two of them would still compile, so the order has to follow
    // that of Rules.
    const BoundaryPlanner::Rules rules { lock, skipMode, muteActive };
    BoundaryPlanner planner;
    planner.setSegments(segments);
    const BoundaryPlanner::Boundary boundary = planner.next(now, rules, lead, lag);

    QTEST(boundary.action, "action");
    QTEST(boundary.time, "time");
    QTEST(boundary.fireAt, "fireAt");
}

// The start is 10000 in each row, so fireAt shows which lead was used: 10000 - 50 for the sound,
// 10000 - 240 for the picture. A skip moves both and so takes the larger.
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

    // Default Rules must let skips, mutes and blanks through, or a row would get no boundary. Of
    // the Reach figures, 50 is the sound's lead and 240 the picture's.
    const BoundaryPlanner::Boundary boundary
        = planner.next(5000, BoundaryPlanner::Rules {}, BoundaryPlanner::Reach { 50, 0, 240, 0 });

    // The lead moves only fireAt; the boundary's time stays at the segment's start.
    QCOMPARE(boundary.time, 10000);
    QTEST(boundary.fireAt, "fireAt");
}

// The expected leads are built from the FilterTiming constants, so tuning a constant leaves the
// rows valid while a change in the rule breaks them.
void tst_BoundaryPlanner::startLead_data()
{
    QTest::addColumn<qint64>("msSinceSeek");
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("lead");

    QTest::newRow("right after a seek") << qint64(0) << 1.0f << FilterTiming::seekLeadMs;
    // A negative age counts as zero; otherwise the lead would grow beyond the one right after a
    // seek.
    QTest::newRow("a clock that went back") << qint64(-500) << 1.0f << FilterTiming::seekLeadMs;
    // The lead shrinks by a fixed amount for each second since the seek, here five times that
    // amount.
    QTest::newRow("five seconds on")
        << qint64(5000) << 1.0f
        << FilterTiming::seekLeadMs - 5 * FilterTiming::seekCatchUpMsPerSecond;
    // The shrinking stops at startLeadMs, however long ago the seek was; the huge age in the next
    // row must end there too.
    QTest::newRow("caught up") << qint64(60000) << 1.0f << FilterTiming::startLeadMs;
    QTest::newRow("never sought") << qint64(1800000000000) << 1.0f << FilterTiming::startLeadMs;
    // At 0.5x and 2x the lead is one fixed figure, whether the seek was a minute ago or just now.
    QTest::newRow("slowed down") << qint64(60000) << 0.5f << FilterTiming::stretchedSoundLeadMs;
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

// Rows list what at() should answer for one instant. nextBoundary is the next time ahead at which
// a segment that counts starts or ends, -1 if there is none; it is not the landing of a skip.
void tst_BoundaryPlanner::whatAppliesAt_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("skipMode");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("muteLabel");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<qint64>("nextBoundary");

    // landing -1: no skip; an empty mute label: no mute.
    const auto row = [](const char *name, const QList<Segment> &segments, qint64 time, bool lock,
                        bool skipMode, qint64 landing, const QStringList &labels,
                        const QString &muteLabel, bool blank, qint64 nextBoundary) {
        QTest::newRow(name) << segments << time << lock << skipMode << landing << labels
                            << muteLabel << blank << nextBoundary;
    };
    const bool on = true;
    const bool off = false;
    // Landings are asked of FilterTiming, so the rows fix which segment end a jump goes past and
    // not by how much.
    const auto past = [](qint64 end) {
        return FilterTiming::landingPast(end);
    };
    const Segment a = skip(10000, 20000, QStringLiteral("a"));
    const QString none;

    row("no segments", {}, 5000, on, on, -1, {}, none, off, -1);
    row("before a skip: its start is next", { a }, 5000, on, on, -1, {}, none, off, 10000);
    row("at a skip's start", { a }, 10000, on, on, past(20000), { "a" }, none, off, 20000);
    row("at its end: passed", { a }, 20000, on, on, -1, {}, none, off, -1);
    // The jump goes past both skips, yet nextBoundary stays 20000, where the first one ends.
    row("touching skips chain", { a, skip(20000, 30000, QStringLiteral("b")) }, 12000, on, on,
        past(30000), { "a", "b" }, none, off, 20000);
    row("overlapping skips chain",
        { skip(10000, 25000, QStringLiteral("a")), skip(20000, 40000, QStringLiteral("b")),
          skip(40000, 45000, QStringLiteral("c")) },
        12000, on, on, past(45000), { "a", "b", "c" }, none, off, 20000);
    // Both skips hold 12000. The first ends at 15000, still inside the second, so the landing
    // moves on to the second's end.
    row("a later, longer skip holding the time chains",
        { skip(10000, 15000, QStringLiteral("a")), skip(11000, 30000, QStringLiteral("b")) }, 12000,
        on, on, past(30000), { "a", "b" }, none, off, 15000);
    // One millisecond between the skips is enough to end the chain.
    row("a gap ends the chain", { a, skip(20001, 30000, QStringLiteral("b")) }, 12000, on, on,
        past(20000), { "a" }, none, off, 20000);
    row("a label once",
        { skip(10000, 20000, QStringLiteral("x")), skip(20000, 30000, QStringLiteral("x")) }, 12000,
        on, on, past(30000), { "x" }, none, off, 20000);
    row("a disabled skip applies not", { disabled(a) }, 12000, on, on, -1, {}, none, off, -1);
    row("a disabled skip chains not", { a, disabled(skip(20000, 30000, QStringLiteral("b"))) },
        12000, on, on, past(20000), { "a" }, none, off, 20000);
    row("a mute does not chain", { a, mute(20000, 30000, QStringLiteral("m")) }, 12000, on, on,
        past(20000), { "a" }, none, off, 20000);
    // Listed first, the skip is not held back, and the mute inside it is reported as well; compare
    // the row where the mute comes first.
    row("a mute inside a skip: both", { a, mute(11000, 13000, QStringLiteral("m")) }, 12000, on, on,
        past(20000), { "a" }, QStringLiteral("m"), off, 13000);
    row("the same, lock off: the mute", { a, mute(11000, 13000, QStringLiteral("m")) }, 12000, off,
        on, -1, {}, QStringLiteral("m"), off, 13000);
    row("a mute first in the list holds the skip back",
        { mute(5000, 15000, QStringLiteral("m")), a }, 12000, on, on, -1, {}, QStringLiteral("m"),
        off, 15000);
    // Both mutes hold 16000; the label follows list order.
    row("overlapping mutes: the first one's label",
        { mute(10000, 20000, QStringLiteral("m1")), mute(15000, 25000, QStringLiteral("m2")) },
        16000, on, on, -1, {}, QStringLiteral("m1"), off, 20000);
    row("past the first mute: the second's",
        { mute(10000, 20000, QStringLiteral("m1")), mute(15000, 25000, QStringLiteral("m2")) },
        21000, on, on, -1, {}, QStringLiteral("m2"), off, 25000);
    row("a blank", { blank(10000, 20000) }, 12000, on, on, -1, {}, none, on, 20000);
    row("a blank first in the list holds the skip back", { blank(10000, 20000), a }, 12000, on, on,
        -1, {}, none, on, 20000);
    row("skip mode off: nothing", { a, mute(10000, 20000), blank(10000, 20000) }, 12000, on, off,
        -1, {}, none, off, -1);
    row("end at or before start: ignored", { skip(12000, 11000), mute(11500, 11500) }, 11500, on,
        on, -1, {}, none, off, -1);
}

// Two columns do double duty: a landing of -1 means no skip, and an empty label means no mute. A
// row whose mute should apply therefore has to give it a label.
void tst_BoundaryPlanner::whatAppliesAt()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, time);
    QFETCH(bool, lock);
    QFETCH(bool, skipMode);
    QFETCH(qint64, landing);
    QFETCH(QString, muteLabel);

    BoundaryPlanner planner;
    planner.setSegments(segments);
    const AppliedAt applied = planner.at(time, BoundaryPlanner::Rules { lock, skipMode });

    QCOMPARE(applied.skip, landing >= 0);
    QCOMPARE(applied.landing, landing);
    QTEST(applied.skipLabels, "labels");
    QCOMPARE(applied.mute, !muteLabel.isEmpty());
    QCOMPARE(applied.muteLabel, muteLabel);
    QTEST(applied.blank, "blank");
    QTEST(applied.nextBoundary, "nextBoundary");
}

// The one look-up answers what the segment list's scans find, on lists dense with overlaps,
// touching and disabled segments.
void tst_BoundaryPlanner::answersAsTheManagersScans()
{
    // The fixed seed yields the same lists on each run, so a failure can be repeated.
    QRandomGenerator random(32);
    SegmentManager manager;
    BoundaryPlanner planner;
    for (int list = 0; list < 300; ++list) {
        QList<Segment> segments;
        // From 0 to 11 segments, so empty lists are tried too.
        const int count = random.bounded(12);
        for (int i = 0; i < count; ++i) {
            // Whole seconds from 0 to 19 with lengths of 1 to 7 seconds: so few distinct instants
            // make shared starts and touching ends frequent.
            const qint64 start = random.bounded(20) * 1000;
            Segment segment(start, start + random.bounded(1, 8) * 1000,
                            QStringLiteral("s%1").arg(i));
            // Relies on 0, 1 and 2 being valid actions; a new action would need the bound raised
            // to be covered.
            segment.setAction(Segment::Action(random.bounded(3)));
            segment.enabled = random.bounded(4) != 0;
            segments.append(segment);
        }
        manager.setSegments(segments);
        // The planner gets the manager's applied list, which has to be read after setSegments for
        // both to answer for the same segments.
        planner.setSegments(manager.appliedSegments());
        // Steps of half a second hit each whole-second boundary and the middle between two, from
        // before the first possible start to past the last possible end at 26000.
        for (qint64 time = -500; time < 30000; time += 500) {
            const AppliedAt applied = planner.at(time, BoundaryPlanner::Rules {});
            const Segment *first = manager.findSegmentAtTime(time);
            const Segment *muting = manager.findMuteSegmentAtTime(time);
            // A skip is expected only where the manager's first segment at that time is one; a
            // null pointer, no segment there, means none.
            QCOMPARE(applied.skip, first && first->isSkip());
            if (applied.skip)
                QCOMPARE(applied.skipStart, first->startTime);
            QCOMPARE(applied.mute, manager.shouldMuteAudio(time));
            QCOMPARE(applied.muteLabel, muting ? muting->label : QString());
            QCOMPARE(applied.blank, manager.shouldHidePicture(time));
        }
    }
}

// No application object is made: nothing here needs events or timers.
QTEST_APPLESS_MAIN(tst_BoundaryPlanner)
#include "tst_BoundaryPlanner.moc"
