/*
 * Puts a blur effect on a window and takes it off again.
 */
#include "WindowBlur.h"

#include <QGraphicsBlurEffect>
#include <QWidget>

namespace {

constexpr qreal blurRadius = 10;

} // namespace

WindowBlur::WindowBlur(QWidget *window)
    : window(window)
    , effect(apply(window))
{
}

WindowBlur::~WindowBlur()
{
    remove(window, effect);
}

QGraphicsBlurEffect *WindowBlur::apply(QWidget *window)
{
    auto *effect = new QGraphicsBlurEffect;
    effect->setBlurRadius(blurRadius);
    window->setGraphicsEffect(effect);
    return effect;
}

void WindowBlur::remove(QWidget *window, QGraphicsBlurEffect *effect)
{
    // The tracked pointer reads null once the effect is deleted, and taking the effect off the
    // window deletes it.
    if (window && effect && window->graphicsEffect() == effect)
        window->setGraphicsEffect(nullptr);
}
