#include "FilterFixture.h"
#include "FilterTiming.h"
#include "TestSegments.h"
#include "ViewerProfile.h"

#include <QTest>

using namespace TestSegments;

Q_DECLARE_METATYPE(ViewerProfile)
Q_DECLARE_METATYPE(BoundaryPlanner::Action)

namespace {

Segment rated(Segment segment, SegmentCategory category, int severity)
{
    segment.category = category;
    segment.severity = severity;
    return segment;
}

// Violence only when strong, Language from moderate on, nothing of Frightening.
ViewerProfile teen()
{
    ViewerProfile profile(QStringLiteral("Teen"));
    // The mild fight, at severity 1, stays below this threshold and plays; the battle at 3 is
    // applied.
    profile.setThreshold(SegmentCategory::Violence, Segment::strongSeverity);
    profile.setThreshold(SegmentCategory::Language, 2);
    profile.setThreshold(SegmentCategory::Frightening, ViewerProfile::neverApplied);
    return profile;
}

// One list for the profile tests: a mild fight, a strong fight right after it, a monster.
QList<Segment> ratedList()
{
    return {
        rated(skip(10000, 20000, "fight"), SegmentCategory::Violence, 1),
        rated(skip(20000, 30000, "battle"), SegmentCategory::Violence, 3),
        rated(skip(50000, 60000, "monster"), SegmentCategory::Frightening, 3),
    };
}

} // namespace

// Blank segments on the stand-in engine, and the same list under different viewer profiles.
class tst_PictureAndProfiles : public QObject
{
    Q_OBJECT

private slots:
    void plannedPictureBoundaries_data();
    void plannedPictureBoundaries();
    void reportsCoverAndUncoverThePicture();
    void blankSegmentNeitherJumpsNorMutes();
    void coverIsPlannedAFrameAheadOfTheStart();
    void uncoverWaitsForTheEndAndItsLag();
    void blankFirstInTheListHoldsTheSkip();
    void timerCoversAtTheStart();

    void profilesGiveDifferentJumps_data();
    void profilesGiveDifferentJumps();
    void segmentNotAppliedProtectsNoSeeking();
    void profileChangeReplansTheBoundaries();
    void everyoneAppliesEverySegment();
    void startIsPastOnlyAnAppliedSkip_data();
    void startIsPastOnlyAnAppliedSkip();
};

void tst_PictureAndProfiles::plannedPictureBoundaries_data()
{
    using Action = BoundaryPlanner::Action;
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<Action>("action");
    // time is the position at which the action is due, fireAt the position at which to act,
    // shifted by the lead or lag. Both are -1 where the action is None.
    QTest::addColumn<qint64>("time");
    QTest::addColumn<qint64>("fireAt");

    // The cover has a lead of 40, so it fires at 10000 - 40 = 9960.
    QTest::newRow("blank ahead: a frame before its start")
        << QList<Segment> { blank(10000, 20000) } << qint64(5000) << false << true
        << Action::HidePicture << qint64(10000) << qint64(9960);
    // The start has already passed, so the action is due now and no lead is taken off: 12000 for
    // both.
    QTest::newRow("inside a blank not yet covered: now")
        << QList<Segment> { blank(10000, 20000) } << qint64(12000) << false << true
        << Action::HidePicture << qint64(12000) << qint64(12000);
    // 20000 is no place to uncover, since the second blank begins right there. The cover lasts to
    // 30000, and the lag of 40 gives 30040.
    QTest::newRow("covered: the end of the last adjoining blank, after the lag")
        << QList<Segment> { blank(10000, 20000), blank(20000, 30000) } << qint64(12000) << true
        << true << Action::ShowPicture << qint64(30000) << qint64(30040);
    // A cover with no blank behind it is due to go at once, yet still gets the lag: 5000 + 40.
    QTest::newRow("covered outside every blank: uncover")
        << QList<Segment> {} << qint64(5000) << true << true << Action::ShowPicture << qint64(5000)
        << qint64(5040);
    // The skip's lead of 50 puts it at 9950, ten ahead of the cover at 9960.
    QTest::newRow("a skip at the same start jumps first")
        << QList<Segment> { skip(10000, 20000), blank(10000, 20000) } << qint64(5000) << false
        << true << Action::Skip << qint64(10000) << qint64(9950);
    // The skip has begun at 12000 but stands behind the blank in the list, so it is due when the
    // blank ends: 15000, fired at 15000 - 50. The jump is planned there instead of an uncover.
    QTest::newRow("a blank first in the list holds the skip until its end")
        << QList<Segment> { blank(10000, 15000), skip(12000, 20000) } << qint64(12000) << true
        << true << Action::Skip << qint64(15000) << qint64(14950);
    // With pictureCounted false a blank gives no boundary at all. The tests of ResyncSoundHold
    // plan with the same rule.
    QTest::newRow("where forbidden sound starts leaves blanks out")
        << QList<Segment> { blank(10000, 20000) } << qint64(5000) << false << false << Action::None
        << qint64(-1) << qint64(-1);
    QTest::newRow("disabled blank is passed")
        << QList<Segment> { disabled(blank(10000, 20000)) } << qint64(5000) << false << true
        << Action::None << qint64(-1) << qint64(-1);
}

void tst_PictureAndProfiles::plannedPictureBoundaries()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(qint64, now);
    QFETCH(bool, hidden);
    QFETCH(bool, counted);
    BoundaryPlanner planner;
    planner.setSegments(segments);
    BoundaryPlanner::Rules rules;
    rules.pictureHidden = hidden;
    rules.pictureCounted = counted;

    // The 50 is the lead taken off a skip; the two 40s are the cover's lead and the uncover's lag
    // in the expected values.
    const BoundaryPlanner::Boundary boundary
        = planner.next(now, rules, BoundaryPlanner::Reach { 50, 130, 40, 40 });

    QFETCH(BoundaryPlanner::Action, action);
    QFETCH(qint64, time);
    QFETCH(qint64, fireAt);
    QCOMPARE(boundary.action, action);
    QCOMPARE(boundary.time, time);
    QCOMPARE(boundary.fireAt, fireAt);
}

void tst_PictureAndProfiles::reportsCoverAndUncoverThePicture()
{
    FilterFixture fixture({ blank(10000, 12000) });
    QSignalSpy hidden(&fixture.enforcer, &FilterEnforcer::pictureHidden);

    fixture.enforcer.onTimeReport(9000);
    QVERIFY(hidden.isEmpty());
    fixture.enforcer.onTimeReport(10000);
    // A second report inside the blank must not signal again, so the spy still holds one entry
    // after it.
    fixture.enforcer.onTimeReport(11000);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden.at(0).at(0).toBool(), true);
    QVERIFY(fixture.enforcer.isPictureHidden());
    // The end is exclusive: at 12000 itself the picture is already shown.
    fixture.enforcer.onTimeReport(12000);
    QCOMPARE(hidden.size(), 2);
    QCOMPARE(hidden.at(1).at(0).toBool(), false);
}

void tst_PictureAndProfiles::blankSegmentNeitherJumpsNorMutes()
{
    FilterFixture fixture({ blank(10000, 12000) });
    fixture.engine.setSubtitleTrack(2);

    fixture.enforcer.onTimeReport(11000);

    QVERIFY(fixture.engine.seeks.isEmpty());
    QVERIFY(!fixture.engine.isMuted());
    QCOMPARE(fixture.engine.getSubtitleTrack(), 2);
    QVERIFY(fixture.enforcer.isPictureHidden());
}

void tst_PictureAndProfiles::coverIsPlannedAFrameAheadOfTheStart()
{
    FilterFixture fixture({ blank(60000, 70000) });
    fixture.playFrom(58980);
    fixture.now += 20000; // long after the seek: the sound's lead is its least
    fixture.scheduler.noteTimeReport(59000);

    fixture.scheduler.scheduleNextBoundary();

    QTimer *timer = fixture.timer("boundaryTimer");
    QVERIFY(timer->isActive());
    // The report at 59000 leaves 1000 ms to the start, and the timer is set pictureLeadMs short of
    // that.
    QCOMPARE(timer->interval(), 1000 - FilterTiming::pictureLeadMs);
}

void tst_PictureAndProfiles::uncoverWaitsForTheEndAndItsLag()
{
    FilterFixture fixture({ blank(50000, 60000) });
    fixture.playFrom(58980);
    // The cover has to be on before planning, because an uncover is planned for a picture that is
    // hidden.
    fixture.enforcer.onTimeReport(59000);
    QVERIFY(fixture.enforcer.isPictureHidden());

    fixture.scheduler.scheduleNextBoundary();

    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 1000 + FilterTiming::pictureLagMs);
}

// As with a mute, a blank segment first in the list holds the tick, and the jump comes at its end.
void tst_PictureAndProfiles::blankFirstInTheListHoldsTheSkip()
{
    // 13000 lies in both segments, and the blank, listed first, wins. At 15000 the blank is over
    // while the skip still runs to 20000, so the jump comes then.
    FilterFixture fixture({ blank(10000, 15000, "B"), skip(12000, 20000, "S") });

    fixture.enforcer.onTimeReport(13000);
    QVERIFY(fixture.engine.seeks.isEmpty());
    QVERIFY(fixture.enforcer.isPictureHidden());

    fixture.enforcer.onTimeReport(15000);
    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
}

void tst_PictureAndProfiles::timerCoversAtTheStart()
{
    // The start is 300 ms after the play position, well within the five seconds QTRY_COMPARE waits
    // by default while it runs the event loop.
    FilterFixture fixture({ blank(5300, 6000) }, true);
    QSignalSpy hidden(&fixture.enforcer, &FilterEnforcer::pictureHidden);

    fixture.playFrom(5000);

    // No report comes: the timer alone covers the picture at the start.
    QTRY_COMPARE(hidden.size(), 1);
    QCOMPARE(hidden.at(0).at(0).toBool(), true);
    QVERIFY(fixture.engine.seeks.size() == 1); // only the fixture's own seek
}

void tst_PictureAndProfiles::profilesGiveDifferentJumps_data()
{
    QTest::addColumn<ViewerProfile>("profile");
    // The expected seeks in order. Everyone jumps to the same place at 15 s and 22 s, because the
    // fight runs straight into the battle; Teen has no entry for 15 s or 55 s.
    QTest::addColumn<QList<qint64>>("seeks");

    // Reports at 15 s (mild fight), 22 s (strong battle) and 55 s (monster).
    QTest::newRow("Everyone") << ViewerProfile::everyone()
                              << QList<qint64> { FilterTiming::landingPast(30000),
                                                 FilterTiming::landingPast(30000),
                                                 FilterTiming::landingPast(60000) };
    QTest::newRow("Teen: the mild fight and the monster play")
        << teen() << QList<qint64> { FilterTiming::landingPast(30000) };
}

void tst_PictureAndProfiles::profilesGiveDifferentJumps()
{
    QFETCH(ViewerProfile, profile);
    QFETCH(QList<qint64>, seeks);
    FilterFixture fixture(ratedList());
    fixture.segments.setViewerProfile(profile);

    for (const qint64 time : { 15000, 22000, 55000 }) {
        fixture.enforcer.onTimeReport(time);
        // Lets the skip cooldown pass on the fixture's clock, so a jump made for one report does
        // not hold back the next.
        fixture.now += FilterTiming::skipCooldownMs;
    }

    QCOMPARE(fixture.engine.seeks, seeks);
}

void tst_PictureAndProfiles::segmentNotAppliedProtectsNoSeeking()
{
    FilterFixture fixture(ratedList());
    fixture.segments.setViewerProfile(teen());

    // The mild fight is allowed content; the strong battle after it still protects.
    QCOMPARE(fixture.lock.findSafeSeekPosition(15000, true), 15000);
    QCOMPARE(fixture.lock.findSafeSeekPosition(25000, true), FilterTiming::landingPast(30000));
    QCOMPARE(fixture.lock.findSafeSeekPosition(55000, true), 55000);
    // Going back, the target lies just before 20000, which is inside the mild fight: for this
    // profile that is an allowed place to land.
    QCOMPARE(fixture.lock.findSafeSeekPosition(25000, false), FilterTiming::landingBefore(20000));
    // The queries agree.
    QVERIFY(!fixture.segments.shouldSkip(15000));
    QVERIFY(fixture.segments.shouldSkip(25000));
    QCOMPARE(fixture.segments.appliedSegments().size(), 1);
}

void tst_PictureAndProfiles::profileChangeReplansTheBoundaries()
{
    FilterFixture fixture(ratedList());
    fixture.segments.setViewerProfile(teen());
    fixture.playFrom(8980);
    fixture.now += 20000;
    fixture.scheduler.noteTimeReport(9000);
    fixture.scheduler.scheduleNextBoundary();
    // The battle at 20 s is the first boundary for the teen.
    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 11000 - FilterTiming::startLeadMs);

    // No call to scheduleNextBoundary() follows: the change alone must move the timer to the fight
    // at 10000, now 1000 ms ahead.
    fixture.segments.setViewerProfile(ViewerProfile::everyone());

    QCOMPARE(fixture.timer("boundaryTimer")->interval(), 1000 - FilterTiming::startLeadMs);
}

void tst_PictureAndProfiles::everyoneAppliesEverySegment()
{
    ViewerProfile everyone = ViewerProfile::everyone();
    QVERIFY(everyone.appliesEverything());
    // appliesEverything() is a single answer; the loop checks applies() for each category at each
    // severity from mild to strong.
    for (const SegmentCategory category : SegmentCategories::all()) {
        for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity)
            QVERIFY(everyone.applies(rated(skip(0, 1), category, severity)));
    }
}

// A video starting inside a segment starts past it only where that is a skip the profile applies:
// a blank segment at the start is covered, not jumped, and one the profile lets through plays.
void tst_PictureAndProfiles::startIsPastOnlyAnAppliedSkip_data()
{
    QTest::addColumn<QList<Segment>>("list");
    QTest::addColumn<qint64>("start");
    QTest::newRow("skip") << QList<Segment> { skip(0, 2000) } << FilterTiming::landingPast(2000);
    // The first skip ends where the second starts, so landing past 2000 would still be inside a
    // skip; the start moves on past 3000.
    QTest::newRow("skip, then one touching it")
        << QList<Segment> { skip(0, 2000), skip(2000, 3000) } << FilterTiming::landingPast(3000);
    QTest::newRow("blank") << QList<Segment> { blank(0, 2000) } << qint64(0);
    QTest::newRow("skip the profile lets through")
        << QList<Segment> { rated(skip(0, 2000, "mild"), SegmentCategory::Violence, 1) }
        << qint64(0);
}

void tst_PictureAndProfiles::startIsPastOnlyAnAppliedSkip()
{
    QFETCH(QList<Segment>, list);
    FilterFixture fixture(list);
    fixture.segments.setViewerProfile(teen());

    // QTEST fetches the "start" column itself and compares it with the result, so that column
    // needs no QFETCH.
    QTEST(fixture.enforcer.prepareStart(0), "start");
}

QTEST_GUILESS_MAIN(tst_PictureAndProfiles)
#include "tst_PictureAndProfiles.moc"
