#include "SubtitleScan.h"

#include "EmbeddedSubtitles.h"
#include "MuteProposer.h"
#include "SubtitleFile.h"
#include "WordMatcher.h"

#include <algorithm>

namespace SubtitleScan {

SubtitleScanResult run(const SubtitleSource &source, const QStringList &words,
                       const std::atomic_bool &cancel, std::atomic_int &percent)
{
    SubtitleScanResult result;
    SubtitleParse parsed;
    if (source.isTrack()) {
        parsed = EmbeddedSubtitles::read(source.path, source.streamIndex, cancel, percent);
        // A track that could not be opened says so at line 0.
        result.readable = parsed.problems.isEmpty() || parsed.problems.first().line != 0;
    } else {
        SubtitleFile file = SubtitleFile::read(source.path);
        result.readable = file.readable;
        result.encoding = SubtitleDecoder::encodingName(file.encoding);
        parsed = std::move(file.parsed);
        percent = 50;
    }
    result.cancelled = cancel;
    result.problems = std::move(parsed.problems);
    if (!result.readable || result.cancelled)
        return result;
    result.cueCount = int(parsed.cues.size());
    result.proposals = MuteProposer::propose(parsed.cues, WordMatcher(words), 0);
    result.undecidedCount = int(std::count_if(result.proposals.cbegin(), result.proposals.cend(),
                                              [](const MuteProposal &p) { return p.undecided; }));
    percent = 100;
    return result;
}

} // namespace SubtitleScan
