#include "FullscreenController.h"

#include "ControlPanel.h"
#include "Settings.h"
#include "SettingsTable.h"

#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Often enough that a moved pointer brings the controls back at once, rarely enough to cost
// nothing.
constexpr int MousePollMs = 250;

// After a window-state change the window manager may hand the focus elsewhere for a moment.
constexpr int RefocusDelayMs = 100;

const char *const exitStyle = R"(
QPushButton {
    background-color: #37474F;
    color: white;
    font-weight: bold;
    border: 3px solid #102027;
    border-radius: 8px;
    padding: 0px 5px;
}
QPushButton:hover { background-color: #455A64; border-color: #1C313A; }
QPushButton:pressed { background-color: #263238; })";

} // namespace

FullscreenController::FullscreenController(const Parts &parts, QObject *parent)
    : QObject(parent)
    , parts(parts)
{
    controlsHideTimer = new QTimer(this);
    controlsHideTimer->setObjectName(QStringLiteral("controlsHideTimer"));
    controlsHideTimer->setSingleShot(true);
    controlsHideTimer->setInterval(SettingsTable::fullscreenTimeout.defaultValue);
    connect(controlsHideTimer, &QTimer::timeout, this, &FullscreenController::hideControls);

    mouseCheckTimer = new QTimer(this);
    mouseCheckTimer->setObjectName(QStringLiteral("mouseCheckTimer"));
    mouseCheckTimer->setInterval(MousePollMs);
    mouseCheckTimer->setTimerType(Qt::CoarseTimer);
    connect(mouseCheckTimer, &QTimer::timeout, this, &FullscreenController::checkMousePosition);
}

QPushButton *FullscreenController::createExitButton(QWidget *bar, int height)
{
    exitAppButton = new QPushButton(tr("EXIT APP"), bar);
    exitAppButton->setObjectName(QStringLiteral("exitAppButton"));
    exitAppButton->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    exitAppButton->setFixedSize(110, height);
    exitAppButton->setToolTip(tr("Close Korvalen Player"));
    exitAppButton->setCursor(Qt::PointingHandCursor);
    exitAppButton->setStyleSheet(QLatin1String(exitStyle));
    exitAppButton->hide();
    connect(exitAppButton, &QPushButton::clicked, parts.window, &QMainWindow::close);
    return exitAppButton;
}

void FullscreenController::track(QWidget *widget)
{
    widget->setAttribute(Qt::WA_MouseTracking);
    widget->installEventFilter(this);
}

bool FullscreenController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        revealControls();
    return QObject::eventFilter(watched, event);
}

void FullscreenController::toggle()
{
    if (isFullscreen)
        leave();
    else
        enter();
}

void FullscreenController::enter()
{
    QMainWindow *window = parts.window;
    // The commands' keys go on working: the window itself carries every command.
    showChrome(false);

    // Maximised stays set underneath, so leaving fullscreen returns to it, and a window closed
    // in fullscreen is remembered maximised over its normal geometry.
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    window->show();
    window->activateWindow();
    isFullscreen = true;
    emit fullscreenChanged(true);
    // Without the window frame the exit button is the way out that needs no key.
    exitAppButton->setVisible(parts.isLocked());

    controlsHideTimer->setInterval(Settings::instance()->fullscreenControlTimeout());
    controlsHideTimer->start();
    mouseCheckTimer->start();
    lastMousePosition = QCursor::pos();

    // Taken back once the window manager is done, so the keys work at once.
    QTimer::singleShot(RefocusDelayMs, window, [window] {
        window->setFocus(Qt::OtherFocusReason);
        window->activateWindow();
        window->raise();
    });
}

void FullscreenController::leave()
{
    QMainWindow *window = parts.window;
    showChrome(true);

    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    isFullscreen = false;
    emit fullscreenChanged(false);

    controlsHideTimer->stop();
    mouseCheckTimer->stop();
    parts.controls->show();
    window->setCursor(Qt::ArrowCursor);
    window->setFocus(Qt::OtherFocusReason);
}

void FullscreenController::showChrome(bool shown)
{
    if (QWidget *menu = parts.window->menuWidget())
        menu->setVisible(shown);
    parts.window->statusBar()->setVisible(shown);
    parts.title->setVisible(shown);
    parts.lockButton->show();
    exitAppButton->hide();
    parts.controls->setFullscreenState(!shown);
}

void FullscreenController::revealControls()
{
    if (!isFullscreen)
        return;
    parts.controls->show();
    parts.controls->raise();
    parts.lockButton->show();
    exitAppButton->setVisible(parts.isLocked());
    parts.window->setCursor(Qt::ArrowCursor);
    controlsHideTimer->start();
}

void FullscreenController::hideControls()
{
    // Paused or stopped, the controls stay: the viewer is likely to reach for them.
    if (!isFullscreen || !parts.isPlaying() || !Settings::instance()->fullscreenHideControls())
        return;
    parts.controls->hide();
    parts.lockButton->hide();
    exitAppButton->hide();
    parts.window->setCursor(Qt::BlankCursor);
}

void FullscreenController::toggleControls()
{
    if (!isFullscreen)
        return;
    if (parts.controls->isHidden()) {
        parts.controls->show();
        parts.controls->raise();
        parts.window->setCursor(Qt::ArrowCursor);
        controlsHideTimer->start();
    } else {
        parts.controls->hide();
        parts.window->setCursor(Qt::BlankCursor);
    }
}

void FullscreenController::showLockState(bool locked)
{
    exitAppButton->setVisible(locked && isFullscreen);
}

void FullscreenController::checkMousePosition()
{
    const QPoint position = QCursor::pos();
    if (position == lastMousePosition)
        return;
    lastMousePosition = position;
    revealControls();
}
