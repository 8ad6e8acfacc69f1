#pragma once

#include "MuteProposal.h"
#include "SubtitleProblem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// What a subtitle scan reads: a file beside the video, or a text track inside it.
struct SubtitleSource
{
    QString path; // the subtitle file, or the video holding the track
    int streamIndex = -1; // the track's stream; -1 for a file
    QString name; // as the parent reads it: "holiday.srt", "Track 3: English (subrip)"

    bool isTrack() const { return streamIndex >= 0; }
};

// What came of it: the proposals (at no offset) and what could not be read. The cues themselves
// are not kept, so memory follows the proposals.
struct SubtitleScanResult
{
    bool readable = false;
    bool cancelled = false;
    QString encoding; // of a file; empty for a track
    int cueCount = 0;
    int undecidedCount = 0; // cues the word list could not be tested against
    QList<SubtitleProblem> problems;
    QList<MuteProposal> proposals;
};

// Reads a source and proposes its mutes; made to run on a worker thread, with a flag that stops
// it and a percentage the window shows.
namespace SubtitleScan {
SubtitleScanResult run(const SubtitleSource &source, const QStringList &words,
                       const std::atomic_bool &cancel, std::atomic_int &percent);
} // namespace SubtitleScan
