#pragma once

#include "SubtitleParse.h"
#include "SubtitleText.h"

// The step SubRip and WebVTT share: a block whose timing line is at the given index becomes a
// cue of the text after it, made plain by the format's own markup rule, or a problem.
namespace TimedBlock {
void read(const SubtitleText::Block &block, int timingLine, QString (*plain)(const QString &),
          SubtitleParse &into);
}
