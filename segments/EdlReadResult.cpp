#include "EdlReadResult.h"

#include <QCoreApplication>

QString EdlReadResult::leftOutText() const
{
    QStringList lines;
    for (const LineNote &note : leftOut)
        lines.append(QCoreApplication::translate("EdlReader", "line %1: %2")
                         .arg(note.line)
                         .arg(note.reason));
    return lines.join(QLatin1Char('\n'));
}
