#pragma once

#include <QString>

// One timed text of a subtitle file, markup removed; lines are separated by '\n'.
struct SubtitleCue
{
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString text;
    int line = 0; // where the cue begins in the file, from 1
};
