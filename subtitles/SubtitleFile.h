#pragma once

#include "SubtitleDecoder.h"
#include "SubtitleLineParser.h"
#include "SubtitleParse.h"

#include <QString>
#include <QStringList>

#include <atomic>

// A subtitle file read from disk with the parser its extension names.
class SubtitleFile final
{
public:
    // The extensions that can be read, lower case, without the dot.
    static const QStringList &extensions();
    // The readable subtitle files beside a video with its base name ("holiday.srt" for
    // "holiday.mp4"), sorted by name.
    static QStringList filesBeside(const QString &videoPath);

    // Reads the file a piece at a time and hands each cue on as soon as it is parsed: what is
    // held is the line being read, never the file. The bytes are read twice, first for their
    // encoding, then for the cues. Stops within a piece when cancel is set; percent follows the
    // reading, 0 to 100. An unreadable file or extension gives one problem at line 0.
    static SubtitleFile read(const QString &path, const SubtitleLineParser::CueHandler &onCue,
                             const std::atomic_bool &cancel, std::atomic_int &percent);
    // Parses text already decoded, by the extension of the given name.
    static SubtitleParse parse(const QString &text, const QString &fileName);

    QList<SubtitleProblem> problems;
    SubtitleDecoder::Encoding encoding = SubtitleDecoder::Encoding::Utf8;
    bool readable = false;
};
