/*
 * Checks where a segment lock lets the playback land: jumps, the seek bar, a resume position and
 * locking itself are tried against a list of segments. Each fixture joins a real segment list and
 * lock to a fake engine that records its seeks, so a test sets the engine's state, makes one or
 * more calls and compares the recorded seeks, signals and notices. Expected landings beside a
 * segment mostly come from the FilterTiming helpers, so the rows follow a change of those margins.
 */
#include "SegmentLock.h"

#include "FakePlaybackEngine.h"
#include "FilterTiming.h"
#include "SegmentManager.h"
#include "TestSegments.h"

#include <QSignalSpy>
#include <QTest>

using namespace TestSegments;

namespace {

// The first argument of each recorded notice, in the order they were sent.
QStringList texts(const QSignalSpy &notices)
{
    QStringList found;
    for (const QList<QVariant> &arguments : notices)
        found.append(arguments.at(0).toString());
    return found;
}

} // namespace

// A lock over a segment list and a stand-in engine, with a clock the test moves.
class LockFixture
{
public:
    explicit LockFixture(const QList<Segment> &list)
        : lock(&segments, [this] { return now; })
    {
        for (const Segment &segment : list)
            segments.addSegment(segment);
        lock.setEngine(&engine);
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The lock takes the address of the segments and reads the clock, so both come before
    // it, and the spies need a finished lock to connect to.
    qint64 now = 1000;
    SegmentManager segments;
    FakePlaybackEngine engine;
    SegmentLock lock;
    QSignalSpy sought { &lock, &SegmentLock::sought };
    QSignalSpy notices { &lock, &SegmentLock::notice };
};

class tst_SegmentLock : public QObject
{
    Q_OBJECT

private slots:
    void safePosition_data();
    void safePosition();
    void jumpForward_data();
    void jumpForward();
    void backwardIntoASegmentWhilePlayingPausesAtItsStart();
    void fineJumpWhilePausedShowsWhereItLanded();
    void fineStepBackIntoASegmentLandsBeforeIt();
    void jumpsInOneDirectionAreThrottled();
    void seekBar_data();
    void seekBar();
    void seekBarWithNoLengthSeeksNothing();
    void resumePositionInASegmentGoesPastIt();
    void lockingInsideASegmentSeeksOut();
    void unlockedLetsEverySeekThrough();
    void noEngineNoSeek();
};

void tst_SegmentLock::safePosition_data()
{
    QTest::addColumn<QList<Segment>>("list");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<qint64>("safe");

    QTest::newRow("outside") << QList<Segment> { skip(10000, 20000) } << qint64(5000) << true
                             << qint64(5000);
    QTest::newRow("inside, forward") << QList<Segment> { skip(10000, 20000) } << qint64(15000)
                                     << true << FilterTiming::landingPast(20000);
    // Sought to the start itself, a paused video would show the segment's first frame.
    QTest::newRow("inside, back") << QList<Segment> { skip(10000, 20000) } << qint64(15000) << false
                                  << FilterTiming::landingBefore(10000);
    QTest::newRow("at the start, back") << QList<Segment> { skip(10000, 20000) } << qint64(10000)
                                        << false << FilterTiming::landingBefore(10000);
    // Just before 10000 is still inside the first segment, so the search has to go on back to
    // 5000.
    QTest::newRow("adjoining, back") << QList<Segment> { skip(5000, 10000), skip(10000, 20000) }
                                     << qint64(15000) << false << FilterTiming::landingBefore(5000);
    // There is no room before a segment that starts at 0, so even a backward search has to leave
    // at its end.
    QTest::newRow("from 0, back: past it") << QList<Segment> { skip(0, 2000) } << qint64(1000)
                                           << false << FilterTiming::landingPast(2000);
    // A mute segment is locked like a skip: leaving the first at 20000 would land in the second,
    // so the way out is past 30000.
    QTest::newRow("touching, forward") << QList<Segment> { skip(10000, 20000), mute(20000, 30000) }
                                       << qint64(15000) << true << FilterTiming::landingPast(30000);
    QTest::newRow("overlapping, back")
        << QList<Segment> { skip(10000, 25000), skip(20000, 30000) } << qint64(27000) << false
        << FilterTiming::landingBefore(10000);
    QTest::newRow("no segments") << QList<Segment> {} << qint64(15000) << true << qint64(15000);
}

void tst_SegmentLock::safePosition()
{
    QFETCH(QList<Segment>, list);
    QFETCH(qint64, position);
    QFETCH(bool, forward);
    LockFixture fixture(list);

    // Only works out a position; the engine is not asked to seek here.
    QTEST(fixture.lock.findSafeSeekPosition(position, forward), "safe");
}

void tst_SegmentLock::jumpForward_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<QString>("notice");

    QTest::newRow("playing: 10 s")
        << true << qint64(1000) << qint64(11000) << QStringLiteral("→ +10s: 00:11");
    // 5000 + 10000 = 15000 falls between 14000 and 20000, so the landing moves past the end and
    // the notice names the skip instead of the step.
    QTest::newRow("playing, into a segment")
        << true << qint64(5000) << FilterTiming::landingPast(20000)
        << QStringLiteral("→ Skipped locked segment: 00:20");
    // Paused, the step is 250 ms: 1000 becomes 1250, shown in whole seconds as 00:01.
    QTest::newRow("paused: a fine step")
        << false << qint64(1000) << qint64(1250) << QStringLiteral("→ +0.25s: 00:01");
}

void tst_SegmentLock::jumpForward()
{
    QFETCH(bool, playing);
    QFETCH(qint64, from);
    LockFixture fixture({ skip(14000, 20000) });
    // Playing and paused are separate flags of the fake engine, so both are set to describe one
    // state.
    fixture.engine.playing = playing;
    fixture.engine.paused = !playing;
    fixture.engine.time = from;

    QVERIFY(fixture.lock.jumpForward());

    QFETCH(qint64, landing);
    // Comparing the whole list also proves that the jump made a single seek.
    QCOMPARE(fixture.engine.seeks, QList<qint64> { landing });
    QCOMPARE(fixture.sought.size(), 1);
    QCOMPARE(fixture.sought.at(0).at(0).toLongLong(), landing);
    QTEST(texts(fixture.notices).value(0), "notice");
}

void tst_SegmentLock::backwardIntoASegmentWhilePlayingPausesAtItsStart()
{
    LockFixture fixture({ skip(10000, 20000) });
    fixture.engine.play();
    fixture.engine.time = 25000;
    QSignalSpy paused(&fixture.lock, &SegmentLock::pausedForSeek);

    // 25000 - 10000 = 15000 is inside the segment. Going back, the lock stops ahead of it and
    // pauses, since playing on would run straight into the segment.
    QVERIFY(fixture.lock.jumpBackward());

    // Told before the seek, so that the filter plans no skip from the landing.
    QCOMPARE(paused.size(), 1);

    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingBefore(10000) });
    QVERIFY(fixture.engine.isPaused());
    // The landing is a little short of 10000 and the shown time is cut to whole seconds, hence
    // 00:09.
    QCOMPARE(texts(fixture.notices), QStringList { "← Paused at segment start: 00:09" });
}

void tst_SegmentLock::fineJumpWhilePausedShowsWhereItLanded()
{
    LockFixture fixture({});
    fixture.engine.pause();
    fixture.engine.time = 4000;
    QSignalSpy shown(&fixture.lock, &SegmentLock::soughtWhilePaused);

    QVERIFY(fixture.lock.jumpBackward());

    QCOMPARE(shown.size(), 1);
    // 4000 - 250 = 3750. The signal carries the video's length as well, as its second argument.
    QCOMPARE(shown.at(0).at(0).toLongLong(), 3750);
    QCOMPARE(shown.at(0).at(1).toLongLong(), fixture.engine.length);
}

// A step back while paused stops short of the segment: its first frame is never the still.
void tst_SegmentLock::fineStepBackIntoASegmentLandsBeforeIt()
{
    LockFixture fixture({ skip(10000, 20000) });
    fixture.engine.pause();
    // 20100 - 250 = 19850, just inside the segment's end, yet the landing has to be before its
    // start.
    fixture.engine.time = 20100;

    QVERIFY(fixture.lock.jumpBackward());

    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingBefore(10000) });
    // Asks the segment itself too, as the comparison above only shows that the landing agrees with
    // the helper.
    QVERIFY(!Segment(fixture.segments.segments().first()).contains(fixture.engine.seeks.first()));
}

void tst_SegmentLock::jumpsInOneDirectionAreThrottled()
{
    LockFixture fixture({});
    fixture.engine.play();
    const QString tooFast = QStringLiteral("⏱️ Seeking too fast - please wait");

    QVERIFY(fixture.lock.jumpForward());
    fixture.now += 50;
    QVERIFY(!fixture.lock.jumpForward());
    QVERIFY(!fixture.lock.jumpForward());
    // Two refused jumps give one notice between them, so a held key does not flood the viewer.
    QCOMPARE(texts(fixture.notices).count(tooFast), 1);
    // The other direction has its own throttle.
    QVERIFY(fixture.lock.jumpBackward());
    fixture.now += 50;
    // The clock is at 1100, 100 ms after the accepted forward jump. Neither the refused tries at
    // 1050 nor the backward jump made then may start the forward wait again.
    QVERIFY(fixture.lock.jumpForward());
    QCOMPARE(fixture.engine.seeks.size(), 3);
}

void tst_SegmentLock::seekBar_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<bool>("pausedAfter");

    // The segment is 12 s to 24 s of 120 s.
    QTest::newRow("outside") << true << 0.5f << qint64(60000) << false;
    // 0.11 of 120000 is 13200: 1200 ms from the segment's start and 10800 from its end, so the
    // start is the nearer edge. A playing video is paused there.
    QTest::newRow("near its start, playing")
        << true << 0.11f << FilterTiming::landingBefore(12000) << true;
    // The segment's first frame would stay on screen as a still.
    QTest::newRow("at its start, paused")
        << false << 0.1f << FilterTiming::landingBefore(12000) << false;
    // No pause is expected in the last column: the test only clears the playing flag, and the lock
    // does not pause a video that is not playing.
    QTest::newRow("near its start, paused")
        << false << 0.11f << FilterTiming::landingBefore(12000) << false;
    // 0.19 of 120000 is 22800, 1200 ms from the end, so the end is nearer. The landing is the end
    // itself, not a point past it, and playback goes on.
    QTest::newRow("near its end") << true << 0.19f << qint64(24000) << false;
    QTest::newRow("outside, paused") << false << 0.5f << qint64(60000) << false;
    QTest::newRow("near its end, paused") << false << 0.19f << qint64(24000) << false;
}

void tst_SegmentLock::seekBar()
{
    QFETCH(bool, playing);
    QFETCH(float, fraction);
    LockFixture fixture({ skip(12000, 24000) });
    fixture.engine.playing = playing;
    QSignalSpy shown(&fixture.lock, &SegmentLock::soughtWhilePaused);

    fixture.lock.seekToFraction(fraction);

    QFETCH(qint64, landing);
    QCOMPARE(fixture.engine.seeks.size(), 1);
    // The fraction is a float, so its product with the length may be off by rounding; 1 ms is
    // allowed for that.
    QVERIFY(qAbs(fixture.engine.seeks.first() - landing) <= 1);
    QCOMPARE(fixture.sought.size(), 1);
    QTEST(fixture.engine.isPaused(), "pausedAfter");
    // Paused (before the seek, or by it), no time report follows the seek: the lock says where
    // it landed.
    const bool halted = !playing || fixture.engine.isPaused();
    QCOMPARE(shown.size(), halted ? 1 : 0);
    if (halted)
        QCOMPARE(shown.first().first().toLongLong(), fixture.engine.seeks.first());
}

void tst_SegmentLock::seekBarWithNoLengthSeeksNothing()
{
    LockFixture fixture({});
    // A fraction of an unknown length names no position, so neither a seek nor its signal may
    // follow.
    fixture.engine.length = 0;

    fixture.lock.seekToFraction(0.5f);

    QVERIFY(fixture.engine.seeks.isEmpty());
    QCOMPARE(fixture.sought.size(), 0);
}

void tst_SegmentLock::resumePositionInASegmentGoesPastIt()
{
    LockFixture fixture({ skip(10000, 20000) });

    // A resume position looks for its way out forward, so 15000 leads past 20000 and not back
    // before 10000.
    fixture.lock.seekToResumePosition(15000);

    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
    QCOMPARE(texts(fixture.notices),
             QStringList { "🔒 Resume position in locked segment. Skipped to: 00:20" });
}

void tst_SegmentLock::lockingInsideASegmentSeeksOut()
{
    LockFixture fixture({ mute(10000, 20000) });
    QSignalSpy changes(&fixture.lock, &SegmentLock::enabledChanged);
    // The lock is on from the start, so it has to be turned off first for the later call to be a
    // change.
    fixture.lock.unlock();
    QVERIFY(!fixture.lock.isEnabled());
    fixture.engine.play();
    fixture.engine.time = 15000;

    fixture.lock.lock();

    QVERIFY(fixture.lock.isEnabled());
    // One signal for turning the lock off and one for turning it on.
    QCOMPARE(changes.size(), 2);
    // Turning the lock on makes this seek by itself, because the engine stands at 15000, inside
    // the muted segment.
    QCOMPARE(fixture.engine.seeks, QList<qint64> { FilterTiming::landingPast(20000) });
    QCOMPARE(texts(fixture.notices).last(),
             QStringLiteral("🔒 Segment Lock ENABLED - Jumped to: 00:20"));
}

void tst_SegmentLock::unlockedLetsEverySeekThrough()
{
    LockFixture fixture({ skip(10000, 20000) });
    fixture.lock.unlock();
    fixture.engine.play();
    fixture.engine.time = 5000;

    QVERIFY(fixture.lock.jumpForward());
    fixture.lock.seekToResumePosition(12000);

    // Both targets are inside the segment and stay as asked: 5000 + 10000 = 15000, then 12000. The
    // extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(fixture.engine.seeks, (QList<qint64> { 15000, 12000 }));
    QCOMPARE(fixture.sought.size(), 2);
}

void tst_SegmentLock::noEngineNoSeek()
{
    SegmentManager segments;
    SegmentLock lock(&segments);
    QSignalSpy sought(&lock, &SegmentLock::sought);

    // With no engine set, a plain seek does nothing and a jump answers false; neither may claim
    // that a seek took place.
    lock.seek(1000);
    QVERIFY(!lock.jumpForward());

    QCOMPARE(sought.size(), 0);
}

QTEST_GUILESS_MAIN(tst_SegmentLock)
#include "tst_SegmentLock.moc"
