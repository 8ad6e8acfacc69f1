#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "ScreenGrab.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QDir>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// Every preference back to what a fresh profile reads, nothing remembered of the window.
void restoreDefaultPreferences()
{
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
    settings->setLastPlaylistRepeatMode(QStringLiteral("NoRepeat"));
    settings->setAutoLoadPlaylist(false);
    settings->setWindowGeometry({});
    settings->setWindowState({});
}

QSlider *volumeSlider(const MainWindow &window)
{
    return controls(window)->findChild<QSlider *>(QStringLiteral("volumeSlider"));
}

QStringList playlistFiles(const Playlist &list)
{
    QStringList files;
    for (int index = 0; index < list.count(); ++index)
        files << QFileInfo(list.fileAt(index)).fileName();
    return files;
}

} // namespace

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

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPreferences::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_MainWindowPreferences::init()
{
    restoreDefaultPreferences();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_MainWindowPreferences::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

void tst_MainWindowPreferences::defaultVolume_data()
{
    QTest::addColumn<int>("stored"); // -1: left at its default
    QTest::addColumn<int>("expected");
    QTest::newRow("default") << -1 << 50;
    QTest::newRow("80") << 80 << 80;
    QTest::newRow("silent") << 0 << 0;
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

    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));

    VLCManager *engine = player(*window);
    if (autoPlay) {
        QTRY_VERIFY_WITH_TIMEOUT(engine->isPlaying() && engine->getTime() > 1000, PlayTimeout);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    // The picture is there, and it stays where the video begins.
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*window->findChild<VideoWidget *>()))
            > 10000,
        PlayTimeout);
    QTest::qWait(1500);
    QVERIFY(engine->isPaused());
    QVERIFY2(engine->getTime() < 1000, qPrintable(QString::number(engine->getTime())));
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("clip.mp4")));
}

void tst_MainWindowPreferences::autoPlayOffHoldsWhereTheVideoBegins_data()
{
    QTest::addColumn<qint64>("startPosition");
    QTest::addColumn<qint64>("skipSegmentEnd"); // a skip segment from 0 s; 0: none
    QTest::addColumn<qint64>("expectedTime");
    QTest::newRow("resume point") << qint64(60000) << qint64(0) << qint64(60000);
    QTest::newRow("skip segment at the start") << qint64(0) << qint64(5000) << qint64(5000);
}

void tst_MainWindowPreferences::autoPlayOffHoldsWhereTheVideoBegins()
{
    QFETCH(qint64, startPosition);
    QFETCH(qint64, skipSegmentEnd);
    QFETCH(qint64, expectedTime);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    if (skipSegmentEnd > 0)
        QVERIFY(SegmentStorage().saveSegments(
            video, { Segment(0, skipSegmentEnd, QStringLiteral("intro")) }));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoPlayOnOpen(false);

    window->loadVideo(video, startPosition);

    VLCManager *engine = player(*window);
    QTRY_VERIFY2_WITH_TIMEOUT(
        engine->isPaused() && engine->getTime() >= expectedTime - 1000,
        qPrintable(QStringLiteral("state %1 at %2").arg(engine->getState()).arg(engine->getTime())),
        PlayTimeout);
    QTest::qWait(1500);
    QVERIFY(engine->isPaused());
    QVERIFY2(engine->getTime() < expectedTime + 1000,
             qPrintable(QString::number(engine->getTime())));
    QVERIFY(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*window->findChild<VideoWidget *>()))
            > 10000);
}

void tst_MainWindowPreferences::rememberWindow_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("closedInFullscreen");
    QTest::newRow("default: remembered") << true << false;
    QTest::newRow("closed in fullscreen: normal") << true << true;
    QTest::newRow("off: maximised") << false << false;
}

void tst_MainWindowPreferences::rememberWindow()
{
    QFETCH(bool, remember);
    QFETCH(bool, closedInFullscreen);
    Settings::instance()->setRememberWindowSize(remember);

    // With nothing remembered yet, the first start shows the window maximised.
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(window->isMaximized());
    const QRect chosen(40, 50, 1000, 600);
    window->showNormal();
    window->setGeometry(chosen);
    QTRY_COMPARE(window->geometry(), chosen);
    if (closedInFullscreen) {
        window->showFullScreen();
        QTRY_VERIFY(window->isFullScreen());
    }
    QVERIFY(window->close());
    window.reset();

    window = startedWindow();
    QVERIFY(window);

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
    QSignalSpy states(engine, &VLCManager::stateChanged);

    QVERIFY(playFrom(*window, 8500));

    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 265 }), PlayTimeout);
    if (mode == QLatin1String("NoRepeat")) {
        QTRY_COMPARE(statusText(*window), QStringLiteral("Playback finished"));
        QTest::qWait(1000);
        QVERIFY(!engine->isPlaying());
        return;
    }
    // Started again from the beginning, and the end is not announced.
    QTRY_VERIFY_WITH_TIMEOUT(
        engine->isPlaying() && engine->getTime() > 0 && engine->getTime() < 5000, PlayTimeout);
    QVERIFY(statusText(*window) != QLatin1String("Playback finished"));
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("silent.mp4")));
}

void tst_MainWindowPreferences::autoLoadPlaylist_data()
{
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<QString>("openedBy");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<int>("expectedCurrent");
    const QStringList single { QStringLiteral("b.mp4") };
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
    for (const char *name : { "A.MKV", "b.mp4", "d.mp4", "c.txt", "notes.srt" })
        TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QString::fromLatin1(name));
    QDir(dir->path()).mkdir(QStringLiteral("sub"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->filePath(QStringLiteral("sub")));
    const QString opened = dir->filePath(QStringLiteral("b.mp4"));
    window = startedWindow();
    QVERIFY(window);
    Settings::instance()->setAutoLoadPlaylist(autoLoad);

    if (openedBy == QLatin1String("drop")) {
        QVERIFY(dropFile(*window, opened).dropAccepted);
    } else {
        ModalAnswerer::chooseFile(opened);
        window->openFile();
    }

    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("b.mp4")),
                              PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(playlistFiles(*playlist(*window)), expectedFiles);
    QCOMPARE(playlist(*window)->currentIndex(), expectedCurrent);
    if (autoLoad)
        QCOMPARE(statusText(*window), QStringLiteral("Video 2 of 3"));
}

void tst_MainWindowPreferences::autoLoadKeepsAPlaylistHoldingTheFile()
{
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
    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 260 }), PlayTimeout);
    QCOMPARE(playlist(*window)->count(), 2);
    window->loadVideo(elsewhere);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("elsewhere.mp4")),
                              PlayTimeout);
    QCOMPARE(playlistFiles(*playlist(*window)),
             QStringList({ QStringLiteral("elsewhere.mp4"), QStringLiteral("neighbour.mp4") }));
    QCOMPARE(playlist(*window)->currentIndex(), 0);
}

QTEST_MAIN(tst_MainWindowPreferences)
#include "tst_MainWindowPreferences.moc"
