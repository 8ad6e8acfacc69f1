/*
 * Checks that PlaybackFilter passes an engine's signals on to its own parts. In each test attach()
 * comes first; the test then emits signals on the VLCManager and looks for their effect in the
 * enforcer or the scheduler. Segments are added before the signals that should act on them.
 */
#include "PlaybackFilter.h"

#include "AudioTimingLog.h"
#include "BoundaryScheduler.h"
#include "EngineState.h"
#include "FilterEnforcer.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "TestSegments.h"
#include "VLCManager.h"

#include <QSignalSpy>
#include <QTest>

using namespace TestSegments;

// The filter takes the engine's signals itself; an engine without a player stands in, its
// signals emitted by the test.
class tst_PlaybackFilter : public QObject
{
    Q_OBJECT

private slots:
    void timeReportsReachTheEnforcer();
    void stateAndNewMediaReachTheScheduler();
    void lossesOfAudioTimingReachTheScheduler();
};

void tst_PlaybackFilter::timeReportsReachTheEnforcer()
{
    SegmentManager segments;
    segments.addSegment(skip(5000, 6000, QStringLiteral("S")));
    VLCManager engine;
    // Declared after the segments and the engine it works with, so it is destroyed before them.
    PlaybackFilter filter(&segments);
    filter.attach(&engine);
    QSignalSpy notices(filter.enforcer(), &FilterEnforcer::notice);

    // 5200 lies inside the skip from 5000 to 6000, so this one report must give one notice.
    emit engine.timeChanged(5200);

    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("⚡ Skipped: S"));
}

void tst_PlaybackFilter::stateAndNewMediaReachTheScheduler()
{
    SegmentManager segments;
    VLCManager engine;
    PlaybackFilter filter(&segments);
    filter.attach(&engine);
    const PlaybackClock &clock = filter.scheduler()->clock();

    emit engine.stateChanged(EngineState::Playing);
    emit engine.timeChanged(3000);
    QVERIFY(clock.isRunning());

    // The old position means nothing in new media, so the estimate must be gone, not just stopped.
    emit engine.mediaChanged(QStringLiteral("other.mp4"));
    QVERIFY(!clock.hasEstimate());
}

void tst_PlaybackFilter::lossesOfAudioTimingReachTheScheduler()
{
    SegmentManager segments;
    segments.addSegment(mute(4000, 6000));
    VLCManager engine;
    PlaybackFilter filter(&segments);
    filter.attach(&engine);
    emit engine.stateChanged(EngineState::Playing);
    emit engine.timeChanged(3000);

    // The mute is 1000 ms ahead. With no figure for how far ahead the sound is, it may already
    // reach the mute.
    emit engine.audioTimingLost(AudioTimingLog::SoundAheadUnknown);

    QVERIFY(filter.scheduler()->isSoundHeld());
}

QTEST_GUILESS_MAIN(tst_PlaybackFilter)
#include "tst_PlaybackFilter.moc"
