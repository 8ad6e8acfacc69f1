#include "BoundaryPlanner.h"

#include "SegmentScan.h"

#include <algorithm>
#include <optional>

namespace {

void sortUnique(std::vector<qint64> &times)
{
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
}

// The first of the sorted times after time.
std::optional<qint64> firstAfter(const std::vector<qint64> &times, qint64 time)
{
    const auto found = std::upper_bound(times.cbegin(), times.cend(), time);
    return found == times.cend() ? std::nullopt : std::optional<qint64>(*found);
}

std::optional<qint64> earliest(std::optional<qint64> a, std::optional<qint64> b)
{
    if (!a || !b)
        return a ? a : b;
    return std::min(*a, *b);
}

BoundaryPlanner::Boundary boundaryAt(BoundaryPlanner::Action action, qint64 time, qint64 now,
                                     qint64 leadMs, qint64 lagMs)
{
    if (action == BoundaryPlanner::Action::Unmute)
        return { action, time, time + lagMs };
    return { action, time, std::max(now, time - leadMs) };
}

} // namespace

void BoundaryPlanner::setSegments(const QList<Segment> &segments)
{
    counted.clear();
    lockTimes.clear();
    muteStarts.clear();
    muteEnds.clear();
    for (const Segment &segment : segments) {
        if (!segment.enabled || segment.startTime >= segment.endTime)
            continue;
        counted.append(segment);
        lockTimes.push_back(segment.muteAudio ? segment.endTime : segment.startTime);
        if (segment.muteAudio) {
            muteStarts.push_back(segment.startTime);
            muteEnds.push_back(segment.endTime);
        }
    }
    // The manager keeps its list in start order; a list from elsewhere is put in it.
    std::stable_sort(counted.begin(), counted.end());
    sortUnique(lockTimes);
    sortUnique(muteStarts);
    sortUnique(muteEnds);
}

std::optional<qint64> BoundaryPlanner::candidateAfter(qint64 time, const Rules &rules) const
{
    const std::optional<qint64> lockTime
        = rules.lockEnabled ? firstAfter(lockTimes, time) : std::nullopt;
    return earliest(lockTime, firstAfter(rules.muteActive ? muteEnds : muteStarts, time));
}

// The skip step acts only when the first segment containing the time is a skip segment.
bool BoundaryPlanner::skipDueAt(qint64 time) const
{
    const Segment *first
        = firstSegmentContaining(counted, time, [](const Segment &) { return true; });
    return first && !first->muteAudio;
}

bool BoundaryPlanner::muteWantedAt(qint64 time) const
{
    return firstSegmentContaining(counted, time, [](const Segment &s) { return s.muteAudio; })
        != nullptr;
}

BoundaryPlanner::Boundary BoundaryPlanner::next(qint64 now, const Rules &rules, qint64 leadMs,
                                                qint64 lagMs) const
{
    if (!rules.skipModeEnabled)
        return {};

    std::optional<Boundary> skip;
    std::optional<Boundary> mute;
    for (std::optional<qint64> at = now; at; at = candidateAfter(*at, rules)) {
        const qint64 time = *at;
        // Nothing from here on can be due before what was found.
        const qint64 found = std::min(skip ? skip->fireAt : time, mute ? mute->fireAt : time);
        if (time - leadMs > found)
            break;
        if (!skip && rules.lockEnabled && skipDueAt(time))
            skip = boundaryAt(Action::Skip, time, now, leadMs, lagMs);
        if (!mute && muteWantedAt(time) != rules.muteActive)
            mute = boundaryAt(rules.muteActive ? Action::Unmute : Action::Mute, time, now, leadMs,
                              lagMs);
        if (skip && mute)
            break;
    }
    // The lead can bring a later start before an earlier end; on a tie the jump goes first.
    if (skip && (!mute || skip->fireAt <= mute->fireAt))
        return *skip;
    return mute.value_or(Boundary {});
}
