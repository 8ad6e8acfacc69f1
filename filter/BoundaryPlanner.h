#pragma once

#include "Segment.h"

#include <QList>

#include <optional>
#include <vector>

// Where playback next crosses a segment boundary the filter must act on, so the jump or the
// mute can be timed for that instant instead of waiting for the engine's next time report.
// The boundaries are sorted once for each change of the segments; each question looks them up.
class BoundaryPlanner final
{
public:
    enum class Action { None, Skip, Mute, Unmute };

    // The filter's switches.
    struct Rules
    {
        bool lockEnabled = true;
        bool skipModeEnabled = true;
        bool muteActive = false;
    };

    struct Boundary
    {
        Action action = Action::None;
        // The playback time the skip or mute step is to run at: the first instant it acts on, or
        // the current time when it is due already.
        qint64 time = -1;
        // The playback time to act at: the lead before a start, the lag after an end.
        qint64 fireAt = -1;
    };

    void setSegments(const QList<Segment> &segments);

    // The first boundary at or after now. A skip is due where the first enabled segment
    // containing the time (in list order, as the skip step finds it) is a skip segment, and only
    // while the segment lock is on; a mute starts where an enabled mute segment begins and ends
    // where the last of adjoining or overlapping mute segments ends. Nothing is due while skip
    // mode is off. Segments that end at or before their start are ignored. leadMs and lagMs are
    // in playback time.
    Boundary next(qint64 now, const Rules &rules, qint64 leadMs, qint64 lagMs) const;

private:
    // The first instant after time where the skip or the mute step can start to answer
    // differently.
    std::optional<qint64> candidateAfter(qint64 time, const Rules &rules) const;
    bool skipDueAt(qint64 time) const;
    bool muteWantedAt(qint64 time) const;

    // The segments that count, in list order.
    QList<Segment> counted;
    // Sorted and unique: where a skip can become due (a skip segment's start, the end of a mute
    // segment that comes first), and where mutes start and end.
    std::vector<qint64> lockTimes;
    std::vector<qint64> muteStarts;
    std::vector<qint64> muteEnds;
};
