#pragma once

#include "Segment.h"
#include "SubtitleCue.h"

#include <QString>

// A mute segment offered for a cue that holds a listed word, with the cue's text masked for
// showing it to the parent.
struct MuteProposal
{
    // The cue's times and place; its text is not kept (the masked text is what is shown).
    SubtitleCue cue;
    Segment segment;
    QString maskedText;
    // The word list could not be tested against this cue: proposed, so that a parent looks.
    bool undecided = false;
};
