#include "SubtitleScan.h"

#include "EmbeddedSubtitles.h"
#include "MuteProposer.h"
#include "SubtitleFile.h"
#include "WordMatcher.h"

#include <optional>

namespace SubtitleScan {

SubtitleScanResult run(const SubtitleSource &source, const QStringList &words,
                       const std::atomic_bool &cancel, std::atomic_int &percent)
{
    SubtitleScanResult result;
    const WordMatcher matcher(words);
    // Each cue is matched as it is read and let go: only the proposals stay.
    const auto onCue = [&result, &matcher](SubtitleCue &&cue) {
        ++result.cueCount;
        if (std::optional<MuteProposal> proposal = MuteProposer::propose(cue, matcher, 0)) {
            result.undecidedCount += proposal->undecided ? 1 : 0;
            result.proposals.append(std::move(*proposal));
        }
    };
    if (source.isTrack()) {
        result.problems
            = EmbeddedSubtitles::read(source.path, source.streamIndex, onCue, cancel, percent);
        // A track that could not be opened says so at line 0.
        result.readable = result.problems.isEmpty() || result.problems.first().line != 0;
    } else {
        SubtitleFile file = SubtitleFile::read(source.path, onCue, cancel, percent);
        result.readable = file.readable;
        result.encoding = SubtitleDecoder::encodingName(file.encoding);
        result.problems = std::move(file.problems);
    }
    result.cancelled = cancel;
    // Nothing is proposed from subtitles read only in part, or not read as text.
    if (!result.readable || result.cancelled) {
        result.proposals.clear();
        result.cueCount = 0;
        result.undecidedCount = 0;
    }
    percent = 100;
    return result;
}

} // namespace SubtitleScan
