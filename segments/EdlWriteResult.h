#pragma once

#include <QByteArray>
#include <QString>

// What an EDL export wrote, and what it left out, for the notice that follows it.
struct EdlWriteResult
{
    QByteArray text;
    int segmentsWritten = 0; // enabled segments, each in some record
    int records = 0; // lines written; fewer where MPlayer needed segments joined
    int disabledLeftOut = 0;
    // Set when the file could not be written; an existing file is then left as it was.
    QString error;

    bool ok() const { return error.isEmpty(); }
};
