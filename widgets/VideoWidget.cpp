#include "VideoWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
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

bool VideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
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

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}
