/*
 * Builds Qt style sheet text for dialogs and buttons; callers apply the strings to their widgets.
 * The confirm, cancel and neutral looks differ only in the three backgrounds they pass to
 * messageButton(). The flat looks take their colours from a table indexed by FlatColor and can be
 * aimed at chosen selectors, while bigButton() leaves its colours to the caller.
 */
#include "Styles.h"

#include <QStringList>

namespace Styles {
namespace {

QString messageButton(const char *normal, const char *hover, const char *pressed)
{
    // Font, padding and minimum size stand only in the base rule, which still applies while a
    // state rule matches, so the state rules change nothing but the background.
    return QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold;"
                          " font-size: 12pt; border: none; border-radius: 8px;"
                          " padding: 10px 30px; min-width: 100px; min-height: 40px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }")
        .arg(QLatin1String(normal), QLatin1String(hover), QLatin1String(pressed));
}

} // namespace

QString darkDialog()
{
    // These rules name widget classes, so set on a dialog they reach its labels, line edits and
    // spin boxes too. A child's own style sheet takes precedence where both set a property.
    return QStringLiteral(
        "QDialog, QMessageBox { background-color: #2d2d30; color: white; }"
        "QLabel { color: white; font-size: 11pt; }"
        "QLineEdit { background-color: #1e1e1e; color: white; border: 2px solid #3f3f46;"
        " border-radius: 5px; padding: 8px; font-size: 11pt; }"
        "QLineEdit:focus { border: 2px solid #0e639c; }"
        "QSpinBox, QDoubleSpinBox { background-color: #1e1e1e; color: white;"
        " border: 2px solid #3f3f46; border-radius: 5px; padding: 5px; font-size: 11pt; }"
        "QSpinBox:focus, QDoubleSpinBox:focus { border: 2px solid #0e639c; }"
        "QSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::up-button,"
        " QDoubleSpinBox::down-button { background-color: #3f3f46; border-radius: 3px; }");
}

QString confirmButton()
{
    return messageButton("#4CAF50", "#45a049", "#3d8b40");
}

QString cancelButton()
{
    return messageButton("#f44336", "#da190b", "#c41409");
}

QString neutralButton()
{
    return messageButton("#757575", "#616161", "#4f4f4f");
}

QString flatButton(FlatColor color)
{
    return flatButton(color, { QStringLiteral("QPushButton"), QStringLiteral("QToolButton") });
}

QString flatButton(FlatColor color, const QStringList &selectors)
{
    struct Palette
    {
        const char *normal, *hover, *pressed, *disabled;
    };
    // Rows stand in the order of FlatColor's values, since the value is the index: Red is 2 and
    // picks the third row. A new colour needs its row at the same place.
    static const Palette palettes[] = {
        { "#4CAF50", "#5CBF60", "#3D9142", "#A5D6A7" }, // green
        { "#2196F3", "#31A6FF", "#1186E3", "#90CAF9" }, // blue
        { "#f44336", "#FF5346", "#D43326", "#EF9A9A" }, // red
        { "#FF9800", "#FFA820", "#E88800", "#FFCC80" }, // orange
        { "#757575", "#858585", "#656565", "#BDBDBD" }, // grey
    };
    const Palette &p = palettes[static_cast<int>(color)];
    // Adds the state to each selector and joins them: for the default two, ":hover" gives
    // "QPushButton:hover, QToolButton:hover". Each entry must hold a single selector, as the state
    // added to "A, B" would go to B alone.
    const auto in = [&selectors](const char *state) {
        QStringList stated;
        for (const QString &selector : selectors)
            stated << selector + QLatin1String(state);
        return stated.join(QLatin1String(", "));
    };
    // One call fills in all eight values, so a percent sign inside a selector is not taken for a
    // place marker. %1 to %4 are the selector lists, %5 to %8 their backgrounds in the same order.
    return QStringLiteral("%1 { background-color: %5; color: white;"
                          " font-weight: bold; font-size: 11pt; border: none; border-radius: 10px;"
                          " padding: 8px 16px; }"
                          "%2 { background-color: %6; }"
                          "%3 { background-color: %7; }"
                          "%4 { background-color: %8;"
                          " color: #E0E0E0; }")
        .arg(in(""), in(":hover"), in(":pressed"), in(":disabled"), QLatin1String(p.normal),
             QLatin1String(p.hover), QLatin1String(p.pressed), QLatin1String(p.disabled));
}

QString bigButton(const QString &normal, const QString &hover, const QString &pressed)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold;"
                          " font-size: 14pt; border: none; border-radius: 12px;"
                          " padding: 12px 24px; min-height: 50px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }")
        .arg(normal, hover, pressed);
}

} // namespace Styles
