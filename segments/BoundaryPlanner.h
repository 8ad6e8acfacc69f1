#pragma once

#include "Segment.h"

#include <QList>

// Where playback next crosses a segment boundary the filter must act on, so the jump or the
// mute can be timed for that instant instead of waiting for the engine's next time report.
namespace BoundaryPlanner {

// Wall-clock lead before a skip or mute start. LibVLC on PulseAudio carries out a seek or a mute
// within 8 ms of the call (bench_latency: no old frame is presented after the seek, at most
// 8 ms of old sound is heard after it or after a mute, and what is presented runs within 2 ms of
// the estimated playback time); the rest covers the timer or a time report reaching a busy GUI
// thread late. Less than one frame at 25 fps of allowed content is lost. Ends get no lead: the
// sound comes back at once, so unmuting early would let the last forbidden sound through.
constexpr qint64 startLeadMs = 30;

enum class Action { None, Skip, Mute, Unmute };

// The filter's switches, as the main window holds them.
struct Rules
{
    bool lockEnabled = true;
    bool skipModeEnabled = true;
    bool muteActive = false;
};

struct Boundary
{
    Action action = Action::None;
    // The playback time the skip or mute step is to run at: the first instant it acts on, or the
    // current time when it is due already.
    qint64 time = -1;
    // The playback time to act at: the lead before a start, the boundary itself for an end.
    qint64 fireAt = -1;
};

// The first boundary at or after now. A skip is due where the first enabled segment containing
// the time (in list order, as the skip step finds it) is a skip segment, and only while the
// segment lock is on; a mute starts where an enabled mute segment begins and ends where the
// last of adjoining or overlapping mute segments ends. Nothing is due while skip mode is off.
// Segments that end at or before their start are ignored. leadMs is in playback time.
Boundary next(const QList<Segment> &segments, qint64 now, const Rules &rules, qint64 leadMs);

} // namespace BoundaryPlanner
