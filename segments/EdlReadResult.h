#pragma once

#include "EdlFormat.h"
#include "Segment.h"

#include <QList>
#include <QString>

// What an EDL file gave: the segments, and each line left out with the reason.
struct EdlReadResult
{
    struct LineNote
    {
        int line = 0; // 1-based
        QString reason;
    };

    EdlFormat format = EdlFormat::MPlayer;
    QList<Segment> segments;
    QList<LineNote> leftOut;
    // Set when the file itself could not be read; nothing else is then filled in.
    QString error;

    bool ok() const { return error.isEmpty(); }
    // "line 3: …" for each line left out, one a line; the first maxLines where that is given.
    QString leftOutText(qsizetype maxLines = -1) const;
};
