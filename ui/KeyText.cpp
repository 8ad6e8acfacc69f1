/*
 * Turns a key sequence into display text, replacing only the names of the arrow keys and Escape.
 */
#include "KeyText.h"

#include <QStringList>

namespace {

QString keyName(const QString &name)
{
    if (name == QLatin1String("Left"))
        return QStringLiteral("←");
    if (name == QLatin1String("Right"))
        return QStringLiteral("→");
    if (name == QLatin1String("Up"))
        return QStringLiteral("↑");
    if (name == QLatin1String("Down"))
        return QStringLiteral("↓");
    if (name == QLatin1String("Escape"))
        return QStringLiteral("Esc");
    return name;
}

} // namespace

namespace KeyText {

// Modifiers pass through unchanged: "Ctrl+Left" splits into "Ctrl" and "Left" and comes back as
// "Ctrl+←". An empty sequence gives an empty text.
QString of(const QKeySequence &keys)
{
    // The key is the last part; "Ctrl++" has no other use here.
    QStringList parts = keys.toString(QKeySequence::NativeText).split(QLatin1Char('+'));
    if (!parts.isEmpty())
        parts.last() = keyName(parts.last());
    return parts.join(QLatin1Char('+'));
}

} // namespace KeyText
