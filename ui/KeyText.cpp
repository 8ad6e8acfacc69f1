#include "KeyText.h"

namespace KeyText {

QString of(const QKeySequence &keys)
{
    if (keys.count() == 1) {
        switch (keys[0].toCombined()) {
        case Qt::Key_Left:
            return QStringLiteral("←");
        case Qt::Key_Right:
            return QStringLiteral("→");
        case Qt::Key_Escape:
            return QStringLiteral("Esc");
        default:
            break;
        }
    }
    return keys.toString(QKeySequence::NativeText);
}

} // namespace KeyText
