#include "LineSplitter.h"

LineSplitter::LineSplitter(LineHandler onLine)
    : onLine(std::move(onLine))
{
}

void LineSplitter::add(QStringView text)
{
    pending += text;
    qsizetype from = 0;
    qsizetype at = searched;
    for (; at < pending.size(); ++at) {
        const QChar c = pending.at(at);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        // A "\r" at the end of a piece may be the first half of "\r\n".
        if (c == QLatin1Char('\r') && at + 1 == pending.size())
            break;
        if (from == 0 && at + 1 == pending.size()) {
            // The line is all that is held (a long one): handed on without a copy, and without
            // the room its growing left.
            pending.chop(1);
            pending.squeeze();
            onLine(pending);
            pending.clear();
            searched = 0;
            return;
        }
        onLine(pending.mid(from, at - from));
        if (c == QLatin1Char('\r') && pending.at(at + 1) == QLatin1Char('\n'))
            ++at;
        from = at + 1;
    }
    pending.remove(0, from);
    searched = at - from;
}

void LineSplitter::finish()
{
    if (pending.endsWith(QLatin1Char('\r'))) {
        pending.chop(1);
        onLine(pending);
        pending.clear();
    }
    onLine(pending);
    pending.clear();
    searched = 0;
}
