/*
 * Builds the notice text for left-out lines, joined without a trailing line break.
 */
#include "EdlReadResult.h"

#include <QCoreApplication>

QString EdlReadResult::leftOutText(qsizetype maxLines) const
{
    QStringList lines;
    // With -1, mid() takes the whole list.
    for (const LineNote &note : leftOut.mid(0, maxLines))
        lines.append(QCoreApplication::translate("EdlReader", "line %1: %2")
                         .arg(note.line)
                         .arg(note.reason));
    return lines.join(QLatin1Char('\n'));
}
