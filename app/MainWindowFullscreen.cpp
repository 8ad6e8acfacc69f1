// Fullscreen: only the video and its controls, which hide after 3 s without mouse activity while
// a video plays; and the mouse on the video: a click toggles play/pause, a double click
// fullscreen.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ControlPanel.h"
#include "SegmentLock.h"
#include "Settings.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <QCursor>
#include <QLabel>
#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

void MainWindow::connectFullscreenControls()
{
    connect(controlPanel, &ControlPanel::fullscreenClicked, this, &MainWindow::toggleFullscreen);
    connect(videoWidget, &VideoWidget::clicked, this, &MainWindow::onVideoClicked);
    connect(videoWidget, &VideoWidget::doubleClicked, this, &MainWindow::onVideoDoubleClicked);
    connect(videoWidget, &VideoWidget::mouseMoved, this, &MainWindow::onVideoMouseMoved);
    connect(controlsHideTimer, &QTimer::timeout, this, &MainWindow::hideFullscreenControls);
    connect(mouseCheckTimer, &QTimer::timeout, this, &MainWindow::checkMousePosition);
}

void MainWindow::toggleFullscreen()
{
    clearSegmentSelection();
    if (isFullscreen)
        leaveFullscreen();
    else
        enterFullscreen();
}

void MainWindow::enterFullscreen()
{
    // The commands' keys go on working: the window itself carries every command.
    if (QWidget *menu = menuWidget())
        menu->hide();
    statusBar()->hide();
    titleLabel->hide();
    lockButton->show();
    exitAppButton->hide();
    controlPanel->setFullscreenState(true);

    // Maximised stays set underneath, so leaving fullscreen returns to it, and a window closed
    // in fullscreen is remembered maximised over its normal geometry.
    setWindowState(windowState() | Qt::WindowFullScreen);
    show();
    activateWindow();
    isFullscreen = true;
    actions->action(QLatin1String(ActionId::Fullscreen))->setChecked(true);
    // Without the window frame the exit button is the way out that needs no key.
    exitAppButton->setVisible(filterLock->isEnabled());

    controlsHideTimer->setInterval(Settings::instance()->fullscreenControlTimeout());
    controlsHideTimer->start();
    mouseCheckTimer->start();
    lastMousePosition = QCursor::pos();

    // The window manager may hand the focus elsewhere while it changes the window's state; take
    // it back once that is done, so the keys work at once.
    QTimer::singleShot(100, this, [this] {
        setFocus(Qt::OtherFocusReason);
        activateWindow();
        raise();
    });
}

void MainWindow::leaveFullscreen()
{
    if (QWidget *menu = menuWidget())
        menu->show();
    statusBar()->show();
    titleLabel->show();
    lockButton->show();
    exitAppButton->hide();
    controlPanel->setFullscreenState(false);

    setWindowState(windowState() & ~Qt::WindowFullScreen);
    isFullscreen = false;
    actions->action(QLatin1String(ActionId::Fullscreen))->setChecked(false);

    controlsHideTimer->stop();
    mouseCheckTimer->stop();
    controlPanel->show();
    setCursor(Qt::ArrowCursor);
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::revealFullscreenControls()
{
    if (!isFullscreen)
        return;
    controlPanel->show();
    controlPanel->raise();
    lockButton->show();
    exitAppButton->setVisible(filterLock->isEnabled());
    setCursor(Qt::ArrowCursor);
    controlsHideTimer->start();
}

void MainWindow::hideFullscreenControls()
{
    // Paused or stopped, the controls stay: the viewer is likely to reach for them.
    if (!isFullscreen || !vlcManager || !vlcManager->isPlaying()
        || !Settings::instance()->fullscreenHideControls())
        return;
    controlPanel->hide();
    lockButton->hide();
    exitAppButton->hide();
    setCursor(Qt::BlankCursor);
}

void MainWindow::toggleFullscreenControls()
{
    if (!isFullscreen)
        return;
    if (controlPanel->isHidden()) {
        controlPanel->show();
        controlPanel->raise();
        setCursor(Qt::ArrowCursor);
        controlsHideTimer->start();
    } else {
        controlPanel->hide();
        setCursor(Qt::BlankCursor);
    }
}

// The pointer over LibVLC's own video window reaches no widget of ours; only polling sees it.
void MainWindow::checkMousePosition()
{
    const QPoint position = QCursor::pos();
    if (position == lastMousePosition)
        return;
    lastMousePosition = position;
    revealFullscreenControls();
}

void MainWindow::onVideoMouseMoved()
{
    revealFullscreenControls();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    revealFullscreenControls();
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    clearSegmentSelection();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::onVideoClicked()
{
    playPause();
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::onVideoDoubleClicked()
{
    toggleFullscreen();
}
