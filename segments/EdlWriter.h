#pragma once

#include "EdlFormat.h"
#include "EdlWriteResult.h"
#include "Segment.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Writes the enabled segments as an MPlayer or Kodi EDL, times in seconds to the millisecond,
// skips as action 0 and mutes as action 1; disabled segments are left out and counted.
class EdlWriter final
{
    Q_DECLARE_TR_FUNCTIONS(EdlWriter)

public:
    static EdlWriteResult write(const QList<Segment> &segments, EdlFormat format);
    // Through a temporary file: a failed write leaves an existing file whole.
    static EdlWriteResult writeFile(const QString &path, const QList<Segment> &segments,
                                    EdlFormat format);

private:
    struct Record
    {
        qint64 start = 0;
        qint64 end = 0;
        bool mute = false;
    };

    static QList<Record> kodiRecords(const QList<Segment> &enabled);
    static QList<Record> mplayerRecords(const QList<Segment> &enabled);
    static QList<Record> joined(const QList<Record> &ranges);
    static QList<Record> without(const QList<Record> &ranges, const QList<Record> &cuts);
};
