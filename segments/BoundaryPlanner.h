#pragma once

#include "Segment.h"

#include <QList>

// Where playback next crosses a segment boundary the filter must act on, so the jump or the
// mute can be timed for that instant instead of waiting for the engine's next time report.
namespace BoundaryPlanner {

// How far ahead of a start the jump or the mute is made, in wall-clock ms. LibVLC on PulseAudio
// carries out a seek or a mute within 8 ms of the call (bench_latency), but the sound it plays
// does not keep to the time it reports (bench_exactness prints the one against the other): after
// every seek it restarts the sound at the next audio frame past the target and plays that at
// once, up to a frame (96 ms with the benchmark's FLAC) ahead of its reported time, then pulls it
// back by resampling, about 5 ms per second, to within 15 ms. So the lead starts at 115 ms after
// a seek and shrinks with the time since, down to 50 ms in steady play, which also covers a timer
// or a report reaching a busy GUI thread late. Chosen on six traced whole runs, where no start
// would have let more than 3 ms of forbidden sound through and the allowed sound cut before one
// stayed under 100 ms at the 95th percentile.
constexpr qint64 startLeadMs = 50;
constexpr qint64 seekLeadMs = 115;
constexpr qint64 seekCatchUpMsPerSecond = 5;

// The lead for a start planned msSinceSeek after the last seek or jump.
qint64 startLead(qint64 msSinceSeek);

// Wall-clock wait after the end of a mute before the sound comes back. LibVLC's resampling
// sometimes overshoots and pulls the sound behind its reported time, further the longer it plays
// on from a seek (60 to 120 ms behind 15 s on, in seven of thirteen traced whole runs); an unmute
// right at the end would then let the last forbidden sound out.
constexpr qint64 endLagMs = 130;

// LibVLC's audio output sometimes loses its timing after a seek: its stream's write index goes
// wrong, it finds the playback "way too late", flushes what it had queued, and then "way too
// early" by some D, for which it pads with D of silence. The sound heard then runs D ahead of the
// reported time (within 20 ms, D 230 to 930 ms in the bench_exactness traces) for 0.6 to 0.9 s,
// falls silent, and is back in step 1.2 s after the "too early". For a while after such a message
// the sound stays off from where it can reach a skip or mute segment: resyncFigureHoldMs of
// wall-clock time from D plus resyncMarginMs ahead of it; resyncHoldMs from resyncAheadMs ahead
// while the output has not said D; a seek flushes that sound, and the output starts again from
// its target within resyncSeekHoldMs.
constexpr qint64 resyncAheadMs = 2000;
constexpr qint64 resyncMarginMs = 50;
constexpr qint64 resyncHoldMs = 2000;
constexpr qint64 resyncFigureHoldMs = 1500;
constexpr qint64 resyncSeekHoldMs = 300;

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
