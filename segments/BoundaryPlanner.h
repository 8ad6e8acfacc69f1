#pragma once

#include "Segment.h"

#include <QList>

// Where playback next crosses a segment boundary the filter must act on, so the jump or the
// mute can be timed for that instant instead of waiting for the engine's next time report.
namespace BoundaryPlanner {

// Wall-clock lead before a skip or mute start. LibVLC on PulseAudio carries out a seek or a mute
// within 8 ms of the call (bench_latency), but the sound it plays does not keep to the time it
// reports: measured over whole runs of bench_exactness, steady playback runs from 20 ms behind to
// 90 ms ahead of it. 70 ms keeps the sound heard past a start under 20 ms and the allowed sound
// cut before it under 100 ms across that spread.
constexpr qint64 startLeadMs = 70;

// Wall-clock wait after the end of a mute before the sound comes back: when the sound runs up to
// 30 ms behind the reported time, an unmute right at the end lets the last forbidden sound out.
constexpr qint64 endLagMs = 30;

// For a moment after a seek the sound runs further ahead still (45 to 90 ms, once 280 ms, at a
// start 700 ms after the seek target), so starts that soon after one are acted on earlier.
constexpr qint64 postSeekLeadMs = 140;
constexpr qint64 postSeekWindowMs = 1500;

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
    // The playback time to act at: the lead before a start, the lag after an end.
    qint64 fireAt = -1;
};

// The first boundary at or after now. A skip is due where the first enabled segment containing
// the time (in list order, as the skip step finds it) is a skip segment, and only while the
// segment lock is on; a mute starts where an enabled mute segment begins and ends where the
// last of adjoining or overlapping mute segments ends. Nothing is due while skip mode is off.
// Segments that end at or before their start are ignored. leadMs and lagMs are in playback time.
Boundary next(const QList<Segment> &segments, qint64 now, const Rules &rules, qint64 leadMs,
              qint64 lagMs);

} // namespace BoundaryPlanner
