/*
 * Exercises VLCManager against the real LibVLC: fallback values without a player, clamping,
 * opening of media, event delivery, seeking, tracks and destruction. Tests that need an engine
 * build their own Player, so no engine state passes from one to the next. The usual path is
 * openMedia(), then waitForPlaying(), then the calls under test. LibVLC works on its own threads
 * and its reports arrive through the Qt event loop, so results that may come late are polled with
 * the QTRY macros, while plain comparisons check what must hold at once.
 */
#include "VLCManager.h"

#include "EngineState.h"
#include "TestMedia.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {

constexpr int playbackTimeoutMs = 15000;
const QString playbackError = QStringLiteral("Playback error occurred");
const QString openError = QStringLiteral("Failed to open video file");

// A player with its own engine and no window: the engine is tested without a display, the
// hand-over of a window in the video widget's test.
struct Player
{
    // A constructor has no result to hand back, so a failed start ends the whole run through
    // qFatal instead of letting later checks fail for an unrelated reason.
    Player()
    {
        if (!manager.initialize())
            qFatal("LibVLC could not be started");
    }

    VLCManager manager;
};

// Starts playback and runs the event loop until a Playing report arrives, or returns false after
// the timeout. Media must be open already. The result tells that the state was reported, not that
// time has advanced, so tests that need progress also poll getTime().
bool waitForPlaying(VLCManager &manager)
{
    // The spy is connected before play(), so a report that comes quickly is not missed.
    QSignalSpy states(&manager, &VLCManager::stateChanged);
    manager.play();
    return QTest::qWaitFor([&] { return states.contains(QVariantList { EngineState::Playing }); },
                           playbackTimeoutMs);
}

} // namespace

class tst_VLCManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noPlayerValues();
    void invalidInstance();
    void rateIsClamped_data();
    void rateIsClamped();
    void volumeIsClamped_data();
    void volumeIsClamped();
    void mediaLocation_data();
    void mediaLocation();
    void mediaChangedCarriesPathAsGiven_data();
    void mediaChangedCarriesPathAsGiven();
    void nameNeedingEscapesPlays();
    void failedOpenLeavesNoMedia();
    void unplayableFileReportsPlaybackError_data();
    void unplayableFileReportsPlaybackError();
    void eventsArriveQueuedOnGuiThread();
    void setTimeWhileStoppedIsIgnored();
    void pauseAndResume();
    void subtitleTracks();
    void externalSubtitleFileIsSelected();
    void audioTrackDescription();
    void aspectRatio();
    void frameRateOfVideoTrack();
    void destroyWhilePlaying();
};

void tst_VLCManager::initTestCase()
{
    // Test mode points QStandardPaths at separate locations, which keeps the user's own settings
    // and data out of the run.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VLCManager::noPlayerValues()
{
    // Neither initialize() nor initializeWithInstance() is called, so this manager stays without a
    // player for the whole test.
    VLCManager manager;
    QSignalSpy errors(&manager, &VLCManager::error);

    QVERIFY(!manager.isPlaying());
    QVERIFY(!manager.isPaused());
    QCOMPARE(manager.getState(), 0);
    QVERIFY(!manager.isSeekable());
    QCOMPARE(manager.getPosition(), 0.0f);
    QCOMPARE(manager.getTime(), qint64(0));
    QCOMPARE(manager.getLength(), qint64(0));
    QCOMPARE(manager.frameRate(), 0.0);
    QCOMPARE(manager.getVolume(), 50);
    QVERIFY(!manager.isMuted());
    QCOMPARE(manager.getRate(), 1.0f);
    QCOMPARE(manager.getAudioTrackCount(), 0);
    // Track ids use -1 for no track because 0 may be a valid id, whereas counts start at 0.
    QCOMPARE(manager.getAudioTrack(), -1);
    QCOMPARE(manager.getAudioTrackDescription(1), QString());
    QCOMPARE(manager.getSubtitleTrackCount(), 0);
    QCOMPARE(manager.getSubtitleTrack(), -1);
    QCOMPARE(manager.getSubtitleTrackDescription(0), QString());
    QCOMPARE(manager.getFirstEnabledSubtitleTrackId(), -1);
    QCOMPARE(manager.getAspectRatio(), QString());
    QCOMPARE(manager.getCurrentMediaPath(), QString());
    QVERIFY(!manager.hasMedia());
    QVERIFY(!manager.addSubtitleFile(TestMedia::path(QStringLiteral("subs.srt"))));

    // Every operation is harmless without a player.
    manager.play();
    manager.pause();
    manager.stop();
    manager.setPosition(0.5f);
    manager.setTime(1000);
    manager.setVolume(80);
    manager.setMute(true);
    manager.setRate(1.5f);
    manager.setAudioTrack(1);
    manager.setSubtitleTrack(0);
    manager.setSubtitleEnabled(true);
    manager.setAspectRatio(QStringLiteral("16:9"));
    manager.releaseCurrentMedia();
    // The volume is still the 50 read at the start: setVolume(80) without a player is dropped, not
    // remembered. The empty error spy shows that the ignored calls are silent too.
    QCOMPARE(manager.getVolume(), 50);
    QCOMPARE(errors.count(), 0);
}

void tst_VLCManager::invalidInstance()
{
    VLCManager manager;
    QSignalSpy errors(&manager, &VLCManager::error);
    QVERIFY(!manager.initializeWithInstance(nullptr));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Invalid VLC instance"));
    // After the refused instance the manager behaves as if never initialized: opening fails even
    // for a good file and leaves no media behind.
    QVERIFY(!manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(!manager.hasMedia());
}

void tst_VLCManager::rateIsClamped_data()
{
    QTest::addColumn<float>("requested");
    QTest::addColumn<float>("applied");
    QTest::newRow("above range") << 3.0f << 2.0f;
    QTest::newRow("upper bound") << 2.0f << 2.0f;
    QTest::newRow("in range") << 1.25f << 1.25f;
    QTest::newRow("lower bound") << 0.5f << 0.5f;
    QTest::newRow("below range") << 0.25f << 0.5f;
    QTest::newRow("negative") << -1.0f << 0.5f;
    // NaN compares false with every number, so a clamp built from plain comparisons could let it
    // through. The expected result is the lower bound, 0.5.
    QTest::newRow("not a number") << std::nanf("") << 0.5f;
}

void tst_VLCManager::rateIsClamped()
{
    QFETCH(float, requested);
    QFETCH(float, applied);
    Player player;
    // The rate is set with no media open, so clamping and reading back must work on an idle
    // player.
    player.manager.setRate(requested);
    QCOMPARE(player.manager.getRate(), applied);
}

void tst_VLCManager::volumeIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("applied");
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("in range") << 40 << 40;
    QTest::newRow("above range") << 150 << 100;
}

void tst_VLCManager::volumeIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, applied);
    Player player;
    QVERIFY(player.manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(player.manager));
    player.manager.setVolume(requested);
    // Polled, because the new volume may become readable only after setVolume() has returned. For
    // example, a request of 150 must settle at 100.
    QTRY_COMPARE(player.manager.getVolume(), applied);
}

void tst_VLCManager::mediaLocation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("location");
    QTest::newRow("file URL kept")
        << QStringLiteral("file:///videos/a%20b.mp4") << QStringLiteral("file:///videos/a%20b.mp4");
    QTest::newRow("plain path") << QStringLiteral("/videos/clip.mp4")
                                << QStringLiteral("file:///videos/clip.mp4");
    // The space becomes %20, the hash %23 and the percent sign %25, while é becomes its two UTF-8
    // bytes, %C3%A9. An unescaped hash would start a URL fragment and cut the file name short.
    QTest::newRow("characters needing escapes")
        << QStringLiteral("/videos/my clip #1 100% é.mp4")
        << QStringLiteral("file:///videos/my%20clip%20%231%20100%25%20%C3%A9.mp4");
    // A relative path is resolved against the current directory, so the expected value is computed
    // here and holds only while that directory stays the same.
    QTest::newRow("relative path")
        << QStringLiteral("clip.mp4")
        << QUrl::fromLocalFile(QDir::current().filePath("clip.mp4")).toString(QUrl::FullyEncoded);
}

void tst_VLCManager::mediaLocation()
{
    QFETCH(QString, path);
    QFETCH(QString, location);
    QCOMPARE(VLCManager::mediaLocation(path), location);
}

void tst_VLCManager::mediaChangedCarriesPathAsGiven_data()
{
    const QString path = TestMedia::path(QStringLiteral("clip.mp4"));
    QTest::addColumn<QString>("argument");
    QTest::newRow("path") << path;
    // The same file given as a URL must come back as that URL, not converted to a path.
    QTest::newRow("file URL") << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

void tst_VLCManager::mediaChangedCarriesPathAsGiven()
{
    QFETCH(QString, argument);
    Player player;
    QStringList received;
    // A direct receiver may ask the player about the media it was just told of.
    connect(&player.manager, &VLCManager::mediaChanged, this, [&](const QString &filePath) {
        // Each emission adds two entries: the path carried by the signal and the one the manager
        // reports at that moment. The second is right only if the manager stored the path before
        // emitting.
        received << filePath << player.manager.getCurrentMediaPath();
    });
    QVERIFY(player.manager.openMedia(argument));
    // No event loop has run since openMedia(), so the signal must have been delivered before that
    // call returned. Exactly two entries also means exactly one emission.
    QCOMPARE(received, QStringList({ argument, argument }));
    QCOMPARE(player.manager.getCurrentMediaPath(), argument);
    QVERIFY(waitForPlaying(player.manager));
}

void tst_VLCManager::nameNeedingEscapesPlays()
{
    QTemporaryDir dir;
    // The name holds a space, a hash, a percent sign and a non-ASCII letter, so playback works
    // only if the path is escaped correctly on its way to LibVLC.
    const QString path = TestMedia::copyTo(QStringLiteral("my clip #1 100% é.mp4"), dir.path());
    Player player;
    QSignalSpy errors(&player.manager, &VLCManager::error);
    QVERIFY(player.manager.openMedia(path));
    QVERIFY(waitForPlaying(player.manager));
    QTRY_VERIFY_WITH_TIMEOUT(player.manager.getTime() > 0, playbackTimeoutMs);
    // The clip lasts two minutes, 120000 ms. Other tests choose their seek targets to fit this
    // length.
    QCOMPARE(player.manager.getLength(), qint64(120000));
    QCOMPARE(errors.count(), 0);
}

void tst_VLCManager::failedOpenLeavesNoMedia()
{
    QTemporaryDir dir;
    Player player;
    QVERIFY(player.manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(player.manager.hasMedia());

    QSignalSpy errors(&player.manager, &VLCManager::error);
    QSignalSpy changes(&player.manager, &VLCManager::mediaChanged);
    // The temporary folder is empty, so the file cannot exist. A good clip is open at this point,
    // and the failed open must drop it rather than fall back to it.
    QVERIFY(!player.manager.openMedia(dir.filePath(QStringLiteral("missing.mp4"))));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), openError);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!player.manager.hasMedia());
    QCOMPARE(player.manager.getCurrentMediaPath(), QString());
}

void tst_VLCManager::unplayableFileReportsPlaybackError_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("empty") << QStringLiteral("empty.mp4");
    QTest::newRow("not media") << QStringLiteral("notmedia.mp4");
    QTest::newRow("truncated") << QStringLiteral("truncated.mp4");
}

void tst_VLCManager::unplayableFileReportsPlaybackError()
{
    QFETCH(QString, fileName);
    Player player;
    QSignalSpy errors(&player.manager, &VLCManager::error);
    // Opening succeeds even for these files, since they exist. That they cannot be played comes
    // out only after play(), as an error signal.
    QVERIFY(player.manager.openMedia(TestMedia::path(fileName)));
    player.manager.play();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, playbackTimeoutMs);
    QCOMPARE(errors.first().first().toString(), playbackError);
    QTRY_VERIFY(!player.manager.isPlaying());

    // The same player plays a good file afterwards.
    QVERIFY(player.manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(player.manager));
    QTRY_VERIFY_WITH_TIMEOUT(player.manager.getTime() > 0, playbackTimeoutMs);
    // Still the one error from the bad file: playing the good one afterwards added none.
    QCOMPARE(errors.count(), 1);
}

void tst_VLCManager::eventsArriveQueuedOnGuiThread()
{
    Player player;
    VLCManager &manager = player.manager;
    bool insideCall = false;
    int deliveredInsideCall = 0;
    int deliveredOffGuiThread = 0;
    QList<int> states;
    qint64 lastTime = -1;
    // Called first by each receiver. It counts a delivery that happens while insideCall is true,
    // meaning the manager emitted from within the call, and a delivery on a thread other than the
    // test's. Both counts must end at 0.
    const auto record = [&] {
        deliveredInsideCall += insideCall ? 1 : 0;
        deliveredOffGuiThread += QThread::currentThread() == thread() ? 0 : 1;
    };
    // Automatic connections, as a careless receiver would make them.
    connect(&manager, &VLCManager::stateChanged, this, [&](int state) {
        record();
        states.append(state);
    });
    connect(&manager, &VLCManager::timeChanged, this, [&](qint64 time) {
        record();
        lastTime = time;
    });
    connect(&manager, &VLCManager::positionChanged, this, [&] { record(); });

    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    insideCall = true;
    manager.play();
    // Cleared before the next QTRY macro runs the event loop, so reports queued during play() are
    // delivered with the flag false and are not counted.
    insideCall = false;
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(EngineState::Playing), playbackTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(lastTime > 0, playbackTimeoutMs);

    // LibVLC reports the new time synchronously inside set_time.
    insideCall = true;
    manager.setTime(60000);
    insideCall = false;
    // Reaching 60000 this soon is possible only through the seek, as the timeout is 15 seconds. It
    // shows that the report was delivered later and not lost.
    QTRY_VERIFY_WITH_TIMEOUT(lastTime >= 60000, playbackTimeoutMs);

    insideCall = true;
    manager.stop();
    insideCall = false;
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(EngineState::Stopped), playbackTimeoutMs);

    QCOMPARE(deliveredInsideCall, 0);
    QCOMPARE(deliveredOffGuiThread, 0);
}

void tst_VLCManager::setTimeWhileStoppedIsIgnored()
{
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(manager));
    QSignalSpy states(&manager, &VLCManager::stateChanged);
    manager.stop();
    QTRY_VERIFY(states.contains(QVariantList { EngineState::Stopped }));

    // On this clip of 120000 ms both calls aim at the same place: position 0.5 is 60000 ms.
    // Neither may be kept for the next start.
    manager.setTime(60000);
    manager.setPosition(0.5f);
    // Connected before playback restarts, so its first entry is the first time reported by the new
    // run. A kept seek would put that near 60000, well above the limit of 30000.
    QSignalSpy times(&manager, &VLCManager::timeChanged);
    QVERIFY(waitForPlaying(manager));
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), playbackTimeoutMs);
    QVERIFY2(times.first().first().toLongLong() < 30000, "playback restarted at the seek target");
}

void tst_VLCManager::pauseAndResume()
{
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(manager));
    QVERIFY(manager.isPlaying());
    // Seekability may be known only some time after Playing is reported, and the seek further down
    // depends on it.
    QTRY_VERIFY(manager.isSeekable());

    QSignalSpy states(&manager, &VLCManager::stateChanged);
    manager.pause();
    QTRY_VERIFY(states.contains(QVariantList { EngineState::Paused }));
    QVERIFY(manager.isPaused());
    QVERIFY(!manager.isPlaying());

    // Seeks work while paused.
    manager.setTime(30000);
    // A seek need not land on the exact millisecond, so anything within a second of the target
    // passes.
    QTRY_VERIFY(std::abs(manager.getTime() - 30000) < 1000);
    QVERIFY(manager.isPaused());

    // pause() works as a toggle: called on a paused player, it resumes. The spy was connected
    // after playback had begun, so the Playing entry awaited next can come only from this call.
    manager.pause();
    QTRY_VERIFY(states.contains(QVariantList { EngineState::Playing }));
    QVERIFY(manager.isPlaying());
}

void tst_VLCManager::subtitleTracks()
{
    // Alone in a folder, so that LibVLC finds no subtitle file beside it.
    QTemporaryDir dir;
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::copyTo(QStringLiteral("subs.mkv"), dir.path())));
    QVERIFY(waitForPlaying(manager));
    // The list holds "Disable" (id -1) and the embedded track.
    QTRY_COMPARE_WITH_TIMEOUT(manager.getSubtitleTrackCount(), 2, playbackTimeoutMs);
    // Skips the "Disable" entry with its id of -1, so a real track gives an id of 0 or more.
    const int trackId = manager.getFirstEnabledSubtitleTrackId();
    QVERIFY(trackId >= 0);
    QVERIFY(!manager.getSubtitleTrackDescription(trackId).isEmpty());
    QCOMPARE(manager.getSubtitleTrackDescription(-1), QStringLiteral("Disable"));
    // An id that is not in the list gives an empty description, not that of a neighbouring track.
    QCOMPARE(manager.getSubtitleTrackDescription(trackId + 100), QString());

    manager.setSubtitleEnabled(false);
    QTRY_COMPARE(manager.getSubtitleTrack(), -1);
    manager.setSubtitleEnabled(true);
    // Enabling takes no track id, so the manager must find the embedded track again by itself.
    QTRY_COMPARE(manager.getSubtitleTrack(), trackId);
}

void tst_VLCManager::externalSubtitleFileIsSelected()
{
    QTemporaryDir dir;
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    // The new name has nothing in common with the video's, so LibVLC does not pick the file up on
    // its own. Its space and hash also require escaping.
    const QString subtitles = TestMedia::copyTo(QStringLiteral("subs.srt"), dir.path(),
                                                QStringLiteral("my subs #1.srt"));
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(video));
    QVERIFY(waitForPlaying(manager));
    // Without subtitles the list is empty and lacks even "Disable". Adding one file therefore
    // takes the count from 0 to 2.
    QCOMPARE(manager.getSubtitleTrackCount(), 0);

    QVERIFY(manager.addSubtitleFile(subtitles));
    QTRY_COMPARE_WITH_TIMEOUT(manager.getSubtitleTrackCount(), 2, playbackTimeoutMs);
    // Nothing here selects a track, so addSubtitleFile() must lead to the new one being selected.
    QTRY_COMPARE(manager.getSubtitleTrack(), manager.getFirstEnabledSubtitleTrackId());
}

void tst_VLCManager::audioTrackDescription()
{
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(manager));
    // The count includes the "Disable" entry, so 2 means one real audio track.
    QTRY_COMPARE_WITH_TIMEOUT(manager.getAudioTrackCount(), 2, playbackTimeoutMs);
    const int trackId = manager.getAudioTrack();
    QVERIFY(trackId >= 0);
    QVERIFY(!manager.getAudioTrackDescription(trackId).isEmpty());
    QCOMPARE(manager.getAudioTrackDescription(trackId + 100), QString());
}

void tst_VLCManager::frameRateOfVideoTrack()
{
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(manager));
    // Track details may arrive after the Playing report, hence the polling. Once the media is
    // released, the rate must at once be the 0.0 of a manager without media.
    QTRY_COMPARE_WITH_TIMEOUT(manager.frameRate(), 25.0, playbackTimeoutMs);
    manager.releaseCurrentMedia();
    QCOMPARE(manager.frameRate(), 0.0);
}

void tst_VLCManager::aspectRatio()
{
    Player player;
    VLCManager &manager = player.manager;
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(manager));
    QCOMPARE(manager.getAspectRatio(), QString());
    manager.setAspectRatio(QStringLiteral("16:9"));
    QCOMPARE(manager.getAspectRatio(), QStringLiteral("16:9"));
    // An empty string removes the forced ratio and brings back the initial state, in which none is
    // reported.
    manager.setAspectRatio(QString());
    QCOMPARE(manager.getAspectRatio(), QString());
}

void tst_VLCManager::destroyWhilePlaying()
{
    // Held by pointer so that the test can destroy the player at a chosen moment, while LibVLC's
    // threads are still busy.
    auto player = std::make_unique<Player>();
    QVERIFY(player->manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QVERIFY(waitForPlaying(player->manager));
    QTRY_VERIFY_WITH_TIMEOUT(player->manager.getTime() > 0, playbackTimeoutMs);
    player.reset();
    // Events LibVLC raised before the player went away must not reach a dead object.
    QCoreApplication::processEvents();
}

// Creates a QCoreApplication, which gives queued signals an event loop without needing a display.
QTEST_GUILESS_MAIN(tst_VLCManager)
#include "tst_VLCManager.moc"
