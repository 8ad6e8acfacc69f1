#pragma once

#include "SubtitleParse.h"

#include <QString>

// Reads SubRip (.srt): numbered blocks of a timing line and text; markup is removed.
class SrtParser final
{
public:
    static SubtitleParse parse(const QString &text);
};
