#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class ControlPanel;
class QMainWindow;
class QPushButton;
class QTimer;
class QWidget;

// Fullscreen of the player's window: only the video and its controls, which hide after a while
// without mouse activity while a video plays and come back on any movement; the exit button is
// the way out that needs no key.
class FullscreenController final : public QObject
{
    Q_OBJECT

public:
    // What fullscreen shows and hides; the predicates are asked at the moment they matter.
    struct Parts
    {
        QMainWindow *window = nullptr;
        QWidget *title = nullptr;
        QWidget *lockButton = nullptr;
        ControlPanel *controls = nullptr;
        std::function<bool()> isPlaying;
        std::function<bool()> isLocked;
    };

    FullscreenController(const Parts &parts, QObject *parent = nullptr);

    // Made once, for the top bar: hidden but in fullscreen while the segment lock is on.
    QPushButton *createExitButton(QWidget *bar, int height);
    // Mouse moves over these widgets reveal the controls in fullscreen.
    void track(QWidget *widget);

    bool isActive() const { return isFullscreen; }
    void toggle();
    void enter();
    void leave();
    // Any mouse activity in fullscreen brings the controls back for another while.
    void revealControls();
    // The hide timer fired: the controls go only while a video plays.
    void hideControls();
    // The C key.
    void toggleControls();
    // The lock changed: the exit button shows while it is on, in fullscreen.
    void showLockState(bool locked);
    // The pointer over the engine's own video window reaches no widget; only polling sees it.
    void checkMousePosition();

signals:
    void fullscreenChanged(bool fullscreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The menu bar, the status bar and the title: gone in fullscreen.
    void showChrome(bool shown);

    Parts parts;
    bool isFullscreen = false;
    QPushButton *exitAppButton = nullptr;
    QTimer *controlsHideTimer = nullptr;
    QTimer *mouseCheckTimer = nullptr;
    QPoint lastMousePosition;
};
