/*
 * Copies the screen area a widget covers into an image and counts the pixels in it that are not
 * black.
 */
#include "ScreenGrab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace ScreenGrab {

QImage ofWidget(QWidget &widget)
{
    widget.window()->raise();
    // Lets the pending events of the raise be handled before the screen is copied.
    QCoreApplication::processEvents();
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
        .toImage();
}

// The mask drops the alpha byte, so opaque black (0xff000000) counts as black.
int nonBlackPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) != 0 ? 1 : 0;
    }
    return count;
}

} // namespace ScreenGrab
