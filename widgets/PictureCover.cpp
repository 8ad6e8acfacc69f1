/*
 * Paints a child window over the video surface, showing either a scaled still or a short notice on
 * black. setCovering and showStill decide whether it is up, and paintEvent takes a null still as
 * the sign to draw the notice.
 */
#include "PictureCover.h"

#include <QEvent>
#include <QPainter>

namespace {

const QColor noticeColor(150, 150, 150);
constexpr int noticePointSize = 11;

} // namespace

PictureCover::PictureCover(QWidget *videoSurface)
    : QWidget(videoSurface)
{
    setObjectName(QStringLiteral("pictureCover"));
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks go on to the surface beneath: a double click still toggles fullscreen.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(videoSurface->rect());
    // Resizing the parent does not resize a child outside a layout, so the filter watches the
    // surface and copies its size.
    videoSurface->installEventFilter(this);
    hide();
}

void PictureCover::setCovering(bool covering)
{
    if (!covering) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    show();
    // LibVLC makes its window when a video starts, above the ones made before it.
    raise();
}

void PictureCover::showStill(const QImage &picture)
{
    still = picture;
    setCovering(!still.isNull());
    update();
}

void PictureCover::keepAbove()
{
    if (isVisible())
        raise();
}

bool PictureCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PictureCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!still.isNull()) {
        // A 1920x1080 still on an 800x600 cover becomes 800x450 and, once centred, leaves 75 black
        // rows above and below.
        QRect target(QPoint(), still.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, still);
        return;
    }
    QFont font = painter.font();
    font.setPointSize(noticePointSize);
    painter.setFont(font);
    painter.setPen(noticeColor);
    painter.drawText(rect(), Qt::AlignCenter, tr("Picture hidden"));
}
