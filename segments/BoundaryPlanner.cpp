#include "BoundaryPlanner.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace BoundaryPlanner {

namespace {

bool counts(const Segment &segment)
{
    return segment.enabled && segment.startTime < segment.endTime;
}

// The skip step acts only when the first segment containing the time is a skip segment.
bool skipDueAt(const QList<Segment> &segments, qint64 time)
{
    const auto first = std::find_if(segments.cbegin(), segments.cend(), [time](const Segment &s) {
        return counts(s) && s.contains(time);
    });
    return first != segments.cend() && !first->muteAudio;
}

bool muteWantedAt(const QList<Segment> &segments, qint64 time)
{
    return std::any_of(segments.cbegin(), segments.cend(), [time](const Segment &s) {
        return counts(s) && s.muteAudio && s.contains(time);
    });
}

// The instants from now on where the skip or the mute step can start to answer differently: a
// skip becomes due where a skip segment starts or where a mute segment that came first in the
// list ends; a mute starts or ends at the edges of mute segments.
std::vector<qint64> candidateTimes(const QList<Segment> &segments, qint64 now, const Rules &rules)
{
    std::vector<qint64> times { now };
    for (const Segment &segment : segments) {
        if (!counts(segment))
            continue;
        if (rules.lockEnabled)
            times.push_back(segment.muteAudio ? segment.endTime : segment.startTime);
        if (segment.muteAudio)
            times.push_back(rules.muteActive ? segment.endTime : segment.startTime);
    }
    times.erase(std::remove_if(times.begin(), times.end(), [now](qint64 t) { return t < now; }),
                times.end());
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

Boundary boundaryAt(Action action, qint64 time, qint64 now, qint64 leadMs, qint64 lagMs)
{
    if (action == Action::Unmute)
        return { action, time, time + lagMs };
    return { action, time, std::max(now, time - leadMs) };
}

} // namespace

qint64 startLead(qint64 msSinceSeek)
{
    const qint64 caughtUp = std::max<qint64>(msSinceSeek, 0) * seekCatchUpMsPerSecond / 1000;
    return std::max(startLeadMs, seekLeadMs - caughtUp);
}

Boundary next(const QList<Segment> &segments, qint64 now, const Rules &rules, qint64 leadMs,
              qint64 lagMs)
{
    if (!rules.skipModeEnabled)
        return {};

    std::optional<Boundary> skip;
    std::optional<Boundary> mute;
    for (qint64 time : candidateTimes(segments, now, rules)) {
        // Nothing from here on can be due before what was found.
        const qint64 found = std::min(skip ? skip->fireAt : time, mute ? mute->fireAt : time);
        if (time - leadMs > found)
            break;
        if (!skip && rules.lockEnabled && skipDueAt(segments, time))
            skip = boundaryAt(Action::Skip, time, now, leadMs, lagMs);
        if (!mute && muteWantedAt(segments, time) != rules.muteActive)
            mute = boundaryAt(rules.muteActive ? Action::Unmute : Action::Mute, time, now, leadMs,
                              lagMs);
    }
    // The lead can bring a later start before an earlier end; on a tie the jump goes first.
    if (skip && (!mute || skip->fireAt <= mute->fireAt))
        return *skip;
    return mute.value_or(Boundary {});
}

} // namespace BoundaryPlanner
