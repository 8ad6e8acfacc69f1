// The pictures LibVLC hands over through its video callbacks, with the real engine and media
// made by ffmpeg here: their visible size and shape, and which of them reach the presenter.
#include "EngineState.h"
#include "FramePresenter.h"
#include "PlanarFrame.h"
#include "TestMedia.h"
#include "VLCManager.h"
#include "VLCOptions.h"
#include "VideoFrameSink.h"

#include <vlc/vlc.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr int playbackTimeoutMs = 15000;
// LibVLC shows a halted picture again every 80 ms: a dozen redraws are a dozen chances to pass
// one on.
constexpr int haltedRedraws = 12;
// Between black (16) and white (235) video levels.
constexpr int brightLuma = 128;

class RecordingPresenter final : public FramePresenter
{
public:
    void present(const PlanarFrame &frame) override
    {
        const QMutexLocker locker(&mutex);
        lastSize = QSize(frame.width, frame.height);
        lastAspect = frame.displayAspect;
        const int middle = frame.height / 2 * frame.pitches[0] + frame.width / 2;
        if (frame.planes[0][middle] > brightLuma)
            ++brightPresents;
        ++presents;
    }
    void clear() override { ++clears; }

    QSize size() const
    {
        const QMutexLocker locker(&mutex);
        return lastSize;
    }
    double aspect() const
    {
        const QMutexLocker locker(&mutex);
        return lastAspect;
    }

    std::atomic<int> presents { 0 };
    std::atomic<int> clears { 0 };
    std::atomic<int> brightPresents { 0 };

private:
    mutable QMutex mutex;
    QSize lastSize;
    double lastAspect = 0;
};

// A clip of the lavfi graph given, made by ffmpeg.
bool makeClip(const QString &path, const QString &graph)
{
    return TestMedia::makeWithFfmpeg(
        QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph }
        + QStringLiteral("-c:v libx264 -preset ultrafast -pix_fmt yuv420p").split(QLatin1Char(' '))
        + QStringList { path });
}

bool makeClip(const QString &path, const QString &filter, double seconds)
{
    return makeClip(path, QStringLiteral("testsrc2=rate=25:duration=%1").arg(seconds) + filter);
}

// Until LibVLC has drawn this many more pictures.
bool waitForRedraws(const VideoFrameSink &sink, int count)
{
    const int from = sink.picturesDisplayed();
    return QTest::qWaitFor([&] { return sink.picturesDisplayed() >= from + count; },
                           playbackTimeoutMs);
}

} // namespace

class tst_VideoFrameSink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void visibleSizeAndShape_data();
    void visibleSizeAndShape();
    void haltedPictureIsPassedOnOnce();
    void pausedRedrawsAreNotCompared();
    void lastPictureOutlivesTheEnd();
    void stopClearsThePicture();
    void startGivenShowsNoEarlierPicture();

private:
    bool playUntilPictures(const QString &path);

    QTemporaryDir dir;
    QString clip;
    std::unique_ptr<VLCManager> engine;
    std::unique_ptr<RecordingPresenter> presenter;
};

void tst_VideoFrameSink::initTestCase()
{
    QVERIFY(dir.isValid());
    clip = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(makeClip(clip, QStringLiteral(":size=320x240"), 4));
}

void tst_VideoFrameSink::init()
{
    engine = std::make_unique<VLCManager>();
    QVERIFY(engine->initialize());
    presenter = std::make_unique<RecordingPresenter>();
    engine->drawFrames(presenter.get());
}

void tst_VideoFrameSink::cleanup()
{
    engine->stop();
    engine->drawFrames(nullptr);
    engine.reset();
    presenter.reset();
}

bool tst_VideoFrameSink::playUntilPictures(const QString &path)
{
    if (!engine->openMedia(path))
        return false;
    engine->play();
    return QTest::qWaitFor([this] { return presenter->presents > 0; }, playbackTimeoutMs);
}

void tst_VideoFrameSink::visibleSizeAndShape_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("aspect");
    // H.264 codes 1 080 lines as 1 088: the padding must not reach the picture.
    QTest::newRow("1080p, padded by the codec")
        << QStringLiteral(":size=1920x1080") << QSize(1920, 1080) << 16.0 / 9.0;
    QTest::newRow("odd width") << QStringLiteral(":size=854x480") << QSize(854, 480)
                               << 854.0 / 480.0;
    QTest::newRow("wide pixels (PAL 16:9)")
        << QStringLiteral(":size=720x576,setsar=64/45") << QSize(720, 576) << 16.0 / 9.0;
}

void tst_VideoFrameSink::visibleSizeAndShape()
{
    QFETCH(QString, filter);
    QFETCH(QSize, size);
    QFETCH(double, aspect);
    const QString path = dir.filePath(QStringLiteral("shape-%1.mp4").arg(size.width()));
    QVERIFY(makeClip(path, filter, 2));
    QVERIFY(playUntilPictures(path));
    QCOMPARE(presenter->size(), size);
    QVERIFY2(qAbs(presenter->aspect() - aspect) < 0.01,
             qPrintable(QString::number(presenter->aspect())));

    engine->setAspectRatio(QStringLiteral("4:3"));
    QTRY_VERIFY(qAbs(presenter->aspect() - 4.0 / 3.0) < 0.01);
}

// LibVLC redraws a paused picture again and again; the presenter sees it once, and a seek while
// paused brings exactly the one new picture.
void tst_VideoFrameSink::haltedPictureIsPassedOnOnce()
{
    QVERIFY(playUntilPictures(clip));
    engine->pause();
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), playbackTimeoutMs);
    const VideoFrameSink &sink = *engine->videoFrames();
    // The decoder may still hand over the pictures it had ready: settled once a few redraws pass
    // with none of them passed on.
    int halted = -1;
    while (halted != presenter->presents) {
        halted = presenter->presents;
        QVERIFY(waitForRedraws(sink, 4));
    }
    QVERIFY(waitForRedraws(sink, haltedRedraws));
    QCOMPARE(presenter->presents.load(), halted);

    engine->setTime(engine->getTime() > 2000 ? 500 : 3000);
    QTRY_COMPARE_WITH_TIMEOUT(presenter->presents.load(), halted + 1, playbackTimeoutMs);
    QVERIFY(waitForRedraws(sink, haltedRedraws));
    QCOMPARE(presenter->presents.load(), halted + 1);
}

// Once the paused picture is known to repeat, LibVLC's redraws of it are neither passed on nor
// compared, but for one check about every second; a seek brings its picture as before.
void tst_VideoFrameSink::pausedRedrawsAreNotCompared()
{
    RecordingPresenter pictures;
    VideoFrameSink sink;
    libvlc_instance_t *instance = VLCOptions::createInstance();
    QVERIFY(instance);
    libvlc_media_player_t *player = libvlc_media_player_new(instance);
    sink.attach(player);
    sink.setPresenter(&pictures);
    const QByteArray location = QUrl::fromLocalFile(clip).toString().toUtf8();
    libvlc_media_t *media = libvlc_media_new_location(instance, location.constData());
    libvlc_media_player_set_media(player, media);
    libvlc_media_release(media);
    libvlc_media_player_play(player);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.presents > 0, playbackTimeoutMs);

    libvlc_media_player_set_pause(player, 1);
    QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_get_state(player) == libvlc_Paused,
                             playbackTimeoutMs);
    // The decoder may still hand over pictures it had ready: settled once a few redraws pass
    // with none of them passed on.
    int presents = -1;
    while (presents != pictures.presents) {
        presents = pictures.presents;
        QVERIFY(waitForRedraws(sink, 4));
    }

    const int displayed = sink.picturesDisplayed();
    const int compared = sink.picturesCompared();
    QTRY_VERIFY_WITH_TIMEOUT(sink.picturesDisplayed() >= displayed + 26, playbackTimeoutMs);
    QCOMPARE(pictures.presents.load(), presents);
    QVERIFY2(sink.picturesCompared() - compared <= 3,
             qPrintable(QStringLiteral("%1 of %2 redraws compared")
                            .arg(sink.picturesCompared() - compared)
                            .arg(sink.picturesDisplayed() - displayed)));

    libvlc_media_player_set_time(player, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(pictures.presents.load(), presents + 1, playbackTimeoutMs);

    libvlc_media_player_stop(player);
    libvlc_media_player_release(player);
    libvlc_release(instance);
}

// A video that ended keeps its last picture, to be shown again when the surface was covered.
void tst_VideoFrameSink::lastPictureOutlivesTheEnd()
{
    QSignalSpy states(engine.get(), &VLCManager::stateChanged);
    QVERIFY(playUntilPictures(clip));
    const auto ended = [&states] {
        return std::any_of(states.cbegin(), states.cend(), [](const QList<QVariant> &report) {
            return report.first().toInt() == EngineState::EndReached;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), playbackTimeoutMs);
    const int before = presenter->presents;
    const int clearsBefore = presenter->clears;
    engine->presentFrameAgain();
    QCOMPARE(presenter->presents.load(), before + 1);
    QCOMPARE(presenter->clears.load(), clearsBefore);
}

void tst_VideoFrameSink::stopClearsThePicture()
{
    QVERIFY(playUntilPictures(clip));
    engine->stop();
    QVERIFY(presenter->clears > 0);
    const int before = presenter->presents;
    engine->presentFrameAgain();
    QCOMPARE(presenter->presents.load(), before);
}

// A video that starts past a skip segment at its beginning (through the start given to LibVLC)
// shows no picture of what lies before that start.
void tst_VideoFrameSink::startGivenShowsNoEarlierPicture()
{
    const QString path = dir.filePath(QStringLiteral("white-then-black.mp4"));
    QVERIFY(makeClip(path,
                     QStringLiteral("color=c=white:s=320x240:r=25:d=2[w];"
                                    "color=c=black:s=320x240:r=25:d=3[b];[w][b]concat")));
    QVERIFY(engine->openMedia(path));
    engine->setStartTime(2040);
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(presenter->presents > 0, playbackTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() > 2500, playbackTimeoutMs);
    QCOMPARE(presenter->brightPresents.load(), 0);
}

QTEST_GUILESS_MAIN(tst_VideoFrameSink)
#include "tst_VideoFrameSink.moc"
