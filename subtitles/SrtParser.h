#pragma once

#include "BlockParser.h"

// Reads SubRip (.srt): numbered blocks of a timing line and text; markup is removed.
class SrtParser final : public BlockParser
{
public:
    using BlockParser::BlockParser;

private:
    void readBlock(Block &block) override;
};
