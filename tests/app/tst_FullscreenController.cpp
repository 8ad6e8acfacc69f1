// Fullscreen without the player's window: a plain main window with a title, a lock button and
// the control bar, and a "video" that plays or not as the test says. What each state shows, the
// controls hiding while playing only, any mouse activity bringing them back, and the way out.
#include "ControlPanel.h"
#include "FullscreenController.h"
#include "Settings.h"

#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Short, so that a test sees the controls hide without a long wait.
constexpr int HideMs = 300;

} // namespace

// One object of this class runs all the tests, so init() builds a new window and controller before
// each one and cleanup() destroys them. A test steers the controller by writing `playing` and
// `locked`, which the controller reads through callbacks, and judges it by widget visibility,
// cursor shape and the state of its two timers.
class tst_FullscreenController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enteringShowsOnlyTheVideoAndItsControls_data();
    void enteringShowsOnlyTheVideoAndItsControls();
    void controlsHideOnlyWhilePlaying_data();
    void controlsHideOnlyWhilePlaying();
    void mouseMoveOverTrackedWidgetReveals();
    void pollRevealsOnlyAMovedPointer();
    void leavingRestoresTheWindow();
    void exitButtonFollowsTheLock();
    void controlsKeyTogglesTheControls();
    void exitButtonClosesTheWindow();

private:
    // Finds one of the controller's timers by object name, so the name must match the one set
    // inside the controller; findChild() gives nullptr for any other.
    QTimer *timer(const char *name) const
    {
        return controller->findChild<QTimer *>(QLatin1String(name));
    }

    // Owns the widgets below through Qt's parent chain. The raw pointers are stale between
    // cleanup() and the next init().
    std::unique_ptr<QMainWindow> window;
    QLabel *title = nullptr;
    QPushButton *lock = nullptr;
    QPushButton *exitButton = nullptr;
    ControlPanel *controls = nullptr;
    QWidget *video = nullptr;
    FullscreenController *controller = nullptr;
    // Read by the callbacks at the moment the controller asks, so a test can change either flag
    // after init() and needs no new controller.
    bool playing = true;
    bool locked = true;
};

void tst_FullscreenController::initTestCase()
{
    // Switched on before Settings is first touched, so any standard path looked up from here on is
    // a test location and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(Settings::instance()->setFullscreenControlTimeout(HideMs));
    QVERIFY(Settings::instance()->setFullscreenHideControls(true));
}

void tst_FullscreenController::init()
{
    // The tests share this object, and some leave `playing` false or `locked` changed; without the
    // reset the result would depend on their order.
    playing = true;
    locked = true;
    window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("&File"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    auto *central = new QWidget(window.get());
    auto *layout = new QVBoxLayout(central);
    title = new QLabel(QStringLiteral("title"), central);
    lock = new QPushButton(QStringLiteral("lock"), central);
    video = new QWidget(central);
    video->setMinimumSize(320, 180);
    controls = new ControlPanel(central);
    // The two callbacks capture `this`, not the current values, which is what lets a test switch
    // between playing and paused later.
    controller = new FullscreenController({ window.get(), title, lock, controls,
                                            [this] { return playing; },
                                            [this] {
                                                return locked;
                                            } },
                                          window.get());
    // The controller creates the exit button, but its place in the layout is decided here, next to
    // the lock.
    exitButton = controller->createExitButton(central, 30);
    layout->addWidget(title);
    layout->addWidget(lock);
    layout->addWidget(exitButton);
    layout->addWidget(video, 1);
    layout->addWidget(controls);
    window->setCentralWidget(central);
    // Without this the synthetic mouse move sent to `video` would have no route to the controller.
    controller->track(video);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Puts the pointer at a known place inside the window, so that the one-pixel step of the
    // polling test starts from there.
    QCursor::setPos(window->geometry().center());
}

void tst_FullscreenController::cleanup()
{
    window.reset();
}

void tst_FullscreenController::enteringShowsOnlyTheVideoAndItsControls_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked: the exit button beside the lock") << true;
    QTest::newRow("unlocked: no exit button") << false;
}

void tst_FullscreenController::enteringShowsOnlyTheVideoAndItsControls()
{
    QFETCH(bool, locked);
    // The fetched local hides the member of the same name, and the callback reads the member, so
    // it has to be set before toggle().
    this->locked = locked;
    QSignalSpy changed(controller, &FullscreenController::fullscreenChanged);

    controller->toggle();

    QVERIFY(controller->isActive());
    // The controller's own state changes at once, but the window system may take a while to grant
    // fullscreen; hence a retried check here and a plain one above.
    QTRY_VERIFY(window->isFullScreen());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    // menuWidget() only returns the bar that is there, while menuBar() would create one if it were
    // gone.
    QVERIFY(window->menuWidget()->isHidden());
    QVERIFY(window->statusBar()->isHidden());
    QVERIFY(title->isHidden());
    QVERIFY(lock->isVisible());
    QCOMPARE(exitButton->isVisible(), locked);
    QVERIFY(controls->isVisible());
    QVERIFY(timer("controlsHideTimer")->isActive());
    QCOMPARE(timer("controlsHideTimer")->interval(), HideMs);
    QVERIFY(timer("mouseCheckTimer")->isActive());
}

void tst_FullscreenController::controlsHideOnlyWhilePlaying_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("playing: hidden") << true;
    QTest::newRow("paused: stay") << false;
}

void tst_FullscreenController::controlsHideOnlyWhilePlaying()
{
    QFETCH(bool, playing);
    this->playing = playing;
    controller->enter();
    // Attached after enter() has started the timer, yet no timeout is missed: no event loop runs
    // between the two lines.
    QSignalSpy fired(timer("controlsHideTimer"), &QTimer::timeout);

    QVERIFY(fired.wait(HideMs + 2000));

    // The timer fires in both rows; only its effect differs. Waiting for the shot itself proves
    // that the paused controls stayed by decision and not because the time was still running.
    QCOMPARE(controls->isHidden(), playing);
    QCOMPARE(lock->isHidden(), playing);
    QVERIFY(exitButton->isHidden() || !playing);
    QCOMPARE(window->cursor().shape(), playing ? Qt::BlankCursor : Qt::ArrowCursor);
    // A single shot: paused, the controls stay until a later reveal counts again.
    QVERIFY(!timer("controlsHideTimer")->isActive());
}

void tst_FullscreenController::mouseMoveOverTrackedWidgetReveals()
{
    controller->enter();
    // The controls must be gone first, or the visibility checks below would pass without any
    // reveal.
    QTRY_VERIFY(controls->isHidden());

    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), video->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the checks need no retry, and no poll can run in
    // between and take the credit.
    QApplication::sendEvent(video, &move);

    QVERIFY(controls->isVisible());
    QVERIFY(lock->isVisible());
    QVERIFY(exitButton->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(timer("controlsHideTimer")->isActive());
}

void tst_FullscreenController::pollRevealsOnlyAMovedPointer()
{
    controller->enter();
    QTRY_VERIFY(controls->isHidden());
    QSignalSpy polls(timer("mouseCheckTimer"), &QTimer::timeout);

    // Still: polls go by and nothing comes back.
    QTRY_VERIFY(polls.size() >= 3);
    QVERIFY(controls->isHidden());

    // One pixel is enough to count as movement, so the comparison with the last position has no
    // tolerance.
    QCursor::setPos(QCursor::pos() + QPoint(1, 0));
    QTRY_VERIFY(controls->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void tst_FullscreenController::leavingRestoresTheWindow()
{
    controller->enter();
    // Leaving from the hidden state is the harder case: the controls and the arrow cursor have to
    // be brought back along with the menu, status bar and title.
    QTRY_VERIFY(controls->isHidden());
    QSignalSpy changed(controller, &FullscreenController::fullscreenChanged);

    controller->toggle();

    QVERIFY(!controller->isActive());
    QTRY_VERIFY(!window->isFullScreen());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toBool(), false);
    QVERIFY(window->menuWidget()->isVisible());
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(title->isVisible());
    QVERIFY(lock->isVisible());
    QVERIFY(exitButton->isHidden());
    QVERIFY(controls->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!timer("controlsHideTimer")->isActive());
    QVERIFY(!timer("mouseCheckTimer")->isActive());
}

void tst_FullscreenController::exitButtonFollowsTheLock()
{
    controller->showLockState(true);
    QVERIFY(exitButton->isHidden()); // windowed: the frame closes the window

    playing = false; // the controls stay
    controller->enter();
    QVERIFY(exitButton->isVisible());
    // `locked` is still true here, so it is the argument that decides, at once, and not the
    // callback.
    controller->showLockState(false);
    QVERIFY(exitButton->isHidden());
    controller->showLockState(true);
    QVERIFY(exitButton->isVisible());
}

void tst_FullscreenController::controlsKeyTogglesTheControls()
{
    controller->toggleControls();
    QVERIFY(controls->isVisible()); // nothing to do outside fullscreen

    // While paused the timer never hides the controls, so hiding them here can only be the work of
    // the key's own toggle.
    playing = false;
    controller->enter();
    controller->toggleControls();
    QVERIFY(controls->isHidden());
    QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
    controller->toggleControls();
    QVERIFY(controls->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // Showing the controls by key starts the countdown again, just as a mouse reveal does.
    QVERIFY(timer("controlsHideTimer")->isActive());
}

void tst_FullscreenController::exitButtonClosesTheWindow()
{
    controller->enter();
    QVERIFY(exitButton->isVisible());

    QTest::mouseClick(exitButton, Qt::LeftButton);

    // Closing only hides the window; the object stays alive in the unique_ptr until cleanup(), so
    // it can still be asked.
    QTRY_VERIFY(!window->isVisible());
}

QTEST_MAIN(tst_FullscreenController)
#include "tst_FullscreenController.moc"
