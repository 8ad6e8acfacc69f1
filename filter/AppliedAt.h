#pragma once

#include <QString>
#include <QStringList>

// What the filter applies at one playback time, answered in one look-up of the sorted
// boundaries: the jump and where it lands, the mute, the cover over the picture, and where the
// answer can next change.
struct AppliedAt
{
    // The first segment holding the time is a skip segment and the lock is on.
    bool skip = false;
    // That segment's start.
    qint64 skipStart = -1;
    // Past the chain of adjoining and overlapping skip segments from it.
    qint64 landing = -1;
    // The chain's labels, each once, in the order the jump passes them.
    QStringList skipLabels;
    // A mute segment holds the time; the first one's label.
    bool mute = false;
    QString muteLabel;
    // A blank segment holds the time.
    bool blank = false;
    // The first start or end of a segment after the time; -1 for none.
    qint64 nextBoundary = -1;
};
