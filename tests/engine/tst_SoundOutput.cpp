#include "VLCManager.h"

#include "EngineState.h"
#include "SinkListener.h"
#include "TestMedia.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int playbackTimeoutMs = 15000;

// A player with its own engine, its sound through the output chosen in the environment.
std::unique_ptr<VLCManager> playerWithOutput(const QByteArray &output)
{
    qputenv("KORVALEN_AUDIO_OUTPUT", output);
    auto manager = std::make_unique<VLCManager>();
    if (!manager->initialize())
        qFatal("LibVLC could not be started");
    return manager;
}

// A player with its own sound output, and the sink it plays to listened to; null where either
// is missing.
std::unique_ptr<VLCManager> ownPlayerListenedTo(SinkListener &sink)
{
    if (!sink.start())
        return nullptr;
    std::unique_ptr<VLCManager> manager = playerWithOutput("own");
    return manager->silencesRanges() ? std::move(manager) : nullptr;
}

bool anyTone(const QList<qint16> &samples)
{
    return std::any_of(samples.cbegin(), samples.cend(), &SinkListener::isTone);
}

} // namespace

class tst_SoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chosenOutput_data();
    void chosenOutput();
    void withoutItsServerLibVLCsOutputPlays_data();
    void withoutItsServerLibVLCsOutputPlays();
    void silencesARangeAndKnowsWhatIsHeard_data();
    void silencesARangeAndKnowsWhatIsHeard();
    void volumeAndMuteAreTheOutputsOwn();
};

void tst_SoundOutput::cleanup()
{
    qunsetenv("KORVALEN_AUDIO_OUTPUT");
    qunsetenv("PULSE_SERVER");
}

void tst_SoundOutput::chosenOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<bool>("own");

    QTest::newRow("the player's own by default") << QByteArray() << QByteArray() << true;
    QTest::newRow("LibVLC's when asked for") << QByteArray("libvlc") << QByteArray() << false;
    QTest::newRow("the player's own when asked for") << QByteArray("own") << QByteArray() << true;
    QTest::newRow("LibVLC's where no server answers")
        << QByteArray() << QByteArray("unix:/nonexistent/socket") << false;
}

void tst_SoundOutput::chosenOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, server);
    QFETCH(bool, own);
    if (!server.isEmpty())
        qputenv("PULSE_SERVER", server);
    const std::unique_ptr<VLCManager> manager = playerWithOutput(output);
    QCOMPARE(manager->silencesRanges(), own);
    QCOMPARE(manager->soundTime(), qint64(-1));
}

void tst_SoundOutput::withoutItsServerLibVLCsOutputPlays_data()
{
    QTest::addColumn<QByteArray>("server");

    QTest::newRow("no server") << QByteArray("unix:/nonexistent/socket");
    QTest::newRow("connection refused") << QByteArray("tcp:127.0.0.1:1");
}

// The player's own output cannot start: the video plays all the same, its sound through
// LibVLC's output, and the log says so.
void tst_SoundOutput::withoutItsServerLibVLCsOutputPlays()
{
    QFETCH(QByteArray, server);
    qputenv("PULSE_SERVER", server);
    QTest::ignoreMessage(QtWarningMsg,
                         "no PulseAudio server answers: sound through LibVLC's audio output");
    const std::unique_ptr<VLCManager> manager = playerWithOutput(QByteArray());
    QVERIFY(!manager->silencesRanges());

    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    manager->play();
    QTRY_VERIFY_WITH_TIMEOUT(manager->getTime() > 1000, playbackTimeoutMs);
    QVERIFY(manager->isPlaying());
    QCOMPARE(manager->soundTime(), qint64(-1));
}

void tst_SoundOutput::silencesARangeAndKnowsWhatIsHeard_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<bool>("pausedInside");

    QTest::newRow("1x") << 1.0f << false;
    QTest::newRow("0.5x") << 0.5f << false;
    QTest::newRow("2x") << 2.0f << false;
    QTest::newRow("paused inside, resumed") << 1.0f << true;
}

void tst_SoundOutput::silencesARangeAndKnowsWhatIsHeard()
{
    QFETCH(float, rate);
    QFETCH(bool, pausedInside);
    SinkListener sink;
    const std::unique_ptr<VLCManager> manager = ownPlayerListenedTo(sink);
    if (!manager)
        QSKIP("no sound sink to listen to, or no PulseAudio server for the player's own output");
    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    // Four seconds of playing before it and four in it, whatever the speed: the listener and a
    // sanitizer build may take a second or two to hear the tone.
    const qint64 from = qint64(4000 * std::max(rate, 1.0f));
    const qint64 to = from + qint64(4000 * std::max(rate, 1.0f));
    manager->setSilencedRanges({ { from, to } });
    QSignalSpy states(manager.get(), &VLCManager::stateChanged);
    manager->play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QVariantList { EngineState::Playing }),
                             playbackTimeoutMs);
    manager->setRate(rate);

    // The tone plays up to the range, and the time of what is heard runs with it.
    QTRY_VERIFY_WITH_TIMEOUT(manager->soundTime() > from / 2, playbackTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(sink.heardTone(), playbackTimeoutMs);
    QVERIFY(manager->soundTime() < from);
    QVERIFY(!manager->isSilenced());

    // Nothing of it within the range (with room for the listener's own delay and a busy
    // machine on either side).
    QTRY_VERIFY_WITH_TIMEOUT(manager->soundTime() >= from + 300, playbackTimeoutMs);
    sink.takeSamples();
    QVERIFY(manager->isSilenced());
    if (pausedInside) {
        manager->pause();
        QTRY_VERIFY_WITH_TIMEOUT(manager->isPaused(), playbackTimeoutMs);
        const qint64 pausedAt = manager->soundTime();
        QVERIFY(pausedAt >= from + 300 && pausedAt < to - 1000);
        manager->play();
        QTRY_VERIFY_WITH_TIMEOUT(manager->isPlaying(), playbackTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(manager->soundTime() >= to - 1000, playbackTimeoutMs);
    QVERIFY(!anyTone(sink.takeSamples()));

    // And back after it. (QTRY_* asks once more when it is through: the flag keeps the answer.)
    QTRY_VERIFY_WITH_TIMEOUT(manager->soundTime() >= to + 500, playbackTimeoutMs);
    bool back = false;
    QTRY_VERIFY_WITH_TIMEOUT(back = back || anyTone(sink.takeSamples()), playbackTimeoutMs);
}

void tst_SoundOutput::volumeAndMuteAreTheOutputsOwn()
{
    SinkListener sink;
    const std::unique_ptr<VLCManager> manager = ownPlayerListenedTo(sink);
    if (!manager)
        QSKIP("no sound sink to listen to, or no PulseAudio server for the player's own output");
    manager->setVolume(130);
    QCOMPARE(manager->getVolume(), 100);
    manager->setVolume(40);
    QCOMPARE(manager->getVolume(), 40);

    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    manager->setMute(true);
    QVERIFY(manager->isMuted());
    manager->play();
    QTRY_VERIFY_WITH_TIMEOUT(manager->soundTime() > 1000, playbackTimeoutMs);
    QVERIFY(!anyTone(sink.takeSamples()));

    manager->setVolume(100);
    manager->setMute(false);
    QVERIFY(!manager->isMuted());
    bool heard = false;
    QTRY_VERIFY_WITH_TIMEOUT(heard = heard || anyTone(sink.takeSamples()), playbackTimeoutMs);
}

QTEST_GUILESS_MAIN(tst_SoundOutput)
#include "tst_SoundOutput.moc"
