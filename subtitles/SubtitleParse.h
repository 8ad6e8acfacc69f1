#pragma once

#include "SubtitleCue.h"
#include "SubtitleProblem.h"

#include <QList>

// What a parser made of a subtitle text: the cues in file order, and the ones it skipped.
struct SubtitleParse
{
    QList<SubtitleCue> cues;
    QList<SubtitleProblem> problems;
};
