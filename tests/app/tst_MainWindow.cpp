/*
 * Runs the real main window with its engine through start-up, the top bar, play, pause and stop,
 * the end of a video, and the resume point written on closing. Apart from the first test, which
 * watches the start itself, the tests get a shown window from startedWindow() and must check it
 * for null. The engine works asynchronously, so its states are polled with a time limit and not
 * read straight after a call.
 */
#include "MainWindowHarness.h"
#include "ResumeManager.h"
#include "TestMedia.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// Empties the whole settings file, the start-up question's setting included. Call it before
// startedWindow(), which switches that question off again. The temporary object writes the change
// out when it is destroyed, at the end of the statement.
void forgetResumePoint()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KorvalenPlayer"),
              QStringLiteral("resume"))
        .clear();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hiddenUntilEngineReady();
    void topBar();
    void playPauseAndStop();
    void endOfVideoReported();
    void resumePointOnClose_data();
    void resumePointOnClose();
};

// Runs once before the other tests, so that standard locations already point to the test folders
// when a window is made.
void tst_MainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindow::hiddenUntilEngineReady()
{
    // Built directly because startedWindow() would show the window on the very signal examined
    // here.
    MainWindow window;
    // Both start with the failing value, so the test cannot pass unless the signal's handler has
    // run.
    bool visibleAtSignal = true;
    bool playerAtSignal = false;
    connect(&window, &MainWindow::loadingComplete, this, [&] {
        visibleAtSignal = window.isVisible();
        playerAtSignal = player(window) != nullptr;
    });
    QSignalSpy ready(&window, &MainWindow::loadingComplete);
    QVERIFY(!window.isVisible());
    // The constructor returns without a player; it appears only once the event loop runs.
    QCOMPARE(player(window), nullptr);

    QVERIFY(ready.wait(30000));

    QVERIFY(!visibleAtSignal);
    QVERIFY(playerAtSignal);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Korvalen Player"));
}

void tst_MainWindow::topBar()
{
    const auto window = startedWindow();
    QVERIFY(window);

    QPushButton *lock = lockButton(*window);
    QCOMPARE(lock->text(), QStringLiteral("🔒 LOCKED"));
    QVERIFY(lock->isVisible());
    QVERIFY(lock->isCheckable());
    QVERIFY(lock->isChecked());
    QPushButton *exitApp = exitAppButton(*window);
    QCOMPARE(exitApp->text(), QStringLiteral("EXIT APP"));
    QVERIFY(!exitApp->isVisible());
    QVERIFY(window->acceptDrops());
    QCOMPARE(statusText(*window), QStringLiteral("Ready"));
    // At least 960 wide, and wider where the control bar needs it.
    QCOMPARE(window->minimumHeight(), 540);
    QVERIFY(window->minimumWidth() >= 960);
    QVERIFY(window->minimumWidth() >= controls(*window)->minimumSizeHint().width());
}

void tst_MainWindow::playPauseAndStop()
{
    // Declared before the window and so destroyed after it: the player lets go of the clip before
    // its folder is removed.
    QTemporaryDir dir;
    const auto window = startedWindow();
    QVERIFY(window);
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);

    window->playPause();
    QTRY_VERIFY(player(*window)->isPaused());
    window->playPause();
    QTRY_VERIFY(player(*window)->isPlaying());
    window->stop();
    // Stopped means neither of the two, as a paused player is not playing either.
    QTRY_VERIFY(!player(*window)->isPlaying() && !player(*window)->isPaused());
}

void tst_MainWindow::endOfVideoReported()
{
    QTemporaryDir dir;
    const auto window = startedWindow();
    QVERIFY(window);
    window->loadVideo(TestMedia::copyTo(QStringLiteral("silent.mp4"), dir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);

    // Skips ahead so that the end comes within the time limit.
    player(*window)->setTime(9000);

    QTRY_COMPARE_WITH_TIMEOUT(statusText(*window), QStringLiteral("Playback finished"),
                              PlayTimeout);
}

void tst_MainWindow::resumePointOnClose_data()
{
    QTest::addColumn<bool>("loadVideo");
    QTest::addColumn<qint64>("seekTo");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no video") << false << qint64(0) << false;
    QTest::newRow("30 s into 120 s") << true << qint64(30000) << true;
    // 112000 of 120000 ms leaves 8 s, too little for a resume point to be kept.
    QTest::newRow("8 s before the end") << true << qint64(112000) << false;
}

void tst_MainWindow::resumePointOnClose()
{
    QFETCH(bool, loadVideo);
    QFETCH(qint64, seekTo);
    QFETCH(bool, saved);
    forgetResumePoint();
    QTemporaryDir dir;
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    const auto window = startedWindow();
    QVERIFY(window);
    if (loadVideo) {
        window->loadVideo(video);
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
        // The length is awaited as well, because what is saved depends on how much of the video is
        // left.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getLength() > 0, PlayTimeout);
        player(*window)->setTime(seekTo);
        // Closing before the seek has taken effect could save the old position.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= seekTo, PlayTimeout);
    }

    QVERIFY(window->close());

    // A new manager reads what was stored, not what the window still holds in memory.
    ResumeManager resume;
    QCOMPARE(resume.hasResumeData(), saved);
    if (saved) {
        QCOMPARE(resume.getLastVideoPath(), video);
        const qint64 position = resume.getResumePosition(video);
        // Playback runs on between the seek and the close, so for 30000 anything from 30000 to
        // 34999 passes.
        QVERIFY2(position >= seekTo && position < seekTo + 5000,
                 qPrintable(QString::number(position)));
    }
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
