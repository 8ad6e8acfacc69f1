#pragma once

class QImage;
class QWidget;

// What the X server shows, for tests of pictures drawn into native windows (LibVLC's video).
namespace ScreenGrab {

// What the screen shows where the widget is. Other windows may share the screen, so the
// widget's window is raised above them first.
QImage ofWidget(QWidget &widget);

int nonBlackPixels(const QImage &image);

} // namespace ScreenGrab
