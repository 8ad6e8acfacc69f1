#pragma once

#include <QtGlobal>

#include <algorithm>

// The filter's timing, tuned for LibVLC 3 on PulseAudio from the bench_latency and
// bench_exactness traces; what they showed is in bench/exactness/NOTES.md, under each
// constant's name. All figures are wall-clock milliseconds.
namespace FilterTiming {

// An automatic skip waits this long after any seek, so that it neither undoes a seek the user
// has just made nor acts on a tick that still reports the time before the seek.
constexpr qint64 skipCooldownMs = 300;
// Within the cool-down, a report up to this far past the seek's target, beyond what has played
// since, comes from after the seek: above normal speed LibVLC lands well past the target.
constexpr qint64 seekReportReachMs = 1000;

// How far ahead of a start the jump or the mute is made. LibVLC acts on a seek or a mute at
// once, but the sound it plays does not keep to the time it reports: after every seek it plays
// from the next audio frame past the target, up to a frame ahead of its reported time, then
// pulls it back by resampling. So the lead starts long after a seek and shrinks with the time
// since, down to a steady lead that also covers a timer or a report reaching a busy GUI thread
// late.
constexpr qint64 startLeadMs = 50;
constexpr qint64 seekLeadMs = 115;
constexpr qint64 seekCatchUpMsPerSecond = 5;

// The lead for a start planned msSinceSeek after the last seek or jump, or after playback of the
// media began: the sound starts there as after a seek.
constexpr qint64 startLead(qint64 msSinceSeek)
{
    constexpr qint64 catchUpMs = (seekLeadMs - startLeadMs) * 1000 / seekCatchUpMsPerSecond;
    return seekLeadMs
        - std::clamp<qint64>(msSinceSeek, 0, catchUpMs) * seekCatchUpMsPerSecond / 1000;
}

// At any rate but 1 LibVLC plays the sound through its time stretcher.
constexpr bool soundStretched(float rate)
{
    return rate < 0.99f || rate > 1.01f;
}

// Slowed down or well sped up, the stretched sound runs further ahead of its reported time than
// the leads above cover: a start is then at least this far ahead. Not up to 1.6x, where they
// do.
constexpr qint64 stretchedSoundLeadMs = 170;
constexpr float stretchedLeadAboveRate = 1.6f;

// The lead for a start, as startLead(), at the given rate.
constexpr qint64 startLead(qint64 msSinceSeek, float rate)
{
    const qint64 lead = startLead(msSinceSeek);
    const bool longer = soundStretched(rate) && (rate < 1.0f || rate > stretchedLeadAboveRate);
    return longer ? std::max(lead, stretchedSoundLeadMs) : lead;
}

// The time stretcher keeps across a seek the sound it has taken in and not yet given out, from
// ahead of where the seek was made, a skip segment's among it: a seek at such a rate holds the
// sound off this long.
constexpr qint64 stretchedSeekSoundHoldMs = 150;

// Wait after the end of a mute before the sound comes back. LibVLC's resampling sometimes
// overshoots and pulls the sound behind its reported time, further the longer it plays on from
// a seek; an unmute right at the end would then let the last forbidden sound out.
constexpr qint64 endLagMs = 130;

// The cover over the picture goes up this far ahead of a blank segment's start and comes down
// this long after its end: one frame at 25 fps, which also covers the X server's time to map or
// unmap the cover and a timer reaching a busy GUI thread late. The picture, unlike the sound, is
// shown at the time LibVLC reports, so no catch-up after a seek is needed.
constexpr qint64 pictureLeadMs = 40;
// Timed from the sound heard through the player's own output, the picture's steps go this much
// further ahead: with the picture's lead alone, a jump showed the first frame of a skip segment in
// one run of two (MP4, WebM, a resume).
constexpr qint64 heardSoundPictureLeadMs = 40;
constexpr qint64 pictureLagMs = 40;

// A seek lands on the picture and the sound block that hold its target, begun before it: LibVLC
// shows the picture that started up to a frame earlier and plays the sound block that started
// earlier. A seek past a segment lands this far past its end: a frame at 25 fps.
constexpr qint64 landingMarginMs = 40;
constexpr qint64 landingPast(qint64 end)
{
    return end + landingMarginMs;
}
// A seek back to a segment's start lands as far before it: sought to the start itself, a paused
// video shows the segment's first frame as a still.
constexpr qint64 landingBefore(qint64 start)
{
    return start - landingMarginMs;
}

// Above normal speed LibVLC starts a seek well past its target, the further the faster. Until a
// report tells where playback went, the starts ahead are that much nearer: this many media ms
// for each unit of rate above 1.
constexpr qint64 seekOvershootMsPerRate = 1600;
constexpr qint64 seekOvershoot(float rate)
{
    return rate > 1.0f ? qint64((rate - 1.0f) * float(seekOvershootMsPerRate)) : 0;
}

// A skip made before the pictures of the seek before it may have come covers the picture this
// long: LibVLC can show a picture decoded for that seek, from inside the segment, right after the
// skip's seek.
constexpr qint64 quickSeekCoverMs = 250;
// In a file whose reports lead (MPEG-TS) the pictures of a seek come up to this long after it,
// and a skip made before them can show the segment's first keyframe before the landing's
// pictures, even after a report confirmed the seek.
constexpr qint64 transportSeekPicturesMs = 1500;
// There the first report from the landing comes after the landing's pictures: the cover stays
// until that report, and no longer than this.
constexpr qint64 quickSeekCoverMaxMs = 3000;

// A report this far before a boundary the timer has acted on was sampled before it, at most one
// report interval earlier.
constexpr qint64 steppedBoundaryToleranceMs = 500;

// LibVLC's audio output sometimes loses its timing after a seek: its stream's write index goes
// wrong, it finds the playback "way too late", flushes what it had queued, and then "way too
// early" by some D, for which it pads with D of silence. The sound heard then runs about D ahead
// of the reported time for under a second, falls silent, and comes back in step. For a while
// after such a message
// the sound stays off from where it can reach a skip or mute segment: resyncFigureHoldMs from D
// plus resyncMarginMs ahead of it; resyncHoldMs from resyncAheadMs ahead while the output has not
// said D; a seek flushes that sound, and the output starts again from its target within
// resyncSeekHoldMs.
constexpr qint64 resyncAheadMs = 2000;
constexpr qint64 resyncMarginMs = 50;
constexpr qint64 resyncHoldMs = 2000;
constexpr qint64 resyncFigureHoldMs = 1500;
constexpr qint64 resyncSeekHoldMs = 300;
// A hold that a segment within that reach keeps on is looked at again this often.
constexpr qint64 resyncRecheckMs = 100;

// The output says how far ahead it lost its sound mostly within this of the seek that caused it;
// a seek made again later would show the picture jump back.
constexpr qint64 seekRetryWindowMs = 400;

// Where the engine's reported time runs ahead of what is presented (MPEG-TS), a seek shows
// nothing new for that lead while the sound plays on from before the target, from what a skip
// jumped over: it stays off until the target's sound is due, and this much longer, enough where
// the output lost its timing at the seek on a busy machine.
constexpr qint64 seekSoundHoldMarginMs = 250;
// Where the reports say the sound is still short of the target after that, the hold goes on
// until it is due, for at most this much longer: LibVLC can seek well short of the target of a
// TS file, and the sound from there is the skip segment's.
constexpr qint64 seekSoundReachMaxMs = 1000;
// For a while after such a seek the reports run that lead less ahead of the pictures, which are
// then ahead of the estimate: a skip goes this much earlier.
constexpr qint64 seekPictureSpreadMs = 200;
constexpr qint64 seekPictureSpreadWindowMs = 5000;

} // namespace FilterTiming
