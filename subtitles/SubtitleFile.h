#pragma once

#include "SubtitleDecoder.h"
#include "SubtitleParse.h"

#include <QString>
#include <QStringList>

// A subtitle file read from disk with the parser its extension names.
class SubtitleFile final
{
public:
    // The extensions that can be read, lower case, without the dot.
    static const QStringList &extensions();
    // The readable subtitle files beside a video with its base name ("holiday.srt" for
    // "holiday.mp4"), sorted by name.
    static QStringList filesBeside(const QString &videoPath);

    // Reads the file; an unreadable file or extension gives one problem at line 0.
    static SubtitleFile read(const QString &path);
    // Parses text already decoded, by the extension of the given name.
    static SubtitleParse parse(const QString &text, const QString &fileName);

    SubtitleParse parsed;
    SubtitleDecoder::Encoding encoding = SubtitleDecoder::Encoding::Utf8;
    bool readable = false;
};
