#pragma once

#include <QAccessibleWidget>

class PositionStrip;

// The position strip as a screen reader finds it: a slider whose value is the video's time in
// seconds, read out as "01:02 of 10:00" rather than as the strip's per-mille steps.
class PositionAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PositionAccessible(PositionStrip *strip);

    // For QAccessible::installFactory: the interface for a PositionStrip, else none.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    // The strip moves by the player's report or the parent's keys, not by a value set from
    // outside.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    PositionStrip *strip() const;
};
