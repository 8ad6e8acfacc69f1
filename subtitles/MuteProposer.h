#pragma once

#include "MuteProposal.h"
#include "SubtitleCue.h"

#include <QList>

class WordMatcher;

// Proposes a mute segment for every cue that holds a word of the list: the cue's time shifted
// by the offset (clamped at 0), labelled with the masked words.
class MuteProposer final
{
public:
    static QList<MuteProposal> propose(const QList<SubtitleCue> &cues, const WordMatcher &matcher,
                                       qint64 offsetMs);
};
