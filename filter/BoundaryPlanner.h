#pragma once

#include "AppliedAt.h"
#include "Segment.h"
#include "SegmentIndex.h"

#include <QList>

#include <optional>
#include <vector>

// Where playback next crosses a segment boundary the filter must act on, so the jump, the mute
// or the cover over the picture can be timed for that instant instead of waiting for the engine's
// next time report. The boundaries are sorted once for each change of the segments; each question
// looks them up.
class BoundaryPlanner final
{
public:
    enum class Action { None, Skip, Mute, Unmute, HidePicture, ShowPicture };

    // The filter's switches.
    struct Rules
    {
        bool lockEnabled = true;
        bool skipModeEnabled = true;
        bool muteActive = false;
        bool pictureHidden = false;
        // Blank segments are planned for; the question of where forbidden sound starts leaves
        // them out.
        bool pictureCounted = true;
    };

    // How far ahead of a start and behind an end each step is made, in playback time: the
    // sound may run ahead of the reported time, the picture keeps to it.
    struct Reach
    {
        qint64 soundLead = 0;
        qint64 soundLag = 0;
        qint64 pictureLead = 0;
        qint64 pictureLag = 0;
    };

    struct Boundary
    {
        Action action = Action::None;
        // The playback time the skip, mute or picture step is to run at: the first instant it acts
        // on, or the current time when it is due already.
        qint64 time = -1;
        // The playback time to act at: the lead before a start, the lag after an end.
        qint64 fireAt = -1;
    };

    void setSegments(const QList<Segment> &segments);

    // The first boundary at or after now. A skip is due where the first enabled segment
    // containing the time (in list order, as the skip step finds it) is a skip segment, and only
    // while the segment lock is on; a mute starts where an enabled mute segment begins and ends
    // where the last of adjoining or overlapping mute segments ends; blank segments hide the
    // picture likewise. Nothing is due while skip mode is off. Segments that end at or before
    // their start are ignored.
    Boundary next(qint64 now, const Rules &rules, const Reach &reach) const;
    // The same lead and lag for the sound and the picture.
    Boundary next(qint64 now, const Rules &rules, qint64 leadMs, qint64 lagMs) const
    {
        return next(now, rules, Reach { leadMs, lagMs, leadMs, lagMs });
    }

    // What applies at the time under the lock and skip mode of the rules: the skip where the
    // first segment holding it is a skip segment, a mute or blank where one holds it. Nothing
    // applies while skip mode is off.
    AppliedAt at(qint64 time, const Rules &rules) const;

private:
    // The first instant after time where the skip, the mute or the picture step can start to
    // answer differently.
    std::optional<qint64> candidateAfter(qint64 time, const Rules &rules) const;
    bool skipDueAt(qint64 time) const;
    bool wantedAt(qint64 time, Segment::Action action) const;
    // Follows adjoining and overlapping skip segments from the end of the first one; fills in
    // the landing and the labels.
    void followSkipChain(const Segment &first, AppliedAt &applied) const;

    // The segments that count, in list order.
    QList<Segment> counted;
    // Each kind of them, and all, for the first one holding a time.
    SegmentIndex anyIndex;
    SegmentIndex skipIndex;
    SegmentIndex muteIndex;
    SegmentIndex blankIndex;
    // Every start and end, sorted and unique.
    std::vector<qint64> edges;
    // Sorted and unique: where a skip can become due (a skip segment's start, the end of a mute
    // or blank segment that comes first), where mutes start and end, and blanks.
    std::vector<qint64> lockTimes;
    std::vector<qint64> muteStarts;
    std::vector<qint64> muteEnds;
    std::vector<qint64> blankStarts;
    std::vector<qint64> blankEnds;
};
