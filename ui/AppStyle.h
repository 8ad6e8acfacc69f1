#pragma once

#include <QPalette>
#include <QString>

class QApplication;

// The program's identity and look: name and version, window icon, Fusion style, dark palette and
// the application-wide style sheet. main() calls apply() once, right after creating the app.
namespace AppStyle {

void apply(QApplication &app);

void applyIdentity(QApplication &app);
QPalette darkPalette();
QString applicationStyleSheet();

} // namespace AppStyle
