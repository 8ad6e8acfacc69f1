// Keys that work anywhere in the application, the window's own key handling and the mouse
// filter on the video and the central widget.
#include "MainWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

void MainWindow::setupShortcuts()
{
    const auto addShortcut = [this](Qt::Key key, void (MainWindow::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addShortcut(Qt::Key_Escape, &MainWindow::leaveFullscreenByKey);
    addShortcut(Qt::Key_Space, &MainWindow::playPause);
    addShortcut(Qt::Key_F, &MainWindow::toggleFullscreen);
    addShortcut(Qt::Key_S, &MainWindow::stop);
    addShortcut(Qt::Key_Right, &MainWindow::jumpForward);
    addShortcut(Qt::Key_Left, &MainWindow::jumpBackward);
    addShortcut(Qt::Key_C, &MainWindow::toggleFullscreenControls);
}

void MainWindow::leaveFullscreenByKey()
{
    if (isFullscreen)
        toggleFullscreen();
}

// The segment keys come first while the lock is off. Space, Left and Right normally reach the
// application shortcuts first; this handles them when a shortcut does not take them.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (handleSegmentKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        jumpBackward();
        break;
    case Qt::Key_Right:
        jumpForward();
        break;
    case Qt::Key_Space:
        playPause();
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::MouseButtonPress)
        clearSegmentSelection();
    else if (event->type() == QEvent::MouseMove && isFullscreen)
        revealFullscreenControls();
    return false;
}
