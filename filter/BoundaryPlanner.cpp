#include "BoundaryPlanner.h"

#include "FilterTiming.h"

#include <algorithm>
#include <optional>

namespace {

using Action = BoundaryPlanner::Action;
using Boundary = BoundaryPlanner::Boundary;

void sortUnique(std::vector<qint64> &times)
{
    // Sorting comes first because std::unique drops only neighbouring equals, and firstAfter()
    // searches by halves.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
}

// The first of the sorted times after time.
std::optional<qint64> firstAfter(const std::vector<qint64> &times, qint64 time)
{
    // Strictly later than time, so each round of the walk in next() moves forward and the walk
    // ends.
    const auto found = std::upper_bound(times.cbegin(), times.cend(), time);
    return found == times.cend() ? std::nullopt : std::optional<qint64>(*found);
}

std::optional<qint64> earliest(std::optional<qint64> a, std::optional<qint64> b)
{
    if (!a || !b)
        return a ? a : b;
    return std::min(*a, *b);
}

Boundary boundaryAt(Action action, qint64 time, qint64 now, const BoundaryPlanner::Reach &reach)
{
    // Starts fire early but not before now: a mute at 10000 with a lead of 200 fires at 9800, or
    // at 9900 if that is already the time. Ends fire late: an unmute at 12000 with a lag of 150
    // fires at 12150.
    switch (action) {
    case Action::Unmute:
        return { action, time, time + reach.soundLag };
    case Action::ShowPicture:
        return { action, time, time + reach.pictureLag };
    case Action::HidePicture:
        return { action, time, std::max(now, time - reach.pictureLead) };
    case Action::Skip:
        // The jump takes the picture away as well as the sound.
        return { action, time, std::max(now, time - std::max(reach.soundLead, reach.pictureLead)) };
    default:
        return { action, time, std::max(now, time - reach.soundLead) };
    }
}

// The earlier to fire; on a tie the first given.
std::optional<Boundary> sooner(const std::optional<Boundary> &a, const std::optional<Boundary> &b)
{
    if (!a || !b)
        return a ? a : b;
    return b->fireAt < a->fireAt ? b : a;
}

} // namespace

void BoundaryPlanner::setSegments(const QList<Segment> &segments)
{
    counted.clear();
    lockTimes.clear();
    muteStarts.clear();
    muteEnds.clear();
    blankStarts.clear();
    blankEnds.clear();
    edges.clear();
    for (SegmentIndex *index : { &anyIndex, &skipIndex, &muteIndex, &blankIndex })
        index->clear();
    const auto countedHere = [](const Segment &segment) {
        return segment.enabled && segment.startTime < segment.endTime;
    };
    // A list of counted segments in start order, as the manager's mostly is, is shared, not
    // copied.
    const bool sharable = std::all_of(segments.cbegin(), segments.cend(), countedHere)
        && std::is_sorted(segments.cbegin(), segments.cend());
    if (sharable)
        counted = segments;
    for (const Segment &segment : segments) {
        if (!countedHere(segment))
            continue;
        if (!sharable)
            counted.append(segment);
        lockTimes.push_back(segment.isSkip() ? segment.startTime : segment.endTime);
        if (segment.action() == Segment::Action::Mute) {
            muteStarts.push_back(segment.startTime);
            muteEnds.push_back(segment.endTime);
        } else if (segment.action() == Segment::Action::Blank) {
            blankStarts.push_back(segment.startTime);
            blankEnds.push_back(segment.endTime);
        }
    }
    // The manager keeps its list in start order; a list from elsewhere is put in it.
    if (!sharable)
        std::stable_sort(counted.begin(), counted.end());
    for (qsizetype i = 0; i < counted.size(); ++i) {
        const Segment &segment = counted.at(i);
        anyIndex.add(segment.startTime, segment.endTime, i);
        SegmentIndex *byAction = segment.isSkip()
            ? &skipIndex
            : (segment.action() == Segment::Action::Mute ? &muteIndex : &blankIndex);
        byAction->add(segment.startTime, segment.endTime, i);
        edges.push_back(segment.startTime);
        edges.push_back(segment.endTime);
    }
    for (std::vector<qint64> *times :
         { &lockTimes, &muteStarts, &muteEnds, &blankStarts, &blankEnds, &edges })
        sortUnique(*times);
}

std::optional<qint64> BoundaryPlanner::candidateAfter(qint64 time, const Rules &rules) const
{
    const std::optional<qint64> lockTime
        = rules.lockEnabled ? firstAfter(lockTimes, time) : std::nullopt;
    const std::optional<qint64> pictureTime = rules.pictureCounted
        ? firstAfter(rules.pictureHidden ? blankEnds : blankStarts, time)
        : std::nullopt;
    return earliest(earliest(lockTime, firstAfter(rules.muteActive ? muteEnds : muteStarts, time)),
                    pictureTime);
}

// The skip step acts only when the first segment containing the time is a skip segment.
bool BoundaryPlanner::skipDueAt(qint64 time) const
{
    const qsizetype first = anyIndex.firstHolding(time);
    return first >= 0 && counted.at(first).isSkip();
}

bool BoundaryPlanner::wantedAt(qint64 time, Segment::Action action) const
{
    const SegmentIndex &index = action == Segment::Action::Mute ? muteIndex : blankIndex;
    return index.firstHolding(time) >= 0;
}

AppliedAt BoundaryPlanner::at(qint64 time, const Rules &rules) const
{
    AppliedAt applied;
    if (!rules.skipModeEnabled)
        return applied;
    if (rules.lockEnabled) {
        const qsizetype first = anyIndex.firstHolding(time);
        // A mute or blank segment that comes first in the list holds the time, even over a skip
        // segment.
        if (first >= 0 && counted.at(first).isSkip())
            followSkipChain(counted.at(first), applied);
    }
    const qsizetype mute = muteIndex.firstHolding(time);
    if (mute >= 0) {
        applied.mute = true;
        applied.muteLabel = counted.at(mute).label;
    }
    applied.blank = blankIndex.firstHolding(time) >= 0;
    applied.nextBoundary = firstAfter(edges, time).value_or(-1);
    return applied;
}

void BoundaryPlanner::followSkipChain(const Segment &first, AppliedAt &applied) const
{
    applied.skip = true;
    applied.skipStart = first.startTime;
    applied.skipLabels = QStringList { first.label };
    // Every step moves past an end, so the chain ends.
    qint64 target = first.endTime;
    for (qsizetype next = skipIndex.firstHolding(target); next >= 0;
         next = skipIndex.firstHolding(target)) {
        const Segment &segment = counted.at(next);
        target = segment.endTime;
        if (!applied.skipLabels.contains(segment.label))
            applied.skipLabels.append(segment.label);
    }
    applied.landing = FilterTiming::landingPast(target);
}

BoundaryPlanner::Boundary BoundaryPlanner::next(qint64 now, const Rules &rules,
                                                const Reach &reach) const
{
    if (!rules.skipModeEnabled)
        return {};

    const qint64 longestLead = std::max(reach.soundLead, reach.pictureLead);
    std::optional<Boundary> skip;
    std::optional<Boundary> mute;
    std::optional<Boundary> picture;
    // The walk starts at now itself, so a step that is already overdue is found too.
    for (std::optional<qint64> at = now; at; at = candidateAfter(*at, rules)) {
        const qint64 time = *at;
        // Nothing from here on can be due before what was found.
        const std::optional<Boundary> found = sooner(sooner(skip, mute), picture);
        // With a longest lead of 500 and an unmute firing at 5100, a skip starting at 5400 still
        // wins by firing at 4900; from 5601 on no start can.
        if (found && time - longestLead > found->fireAt)
            break;
        if (!skip && rules.lockEnabled && skipDueAt(time))
            skip = boundaryAt(Action::Skip, time, now, reach);
        // While muted, a mute that adjoins the next one gives no mismatch where they meet, so the
        // walk goes on to the end of the last.
        if (!mute && wantedAt(time, Segment::Action::Mute) != rules.muteActive)
            mute = boundaryAt(rules.muteActive ? Action::Unmute : Action::Mute, time, now, reach);
        if (!picture && rules.pictureCounted
            && wantedAt(time, Segment::Action::Blank) != rules.pictureHidden)
            picture = boundaryAt(rules.pictureHidden ? Action::ShowPicture : Action::HidePicture,
                                 time, now, reach);
        // An uncounted picture stays empty for the whole walk, so it must not be waited for.
        if (skip && mute && (picture || !rules.pictureCounted))
            break;
    }
    // The lead can bring a later start before an earlier end; on a tie the jump goes first.
    return sooner(sooner(skip, mute), picture).value_or(Boundary {});
}
