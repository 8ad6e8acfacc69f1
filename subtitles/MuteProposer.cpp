/*
 * Turns cues that hold a listed word into mute segments for a parent to look at. Each cue is
 * normalized, tested by the matcher, shifted by the offset and labelled with masked words. The
 * proposal keeps the cue's unshifted times, from which shifted can later work out new segments
 * without matching again.
 */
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
        // Compared in masked form, so a repeated word, or two that mask alike, is listed once.
        if (!words.contains(word))
            words << word;
    }
    return words.join(QStringLiteral(", "));
}

} // namespace

std::optional<MuteProposal> MuteProposer::propose(const SubtitleCue &cue,
                                                  const WordMatcher &matcher, qint64 offsetMs)
{
    // The test, the match positions and the masking all work on this one normalized text;
    // positions would not fit the original.
    const QString text = WordMatcher::normalized(cue.text);
    const WordMatcher::Outcome outcome = matcher.test(text);
    if (outcome == WordMatcher::Outcome::NoMatch)
        return std::nullopt;
    const bool undecided = outcome == WordMatcher::Outcome::Undecided;
    // With an offset of -2000, a cue from 1000 to 3000 becomes 0 to 1000; with -3000 both ends are
    // 0 and it is dropped.
    const qint64 start = std::max<qint64>(0, cue.startTime + offsetMs);
    const qint64 end = std::max<qint64>(0, cue.endTime + offsetMs);
    if (end <= start)
        return std::nullopt; // shifted wholly before the start of the video
    Segment segment(start, end,
                    undecided ? QStringLiteral("Not checked: please listen")
                              : maskedWords(text, matcher));
    segment.muteAudio = true;
    segment.category = SegmentCategory::Language;
    segment.severity = proposedSeverity;
    // An undecided text is shown masked whole: it may hold any word of the list.
    const QString shown = undecided ? QString(text.size(), QLatin1Char('*')) : matcher.masked(text);
    MuteProposal proposal {
        { cue.startTime, cue.endTime, {}, cue.line }, segment, shown, undecided
    };
    return proposal;
}

QList<MuteProposal> MuteProposer::propose(const QList<SubtitleCue> &cues,
                                          const WordMatcher &matcher, qint64 offsetMs)
{
    QList<MuteProposal> proposals;
    for (const SubtitleCue &cue : cues) {
        if (std::optional<MuteProposal> proposal = propose(cue, matcher, offsetMs))
            proposals.append(std::move(*proposal));
    }
    return proposals;
}

// The offset counts from the cue's own times, not from the segment's present ones, so shifts do
// not add up. Dropped proposals are gone from the result: keep the full list and shift from that.
QList<MuteProposal> MuteProposer::shifted(const QList<MuteProposal> &proposals, qint64 offsetMs)
{
    QList<MuteProposal> moved;
    for (const MuteProposal &proposal : proposals) {
        MuteProposal copy = proposal;
        copy.segment.startTime = std::max<qint64>(0, proposal.cue.startTime + offsetMs);
        copy.segment.endTime = std::max<qint64>(0, proposal.cue.endTime + offsetMs);
        if (copy.segment.endTime > copy.segment.startTime)
            moved.append(copy);
    }
    return moved;
}
