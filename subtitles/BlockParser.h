#pragma once

#include "SubtitleLineParser.h"

#include <QStringList>

// What SubRip and WebVTT share: cues are blocks of lines between blank lines, a timing line
// and the text after it.
class BlockParser : public SubtitleLineParser
{
public:
    using SubtitleLineParser::SubtitleLineParser;

    void finish() override;

protected:
    // A run of non-blank lines and the line number of its first.
    struct Block
    {
        int line = 0;
        QStringList lines;
    };

    virtual void readBlock(Block &block) = 0;
    // The block whose timing line is at the given index becomes a cue of the text after it,
    // made plain by the format's own markup rule, or a problem; its lines are let go.
    void readTimed(Block &block, int timingLine, QString (*plain)(const QString &));

private:
    void readLine(const QString &line, int lineNumber) final;
    void endBlock();

    Block block;
};
