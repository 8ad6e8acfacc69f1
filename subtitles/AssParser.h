#pragma once

#include "SubtitleLineParser.h"

#include <QStringList>

// Reads SubStation Alpha (.ssa) and Advanced SubStation (.ass): the "Dialogue:" lines of the
// [Events] section, in the field order its "Format:" line gives; override tags are removed and
// "\N" becomes a line break.
class AssParser final : public SubtitleLineParser
{
public:
    explicit AssParser(CueHandler onCue);

private:
    void readLine(const QString &text, int lineNumber) override;

    QStringList format;
    bool inEvents = false;
};
