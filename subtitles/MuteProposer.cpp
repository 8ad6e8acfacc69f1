#include "MuteProposer.h"

#include "WordMatcher.h"

#include <QStringList>

#include <algorithm>

namespace {

// Moderate: the parent can raise it in the manager, and a profile can still let mild language
// through.
constexpr int proposedSeverity = 2;

QString maskedWords(const QString &text, const WordMatcher &matcher)
{
    QStringList words;
    for (const WordMatcher::Match &match : matcher.matches(text)) {
        const QString word = matcher.masked(text.mid(match.start, match.length));
        if (!words.contains(word))
            words << word;
    }
    return words.join(QStringLiteral(", "));
}

} // namespace

QList<MuteProposal> MuteProposer::propose(const QList<SubtitleCue> &cues,
                                          const WordMatcher &matcher, qint64 offsetMs)
{
    QList<MuteProposal> proposals;
    for (const SubtitleCue &cue : cues) {
        const QString text = WordMatcher::normalized(cue.text);
        if (!matcher.matchesAny(text))
            continue;
        const qint64 start = std::max<qint64>(0, cue.startTime + offsetMs);
        const qint64 end = std::max<qint64>(0, cue.endTime + offsetMs);
        if (end <= start)
            continue; // shifted wholly before the start of the video
        Segment segment(start, end, maskedWords(text, matcher));
        segment.muteAudio = true;
        segment.category = SegmentCategory::Language;
        segment.severity = proposedSeverity;
        proposals.append({ cue, segment, matcher.masked(text) });
    }
    return proposals;
}
