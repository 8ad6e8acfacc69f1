#include "VideoWidget.h"

#include "EngineState.h"
#include "FramePresenter.h"
#include "PictureCover.h"
#include "VLCManager.h"
#include "VLCOptions.h"

#ifdef KORVALEN_HAVE_XCB
#include "X11FramePainter.h"

#include <xcb/xcb.h>
#endif

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

VideoWidget::VideoWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette blackPalette = palette();
    blackPalette.setColor(QPalette::Window, Qt::black);
    setPalette(blackPalette);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    // Several windows may go at once (a menu and its submenu): one report for them all.
    uncoverTimer = new QTimer(this);
    uncoverTimer->setObjectName(QStringLiteral("uncoverTimer"));
    uncoverTimer->setSingleShot(true);
    uncoverTimer->setInterval(0);
    connect(uncoverTimer, &QTimer::timeout, this, &VideoWidget::uncovered);
    // Dialogs, menus and tooltips are other windows: only the application sees them go.
    qApp->installEventFilter(this);
}

VideoWidget::~VideoWidget()
{
    detach();
}

void VideoWidget::attach(VLCManager *newEngine)
{
    detach();
    engine = newEngine;
#ifdef KORVALEN_HAVE_XCB
    if (VLCOptions::drawsFrames()) {
        painter = X11FramePainter::create(uint32_t(winId()), devicePixelSize());
        presenter.reset(painter);
    }
    if (painter) {
        qApp->installNativeEventFilter(this);
        engine->drawFrames(painter);
        return;
    }
#endif
    engine->setVideoWidget(reinterpret_cast<void *>(winId()));
    coverEndedVideo();
}

// LibVLC's window stops drawing once a video ended: whatever lies over it later would stay
// there, so the last picture is taken off the screen and put over the window until playback
// starts again.
void VideoWidget::coverEndedVideo()
{
    if (!lastPicture) {
        lastPicture = new PictureCover(this);
        lastPicture->setObjectName(QStringLiteral("lastPictureCover"));
    }
    connect(engine, &VLCManager::stateChanged, lastPicture, [this](int state) {
        if (state == EngineState::EndReached)
            lastPicture->showStill(screen()->grabWindow(winId()).toImage());
        else if (state == EngineState::Opening || state == EngineState::Playing)
            lastPicture->showStill({});
    });
    connect(
        engine, &VLCManager::pictureCleared, lastPicture, [this] { lastPicture->showStill({}); },
        Qt::QueuedConnection);
}

void VideoWidget::detach()
{
    if (engine && lastPicture)
        disconnect(engine, nullptr, lastPicture, nullptr);
    if (!presenter)
        return;
    qApp->removeNativeEventFilter(this);
    // Waits for a picture being drawn: none comes after this.
    if (engine)
        engine->drawFrames(nullptr);
    presenter.reset();
    painter = nullptr;
}

bool VideoWidget::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef KORVALEN_HAVE_XCB
    if (!painter || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_EXPOSE)
        return false;
    const auto *expose = reinterpret_cast<const xcb_expose_event_t *>(event);
    // The last of a series: the whole uncovered part is drawn once.
    if (expose->window == painter->window() && expose->count == 0 && engine)
        engine->presentFrameAgain();
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}

void VideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
#ifdef KORVALEN_HAVE_XCB
    if (painter) {
        painter->setSize(devicePixelSize());
        if (engine)
            engine->presentFrameAgain();
    }
#endif
}

QSize VideoWidget::devicePixelSize() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

bool VideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The own painter is told of uncovered parts by the X server itself.
    if (presenter || event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    const auto *gone = static_cast<QWidget *>(watched);
    if (!gone->isWindow() || gone == window() || !isVisible())
        return false;
    const QRect surface(mapToGlobal(QPoint(0, 0)), size());
    // Later: the window is still mapped while its hide event is handled.
    if (gone->frameGeometry().intersects(surface))
        uncoverTimer->start();
    return false;
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    // QWidget hands the second press of a double click here as well; it is no click of its own.
    if (event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void VideoWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

QString VideoWidget::pictureUnavailableReason(const QString &platformName)
{
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    return tr("The picture cannot be shown on this desktop.\n\nKorvalen Player shows video "
              "through X11, and this Wayland desktop has no XWayland. Sound, muting and "
              "skipping work as set up. Install XWayland (the package \"xwayland\") and start "
              "the player again to see the picture.");
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Where LibVLC cannot draw, the black surface says why instead of staying silent.
    const QString reason = pictureUnavailableReason(QGuiApplication::platformName());
    if (reason.isEmpty() || !engine)
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap, reason);
}
