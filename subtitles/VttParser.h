#pragma once

#include "SubtitleParse.h"

#include <QString>

// Reads WebVTT (.vtt): the cues after the "WEBVTT" header, with their settings ignored and
// their tags removed; NOTE, STYLE and REGION blocks are passed over.
class VttParser final
{
public:
    static SubtitleParse parse(const QString &text);
};
