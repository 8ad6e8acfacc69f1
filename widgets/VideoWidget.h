#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <memory>

class FramePresenter;
class PictureCover;
class QTimer;
class VLCManager;
class X11FramePainter;

// The black surface the video is shown on; turns mouse input into simple signals. The one place
// that hands the picture's way to the screen to LibVLC: either a native window it draws into,
// or, where the display cannot scale pictures itself, a painter of this program's own.
class VideoWidget final : public QWidget, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit VideoWidget(QWidget *parent = nullptr);
    ~VideoWidget() override;

    void attach(VLCManager *engine);
    // Whether the pictures come through this program's painter (for tests and benchmarks).
    bool drawsFrames() const { return presenter != nullptr; }
    // Why no picture can be shown on this platform (Qt's platform plug-in name), in plain words;
    // empty where LibVLC can draw into the window. A Wayland surface cannot host LibVLC's
    // window: the player needs XWayland there.
    static QString pictureUnavailableReason(const QString &platformName);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void clicked();
    void doubleClicked();
    void mouseMoved();
    // A window that lay over the surface went away. LibVLC does not always draw a halted picture
    // again by itself, so what lay over it would stay until the next frame. Not sent where the
    // program draws the pictures itself: it draws them again at once.
    void uncovered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize devicePixelSize() const;
    void detach();
    void coverEndedVideo();

    QTimer *uncoverTimer = nullptr;
    QPointer<VLCManager> engine;
    PictureCover *lastPicture = nullptr; // LibVLC's window only
    std::unique_ptr<FramePresenter> presenter;
    X11FramePainter *painter = nullptr; // the presenter, where it draws over X11
};
