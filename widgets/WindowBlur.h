#pragma once

#include <QPointer>

class QGraphicsBlurEffect;
class QWidget;

// The blur the start-up prompts put on the main window, for as long as an object lives (the
// message boxes) or between apply() and remove() (the resume dialog's show and hide).
class WindowBlur final
{
public:
    explicit WindowBlur(QWidget *window);
    ~WindowBlur();

    WindowBlur(const WindowBlur &) = delete;
    WindowBlur &operator=(const WindowBlur &) = delete;

    // The window takes ownership of the effect.
    static QGraphicsBlurEffect *apply(QWidget *window);
    // Only that effect: the window may have been given another one since.
    static void remove(QWidget *window, QGraphicsBlurEffect *effect);

private:
    QWidget *window;
    QPointer<QGraphicsBlurEffect> effect;
};
