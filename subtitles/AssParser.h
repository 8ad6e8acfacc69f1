#pragma once

#include "SubtitleParse.h"

#include <QString>

// Reads SubStation Alpha (.ssa) and Advanced SubStation (.ass): the "Dialogue:" lines of the
// [Events] section, in the field order its "Format:" line gives; override tags are removed and
// "\N" becomes a line break.
class AssParser final
{
public:
    static SubtitleParse parse(const QString &text);
};
