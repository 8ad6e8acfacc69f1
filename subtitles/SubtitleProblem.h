#pragma once

#include <QString>

// A cue that could not be read: where it is in the file (from 1) and why it was skipped.
struct SubtitleProblem
{
    int line = 0;
    QString reason;
};
