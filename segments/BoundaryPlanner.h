#pragma once

#include "Segment.h"

#include <QList>

// Where playback next crosses a segment boundary the filter must act on, so the jump or the
// mute can be timed for that instant instead of waiting for the engine's next time report.
namespace BoundaryPlanner {

// Wall-clock lead before a skip or mute start. LibVLC on PulseAudio carries out a seek or a mute
// within 8 ms of the call, and in steady playback what it presents runs within 2 ms of the time
// estimated from its reports (bench_latency). After a seek, though, the sound it plays can run
// up to 80 ms ahead of the time it reports (bench_exactness on the real window), so a start is
// acted on 100 ms early, which also covers a timer or a report reaching a busy GUI thread late.
// Ends get no lead: sound comes back at once, and unmuting early would let forbidden sound out.
constexpr qint64 startLeadMs = 100;

// For a while after a seek LibVLC's sound can run up to 170 ms ahead of its reported time while
// it resynchronises (bench_exactness, a skip segment 700 ms after a seek target), so starts in
// that window are acted on earlier still: losing a little allowed sound beats letting
// forbidden sound through.
constexpr qint64 postSeekLeadMs = 200;
constexpr qint64 postSeekWindowMs = 2000;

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
