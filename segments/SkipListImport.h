#pragma once

#include "Segment.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// A skip list read for import into the open video: its segments, the video it was made for, and
// what of it fits the open video.
struct SkipListImport
{
    QList<Segment> segments;
    // The video the list was made for, as the list names it.
    QString sourcePath;
    QString sourceFileName;
    // Name, size or checksum differ from the open video's.
    bool otherVideo = false;
    // The sound fingerprint of the video the list was made for, when the list carries one.
    QJsonObject soundprint;
    // Left out: they start at or after the open video's end.
    qsizetype startingPastEnd = 0;
    // Cut at the open video's end.
    qsizetype endingPastEnd = 0;
    // Entries that are no segment the filter can use (no time range, an unknown action).
    qsizetype unusable = 0;

    // Leaves out the segments that start at or after lengthMs and ends those that run past it
    // there; nothing when the length is not known (0 or less).
    void fitToLength(qint64 lengthMs);
};
