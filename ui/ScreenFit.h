#pragma once

class QWidget;

// Keeps a window on its screen: each time it is shown, a window larger than the screen's free
// area is made as large as the area (never below its own minimum) and one that reaches past an
// edge is moved back onto it. Shown the first time, a window with a parent is centred on it.
namespace ScreenFit {
// Fits the window at every show; the watcher is the window's child.
void install(QWidget *window);
void fit(QWidget *window);
} // namespace ScreenFit
