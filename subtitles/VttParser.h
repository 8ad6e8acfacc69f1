#pragma once

#include "BlockParser.h"

// Reads WebVTT (.vtt): the cues after the "WEBVTT" header, with their settings ignored and
// their tags removed; NOTE, STYLE and REGION blocks are passed over.
class VttParser final : public BlockParser
{
public:
    using BlockParser::BlockParser;

    void finish() override;

private:
    void readBlock(Block &block) override;

    bool headerSeen = false;
};
