// Fullscreen as the viewer sees it: what is shown in each state, the controls hiding after 3 s
// of a still mouse while playing, any move bringing them back, and the mouse on the video.
// The test moves the pointer of its X server, which it has to itself.
#include "ControlPanel.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "Settings.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;
// Milliseconds, well past the 3 s after which idle controls go, so that a slow machine does not
// fail the wait. The wait itself ends as soon as they are hidden.
constexpr int HideTimeout = 10000;
const QString Password = QStringLiteral("bedtime-at-eight");

// Null if the window has no timer of that object name. init() checks both timers, so the tests can
// use hideTimer() and pollTimer() without looking again.
QTimer *timerNamed(const MainWindow &window, const char *name)
{
    return window.findChild<QTimer *>(QLatin1String(name));
}

// The menu bar (once the window has one), the status bar and the title go and come together.
enum class Chrome { Shown, Hidden, Mixed };

// What the state table of fullscreen mode tells apart.
struct Shown
{
    // The order of these fields matters: shown() and states_data() fill them by position, and two
    // swapped bools would still compile.
    Chrome chrome;
    bool lockButton;
    bool exitButton;
    bool controlPanel;
    bool hideTimer;
    bool pollTimer;
    Qt::CursorShape cursor;
};

} // namespace

// Lets a Shown travel in a data column, which keeps its values as QVariant. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class tst_MainWindowFullscreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void states_data();
    void states();
    void noHideWhilePaused();
    void stillCursorKeepsControlsHidden();
    void onePixelMoveReveals();
    void leavingRestoresTheWindow_data();
    void leavingRestoresTheWindow();
    void fullscreenButton();
    void menuShortcutsWorkWithTheMenuBarHidden();
    void clickTogglesPlayback();
    void doubleClickTogglesPlaybackOnceAndFullscreen();

private:
    bool unlock();
    bool enterFullscreen();
    bool waitUntilHidden();
    bool waitForPolls(int count);
    Shown shown() const;

    QLabel *title() const;
    QPushButton *exitButton() const;
    ControlPanel *panel() const { return controls(*window); }
    VideoWidget *video() const;
    QTimer *hideTimer() const { return timerNamed(*window, "controlsHideTimer"); }
    QTimer *pollTimer() const { return timerNamed(*window, "mouseCheckTimer"); }

    // Declared before the window and so destroyed after it, should cleanup() not have run: the
    // clip that the window plays lies in this folder.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowFullscreen::initTestCase()
{
    // Has to come before anything looks up a standard path, so that test locations are used and
    // not the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

// Gives each test a new window that is already playing, since the controls only hide during
// playback. The pointer is parked in the middle of the window first, so that a test starts from a
// known place and a move of one pixel stays inside.
void tst_MainWindowFullscreen::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    QCursor::setPos(window->geometry().center());
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QVERIFY(hideTimer());
    QVERIFY(pollTimer());
}

// Pending answers go first, so that one left over by a failed test cannot meet a dialog of the
// next. The window goes before the folder that holds its clip.
void tst_MainWindowFullscreen::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

QLabel *tst_MainWindowFullscreen::title() const
{
    return window->findChild<QLabel *>(QStringLiteral("titleLabel"));
}

QPushButton *tst_MainWindowFullscreen::exitButton() const
{
    return exitAppButton(*window);
}

VideoWidget *tst_MainWindowFullscreen::video() const
{
    return window->findChild<VideoWidget *>();
}

Shown tst_MainWindowFullscreen::shown() const
{
    QList<const QWidget *> chrome { window->statusBar(), title() };
    // A window without a menu bar yet has two widgets to count, otherwise three. With three, a
    // count of 3 is Shown, 0 is Hidden, and 1 or 2 is Mixed, which no row of the state table
    // expects.
    if (const QWidget *menu = window->menuWidget())
        chrome << menu;
    const auto visible = std::count_if(chrome.cbegin(), chrome.cend(),
                                       [](const QWidget *widget) { return widget->isVisible(); });
    return { visible == chrome.size() ? Chrome::Shown
                 : visible == 0       ? Chrome::Hidden
                                      : Chrome::Mixed,
             lockButton(*window)->isVisible(),
             exitButton()->isVisible(),
             panel()->isVisible(),
             hideTimer()->isActive(),
             pollTimer()->isActive(),
             window->cursor().shape() };
}

// The answers are queued before the click because the dialogs run their own event loop inside it.
// Success is read from the lock button, which is no longer checked once the password was accepted.
bool tst_MainWindowFullscreen::unlock()
{
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                  ModalAnswerer::typing(Password) });
    lockButton(*window)->click();
    return !lockButton(*window)->isChecked();
}

// Call it on a windowed window only, as the same toggle would take a fullscreen one back. The
// window system may grant the state later, hence the wait.
bool tst_MainWindowFullscreen::enterFullscreen()
{
    window->toggleFullscreen();
    return QTest::qWaitFor([this] { return window->isFullScreen(); });
}

bool tst_MainWindowFullscreen::waitUntilHidden()
{
    return QTest::qWaitFor([this] { return !panel()->isVisible(); }, HideTimeout);
}

// Counts only the polls from now on, because the spy starts here. False if they do not come within
// qWaitFor's default time, for instance because the poll timer is stopped.
bool tst_MainWindowFullscreen::waitForPolls(int count)
{
    QSignalSpy polls(pollTimer(), &QTimer::timeout);
    return QTest::qWaitFor([&polls, count] { return polls.count() >= count; });
}

void tst_MainWindowFullscreen::states_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("step"); // 0 windowed, 1 fullscreen, 2 fullscreen and 3 s idle
    QTest::addColumn<Shown>("expected");
    // chrome, lock button, exit button, control panel, hide timer, poll timer, cursor
    const Shown windowed { Chrome::Shown, true, false, true, false, false, Qt::ArrowCursor };
    const Shown shown { Chrome::Hidden, true, true, true, true, true, Qt::ArrowCursor };
    // The hide timer has done its work and is off, but the poll timer runs on while the controls
    // are hidden.
    const Shown hidden { Chrome::Hidden, false, false, false, false, true, Qt::BlankCursor };
    Shown shownUnlocked = shown;
    // Unlocking takes away the exit button and changes nothing else in fullscreen.
    shownUnlocked.exitButton = false;
    QTest::newRow("windowed") << true << 0 << windowed;
    QTest::newRow("fullscreen, controls shown") << true << 1 << shown;
    QTest::newRow("fullscreen, controls hidden") << true << 2 << hidden;
    QTest::newRow("unlocked, windowed") << false << 0 << windowed;
    QTest::newRow("unlocked, fullscreen, controls shown") << false << 1 << shownUnlocked;
}

void tst_MainWindowFullscreen::states()
{
    QFETCH(bool, locked);
    QFETCH(int, step);
    QFETCH(Shown, expected);
    if (!locked)
        QVERIFY(unlock());
    // The steps add up: step 2 enters fullscreen here and then waits below. Unlocking comes
    // before, while the window is still windowed.
    if (step >= 1)
        QVERIFY(enterFullscreen());
    if (step >= 2) {
        QVERIFY(waitUntilHidden());
        // Two more polls after the hiding, so that the hidden state is seen to last and not just
        // to be passed through.
        QVERIFY(waitForPolls(2));
    }

    // One snapshot for all comparisons, so that a timer firing between two of them cannot mix two
    // states.
    const Shown actual = shown();

    QCOMPARE(actual.chrome, expected.chrome);
    QCOMPARE(actual.lockButton, expected.lockButton);
    QCOMPARE(actual.exitButton, expected.exitButton);
    QCOMPARE(actual.controlPanel, expected.controlPanel);
    QCOMPARE(actual.hideTimer, expected.hideTimer);
    QCOMPARE(actual.pollTimer, expected.pollTimer);
    QCOMPARE(actual.cursor, expected.cursor);
}

void tst_MainWindowFullscreen::noHideWhilePaused()
{
    window->playPause();
    QTRY_VERIFY(player(*window)->isPaused());
    QVERIFY(enterFullscreen());
    // Waiting for the timeout itself shows that the hiding was due and was held back. Merely
    // finding the panel visible could mean that the time had not run out yet.
    QSignalSpy hideTimeouts(hideTimer(), &QTimer::timeout);

    QVERIFY(hideTimeouts.wait(HideTimeout));
    QVERIFY(waitForPolls(2));

    QVERIFY(panel()->isVisible());
    QVERIFY(lockButton(*window)->isVisible());
    QVERIFY(exitButton()->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void tst_MainWindowFullscreen::stillCursorKeepsControlsHidden()
{
    QVERIFY(enterFullscreen());
    QVERIFY(waitUntilHidden());

    // Many polls rather than one, so that a reveal that comes late, with the pointer where it was,
    // would still be caught.
    QVERIFY(waitForPolls(8));

    QVERIFY(!panel()->isVisible());
    QVERIFY(!lockButton(*window)->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
}

void tst_MainWindowFullscreen::onePixelMoveReveals()
{
    QVERIFY(enterFullscreen());
    QVERIFY(waitUntilHidden());

    // Moves the real pointer instead of sending the widget a mouse event, so the window has to
    // notice it as it would a hand on the mouse.
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));

    QTRY_VERIFY(panel()->isVisible());
    QVERIFY(lockButton(*window)->isVisible());
    QVERIFY(exitButton()->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(hideTimer()->isActive());
    // And the count starts again: still playing, they go again.
    QVERIFY(waitUntilHidden());
}

void tst_MainWindowFullscreen::leavingRestoresTheWindow_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal") << false;
}

// The window comes back as it was before fullscreen, and is remembered so for the next start:
// maximised over the normal geometry it had, not a normal window of the screen's size.
void tst_MainWindowFullscreen::leavingRestoresTheWindow()
{
    QFETCH(bool, maximised);
    // A little above the minimum size, so that the window can take it exactly. Only sizes are
    // compared later, as a window manager may shift the position.
    const QRect normal(40, 40, window->minimumWidth() + 20, window->minimumHeight() + 20);
    window->showNormal();
    window->setGeometry(normal);
    if (maximised)
        window->showMaximized();
    QTRY_COMPARE(window->isMaximized(), maximised);
    QVERIFY(enterFullscreen());
    // Leaves from the hidden state, where panel, lock button and cursor have the furthest to come
    // back.
    QVERIFY(waitUntilHidden());

    window->toggleFullscreen();

    QTRY_VERIFY(!window->isFullScreen());
    // Compares the whole state and not one flag, so that a fullscreen flag left beside the
    // maximised one would fail.
    QCOMPARE(window->windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    QCOMPARE(window->normalGeometry().size(), normal.size());
    const Shown actual = shown();
    QCOMPARE(actual.chrome, Chrome::Shown);
    QVERIFY(actual.lockButton);
    QVERIFY(!actual.exitButton);
    QVERIFY(actual.controlPanel);
    QVERIFY(!actual.hideTimer);
    QVERIFY(!actual.pollTimer);
    QCOMPARE(actual.cursor, Qt::ArrowCursor);
    QCOMPARE(panel()->findChild<QPushButton *>(QStringLiteral("fullscreenButton"))->text(),
             QStringLiteral("FULLSCREEN"));

    // Closing comes before the stored geometry is read. A plain QWidget then decodes it, which
    // shows what the next start would get without starting a second main window.
    window->close();
    QWidget remembered;
    QVERIFY(remembered.restoreGeometry(Settings::instance()->windowGeometry()));
    QCOMPARE(remembered.isMaximized(), maximised);
    QCOMPARE(remembered.normalGeometry().size(), normal.size());
}

void tst_MainWindowFullscreen::fullscreenButton()
{
    auto *button = panel()->findChild<QPushButton *>(QStringLiteral("fullscreenButton"));
    QVERIFY(button);

    button->click();
    QTRY_VERIFY(window->isFullScreen());
    QCOMPARE(button->text(), QStringLiteral("EXIT FULLSCREEN"));

    button->click();
    QTRY_VERIFY(!window->isFullScreen());
    QCOMPARE(button->text(), QStringLiteral("FULLSCREEN"));
}

void tst_MainWindowFullscreen::menuShortcutsWorkWithTheMenuBarHidden()
{
    // An item of a submenu: "1.0x (Normal)" under Video > Playback Speed, on Ctrl+1.
    QAction *normalSpeed = command(*window, ActionId::NormalSpeed);
    QSignalSpy triggered(normalSpeed, &QAction::triggered);
    QVERIFY(enterFullscreen());
    // Makes sure of the hard case: Qt does not fire the shortcut of an action that sits only in a
    // hidden menu bar.
    QVERIFY(!window->menuWidget()->isVisible());

    QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);

    window->toggleFullscreen();
    QTRY_VERIFY(window->menuWidget()->isVisible());
    QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
    // Exactly one more. With the bar back, the shortcut must neither fire twice nor become
    // ambiguous, which would leave the count at 1.
    QCOMPARE(triggered.count(), 2);
}

void tst_MainWindowFullscreen::clickTogglesPlayback()
{
    QTest::mouseClick(video(), Qt::LeftButton);
    // The player changes state in its own time, so the second click waits until the first has
    // taken effect.
    QTRY_VERIFY(player(*window)->isPaused());

    QTest::mouseClick(video(), Qt::LeftButton);
    QTRY_VERIFY(player(*window)->isPlaying());
    QVERIFY(!window->isFullScreen());
}

// A real double click reaches a widget as press, release, double click, release.
void tst_MainWindowFullscreen::doubleClickTogglesPlaybackOnceAndFullscreen()
{
    // Sent to a widget, mouseDClick() gives the double click event alone, so the press and
    // releases around it are added by hand.
    const auto doubleClick = [this] {
        QTest::mousePress(video(), Qt::LeftButton);
        QTest::mouseRelease(video(), Qt::LeftButton);
        QTest::mouseDClick(video(), Qt::LeftButton);
        QTest::mouseRelease(video(), Qt::LeftButton);
    };

    doubleClick();
    QTRY_VERIFY(window->isFullScreen());
    // One toggle takes playing to paused; two would end in playing again. The second double click
    // checks the same the other way round.
    QTRY_VERIFY(player(*window)->isPaused());

    doubleClick();
    QTRY_VERIFY(!window->isFullScreen());
    QTRY_VERIFY(player(*window)->isPlaying());
}

QTEST_MAIN(tst_MainWindowFullscreen)
#include "tst_MainWindowFullscreen.moc"
