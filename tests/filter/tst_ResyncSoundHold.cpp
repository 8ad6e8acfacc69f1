/*
 * Tests the hold that silences playback after audio timing is lost, while forbidden sound might be
 * heard early. noteLoss() starts a wait and takes the hold at once, or times its start, by the
 * distance to the next segment the planner finds. When the wait runs out, the hold either looks
 * again later or ends with waitOver. HoldFixture supplies a clock driven by its now field, and the
 * tests trigger the wait's timeout themselves, so none of them waits in real time.
 */
#include "ResyncSoundHold.h"

#include "AudioTimingLog.h"
#include "FilterTiming.h"
#include "PlaybackClock.h"
#include "TestSegments.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace TestSegments;

namespace {

// The hold over a clock the test moves, playing from 5 s, and segments planned as the filter
// plans where forbidden sound starts.
struct HoldFixture
{
    explicit HoldFixture(const QList<Segment> &segments)
        : clock([this] { return now; })
        , hold(
              clock,
              [this](qint64 leadMs) {
                  BoundaryPlanner::Rules rules;
                  rules.pictureCounted = false;
                  return planner.next(clock.estimate(), rules, leadMs, 0);
              },
              [this] { return userMuted; })
    {
        planner.setSegments(segments);
        // Sets the estimate to 5000 with playback running; the distances in the tests are counted
        // from there.
        clock.seek(5000);
        clock.setPlaying(true);
        clock.onTimeChanged(5000);
    }

    // Reaches the hold's timers by object name; a name that does not match gives null.
    QTimer *timer(const char *name) const { return hold.findChild<QTimer *>(QLatin1String(name)); }

    // Members are built in this order. The hold takes the clock, and its callbacks read now,
    // userMuted and planner, so it has to come after them, and the spy after the hold.
    qint64 now = 1000;
    bool userMuted = false;
    BoundaryPlanner planner;
    PlaybackClock clock;
    ResyncSoundHold hold;
    QSignalSpy changes { &hold, &ResyncSoundHold::heldChanged };
};

constexpr qint64 unknown = AudioTimingLog::SoundAheadUnknown;

} // namespace

class tst_ResyncSoundHold : public QObject
{
    Q_OBJECT

private slots:
    void holdsFromWhereTheSoundMayReachASegment_data();
    void holdsFromWhereTheSoundMayReachASegment();
    void leavesTheUsersMuteAlone();
    void waitStandsStillWhileHalted();
    void seekShortensTheWaitAndForgetsTheFigure();
    void waitOverTellsWhetherTheSoundIsBackInStep_data();
    void waitOverTellsWhetherTheSoundIsBackInStep();
    void lastsWhileASegmentIsWithinReach();
    void holdIfWantedHoldsWithoutTelling();
};

void tst_ResyncSoundHold::holdsFromWhereTheSoundMayReachASegment_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<qint64>("soundAhead");
    QTest::addColumn<bool>("held");
    // -1 stands for a start timer that is not running.
    QTest::addColumn<int>("holdStartsIn");

    const qint64 figure = 400;
    const qint64 reach = figure + FilterTiming::resyncMarginMs;
    QTest::newRow("a skip within the unknown reach")
        << QList<Segment> { skip(6000, 7000) } << unknown << true << -1;
    QTest::newRow("a mute within the unknown reach")
        << QList<Segment> { mute(6000, 7000) } << unknown << true << -1;
    QTest::newRow("a blank is heard")
        << QList<Segment> { blank(6000, 7000) } << unknown << false << -1;
    // The segment is 3000 ms ahead, and the hold is to start when resyncAheadMs of that is left.
    QTest::newRow("beyond the unknown reach: timed")
        << QList<Segment> { skip(8000, 9000) } << unknown << false
        << int(8000 - FilterTiming::resyncAheadMs - 5000);
    // The segment starts exactly at the reach, so the limit itself counts as within it.
    QTest::newRow("within the figure's reach")
        << QList<Segment> { skip(5000 + reach, 9000) } << figure << true << -1;
    // A skip at 6000 is held at once without a figure but only timed here: 1000 ms less the 400
    // and the margin.
    QTest::newRow("beyond the figure's reach: timed")
        << QList<Segment> { skip(6000, 9000) } << figure << false << int(1000 - reach);
    QTest::newRow("no segment") << QList<Segment> {} << unknown << false << -1;
}

void tst_ResyncSoundHold::holdsFromWhereTheSoundMayReachASegment()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, soundAhead);
    QFETCH(bool, held);
    QFETCH(int, holdStartsIn);
    HoldFixture fixture(segments);

    fixture.hold.noteLoss(soundAhead);

    QCOMPARE(fixture.hold.isHeld(), held);
    QCOMPARE(fixture.changes.count(), held ? 1 : 0);
    QTimer *holdStart = fixture.timer("resyncHoldStartTimer");
    QCOMPARE(holdStart->isActive(), holdStartsIn >= 0);
    if (holdStartsIn >= 0)
        QCOMPARE(holdStart->interval(), holdStartsIn);
    QVERIFY(fixture.hold.waitRuns());
}

void tst_ResyncSoundHold::leavesTheUsersMuteAlone()
{
    HoldFixture fixture({ skip(6000, 7000) });
    fixture.userMuted = true;

    fixture.hold.noteLoss(unknown);

    QVERIFY(!fixture.hold.isHeld());
    QCOMPARE(fixture.changes.count(), 0);
}

void tst_ResyncSoundHold::waitStandsStillWhileHalted()
{
    HoldFixture fixture({});
    fixture.hold.noteLoss(unknown);
    QTimer *wait = fixture.timer("resyncHoldTimer");
    QCOMPARE(wait->interval(), int(FilterTiming::resyncHoldMs));

    fixture.hold.setHalted(true);
    QVERIFY(!wait->isActive());
    // Halting stops the timer but does not end the wait, which goes on when playback does.
    QVERIFY(fixture.hold.waitRuns());

    // A seek while halted sets what is left, for when playback goes on.
    fixture.hold.noteSeek();
    QVERIFY(!wait->isActive());

    fixture.hold.setHalted(false);
    QVERIFY(wait->isActive());
    QCOMPARE(wait->interval(), int(FilterTiming::resyncSeekHoldMs));
}

void tst_ResyncSoundHold::seekShortensTheWaitAndForgetsTheFigure()
{
    HoldFixture fixture({});
    fixture.hold.noteLoss(300);

    fixture.hold.noteSeek();

    QCOMPARE(fixture.timer("resyncHoldTimer")->interval(), int(FilterTiming::resyncSeekHoldMs));
    // timeout is a private signal of QTimer, so it is invoked by name; the hold sees its wait run
    // out at once.
    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");
    // The figure of 300 would have put the sound back in step, as in the "a figure" row below, but
    // the seek dropped it.
    QVERIFY(!fixture.hold.isSoundBackInStep());
    QVERIFY(!fixture.hold.waitRuns());
}

void tst_ResyncSoundHold::waitOverTellsWhetherTheSoundIsBackInStep_data()
{
    QTest::addColumn<qint64>("soundAhead");
    QTest::addColumn<bool>("backInStep");

    // The output's silence after its figure puts the sound back on the clock.
    QTest::newRow("a figure") << qint64(300) << true;
    QTest::newRow("no figure") << unknown << false;
}

void tst_ResyncSoundHold::waitOverTellsWhetherTheSoundIsBackInStep()
{
    QFETCH(qint64, soundAhead);
    HoldFixture fixture({});
    QSignalSpy over(&fixture.hold, &ResyncSoundHold::waitOver);
    fixture.hold.noteLoss(soundAhead);

    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");

    QCOMPARE(over.count(), 1);
    QTEST(fixture.hold.isSoundBackInStep(), "backInStep");
    QVERIFY(!fixture.hold.waitRuns());
    fixture.hold.reset();
    QVERIFY(!fixture.hold.isSoundBackInStep());
}

void tst_ResyncSoundHold::lastsWhileASegmentIsWithinReach()
{
    HoldFixture fixture({ skip(6000, 7000) });
    QSignalSpy over(&fixture.hold, &ResyncSoundHold::waitOver);
    fixture.hold.noteLoss(unknown);
    QVERIFY(fixture.hold.isHeld());

    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");

    // From 5000 the skip at 6000 is still within reach, so the end of the wait only sets a shorter
    // look-again interval and waitOver stays silent.
    QVERIFY(fixture.hold.isHeld());
    QCOMPARE(over.count(), 0);
    QCOMPARE(fixture.timer("resyncHoldTimer")->interval(), int(FilterTiming::resyncRecheckMs));

    // Past the segment: the hold ends with the next look.
    fixture.now += 3000;
    // The report agrees with the clock, 5000 + 3000 = 8000, which is past the segment's end at
    // 7000.
    fixture.clock.onTimeChanged(8000);
    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");
    QVERIFY(!fixture.hold.isHeld());
    QCOMPARE(over.count(), 1);
    QCOMPARE(fixture.changes.count(), 2);
}

void tst_ResyncSoundHold::holdIfWantedHoldsWithoutTelling()
{
    HoldFixture fixture({ mute(6000, 7000) });
    fixture.userMuted = true;
    fixture.hold.noteLoss(unknown);
    QVERIFY(!fixture.hold.isHeld());

    // userMuted is still true, which kept noteLoss() from holding. holdIfWanted() holds all the
    // same and tells its caller by the return value, not by heldChanged.
    QVERIFY(fixture.hold.holdIfWanted());
    QVERIFY(fixture.hold.isHeld());
    QCOMPARE(fixture.changes.count(), 0);
}

QTEST_MAIN(tst_ResyncSoundHold)
#include "tst_ResyncSoundHold.moc"
