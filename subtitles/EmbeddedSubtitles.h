#pragma once

#include "SubtitleLineParser.h"
#include "SubtitleProblem.h"

#include <QList>
#include <QString>

#include <atomic>

// A subtitle track inside a video file.
struct SubtitleTrack
{
    int streamIndex = -1;
    QString codec; // FFmpeg's name: "subrip", "ass", "mov_text", "webvtt", "hdmv_pgs_subtitle"…
    QString language; // as the file names it ("eng"), or empty
    QString title;
    // Text can be read; a track of pictures (PGS, VobSub, DVB) cannot.
    bool text = false;
};

// The subtitle tracks of a video, read with libavformat: listed, and a text track's cues read.
namespace EmbeddedSubtitles {
// Empty for a file that is no video libavformat can open, or has no subtitle track.
QList<SubtitleTrack> tracks(const QString &videoPath);
// Reads a text track and hands each cue on, markup removed, as its packet is read; gives the
// problems. Stops early when cancel is set; percent follows the position in the file, 0 to 100.
// A track that cannot be read gives one problem at line 0.
QList<SubtitleProblem> read(const QString &videoPath, int streamIndex,
                            const SubtitleLineParser::CueHandler &onCue,
                            const std::atomic_bool &cancel, std::atomic_int &percent);
} // namespace EmbeddedSubtitles
