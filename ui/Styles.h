#pragma once

#include <QString>
#include <QStringList>

// The shared looks of dialogs and buttons, as style sheets.
namespace Styles {

// Dark dialog: background, white labels, dark line edits and spin boxes.
QString darkDialog();

// Buttons of styled message boxes and input dialogs.
QString confirmButton();
QString cancelButton();
QString neutralButton();

// Flat action buttons (tool buttons in dialogs and some prompts).
enum class FlatColor { Green, Blue, Red, Orange, Grey };
QString flatButton(FlatColor color);
// The same for the buttons the selectors pick: one sheet on a parent can serve many buttons.
QString flatButton(FlatColor color, const QStringList &selectors);

// Big buttons of the start-up prompts; colours are normal, hover and pressed backgrounds.
QString bigButton(const QString &normal, const QString &hover, const QString &pressed);

} // namespace Styles
