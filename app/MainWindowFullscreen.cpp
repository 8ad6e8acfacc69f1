// Fullscreen and the mouse on the video: the fullscreen controller owns the mode, its timers and
// the exit button; a click on the video toggles play/pause, a double click fullscreen.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ControlPanel.h"
#include "FullscreenController.h"
#include "SegmentLock.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// Links the window and its video widget to the fullscreen controller. Toggles, mouse moves and
// requests to hide the controls are passed on to it, and its fullscreenChanged signal comes back
// to set the fullscreen action's check mark, so the mode is held in one place. setupFullscreen
// must run before connectFullscreenControls and before the handlers that use the controller, since
// they do so without a null check.
void MainWindow::setupFullscreen()
{
    // The first callback checks vlcManager because it is created only once the engine has started;
    // the second reads filterLock unchecked, so the lock must exist before the controller first
    // asks.
    fullscreen
        = new FullscreenController({ this, titleLabel, lockButton, controlPanel,
                                     [this] { return vlcManager && vlcManager->isPlaying(); },
                                     [this] {
                                         return filterLock->isEnabled();
                                     } },
                                   this);
}

void MainWindow::connectFullscreenControls()
{
    connect(fullscreen, &FullscreenController::fullscreenChanged,
            actions->action(QLatin1String(ActionId::Fullscreen)), &QAction::setChecked);
    connect(controlPanel, &ControlPanel::fullscreenClicked, this, &MainWindow::toggleFullscreen);
    connect(videoWidget, &VideoWidget::clicked, this, &MainWindow::onVideoClicked);
    connect(videoWidget, &VideoWidget::doubleClicked, this, &MainWindow::onVideoDoubleClicked);
    connect(videoWidget, &VideoWidget::mouseMoved, this, &MainWindow::onVideoMouseMoved);
}

void MainWindow::toggleFullscreen()
{
    clearSegmentSelection();
    fullscreen->toggle();
}

void MainWindow::hideFullscreenControls()
{
    fullscreen->hideControls();
}

void MainWindow::checkMousePosition()
{
    fullscreen->checkMousePosition();
}

void MainWindow::onVideoMouseMoved()
{
    fullscreen->revealControls();
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    fullscreen->revealControls();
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
    // Gives the keyboard back to the window, so that keyPressEvent gets Space and the arrows when
    // no shortcut takes them.
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::onVideoDoubleClicked()
{
    toggleFullscreen();
}
