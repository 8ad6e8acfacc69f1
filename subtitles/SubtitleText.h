#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text handling the subtitle parsers share: lines of any ending, and markup removed.
namespace SubtitleText {

// A run of non-blank lines and the line number (from 1) of its first.
struct Block
{
    int line = 0;
    QStringList lines;
};

// Splits at "\r\n", "\n" or "\r".
QStringList lines(const QString &text);
// The blank-line separated blocks of SubRip and WebVTT files.
QList<Block> blocks(const QString &text);
// Removes SubStation override blocks ("{\i1}"), also found in SubRip files.
QString withoutOverrides(const QString &text);
// Removes HTML-like tags ("<i>", "<font color=…>", "<v Bob>", "<00:01.000>").
QString withoutTags(const QString &text);
// Decodes the character references WebVTT allows in cue text.
QString decodeEntities(const QString &text);
// Trims each line and drops lines left empty.
QString tidyLines(const QString &text);
} // namespace SubtitleText
