#include "FilterEnforcer.h"

#include "FilterFixture.h"
#include "FilterTiming.h"
#include "TestSegments.h"

#include <QTest>

using namespace TestSegments;

namespace {

using Ranges = QList<QPair<qint64, qint64>>;

// The filter on an engine whose own sound output silences forbidden ranges to the sample.
struct SilencingFixture : FilterFixture
{
    explicit SilencingFixture(const QList<Segment> &list)
        : FilterFixture(list)
    {
        engine.silencing = true;
        enforcer.setEngine(&engine);
    }
};

} // namespace

class tst_EngineSilencedSound : public QObject
{
    Q_OBJECT

private slots:
    void handsTheForbiddenRangesOver_data();
    void handsTheForbiddenRangesOver();
    void aMuteSegmentLeavesTheEnginesMuteAlone();
    void plansTheJumpFromTheSoundHeard();
    void stretchedSoundKeepsTheLeadOfAStart_data();
    void stretchedSoundKeepsTheLeadOfAStart();
};

void tst_EngineSilencedSound::handsTheForbiddenRangesOver_data()
{
    QTest::addColumn<bool>("lockOn");
    QTest::addColumn<bool>("skipMode");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("locked") << true << true << Ranges { { 1000, 2000 }, { 3000, 4000 } };
    // Unlocked, skip segments play through, their sound too; mutes still hold.
    QTest::newRow("unlocked") << false << true << Ranges { { 3000, 4000 } };
    QTest::newRow("auto-skip off") << true << false << Ranges {};
}

void tst_EngineSilencedSound::handsTheForbiddenRangesOver()
{
    QFETCH(bool, lockOn);
    QFETCH(bool, skipMode);
    SilencingFixture fixture(
        { skip(1000, 2000), mute(3000, 4000), blank(5000, 6000), disabled(mute(7000, 8000)) });
    if (!lockOn)
        fixture.lock.unlock();
    fixture.enforcer.setSkipModeEnabled(skipMode);
    QTEST(fixture.engine.silenced, "expected");

    // Every change of the list reaches the engine.
    fixture.enforcer.setSkipModeEnabled(true);
    fixture.lock.lock();
    fixture.segments.addSegment(mute(9000, 9500));
    QCOMPARE(fixture.engine.silenced.size(), 3);
    QCOMPARE(fixture.engine.silenced.last(), qMakePair(qint64(9000), qint64(9500)));
}

void tst_EngineSilencedSound::aMuteSegmentLeavesTheEnginesMuteAlone()
{
    SilencingFixture fixture({ mute(3000, 4000) });
    QSignalSpy muteShown(&fixture.enforcer, &FilterEnforcer::playerMuteSet);
    fixture.playFrom(2900);

    fixture.enforcer.onTimeReport(3100);
    QVERIFY(fixture.enforcer.isMutedBySegment());
    QVERIFY(!fixture.engine.muted);
    QCOMPARE(muteShown.last().at(0).toBool(), true);

    fixture.now += 1000;
    fixture.enforcer.onTimeReport(4100);
    QVERIFY(!fixture.enforcer.isMutedBySegment());
    QVERIFY(!fixture.engine.muted);
    QCOMPARE(muteShown.last().at(0).toBool(), false);
}

void tst_EngineSilencedSound::plansTheJumpFromTheSoundHeard()
{
    SilencingFixture fixture({ skip(6000, 7000) });
    fixture.playFrom(4000);
    fixture.now += 1000;
    fixture.scheduler.noteTimeReport(5000);
    // The sound heard is 100 ms further than the reports say. The engine silences the segment's
    // sound itself: the jump goes only the picture's lead ahead of it.
    fixture.engine.heard = 5100;
    fixture.scheduler.scheduleNextBoundary();
    QCOMPARE(fixture.timer("boundaryTimer")->interval(),
             900 - FilterTiming::pictureLeadMs - FilterTiming::heardSoundPictureLeadMs);
}

void tst_EngineSilencedSound::stretchedSoundKeepsTheLeadOfAStart_data()
{
    QTest::addColumn<float>("rate");
    QTest::newRow("0.5x") << 0.5f;
    QTest::newRow("2x") << 2.0f;
}

// Off normal speed the stretched sound's edges are not to the sample: the jump keeps the lead
// of a start it has with LibVLC's output.
void tst_EngineSilencedSound::stretchedSoundKeepsTheLeadOfAStart()
{
    QFETCH(float, rate);
    const auto plannedJumpIn = [rate](bool silencing) {
        FilterFixture fixture({ skip(6000, 7000) });
        fixture.engine.silencing = silencing;
        fixture.enforcer.setEngine(&fixture.engine);
        fixture.playFrom(4000);
        fixture.engine.rate = rate;
        fixture.scheduler.notePlaybackRate(rate);
        fixture.now += 500;
        fixture.scheduler.noteTimeReport(5000);
        fixture.engine.heard = 5000;
        fixture.scheduler.scheduleNextBoundary();
        return fixture.timer("boundaryTimer")->interval();
    };
    QCOMPARE(plannedJumpIn(true), plannedJumpIn(false));
}

QTEST_GUILESS_MAIN(tst_EngineSilencedSound)
#include "tst_EngineSilencedSound.moc"
