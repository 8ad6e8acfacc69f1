#pragma once

#include "MuteProposal.h"
#include "SubtitleCue.h"

#include <QList>

#include <optional>

class WordMatcher;

// Proposes a mute segment for every cue that holds a word of the list: the cue's time shifted
// by the offset (clamped at 0), labelled with the masked words.
class MuteProposer final
{
public:
    // The proposal for one cue, if it holds a word of the list.
    static std::optional<MuteProposal> propose(const SubtitleCue &cue, const WordMatcher &matcher,
                                               qint64 offsetMs);
    static QList<MuteProposal> propose(const QList<SubtitleCue> &cues, const WordMatcher &matcher,
                                       qint64 offsetMs);
    // The same proposals moved by the offset, clamped at 0; those moved wholly before the start
    // of the video go.
    static QList<MuteProposal> shifted(const QList<MuteProposal> &proposals, qint64 offsetMs);
};
