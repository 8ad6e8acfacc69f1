#include "FilterEnforcer.h"

#include "AudioTimingLog.h"
#include "FilterFixture.h"
#include "FilterTiming.h"
#include "TestSegments.h"

#include <QTest>

using namespace TestSegments;

class tst_FilterEnforcer : public QObject
{
    Q_OBJECT

private slots:
    void chainJumpsOnce_data();
    void chainJumpsOnce();
    void chainIgnoresSegmentsEndingAtTheirStart();
    void noSkipWithinTheCooldownOfASeek();
    void skipRunIntoAfterASeekDoesNotWait_data();
    void skipRunIntoAfterASeekDoesNotWait();
    void skipRightAfterASeekCoversThePictureBriefly_data();
    void skipRightAfterASeekCoversThePictureBriefly();
    void skipBeforeASeekIsConfirmedCoversThePictureUntilAReportFromTheLanding();
    void skipWhilePlayingPlaysOn();
    void skipWhilePausedStaysPaused();
    void lockOffPlaysThroughButStillMutes();
    void skipModeOffDoesNothing();
    void muteSavesAndRestoresTheSubtitleTrack();
    void muteFirstInTheListHoldsTheSkip();
    void soundHeldForResyncStaysOffAtAMuteEnd();
    void muteSegmentReachedDuringAHoldMutesForItself();
};

void tst_FilterEnforcer::chainJumpsOnce_data()
{
    QTest::addColumn<QList<Segment>>("chain");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<QString>("notice");

    QTest::newRow("touching") << QList<Segment> { skip(10000, 20000, "A"), skip(20000, 30000, "B") }
                              << qint64(30000) << QStringLiteral("⚡ Skipped: A, B");
    QTest::newRow("touching, one label")
        << QList<Segment> { skip(10000, 20000, "A"), skip(20000, 30000, "A") } << qint64(30000)
        << QStringLiteral("⚡ Skipped: A");
    QTest::newRow("overlapping") << QList<Segment> { skip(10000, 25000, "A"),
                                                     skip(20000, 40000, "B") }
                                 << qint64(40000) << QStringLiteral("⚡ Skipped: A, B");
    QTest::newRow("three, out of order")
        << QList<Segment> { skip(30000, 35000, "C"), skip(10000, 20000, "A"),
                            skip(15000, 30000, "B") }
        << qint64(35000) << QStringLiteral("⚡ Skipped: A, B, C");
}

void tst_FilterEnforcer::chainJumpsOnce()
{
    QFETCH(QList<Segment>, chain);
    FilterFixture fixture(chain);

    fixture.enforcer.onTimeReport(12000);

    QFETCH(qint64, landing);
    QFETCH(QString, notice);
    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(landing) });
    QCOMPARE(fixture.noticeTexts(), QStringList { notice });
}

void tst_FilterEnforcer::chainIgnoresSegmentsEndingAtTheirStart()
{
    FilterFixture fixture({ skip(10000, 20000, "A"), skip(25000, 26000, "broken") });
    Segment broken = fixture.segments.segments().last();
    broken.startTime = 20000;
    broken.endTime = 20000;
    fixture.segments.updateSegment(broken.id, broken);

    fixture.enforcer.onTimeReport(12000);

    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
}

void tst_FilterEnforcer::noSkipWithinTheCooldownOfASeek()
{
    FilterFixture fixture({ skip(10000, 20000, "A") });
    fixture.lock.seek(12000);
    fixture.now += FilterTiming::skipCooldownMs - 1;

    fixture.enforcer.onTimeReport(12000);
    QCOMPARE(fixture.engine.seeks, QList<qint64> { 12000 });

    fixture.now += 1;
    fixture.enforcer.onTimeReport(12000);
    QCOMPARE(fixture.engine.seeks, (QList<qint64> { 12000, FilterTiming::landingPast(20000) }));
    QCOMPARE(fixture.noticeTexts(), QStringList { "⚡ Skipped: A" });
}

// LibVLC may play from a seek's target into a segment within the cool-down (a report 263 ms after
// a seek 700 ms before a skip, at 1.5x): that is no landing to respect. A report further on than
// playback could have come still tells of the time before the seek.
void tst_FilterEnforcer::skipRunIntoAfterASeekDoesNotWait_data()
{
    QTest::addColumn<qint64>("report");
    QTest::addColumn<QList<qint64>>("seeks");
    QTest::newRow("ran into the next segment")
        << qint64(20020) << QList<qint64> { 19300, FilterTiming::landingPast(21500) };
    QTest::newRow("too far on to be after the seek") << qint64(45000) << QList<qint64> { 19300 };
}

void tst_FilterEnforcer::skipRunIntoAfterASeekDoesNotWait()
{
    FilterFixture fixture({ skip(20000, 21500, "A"), skip(40000, 50000, "B") });
    fixture.lock.seek(19300);
    fixture.now += FilterTiming::skipCooldownMs / 2;

    QFETCH(qint64, report);
    fixture.enforcer.onTimeReport(report);

    QTEST(fixture.engine.seeks, "seeks");
}

void tst_FilterEnforcer::skipRightAfterASeekCoversThePictureBriefly_data()
{
    QTest::addColumn<qint64>("sinceSeek");
    QTest::addColumn<bool>("covered");
    QTest::newRow("right after a seek") << qint64(100) << true;
    QTest::newRow("long after it") << qint64(1000) << false;
}

// LibVLC may show a picture decoded for the seek before.
void tst_FilterEnforcer::skipRightAfterASeekCoversThePictureBriefly()
{
    QFETCH(qint64, sinceSeek);
    QFETCH(bool, covered);
    FilterFixture fixture({ skip(20000, 21500) });
    QSignalSpy hidden(&fixture.enforcer, &FilterEnforcer::pictureHidden);
    fixture.lock.seek(19300);
    fixture.now += sinceSeek;

    fixture.enforcer.onTimeReport(19300 + sinceSeek + 720);

    QCOMPARE(fixture.engine.seeks.size(), 2);
    QCOMPARE(hidden.size(), covered ? 1 : 0);
    if (!covered)
        return;
    QCOMPARE(hidden.at(0).at(0).toBool(), true);
    QTRY_COMPARE(hidden.size(), 2);
    QCOMPARE(hidden.at(1).at(0).toBool(), false);
}

// In a TS file the landing's pictures come late, a keyframe from inside the segment before them,
// while the reports still tell of the target.
void tst_FilterEnforcer::skipBeforeASeekIsConfirmedCoversThePictureUntilAReportFromTheLanding()
{
    FilterFixture fixture({ skip(20000, 21500) });
    fixture.engine.reportLead = 750;
    fixture.play();
    QSignalSpy hidden(&fixture.enforcer, &FilterEnforcer::pictureHidden);
    fixture.lock.seek(19300);
    fixture.now += 460;
    fixture.enforcer.onTimeReport(19140);
    QVERIFY(fixture.scheduler.clock().isSeekPending());

    QMetaObject::invokeMethod(fixture.timer("boundaryTimer"), "timeout");

    QCOMPARE(fixture.engine.seeks.size(), 2);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(hidden.at(0).at(0).toBool(), true);

    // The landing's pictures came up to 1.5 s after the skip's seek, before a report from there.
    // A report short of the landing by less than the lead is taken as at it, as the echo is.
    fixture.now += 1500;
    fixture.enforcer.onTimeReport(21540 + 240);
    QCOMPARE(hidden.size(), 1);
    fixture.enforcer.onTimeReport(21540 + 750 + 120);
    QCOMPARE(hidden.size(), 2);
    QCOMPARE(hidden.at(1).at(0).toBool(), false);
}

// The seek can leave the player halted; playback goes on once it is through.
void tst_FilterEnforcer::skipWhilePlayingPlaysOn()
{
    FilterFixture fixture({ skip(10000, 20000) });
    fixture.engine.play();

    fixture.enforcer.onTimeReport(12000);
    fixture.engine.playing = false;

    QTRY_VERIFY(fixture.engine.isPlaying());
}

// Paused, the skip lands and nothing is left to start playback or to act again.
void tst_FilterEnforcer::skipWhilePausedStaysPaused()
{
    FilterFixture fixture({ skip(10000, 20000) });
    fixture.engine.pause();
    fixture.scheduler.notePlaybackState(EngineState::Paused);

    fixture.enforcer.onTimeReport(12000);
    // What the skip left for the event loop has run.
    QCoreApplication::processEvents();

    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
    QVERIFY(!fixture.engine.isPlaying());
    QVERIFY(!fixture.timer("boundaryTimer")->isActive());
}

void tst_FilterEnforcer::lockOffPlaysThroughButStillMutes()
{
    FilterFixture fixture({ skip(10000, 11000, "S"), mute(11500, 12500, "M") });
    fixture.lock.unlock();

    fixture.enforcer.onTimeReport(10500);
    fixture.enforcer.onTimeReport(12000);

    QVERIFY(fixture.engine.seeks.isEmpty());
    QVERIFY(fixture.engine.isMuted());
    QCOMPARE(fixture.noticeTexts(), QStringList { "🔇 Audio Muted: M" });
}

void tst_FilterEnforcer::skipModeOffDoesNothing()
{
    FilterFixture fixture({ skip(10000, 11000, "S"), mute(11500, 12500, "M") });
    QSignalSpy changes(&fixture.enforcer, &FilterEnforcer::skipModeChanged);

    fixture.enforcer.setSkipModeEnabled(false);
    fixture.enforcer.onTimeReport(10500);
    fixture.enforcer.onTimeReport(12000);

    QVERIFY(!fixture.enforcer.isSkipModeEnabled());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toBool(), false);
    // The segment queries answer for the filter, as the segment manager's dialog reads them.
    QVERIFY(!fixture.segments.findSegmentAtTime(10500));
    QVERIFY(fixture.engine.seeks.isEmpty());
    QVERIFY(!fixture.engine.isMuted());
    QVERIFY(fixture.noticeTexts().isEmpty());
}

void tst_FilterEnforcer::muteSavesAndRestoresTheSubtitleTrack()
{
    FilterFixture fixture({ mute(10000, 12000, "M") });
    fixture.engine.subtitleTrack = 3;
    QSignalSpy muteSet(&fixture.enforcer, &FilterEnforcer::playerMuteSet);

    fixture.enforcer.onTimeReport(11000);
    QVERIFY(fixture.enforcer.isMutedBySegment());
    QVERIFY(fixture.engine.isMuted());
    QCOMPARE(fixture.engine.subtitleTrack, -1);

    // Well past the end, beyond the wait for sound that runs behind.
    fixture.enforcer.onTimeReport(13000);
    QVERIFY(!fixture.enforcer.isMutedBySegment());
    QVERIFY(!fixture.engine.isMuted());
    QCOMPARE(fixture.engine.subtitleTrack, 3);
    QCOMPARE(fixture.noticeTexts(),
             (QStringList { "🔇 Audio & Subtitles Muted: M", "🔊 Audio & Subtitles Restored" }));
    QCOMPARE(muteSet.size(), 2);
}

void tst_FilterEnforcer::muteFirstInTheListHoldsTheSkip()
{
    FilterFixture fixture({ mute(5000, 15000, "M"), skip(10000, 20000, "S") });

    fixture.enforcer.onTimeReport(12000);
    QVERIFY(fixture.engine.seeks.isEmpty());
    QVERIFY(fixture.engine.isMuted());

    fixture.enforcer.onTimeReport(15500);
    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
    QCOMPARE(fixture.noticeTexts().value(1), QStringLiteral("⚡ Skipped: S"));
}

// After a loss of audio timing the sound may be running ahead into the next segment: the end
// of a mute does not bring it back.
void tst_FilterEnforcer::soundHeldForResyncStaysOffAtAMuteEnd()
{
    FilterFixture fixture({ mute(5000, 5500, "M"), skip(6500, 7000, "S") });
    fixture.playFrom(5200);
    fixture.enforcer.onTimeReport(5220);
    QVERIFY(fixture.enforcer.isMutedBySegment());
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(AudioTimingLog::SoundAheadUnknown);

    fixture.enforcer.onTimeReport(6000);

    QVERIFY(!fixture.enforcer.isMutedBySegment());
    QVERIFY(fixture.scheduler.isSoundHeld());
    QVERIFY(fixture.engine.isMuted());
}

// The hold after a loss of audio timing mutes the player at once where a mute segment comes
// within the sound's reach, before the segment's own step: that step still comes, and the
// segment, not the hold, is then what keeps the sound off (the mute button says which).
void tst_FilterEnforcer::muteSegmentReachedDuringAHoldMutesForItself()
{
    FilterFixture fixture({});
    fixture.playFrom(5000);
    fixture.now += 1000;
    fixture.scheduler.onAudioTimingLost(AudioTimingLog::SoundAheadUnknown);
    QVERIFY(!fixture.scheduler.isSoundHeld());

    fixture.segments.addSegment(mute(0, 110000, "M"));
    QVERIFY(fixture.scheduler.isSoundHeld());
    QVERIFY(fixture.engine.isMuted());
    QVERIFY(!fixture.enforcer.isMutedBySegment());

    fixture.enforcer.onTimeReport(6020);
    QVERIFY(fixture.enforcer.isMutedBySegment());
    QCOMPARE(fixture.noticeTexts().constLast(), QStringLiteral("🔇 Audio Muted: M"));

    // The wait after the loss is over; the segment keeps the sound off.
    fixture.now += FilterTiming::resyncHoldMs;
    QMetaObject::invokeMethod(fixture.timer("resyncHoldTimer"), "timeout");
    QVERIFY(fixture.engine.isMuted());
}

QTEST_GUILESS_MAIN(tst_FilterEnforcer)
#include "tst_FilterEnforcer.moc"
