#include "SkipListImport.h"

void SkipListImport::fitToLength(qint64 lengthMs)
{
    if (lengthMs <= 0)
        return;
    QList<Segment> fitting;
    for (Segment segment : std::as_const(segments)) {
        if (segment.startTime >= lengthMs) {
            ++startingPastEnd;
            continue;
        }
        // A jump to a time past the end shows a time longer than the video, and plays nothing.
        if (segment.endTime > lengthMs) {
            segment.endTime = lengthMs;
            ++endingPastEnd;
        }
        fitting.append(segment);
    }
    segments = fitting;
}
