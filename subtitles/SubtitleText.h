#pragma once

#include <QString>

// The markup the subtitle parsers remove.
namespace SubtitleText {

// Removes SubStation override blocks ("{\i1}"), also found in SubRip files.
QString withoutOverrides(const QString &text);
// Removes HTML-like tags ("<i>", "<font color=…>", "<v Bob>", "<00:01.000>").
QString withoutTags(const QString &text);
// Decodes the character references WebVTT allows in cue text.
QString decodeEntities(const QString &text);
// Trims each line and drops lines left empty.
QString tidyLines(const QString &text);
} // namespace SubtitleText
