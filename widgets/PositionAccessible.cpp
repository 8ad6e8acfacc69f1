/*
 * Presents a PositionStrip to assistive technology as a slider measured in seconds. Qt reaches it
 * through create() and asks interface_cast() for the value half; the texts and numbers are then
 * read from the strip at the moment of the call, so no copy here can go stale.
 */
#include "PositionAccessible.h"

#include "PositionStrip.h"
#include "TimeFormat.h"

#include <QCoreApplication>

PositionAccessible::PositionAccessible(PositionStrip *strip)
    : QAccessibleWidget(strip, QAccessible::Slider)
{
}

QAccessibleInterface *PositionAccessible::create(const QString &className, QObject *object)
{
    // The class name is what makes the static_cast below valid.
    if (className == QLatin1String("PositionStrip") && object && object->isWidgetType())
        return new PositionAccessible(static_cast<PositionStrip *>(object));
    return nullptr;
}

void *PositionAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the named base adjusts the pointer; a bare this would have the wrong address.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PositionAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Value)
        return QAccessibleWidget::text(kind);
    return QCoreApplication::translate("ControlPanel", "%1 of %2")
        .arg(TimeFormat::format(strip()->positionMs()), TimeFormat::format(strip()->durationMs()));
}

QVariant PositionAccessible::currentValue() const
{
    // 61500 ms is reported as 61.5.
    return double(strip()->positionMs()) / 1000.0;
}

QVariant PositionAccessible::maximumValue() const
{
    return double(strip()->durationMs()) / 1000.0;
}

QVariant PositionAccessible::minimumValue() const
{
    return 0.0;
}

QVariant PositionAccessible::minimumStepSize() const
{
    return 1.0;
}

PositionStrip *PositionAccessible::strip() const
{
    return static_cast<PositionStrip *>(widget());
}
