#pragma once

#include <QKeySequence>
#include <QString>

// How the program names a key in its texts: arrows as arrows, Escape as "Esc", the rest as Qt
// names them on this platform.
namespace KeyText {

QString of(const QKeySequence &keys);

} // namespace KeyText
