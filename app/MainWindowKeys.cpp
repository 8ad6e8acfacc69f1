// The keys the control bar names, the window's own key handling and the mouse filter on the
// video and the central widget.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ControlPanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QAction>

// The keys are the commands' own (registerCommands); the control bar names them in its tooltips.
void MainWindow::setupShortcuts()
{
    const auto key = [this](const char *id) {
        return actions->action(QLatin1String(id))->shortcut();
    };
    ControlPanel::Keys keys;
    keys.playPause = key(ActionId::PlayPause);
    keys.stop = key(ActionId::Stop);
    keys.previous = key(ActionId::Previous);
    keys.next = key(ActionId::Next);
    keys.jumpBackward = key(ActionId::JumpBackward);
    keys.jumpForward = key(ActionId::JumpForward);
    keys.mute = key(ActionId::Mute);
    keys.fullscreen = key(ActionId::Fullscreen);
    keys.markStart = key(ActionId::MarkStart);
    keys.markEnd = key(ActionId::MarkEnd);
    keys.markMute = key(ActionId::MarkMuteEnd);
    keys.segmentManager = key(ActionId::ManageSegments);
    controlPanel->setKeys(keys);
}

// Space, Left and Right normally reach their commands' shortcuts first; this handles them when
// a shortcut does not take them.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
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
    // Mouse moves reach the fullscreen controller's own filter.
    if (event->type() == QEvent::MouseButtonPress)
        clearSegmentSelection();
    return false;
}
