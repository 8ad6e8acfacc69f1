#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// Turns the mouse wheel over the middle of the widget by angle (eighths of a degree; 120 is one
// notch away from the user).
inline void turnWheel(QWidget *widget, int angle)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}
