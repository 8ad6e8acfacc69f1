/*
 * Starts the main window with test media and checks that values put into the shared Settings
 * object show in playback, window geometry, playlist, prompts, controls and notices. A test stores
 * its preference, opens a video and then polls the engine and the widgets, since playback reports
 * arrive later through the event loop. Preferences that act on a load are set while the window
 * already runs, and those that act on the start are set before startedWindow(). Settings is shared
 * by the whole process, so init() puts the defaults back before a row and cleanup() takes the
 * window down after it.
 */
#include "EngineState.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "ResumeManager.h"
#include "ResumeRequests.h"
#include "ScreenGrab.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QCursor>
#include <QDir>
#include <QSettings>
#include <QTimer>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

// Milliseconds, an upper limit and not a delay: the waits return as soon as their condition holds,
// so the full time is spent just when a test is about to fail.
constexpr int PlayTimeout = 15000;

// Every preference back to what a fresh profile reads, nothing remembered of the window.
void restoreDefaultPreferences()
{
    // The object outlives a test row, so a preference that a test changes must also be reset here
    // or it leaks into the rows that follow.
    Settings *settings = Settings::instance();
    settings->setDefaultVolume(50);
    settings->setDefaultPlaybackSpeed(1.0f);
    settings->setAutoPlayOnOpen(true);
    settings->setEnableResumeDialog(true);
    settings->setRememberWindowSize(true);
    settings->setFullscreenHideControls(true);
    settings->setFullscreenControlTimeout(3000);
    settings->setSkipModeEnabledByDefault(true);
    settings->setShowSkipNotifications(true);
    // The repeat mode is kept as text; the repeat tests store "RepeatOne" and "RepeatAll" through
    // the same setter.
    settings->setLastPlaylistRepeatMode(QStringLiteral("NoRepeat"));
    settings->setAutoLoadPlaylist(false);
    // An empty geometry counts as nothing remembered. rememberWindow() needs this, because it
    // expects its first start to come up maximised.
    settings->setWindowGeometry({});
    settings->setWindowState({});
}

// Found by object name, so a slider renamed in the controls would come back as null here although
// everything still compiles.
QSlider *volumeSlider(const MainWindow &window)
{
    return controls(window)->findChild<QSlider *>(QStringLiteral("volumeSlider"));
}

// Runs the command and waits until the video it loads plays.
template<typename Command> bool playsAfter(MainWindow &window, Command command)
{
    // The spy has to exist before the command runs, or a Playing report sent during the command
    // would be missed.
    QSignalSpy states(player(window), &VLCManager::stateChanged);
    command();
    // Looks through the recorded emissions for one whose argument is Playing, so it also succeeds
    // when the engine has moved on to another state by then. Gives false when the time runs out.
    return QTest::qWaitFor([&states] { return states.contains({ EngineState::Playing }); },
                           PlayTimeout);
}

// Keeps the playlist order and drops the folders, so expected lists can be written as plain names
// although the temporary directory has a different path on each run.
QStringList playlistFiles(const Playlist &list)
{
    QStringList files;
    for (int index = 0; index < list.count(); ++index)
        files << QFileInfo(list.fileAt(index)).fileName();
    return files;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each function. A row
// therefore begins with default preferences, an empty directory and no window, and makes its own
// window when its preparations are done.
class tst_MainWindowPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultVolume_data();
    void defaultVolume();
    void defaultSpeed_data();
    void defaultSpeed();
    void autoPlay_data();
    void autoPlay();
    void autoPlayOffHoldsWhereTheVideoBegins_data();
    void autoPlayOffHoldsWhereTheVideoBegins();
    void rememberWindow_data();
    void rememberWindow();
    void repeatOne_data();
    void repeatOne();
    void autoLoadPlaylist_data();
    void autoLoadPlaylist();
    void autoLoadKeepsAPlaylistHoldingTheFile();
    void startupPrompt_data();
    void startupPrompt();
    void fullscreenHide_data();
    void fullscreenHide();
    void skipModeDefault_data();
    void skipModeDefault();
    void segmentNotices_data();
    void segmentNotices();
    void repeatAll_data();
    void repeatAll();

private:
    // Declared before the window so that it is destroyed after it, the same order cleanup() uses:
    // the videos stay on disk as long as a window may have one open.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPreferences::initTestCase()
{
    // Sends the writable QStandardPaths locations to test folders, so files placed through them
    // stay out of the real profile of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog is a widget inside this process, which the test can find and answer. A
    // native one would stay open with nobody to close it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_MainWindowPreferences::init()
{
    restoreDefaultPreferences();
    dir = std::make_unique<QTemporaryDir>();
    // When a check fails in init(), Qt Test does not run the test function, so no test has to ask
    // whether its directory exists.
    QVERIFY(dir->isValid());
}

void tst_MainWindowPreferences::cleanup()
{
    // startupPrompt() may leave answers waiting for up to 60 s when no prompt is expected. Dropped
    // here, they cannot be given to a dialog of a later row.
    ModalAnswerer::cancelPending();
    // The window goes before the directory, since it may still be playing a file in there.
    window.reset();
    dir.reset();
}

void tst_MainWindowPreferences::defaultVolume_data()
{
    QTest::addColumn<int>("stored"); // -1: left at its default
    QTest::addColumn<int>("expected");
    QTest::newRow("default") << -1 << 50;
    QTest::newRow("80") << 80 << 80;
    // Zero is a real volume, which is why the mark for "left at its default" is -1 and the test
    // stores anything from 0 up.
    QTest::newRow("silent") << 0 << 0;
    // A value over the top is limited, not refused: 150 stored has to come back as 100 from the
    // engine and from the slider alike.
    QTest::newRow("above the range") << 150 << 100;
}

void tst_MainWindowPreferences::defaultVolume()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    window = startedWindow();
    QVERIFY(window);
    // Changed while the window runs, as the preferences dialog does: the next load uses it.
    if (stored >= 0)
        Settings::instance()->setDefaultVolume(stored);

    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));

    // The engine may take the volume over a little after playback begins, so this one is polled.
    // The slider is then compared at once and must already agree.
    QTRY_COMPARE(player(*window)->getVolume(), expected);
    QCOMPARE(volumeSlider(*window)->value(), expected);
}

void tst_MainWindowPreferences::defaultSpeed_data()
{
    QTest::addColumn<float>("stored"); // 0: left at its default
    QTest::addColumn<float>("expected");
    QTest::newRow("default") << 0.0f << 1.0f;
    QTest::newRow("1.5x") << 1.5f << 1.5f;
    QTest::newRow("0.75x") << 0.75f << 0.75f;
    // Limited in the same way as the volume: 3.0 stored has to give a rate of 2.0.
    QTest::newRow("too fast") << 3.0f << 2.0f;
}

void tst_MainWindowPreferences::defaultSpeed()
{
    QFETCH(float, stored);
    QFETCH(float, expected);
    window = startedWindow();
    QVERIFY(window);
    if (stored > 0)
        Settings::instance()->setDefaultPlaybackSpeed(stored);

    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));

    // QCOMPARE on floats allows for rounding. There is no polling here, so the rate has to be in
    // place by the time playVideo() returns.
    QCOMPARE(player(*window)->getRate(), expected);
}

void tst_MainWindowPreferences::autoPlay_data()
{
    QTest::addColumn<bool>("autoPlay");
    QTest::newRow("default: plays") << true;
    QTest::newRow("off: first frame") << false;
}

void tst_MainWindowPreferences::autoPlay()
{
    QFETCH(bool, autoPlay);
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoPlayOnOpen(autoPlay);

    VLCManager *engine = player(*window);
    // Made before loadVideo() so that the play() of the start itself is counted. That is why the
    // paused row expects 1 and not 0.
    const ResumeRequests resumes(engine);
    QSignalSpy states(engine, &VLCManager::stateChanged);
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));

    if (autoPlay) {
        // A position past 1000 ms proves that the video runs; isPlaying() alone could also be true
        // for a moment before a hold on the first frame.
        QTRY_VERIFY_WITH_TIMEOUT(engine->isPlaying() && engine->getTime() > 1000, PlayTimeout);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    // The picture is there, and it stays where the video begins.
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*window->findChild<VideoWidget *>()))
            > 10000,
        PlayTimeout);
    // It stays paused: the window has heard LibVLC report the pause and, past the start's one
    // play(), asked for nothing that would leave it.
    QTRY_VERIFY(states.contains({ EngineState::Paused }));
    QCOMPARE(resumes.count(), 1);
    QVERIFY(engine->isPaused());
    // The first second is allowed, because some time may pass between the start and the pause. A
    // video that had played on would soon be beyond it.
    QVERIFY2(engine->getTime() < 1000, qPrintable(QString::number(engine->getTime())));
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("clip.mp4")));
}

void tst_MainWindowPreferences::autoPlayOffHoldsWhereTheVideoBegins_data()
{
    QTest::addColumn<qint64>("startPosition");
    QTest::addColumn<qint64>("skipSegmentEnd"); // a skip segment from 0 s; 0: none
    QTest::addColumn<qint64>("expectedTime");
    // The video has to be held at its resume point: with 60000 expected, the checks below accept a
    // time from 59000 up to, but not including, 61000.
    QTest::newRow("resume point") << qint64(60000) << qint64(0) << qint64(60000);
    // Starting at 0 puts the video inside the segment from 0 to 5000, so it has to be held at the
    // segment's end. The checks accept 4000 up to, but not including, 6000.
    QTest::newRow("skip segment at the start") << qint64(0) << qint64(5000) << qint64(5000);
}

void tst_MainWindowPreferences::autoPlayOffHoldsWhereTheVideoBegins()
{
    QFETCH(qint64, startPosition);
    QFETCH(qint64, skipSegmentEnd);
    QFETCH(qint64, expectedTime);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    // The list has to be on disk before loadVideo(), since the hold at 5000 depends on the segment
    // being known at the start of playback.
    if (skipSegmentEnd > 0)
        QVERIFY(SegmentStorage().saveSegments(
            video, { Segment(0, skipSegmentEnd, QStringLiteral("intro")) }));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoPlayOnOpen(false);

    VLCManager *engine = player(*window);
    const ResumeRequests resumes(engine);
    QSignalSpy states(engine, &VLCManager::stateChanged);
    window->loadVideo(video, startPosition);

    // Both conditions are polled together, because a pause can come before the seek has landed:
    // for the 60 s row, paused at 0 ms is still 59000 short and must not end the wait.
    QTRY_VERIFY2_WITH_TIMEOUT(
        engine->isPaused() && engine->getTime() >= expectedTime - 1000,
        qPrintable(QStringLiteral("state %1 at %2").arg(engine->getState()).arg(engine->getTime())),
        PlayTimeout);
    // It stays paused: the seek to the resume point is behind it, the window has heard LibVLC
    // report the pause and, past the start's one play(), asked for nothing that would leave it.
    QTRY_VERIFY(!window->findChild<QTimer *>(QStringLiteral("resumeSeekTimer"))->isActive());
    QTRY_VERIFY(states.contains({ EngineState::Paused }));
    QCOMPARE(resumes.count(), 1);
    QVERIFY(engine->isPaused());
    // The other side of the tolerance. Together with the wait above it shows that the video
    // neither stopped short of the place nor ran on from it.
    QVERIFY2(engine->getTime() < expectedTime + 1000,
             qPrintable(QString::number(engine->getTime())));
    // Paused at the right time is not enough: a seek while paused could leave the surface black,
    // so a picture must really be on it.
    QVERIFY(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*window->findChild<VideoWidget *>()))
            > 10000);
}

void tst_MainWindowPreferences::rememberWindow_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("closedInFullscreen");
    QTest::newRow("default: remembered") << true << false;
    // Fullscreen must not be what is remembered: the next start has to show the normal geometry
    // chosen before the switch to fullscreen.
    QTest::newRow("closed in fullscreen: normal") << true << true;
    QTest::newRow("off: maximised") << false << false;
}

void tst_MainWindowPreferences::rememberWindow()
{
    QFETCH(bool, remember);
    QFETCH(bool, closedInFullscreen);
    // Set before the first start, so that one value is in force for the start, the close and the
    // second start.
    Settings::instance()->setRememberWindowSize(remember);

    // With nothing remembered yet, the first start shows the window maximised.
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(window->isMaximized());
    // Built on the minimum width, so the size asked for cannot be too narrow and be widened by Qt,
    // which would make the exact comparison fail.
    const QRect chosen(40, 50, window->minimumWidth() + 20, 600);
    window->showNormal();
    window->setGeometry(chosen);
    // The window system may apply a geometry later. It has to have settled before the close, or
    // the old one could be the one remembered.
    QTRY_COMPARE(window->geometry(), chosen);
    if (closedInFullscreen) {
        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
    }
    // The window is closed as a user would close it and then destroyed, so the second window can
    // get the geometry only from Settings.
    QVERIFY(window->close());
    window.reset();

    window = startedWindow();
    QVERIFY(window);

    // Both results are the opposite of the switch. With it off nothing is stored, so isEmpty() is
    // true and the second start is maximised like the first.
    QCOMPARE(Settings::instance()->windowGeometry().isEmpty(), !remember);
    QCOMPARE(window->isMaximized(), !remember);
    QVERIFY(!window->isFullScreen());
    if (remember)
        QTRY_COMPARE(window->geometry(), chosen);
}

void tst_MainWindowPreferences::repeatOne_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("default: no repeat") << QStringLiteral("NoRepeat");
    QTest::newRow("repeat one") << QStringLiteral("RepeatOne");
}

void tst_MainWindowPreferences::repeatOne()
{
    QFETCH(QString, mode);
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setLastPlaylistRepeatMode(mode);
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path())));
    VLCManager *engine = player(*window);
    // Made before the jump, so that an end reached soon after it is still recorded.
    QSignalSpy states(engine, &VLCManager::stateChanged);

    // Goes late into the video so that its end comes well within the timeout. It also lies above
    // the 5000 ms limit used below, so a time under that limit can only come from a new start.
    QVERIFY(playFrom(*window, 8500));
    // Made after playFrom(), so that whatever the jump itself asks of the engine is not counted
    // and 0 is the right number when nothing repeats.
    const ResumeRequests resumes(engine);

    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ EngineState::EndReached }), PlayTimeout);
    if (mode == QLatin1String("NoRepeat")) {
        QTRY_COMPARE(statusText(*window), QStringLiteral("Playback finished"));
        // The window decided at the end, and did not ask LibVLC to play again.
        QCOMPARE(resumes.count(), 0);
        QVERIFY(!engine->isPlaying());
        return;
    }
    // Started again from the beginning, and the end is not announced.
    QTRY_VERIFY_WITH_TIMEOUT(
        engine->isPlaying() && engine->getTime() > 0 && engine->getTime() < 5000, PlayTimeout);
    QVERIFY(statusText(*window) != QLatin1String("Playback finished"));
    // Repeating one video must leave the same file open, so the title still names it.
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("silent.mp4")));
}

void tst_MainWindowPreferences::autoLoadPlaylist_data()
{
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<QString>("openedBy");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<int>("expectedCurrent");
    // Without auto-load the playlist holds just the opened file, at index 0.
    const QStringList single { QStringLiteral("b.mp4") };
    // The order expected ignores case, with A.MKV before b.mp4, and an ending in capitals counts
    // as a video too. The opened b.mp4 therefore sits at index 1.
    const QStringList folder { QStringLiteral("A.MKV"), QStringLiteral("b.mp4"),
                               QStringLiteral("d.mp4") };
    QTest::newRow("default, dropped") << false << QStringLiteral("drop") << single << 0;
    QTest::newRow("default, Open dialog") << false << QStringLiteral("dialog") << single << 0;
    QTest::newRow("on, dropped") << true << QStringLiteral("drop") << folder << 1;
    QTest::newRow("on, Open dialog") << true << QStringLiteral("dialog") << folder << 1;
}

void tst_MainWindowPreferences::autoLoadPlaylist()
{
    QFETCH(bool, autoLoad);
    QFETCH(QString, openedBy);
    QFETCH(QStringList, expectedFiles);
    QFETCH(int, expectedCurrent);
    // All five files hold the same playable video, so only their names can keep c.txt and
    // notes.srt out of the playlist.
    for (const char *name : { "A.MKV", "b.mp4", "d.mp4", "c.txt", "notes.srt" })
        TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QString::fromLatin1(name));
    // A folder with a playable video inside: if auto-load went into subfolders, a silent.mp4 would
    // turn up in the list.
    QDir(dir->path()).mkdir(QStringLiteral("sub"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->filePath(QStringLiteral("sub")));
    const QString opened = dir->filePath(QStringLiteral("b.mp4"));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoLoadPlaylist(autoLoad);

    if (openedBy == QLatin1String("drop")) {
        QVERIFY(dropFile(*window, opened).dropAccepted);
    } else {
        // The answer has to be waiting before openFile() is called, because a modal dialog does
        // not return until somebody has answered it.
        ModalAnswerer::chooseFile(opened);
        window->openFile();
    }

    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("b.mp4")),
                              PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(playlistFiles(*playlist(*window)), expectedFiles);
    QCOMPARE(playlist(*window)->currentIndex(), expectedCurrent);
    // The label counts from one: index 1 in a list of three reads "Video 2 of 3".
    if (autoLoad)
        QCOMPARE(playlistPosition(*window)->text(), QStringLiteral("Video 2 of 3"));
}

void tst_MainWindowPreferences::autoLoadKeepsAPlaylistHoldingTheFile()
{
    // A second folder, so that the two opened files have different neighbours and the playlist
    // shows which folder it was filled from.
    QTemporaryDir other;
    const QString first = TestMedia::copyTo(QStringLiteral("silent.mp4"), other.path(),
                                            QStringLiteral("first.mp4"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), other.path(), QStringLiteral("second.mp4"));
    const QString elsewhere = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                                QStringLiteral("elsewhere.mp4"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("neighbour.mp4"));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoLoadPlaylist(true);
    QVERIFY(playVideo(*window, first));
    QCOMPARE(playlistFiles(*playlist(*window)),
             QStringList({ QStringLiteral("first.mp4"), QStringLiteral("second.mp4") }));

    // Opening a file of the playlist again leaves the playlist as it is; another one replaces it.
    QSignalSpy states(player(*window), &VLCManager::stateChanged);
    window->loadVideo(first);
    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ EngineState::Playing }), PlayTimeout);
    QCOMPARE(playlist(*window)->count(), 2);
    window->loadVideo(elsewhere);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("elsewhere.mp4")),
                              PlayTimeout);
    QCOMPARE(playlistFiles(*playlist(*window)),
             QStringList({ QStringLiteral("elsewhere.mp4"), QStringLiteral("neighbour.mp4") }));
    // "elsewhere" sorts before "neighbour", so the opened file is at index 0 of the new list.
    QCOMPARE(playlist(*window)->currentIndex(), 0);
}

void tst_MainWindowPreferences::startupPrompt_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("askOnStartup");
    QTest::addColumn<bool>("resumeData");
    QTest::addColumn<QString>("expectedPrompt"); // empty: none
    QTest::newRow("default: resume dialog")
        << true << true << true << QStringLiteral("Welcome back!");
    // With nothing to resume the same start shows the welcome box, so the resume data alone
    // decides between the two prompts.
    QTest::newRow("default: welcome box")
        << true << true << false << QStringLiteral("Welcome to Korvalen Player");
    QTest::newRow("off, a video to resume") << false << true << true << QString();
    QTest::newRow("off, first run") << false << true << false << QString();
    // There are two switches, the preference and the one kept in the resume file, and the prompt
    // needs both. Here just the second one is off.
    QTest::newRow("on, but not asked on start-up") << true << false << true << QString();
}

void tst_MainWindowPreferences::startupPrompt()
{
    QFETCH(bool, enabled);
    QFETCH(bool, askOnStartup);
    QFETCH(bool, resumeData);
    QFETCH(QString, expectedPrompt);
    Settings::instance()->setEnableResumeDialog(enabled);
    // Removes positions left by earlier rows. The unnamed QSettings is destroyed at the end of the
    // statement, which writes the change out before the ResumeManager below is made.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KorvalenPlayer"),
              QStringLiteral("resume"))
        .clear();
    ResumeManager resume;
    resume.setShouldAskOnStartup(askOnStartup);
    if (resumeData)
        resume.saveResumePosition(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()),
                                  30000);
    // Collects the text of the boxes that were answered. Where no prompt is expected, the answers
    // wait 60000 ms instead of 10000, so a box that came up by mistake would still be closed and
    // noted here and would not block the test.
    QStringList seen;
    // The prompt, then the Open dialog that Escape on it leads to; drops what did not come.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping(), ModalAnswerer::escaping() }, &seen,
                                expectedPrompt.isEmpty() ? 60000 : 10000);

    window = startedWindow(StartupPrompt::Shown);
    QVERIFY(window);

    if (expectedPrompt.isEmpty()) {
        // The prompt is asked for when its timer runs; a box it opens is up before it returns.
        const auto *prompt = window->findChild<QTimer *>(QStringLiteral("startupPromptTimer"));
        QVERIFY(prompt);
        QTRY_VERIFY(!prompt->isActive());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('|'))));
        // The switch of the resume file keeps its own meaning and is not touched.
        QCOMPARE(ResumeManager().shouldAskOnStartup(), askOnStartup);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), PlayTimeout);
    // Just the first box is compared, since the second would be the Open dialog that follows the
    // Escape.
    QVERIFY2(seen.first().contains(expectedPrompt), qPrintable(seen.first()));
}

void tst_MainWindowPreferences::fullscreenHide_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<int>("timeout");
    QTest::newRow("default: hidden after 3 s") << true << 3000;
    QTest::newRow("hidden after 1.5 s") << true << 1500;
    // Even with hiding off the timeout is stored and expected on the timer, so that the test can
    // wait for it to run out and see that nothing happens.
    QTest::newRow("off: never hidden") << false << 1000;
}

void tst_MainWindowPreferences::fullscreenHide()
{
    QFETCH(bool, hide);
    QFETCH(int, timeout);
    window = startedWindow();
    QVERIFY(window);
    // Puts the pointer at a known place over the window, so that the result does not depend on
    // where it was left on the desktop.
    QCursor::setPos(window->geometry().center());
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
    // Changed while the video already plays: both values have to be in force at the switch to
    // fullscreen that follows, without a restart.
    Settings::instance()->setFullscreenHideControls(hide);
    Settings::instance()->setFullscreenControlTimeout(timeout);

    window->toggleFullscreen();

    QTRY_VERIFY(window->isFullScreen());
    QTimer *hideTimer = window->findChild<QTimer *>(QStringLiteral("controlsHideTimer"));
    QVERIFY(hideTimer);
    QVERIFY(hideTimer->isActive());
    QCOMPARE(hideTimer->interval(), timeout);
    if (hide) {
        // Two seconds of slack on top of the setting, so 3000 ms is given until 5000 to take
        // effect.
        QTRY_VERIFY_WITH_TIMEOUT(!controls(*window)->isVisible(), timeout + 2000);
        return;
    }
    QSignalSpy timeouts(hideTimer, &QTimer::timeout);
    // Waits for the timer to really run out. Checked earlier, the controls would be visible in any
    // case and the row would prove nothing.
    QVERIFY(timeouts.wait(timeout + 2000));
    QVERIFY(player(*window)->isPlaying());
    QVERIFY(controls(*window)->isVisible());
    QVERIFY(lockButton(*window)->isVisible());
    // The pointer shape counts as part of the controls: with hiding off it must not be blanked
    // either.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void tst_MainWindowPreferences::skipModeDefault_data()
{
    QTest::addColumn<bool>("skipMode");
    QTest::newRow("default: on") << true;
    QTest::newRow("off") << false;
}

void tst_MainWindowPreferences::skipModeDefault()
{
    QFETCH(bool, skipMode);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    QVERIFY(SegmentStorage().saveSegments(video, { Segment(1000, 5000, QStringLiteral("intro")) }));
    // Unlike the preferences that act on a load, this one is set before the window is made,
    // because the menu entry has to show it right after the start.
    Settings::instance()->setSkipModeEnabledByDefault(skipMode);

    window = startedWindow();
    QVERIFY(window);
    QCOMPARE(command(*window, ActionId::AutoSkip)->isChecked(), skipMode);
    QVERIFY(playVideo(*window, video));

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 2500, PlayTimeout);
    // The segment runs from 1000 to 5000. With skipping on, the first time seen at 2500 or later
    // is already past 5000; with it off it is about 2500, so the comparison gives false.
    QCOMPARE(player(*window)->getTime() >= 5000, skipMode);

    // Switched on from the menu, the segment is skipped from then on.
    if (!skipMode) {
        command(*window, ActionId::AutoSkip)->trigger();
        QVERIFY(command(*window, ActionId::AutoSkip)->isChecked());
        // Goes back into the segment at 2000, since playback had just passed 2500 and the jump has
        // to be seen from inside it.
        QVERIFY(playFrom(*window, 2000));
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 5000, PlayTimeout);
    }
}

void tst_MainWindowPreferences::segmentNotices_data()
{
    QTest::addColumn<bool>("notify");
    QTest::newRow("default: shown") << true;
    QTest::newRow("off: not shown") << false;
}

void tst_MainWindowPreferences::segmentNotices()
{
    QFETCH(bool, notify);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    // Ends at 2500, before the skip segment begins at 3000, so "muted", "restored" and "skipped"
    // come one after another in a fixed order.
    Segment quiet(1000, 2500, QStringLiteral("quiet"));
    quiet.muteAudio = true;
    QVERIFY(SegmentStorage().saveSegments(video,
                                          { quiet, Segment(3000, 6000, QStringLiteral("intro")) }));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setShowSkipNotifications(notify);
    // Made before the video is loaded, so that the notice about the loaded segments is recorded as
    // well.
    NoticeLog notices(*window);

    QVERIFY(playVideo(*window, video));

    // The filter acts all the same.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 6000, PlayTimeout);
    // In the order of play: muted at 1000, restored at 2500, skipped at 3000.
    const QStringList segmentNotices { QStringLiteral("🔇 Audio Muted: quiet"),
                                       QStringLiteral("🔊 Audio Restored"),
                                       QStringLiteral("⚡ Skipped: intro") };
    // Leaves out unrelated notices but keeps order and repeats, so a notice shown twice makes the
    // comparison fail.
    QStringList shown;
    for (const QString &text : notices.texts()) {
        if (segmentNotices.contains(text))
            shown << text;
    }
    QCOMPARE(shown, notify ? segmentNotices : QStringList());
    // This notice is expected in both rows: the preference silences what the segments do during
    // playback, not the message that they were loaded.
    QVERIFY(notices.texts().contains(QStringLiteral("Loaded 2 skip segment(s)")));
}

void tst_MainWindowPreferences::repeatAll_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expectedVideo");
    QTest::addColumn<QString>("expectedMessage"); // empty: none
    const QString first = QStringLiteral("first.mp4");
    const QString last = QStringLiteral("last.mp4");
    QTest::newRow("default: next at the last")
        << QStringLiteral("NoRepeat") << true << last << QStringLiteral("Already at last video");
    QTest::newRow("default: previous at the first")
        << QStringLiteral("NoRepeat") << false << first << QStringLiteral("Already at first video");
    // Repeating one video applies to its end, not to the user's own "next", which stops at the
    // last video just as without repeat.
    QTest::newRow("repeat one: next at the last")
        << QStringLiteral("RepeatOne") << true << last << QStringLiteral("Already at last video");
    // Going round is not an error, so no message is expected: "next" at the last video opens the
    // first one.
    QTest::newRow("repeat all: next at the last")
        << QStringLiteral("RepeatAll") << true << first << QString();
    QTest::newRow("repeat all: previous at the first")
        << QStringLiteral("RepeatAll") << false << last << QString();
}

void tst_MainWindowPreferences::repeatAll()
{
    QFETCH(QString, mode);
    QFETCH(bool, forward);
    QFETCH(QString, expectedVideo);
    QFETCH(QString, expectedMessage);
    const QString first
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("first.mp4"));
    const QString last
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("last.mp4"));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setLastPlaylistRepeatMode(mode);
    // A playlist of the two (one file opened alone would end it), at its first or its last video.
    QVERIFY(playsAfter(*window, [&] { window->openPaths({ first, last }); }));
    Playlist *list = playlist(*window);
    QCOMPARE(list->count(), 2);
    // Opening the two paths leaves the first one current, so the forward rows take one step to
    // reach index 1 and the others are already at the end they need.
    if (forward)
        QVERIFY(playsAfter(*window, [&] { window->next(); }));
    QCOMPARE(list->currentIndex(), forward ? 1 : 0);

    // Made after the preparations, which cause Playing reports of their own. Counted here, those
    // would end the wait below before anything had been loaded.
    QSignalSpy states(player(*window), &VLCManager::stateChanged);

    forward ? window->next() : window->previous();

    // Going round loads a video, which takes time and is waited for. At a closed end nothing is
    // loaded, so the message must be there as soon as the call returns.
    if (expectedMessage.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ EngineState::Playing }), PlayTimeout);
    else
        QCOMPARE(statusText(*window), expectedMessage);
    QCOMPARE(window->windowTitle(), titleFor(expectedVideo));
    QCOMPARE(list->fileNameAt(list->currentIndex()), expectedVideo);
}

// The tests need widgets, for which this macro sets up the application. The moc include after it
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_MainWindowPreferences)
#include "tst_MainWindowPreferences.moc"
