#include "MainWindowHarness.h"
#include "FilterEnforcer.h"
#include "FilterTiming.h"
#include "FramePresenter.h"
#include "PlanarFrame.h"
#include "SegmentLock.h"
#include "SegmentStorage.h"
#include "SinkListener.h"
#include "TestMedia.h"
#include "TestSegments.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>

using namespace MainWindowHarness;

namespace {

constexpr qint64 resumeAt = 30000;
constexpr qint64 segmentStart = resumeAt + 700;
constexpr qint64 segmentEnd = resumeAt + 3000;

qsizetype countStartingWith(const QSignalSpy &notices, const QString &prefix)
{
    return std::count_if(notices.cbegin(), notices.cend(), [&](const QList<QVariant> &arguments) {
        return arguments.at(0).toString().startsWith(prefix);
    });
}

// The benchmark's switch: "0" leaves only the enforcement on each time report.
void selectScheduling(const QByteArray &scheduling)
{
    if (!scheduling.isEmpty())
        qputenv("KORVALEN_SCHEDULED_ENFORCEMENT", scheduling);
}

// A copy of the clip in dir whose skip list holds these segments; empty when that failed.
QString clipWith(const QTemporaryDir &dir, const QList<Segment> &segments)
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    return SegmentStorage().saveSegments(video, segments) ? video : QString();
}

// Counts the losses of audio timing the filter took in and the seeks it made again, as its trace
// tells them.
class SeekRetryCounter
{
public:
    SeekRetryCounter()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvalen.filter.debug=true"));
        previous = qInstallMessageHandler(&SeekRetryCounter::count);
    }
    ~SeekRetryCounter()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static int retries() { return counted; }
    static int losses() { return lossesCounted; }

private:
    static void count(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QStringLiteral("retry the seek to ")))
            ++counted;
        else if (message.startsWith(QStringLiteral("audio timing lost")))
            ++lossesCounted;
        else if (type != QtDebugMsg)
            previous(type, context, message);
    }

    static inline QtMessageHandler previous = nullptr;
    static inline int counted = 0;
    static inline int lossesCounted = 0;
};

constexpr qint64 lostAt = resumeAt + 2500;

// LibVLC loses its audio timing for real after one start in five to three on a busy machine
// (its PulseAudio client reads a write index it calls corrupt, then finds the sound far late):
// a play where it did tells nothing of the losses a test makes, and is made again, up to this
// often. Only such a play is: one that went wrong otherwise fails.
constexpr int playsBesideRealLosses = 5;
constexpr char lostEveryPlay[] = "LibVLC lost its audio timing for real in every play";
constexpr char wentWrong[] = "the play went wrong, and LibVLC lost no audio timing in it";

// LibVLC reports the time 250 to 500 ms apart.
constexpr qint64 lostReportedLateMaxMs = 600;

// How one play went.
enum class Play { Clean, LostTimingForReal, Failed };

// Plays video in window from resumeAt until its reports have reached lostAt with the sound on.
// Where LibVLC lost its audio timing for real meanwhile, the filter may hold the sound past lostAt
// (up to a segment) or seek again (a skip then comes early for a while).
Play playUpToLoss(MainWindow &window, const QString &video)
{
    const SeekRetryCounter counter;
    const int lossesBefore = counter.losses();
    qint64 reported = -1;
    QObject context;
    QObject::connect(player(window), &VLCManager::timeChanged, &context,
                     [&](qint64 time) { reported = time; });
    window.loadVideo(video, resumeAt);
    // Reports of the play before may still come in.
    const bool started = QTest::qWaitFor([&] { return reported >= 0 && reported < lostAt; }, 20000);
    const auto soundOn = [&] {
        return reported >= lostAt && !player(window)->isMuted();
    };
    const auto pastLoss = [&] {
        return reported >= lostAt + lostReportedLateMaxMs;
    };
    if (!started || !QTest::qWaitFor([&] { return soundOn() || pastLoss(); }, 20000))
        return Play::Failed;
    if (counter.losses() != lossesBefore)
        return Play::LostTimingForReal;
    // Nothing near and nothing lost: the sound is on.
    return soundOn() ? Play::Clean : Play::Failed;
}

// A window that plays a copy of the clip with one skip segment segmentAhead after lostAt.
struct ClipWithSegmentAhead
{
    explicit ClipWithSegmentAhead(qint64 segmentAhead)
        : video(clipWith(dir,
                         { Segment(lostAt + segmentAhead, lostAt + segmentAhead + 1000,
                                   QStringLiteral("ahead")) }))
        , window(video.isEmpty() ? nullptr : startedWindow())
    {
    }

    QTemporaryDir dir;
    QString video;
    std::unique_ptr<MainWindow> window;
};

// Plays the clip up to lostAt and takes the step there; again while LibVLC lost its audio timing
// for real in the play or in the step, up to playsBesideRealLosses times. How the last went.
template<typename Step> Play playBesideRealLosses(const ClipWithSegmentAhead &clip, Step step)
{
    Play play = Play::LostTimingForReal;
    for (int i = 0; i < playsBesideRealLosses && play == Play::LostTimingForReal; ++i) {
        if (i > 0)
            qInfo("LibVLC lost its audio timing for real: the clip plays again");
        play = playUpToLoss(*clip.window, clip.video);
        if (play == Play::Clean)
            play = step();
    }
    return play;
}

// Counts the pictures the engine hands over whose middle is red.
class RedPictureCounter final : public FramePresenter
{
public:
    void present(const PlanarFrame &frame) override
    {
        // Red stands out by its chroma: Cr well above the middle, Cb below it.
        const int x = frame.width / 4;
        const int y = frame.height / 4;
        const int at = y * frame.pitches[2] + x;
        if (frame.planes[2][at] > 200 && frame.planes[1][y * frame.pitches[1] + x] < 128
            && !covered)
            ++red;
        ++presented;
    }
    void clear() override { }

    std::atomic<int> red { 0 };
    std::atomic<int> presented { 0 };
    // The filter covers the picture: what comes meanwhile is not seen.
    std::atomic<bool> covered { false };
};

// A clip of these lavfi sources, H.264 with a keyframe every 2 s and AAC.
bool makeClip(const QString &path, const QString &picture, const QString &sound)
{
    return TestMedia::makeWithFfmpeg(
        QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture,
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), sound }
        + QStringLiteral("-c:v libx264 -preset ultrafast -g 50 -pix_fmt yuv420p -c:a aac -shortest")
              .split(QLatin1Char(' '))
        + QStringList { path });
}

// A 20 s green clip with a tone, red from redFrom to redTo ms.
bool makeRedClip(const QString &path, qint64 redFrom, qint64 redTo)
{
    const QString picture = QStringLiteral("color=c=green:s=320x240:r=25:d=20,"
                                           "drawbox=c=red:t=fill:enable='between(t,%1,%2)'")
                                .arg(redFrom / 1000.0)
                                .arg((redTo - 1) / 1000.0);
    return makeClip(path, picture,
                    QStringLiteral("sine=frequency=440:sample_rate=48000:duration=20"));
}

// A 20 s green clip with a tone up to toneTo ms and silence after it.
bool makeToneThenSilenceClip(const QString &path, qint64 toneTo)
{
    return makeClip(path, QStringLiteral("color=c=green:s=320x240:r=25:d=20"),
                    QStringLiteral("sine=frequency=440:sample_rate=48000:duration=20,"
                                   "volume=volume=0:enable='gte(t,%1)'")
                        .arg(toneTo / 1000.0));
}

// The samples of tone after the first moment of silence: what played when the seek was made may
// still come through before it (the listener's latency, the mute's).
qsizetype toneAfterFirstSilence(const QList<qint16> &samples)
{
    constexpr int silenceSamples = SinkListener::SampleRate * 5 / 1000;
    int quiet = 0;
    auto it = samples.cbegin();
    for (; it != samples.cend() && quiet < silenceSamples; ++it)
        quiet = SinkListener::isTone(*it) ? 0 : quiet + 1;
    return std::count_if(it, samples.cend(), &SinkListener::isTone);
}

} // namespace

class tst_ScheduledEnforcement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void skipSegmentAfterSeekIsJumpedBeforeItsFirstReport_data();
    void skipSegmentAfterSeekIsJumpedBeforeItsFirstReport();
    void reportJustPastAMuteEndWaitsForTheLag_data();
    void reportJustPastAMuteEndWaitsForTheLag();
    void lostAudioTimingHoldsTheSoundNearASegment_data();
    void lostAudioTimingHoldsTheSoundNearASegment();
    void soundAheadByAFigureIsHeldFromWhereItReachesASegment();
    void lostAudioTimingHoldLastsIntoASegmentWithinReach();
    void lostAudioTimingRightAfterASeekSeeksAgainOnce();
    void seekShowsNoPictureOfASkipSegmentAhead_data();
    void seekShowsNoPictureOfASkipSegmentAhead();
    void seekOffNormalSpeedPlaysNoSoundFromBeforeIt_data();
    void seekOffNormalSpeedPlaysNoSoundFromBeforeIt();
};

void tst_ScheduledEnforcement::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ScheduledEnforcement::cleanup()
{
    qunsetenv("KORVALEN_SCHEDULED_ENFORCEMENT");
    qunsetenv("KORVALEN_VIDEO_OUTPUT");
    qunsetenv("KORVALEN_AUDIO_OUTPUT");
}

void tst_ScheduledEnforcement::skipSegmentAfterSeekIsJumpedBeforeItsFirstReport_data()
{
    QTest::addColumn<QByteArray>("scheduling");
    QTest::addColumn<bool>("jumpedBeforeReport");

    QTest::newRow("scheduled") << QByteArray() << true;
    // The benchmark's tick-only mode: the jump waits for a report inside the segment.
    QTest::newRow("tick-only") << QByteArrayLiteral("0") << false;
}

// The resume seek lands 700 ms before a skip segment, so the 300 ms after it have passed long
// before the segment starts; LibVLC reports the time only every 250 to 500 ms.
void tst_ScheduledEnforcement::skipSegmentAfterSeekIsJumpedBeforeItsFirstReport()
{
    QFETCH(QByteArray, scheduling);
    QFETCH(bool, jumpedBeforeReport);
    selectScheduling(scheduling);

    QTemporaryDir dir;
    const QString video
        = clipWith(dir, { Segment(segmentStart, segmentEnd, QStringLiteral("ahead")) });
    QVERIFY(!video.isEmpty());
    auto window = startedWindow();
    QVERIFY(window);

    QList<qint64> reports;
    // The filter takes each report before anything connected later: a skip it made at a report
    // shows before this test sees the report. A jump between reports is the timer's.
    int timedSkips = 0;
    QObject context;
    connect(player(*window), &VLCManager::timeChanged, &context,
            [&](qint64 time) { reports.append(time); });
    connect(scheduler(*window), &BoundaryScheduler::boundaryReached, &context,
            [&](const BoundaryPlanner::Boundary &boundary) {
                timedSkips += boundary.action == BoundaryPlanner::Action::Skip ? 1 : 0;
            });
    QSignalSpy notices(window->statusBar(), &QStatusBar::messageChanged);
    window->loadVideo(video, resumeAt);
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && reports.constLast() >= segmentEnd, 20000);

    const auto firstFromStart = std::find_if(reports.cbegin(), reports.cend(),
                                             [](qint64 time) { return time >= segmentStart; });
    QVERIFY(firstFromStart != reports.cend());
    QCOMPARE(*firstFromStart >= segmentEnd, jumpedBeforeReport);
    QCOMPARE(timedSkips > 0, jumpedBeforeReport);
    QCOMPARE(countStartingWith(notices, QStringLiteral("⚡ Skipped")), 1);
}

void tst_ScheduledEnforcement::reportJustPastAMuteEndWaitsForTheLag_data()
{
    QTest::addColumn<QByteArray>("scheduling");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("restoredAtOnce");

    QTest::newRow("scheduled, LibVLC's output") << QByteArray() << QByteArray("libvlc") << false;
    // The player's own output silences the segment to the sample, whatever the report says.
    QTest::newRow("scheduled, own output") << QByteArray() << QByteArray("own") << true;
    QTest::newRow("tick-only") << QByteArrayLiteral("0") << QByteArray("libvlc") << true;
}

// LibVLC's sound can run behind its reported time, so a report just past a mute's end leaves the
// sound off; the timer brings it back once the wait after the end is over.
void tst_ScheduledEnforcement::reportJustPastAMuteEndWaitsForTheLag()
{
    QFETCH(QByteArray, scheduling);
    QFETCH(QByteArray, output);
    QFETCH(bool, restoredAtOnce);
    selectScheduling(scheduling);
    qputenv("KORVALEN_AUDIO_OUTPUT", output);

    QTemporaryDir dir;
    Segment mute(resumeAt + 500, resumeAt + 5000, QStringLiteral("words"));
    mute.muteAudio = true;
    const QString video = clipWith(dir, { mute });
    QVERIFY(!video.isEmpty());
    auto window = startedWindow();
    QVERIFY(window);
    if (output == "own" && !player(*window)->silencesRanges())
        QSKIP("no PulseAudio server for the player's own output");
    QSignalSpy notices(window->statusBar(), &QStatusBar::messageChanged);
    const QString restored = QStringLiteral("🔊 Audio Restored");

    window->loadVideo(video, resumeAt);
    QTRY_VERIFY_WITH_TIMEOUT(countStartingWith(notices, QStringLiteral("🔇 Audio Muted")) > 0,
                             20000);
    QCOMPARE(countStartingWith(notices, restored), 0);

    enforcer(*window)->onTimeReport(mute.endTime + 10);
    QCOMPARE(countStartingWith(notices, restored) > 0, restoredAtOnce);
    QTRY_VERIFY_WITH_TIMEOUT(countStartingWith(notices, restored) > 0, 1000);
}

void tst_ScheduledEnforcement::lostAudioTimingHoldsTheSoundNearASegment_data()
{
    QTest::addColumn<qint64>("segmentAhead");
    QTest::addColumn<bool>("held");

    QTest::newRow("skip segment 1.5 s ahead") << qint64(1500) << true;
    QTest::newRow("skip segment 5 s ahead") << qint64(5000) << false;
}

// After a seek LibVLC's audio output can flush and play on from up to 2 s ahead of the time it
// reports; it says so only in its log, which the engine turns into a signal.
void tst_ScheduledEnforcement::lostAudioTimingHoldsTheSoundNearASegment()
{
    QFETCH(qint64, segmentAhead);
    QFETCH(bool, held);
    const ClipWithSegmentAhead clip(segmentAhead);
    QVERIFY(clip.window);
    MainWindow &window = *clip.window;

    bool heldAtOnce = false;
    const Play play = playBesideRealLosses(clip, [&] {
        const SeekRetryCounter counter;
        const int before = counter.losses();
        emit player(window)->audioTimingLost(VLCManager::SoundAheadUnknown);
        if (!QTest::qWaitFor([&] { return counter.losses() > before; }))
            return Play::Failed;
        heldAtOnce = scheduler(window)->isSoundHeld();
        return counter.losses() == before + 1 ? Play::Clean : Play::LostTimingForReal;
    });
    if (play == Play::LostTimingForReal)
        QSKIP(lostEveryPlay);
    QVERIFY2(play == Play::Clean, wentWrong);

    QCOMPARE(heldAtOnce, held);
    if (held) {
        // The audio output takes the mute in a moment.
        QTRY_VERIFY(player(window)->isMuted());
        // Nor can the mute button bring the sound back meanwhile.
        namedButton(window, "muteButton")->click();
        QVERIFY(player(window)->isMuted());
    } else {
        QVERIFY(!player(window)->isMuted());
    }
    // The wait ends with the sound back: the segment was jumped meanwhile, nothing else is near.
    // LibVLC may lose its timing for real after the jump, and each loss starts the wait again.
    QTRY_VERIFY_WITH_TIMEOUT(!player(window)->isMuted(), 10000);
}

// Where the output says how far ahead its sound went, the sound plays on until it reaches the
// segment, and is off well before the jump at the segment's start.
void tst_ScheduledEnforcement::soundAheadByAFigureIsHeldFromWhereItReachesASegment()
{
    constexpr qint64 soundAhead = 600;
    const ClipWithSegmentAhead clip(1500);
    QVERIFY(clip.window);
    MainWindow &window = *clip.window;

    qint64 heldAt = -1;
    qint64 jumpedAt = -1;
    bool mutedAtOnce = false;
    const Play play = playBesideRealLosses(clip, [&] {
        const SeekRetryCounter counter;
        const int before = counter.losses();
        int lossesAtJump = 0;
        QElapsedTimer clock;
        heldAt = -1;
        jumpedAt = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            if (heldAt < 0 && scheduler(window)->isSoundHeld())
                heldAt = clock.elapsed();
            if (jumpedAt < 0 && statusText(window).startsWith(QStringLiteral("⚡ Skipped"))) {
                jumpedAt = clock.elapsed();
                lossesAtJump = counter.losses();
            }
        });
        emit player(window)->audioTimingLost(soundAhead);
        clock.start();
        watch.start(2);
        if (!QTest::qWaitFor([&] { return counter.losses() > before; }))
            return Play::Failed;
        mutedAtOnce = player(window)->isMuted();
        if (!QTest::qWaitFor([&] { return jumpedAt >= 0; }, 5000))
            return counter.losses() == before + 1 ? Play::Failed : Play::LostTimingForReal;
        return lossesAtJump == before + 1 ? Play::Clean : Play::LostTimingForReal;
    });
    if (play == Play::LostTimingForReal)
        QSKIP(lostEveryPlay);
    QVERIFY2(play == Play::Clean, wentWrong);

    QVERIFY(!mutedAtOnce);
    QVERIFY(heldAt >= 0);
    QVERIFY2(jumpedAt - heldAt >= soundAhead / 2,
             qPrintable(QStringLiteral("held %1 ms before the jump").arg(jumpedAt - heldAt)));
}

// The wait after a loss can end with the sound still ahead of its time: where a segment lies
// within the sound's reach then, the sound stays off into it.
void tst_ScheduledEnforcement::lostAudioTimingHoldLastsIntoASegmentWithinReach()
{
    constexpr qint64 soundAhead = 600;
    const ClipWithSegmentAhead clip(20000);
    QVERIFY(clip.window);
    MainWindow &window = *clip.window;

    bool held = false;
    bool releasedEarly = false;
    const Play play = playBesideRealLosses(clip, [&] {
        const SeekRetryCounter counter;
        const int before = counter.losses();
        const PlaybackClock &clock = scheduler(window)->clock();
        // Held from 650 ms ahead of the mute on; the wait is over 300 ms before the mute starts
        // and 200 ms before the mute's own step.
        const qint64 start = clock.estimate() + FilterTiming::resyncFigureHoldMs + 300;
        const Segment mute = TestSegments::mute(start, start + 1500);
        segments(window)->addSegment(mute);
        held = false;
        releasedEarly = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            if (player(window)->isMuted())
                held = true;
            else if (held && clock.estimate() < start)
                releasedEarly = true;
        });
        watch.start(2);
        emit player(window)->audioTimingLost(soundAhead);
        const bool reached = QTest::qWaitFor([&] { return clock.estimate() >= start + 500; }, 6000);
        // The next play starts from the clip's own skip list.
        segments(window)->removeSegment(mute.id);
        if (counter.losses() != before + 1)
            return Play::LostTimingForReal;
        return reached ? Play::Clean : Play::Failed;
    });
    if (play == Play::LostTimingForReal)
        QSKIP(lostEveryPlay);
    QVERIFY2(play == Play::Clean, wentWrong);

    QVERIFY(held);
    QVERIFY(!releasedEarly);
}

// Right after a seek LibVLC's audio output can drop the sound from the target on and play on
// from up to a second further on; the window then makes the seek again, once. A loss long after
// the last seek is not a seek's.
void tst_ScheduledEnforcement::lostAudioTimingRightAfterASeekSeeksAgainOnce()
{
    const ClipWithSegmentAhead clip(20000);
    QVERIFY(clip.window);
    MainWindow &window = *clip.window;
    QPushButton *jump = namedButton(window, "jumpForwardButton");
    QVERIFY(jump);

    int retriesLongAfterASeek = -1;
    int retriesRightAfterASeek = -1;
    const Play play = playBesideRealLosses(clip, [&] {
        const SeekRetryCounter counter;
        const int before = counter.retries();
        const int lossesBefore = counter.losses();

        emit player(window)->audioTimingLost(300);
        if (!QTest::qWaitFor([&] { return counter.losses() > lossesBefore; }))
            return Play::Failed;
        retriesLongAfterASeek = counter.retries() - before;

        jump->click();
        emit player(window)->audioTimingLost(300);
        emit player(window)->audioTimingLost(300);
        if (!QTest::qWaitFor([&] { return counter.losses() >= lossesBefore + 3; }))
            return Play::Failed;
        retriesRightAfterASeek = counter.retries() - before - retriesLongAfterASeek;
        return counter.losses() == lossesBefore + 3 ? Play::Clean : Play::LostTimingForReal;
    });
    if (play == Play::LostTimingForReal)
        QSKIP(lostEveryPlay);
    QVERIFY2(play == Play::Clean, wentWrong);

    QCOMPARE(retriesLongAfterASeek, 0);
    QCOMPARE(retriesRightAfterASeek, 1);
}

void tst_ScheduledEnforcement::seekShowsNoPictureOfASkipSegmentAhead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("speed");
    QTest::newRow("1.5x") << QStringLiteral("red.mp4") << QStringLiteral("speedAction1.5");
    QTest::newRow("2x") << QStringLiteral("red.mp4") << QStringLiteral("speedAction2.0");
    QTest::newRow("MPEG-TS") << QStringLiteral("red.ts") << QStringLiteral("speedAction1.0");
}

// Above normal speed LibVLC starts a seek well past its target; in a TS file the pictures of a
// seek come late, and the skip's landing showed the segment's first keyframe before its own. A
// skip segment 700 ms past the target is jumped before any of its pictures is shown.
void tst_ScheduledEnforcement::seekShowsNoPictureOfASkipSegmentAhead()
{
    QFETCH(QString, file);
    QFETCH(QString, speed);
    constexpr qint64 redFrom = 10000;
    constexpr qint64 redTo = 12000;
    QTemporaryDir dir;
    const QString video = dir.filePath(file);
    QVERIFY(makeRedClip(video, redFrom, redTo));
    QVERIFY(
        SegmentStorage().saveSegments(video, { Segment(redFrom, redTo, QStringLiteral("red")) }));
    // The pictures come through the player's own callbacks, where they can be looked at.
    qputenv("KORVALEN_VIDEO_OUTPUT", "frames");
    auto window = startedWindow();
    QVERIFY(window);
    RedPictureCounter pictures;
    player(*window)->drawFrames(&pictures);

    qint64 reported = -1;
    QObject context;
    connect(player(*window), &VLCManager::timeChanged, &context,
            [&](qint64 time) { reported = time; });
    connect(enforcer(*window), &FilterEnforcer::pictureHidden, &context,
            [&](bool hidden) { pictures.covered = hidden; });
    window->loadVideo(video, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(reported >= 2500 && pictures.presented > 0, 15000);
    command(*window, qPrintable(speed))->trigger();
    QTRY_VERIFY(reported >= 5000);

    window->segmentLock()->seek(redFrom - 700);
    QTRY_VERIFY_WITH_TIMEOUT(reported >= redTo + 1000, 10000);

    player(*window)->drawFrames(nullptr);
    QCOMPARE(pictures.red.load(), 0);
}

void tst_ScheduledEnforcement::seekOffNormalSpeedPlaysNoSoundFromBeforeIt_data()
{
    QTest::addColumn<QString>("speed");
    QTest::newRow("0.5x") << QStringLiteral("speedAction0.5");
    QTest::newRow("1.5x") << QStringLiteral("speedAction1.5");
}

// Off normal speed LibVLC's time stretcher keeps across a seek the sound it took in before it,
// from ahead of where the seek was made (a skip segment's, before a skip's landing): sought from
// the tone into the silence, nothing of the tone is heard after the seek.
void tst_ScheduledEnforcement::seekOffNormalSpeedPlaysNoSoundFromBeforeIt()
{
    QFETCH(QString, speed);
    constexpr qint64 toneTo = 10000;
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("tone.mp4"));
    QVERIFY(makeToneThenSilenceClip(video, toneTo));
    auto window = startedWindow();
    QVERIFY(window);
    SinkListener sink;
    QVERIFY2(sink.start(), "parec did not start");

    qint64 reported = -1;
    QObject context;
    connect(player(*window), &VLCManager::timeChanged, &context,
            [&](qint64 time) { reported = time; });
    window->loadVideo(video, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(reported >= 3500, 15000);
    command(*window, qPrintable(speed))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(reported >= 5000 && !player(*window)->isMuted(), 10000);
    QTRY_VERIFY(sink.heardTone());
    sink.takeSamples();

    window->segmentLock()->seek(toneTo + 5000);
    QTRY_VERIFY_WITH_TIMEOUT(reported >= toneTo + 5600 && !player(*window)->isMuted(), 10000);

    QCOMPARE(toneAfterFirstSilence(sink.takeSamples()), 0);
}

QTEST_MAIN(tst_ScheduledEnforcement)
#include "tst_ScheduledEnforcement.moc"
