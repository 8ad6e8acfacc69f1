#pragma once

#include <QtGlobal>

#include <algorithm>

// The filter's timing, tuned for LibVLC 3 on PulseAudio from the bench_latency and
// bench_exactness traces. All figures are wall-clock milliseconds.
namespace FilterTiming {

// An automatic skip waits this long after any seek, so that it neither undoes a seek the user
// has just made nor acts on a tick that still reports the time before the seek.
constexpr qint64 skipCooldownMs = 300;
// Within the cool-down, a report up to this far past the seek's target, beyond what has played
// since, comes from after the seek: LibVLC reported 720 ms past the target 263 ms after a seek at
// 1.5x (the envelope's speed change), four frames into a skip segment that then waited.
constexpr qint64 seekReportReachMs = 1000;

// How far ahead of a start the jump or the mute is made. LibVLC on PulseAudio carries out a seek
// or a mute within 8 ms of the call (bench_latency), but the sound it plays does not keep to the
// time it reports (bench_exactness prints the one against the other): after every seek it
// restarts the sound at the next audio frame past the target and plays that at once, up to a
// frame (96 ms with the benchmark's FLAC) ahead of its reported time, then pulls it back by
// resampling, about 5 ms per second, to within 15 ms. So the lead starts at 115 ms after a seek
// and shrinks with the time since, down to 50 ms in steady play, which also covers a timer or a
// report reaching a busy GUI thread late. Chosen on six traced whole runs, where no start would
// have let more than 3 ms of forbidden sound through and the allowed sound cut before one stayed
// under 100 ms at the 95th percentile.
constexpr qint64 startLeadMs = 50;
constexpr qint64 seekLeadMs = 115;
constexpr qint64 seekCatchUpMsPerSecond = 5;

// The lead for a start planned msSinceSeek after the last seek or jump, or after playback of the
// media began: the sound starts there as after a seek (a frame shown and 80 ms of sound heard
// of a segment 3 s after the start with the steady lead).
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

// Slowed down or well sped up, the stretched sound runs further ahead of its reported time:
// 136 ms at 0.5x and 134 ms at 2x by the wall clock, where 41 and 48 ms of a segment were heard
// with the leads above. A start is then at least this far ahead. Not up to 1.6x: at 1.5x the
// leads above let nothing through in every run.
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
// ahead of where the seek was made: 20 ms after a skip's seek, 24 ms (1.5x) to 57 ms (0.5x) by
// the wall clock of the skip segment's sound were heard before the landing's. A seek at such a
// rate holds the sound off this long.
constexpr qint64 stretchedSeekSoundHoldMs = 150;

// Wait after the end of a mute before the sound comes back. LibVLC's resampling sometimes
// overshoots and pulls the sound behind its reported time, further the longer it plays on from
// a seek (60 to 120 ms behind 15 s on, in seven of thirteen traced whole runs); an unmute right
// at the end would then let the last forbidden sound out.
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
// shows the picture that started up to a frame earlier (the last frame of a skip segment sought
// to its end, in the HEVC and AVI passes) and plays the sound block that started earlier (an MP3
// frame is 26 ms, an AC-3 frame 32 ms: 31 to 39 ms of the segment heard in the AVI pass). A seek
// past a segment lands this far past its end: a frame at 25 fps.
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

// Above normal speed LibVLC starts a seek well past its target: at 1.5x its first picture was
// 380 ms of the media past it (the benchmark's 1080p clip) and over 700 ms (a small clip, 54 ms
// after the seek), at 2x 780 ms; a skip segment 700 ms on showed 11 frames at 2x. Until a report
// tells where playback went, the starts ahead are that much nearer: this many media ms for each
// unit of rate above 1.
constexpr qint64 seekOvershootMsPerRate = 1600;
constexpr qint64 seekOvershoot(float rate)
{
    return rate > 1.0f ? qint64((rate - 1.0f) * float(seekOvershootMsPerRate)) : 0;
}

// A skip made before the pictures of the seek before it may have come covers the picture this
// long: LibVLC showed a picture decoded for that seek, from inside the segment, right after the
// skip's seek.
constexpr qint64 quickSeekCoverMs = 250;
// In a file whose reports lead (MPEG-TS) the pictures of a seek came up to this long after it,
// and a skip made before them showed the segment's first keyframe before the landing's pictures
// (a skip 550 ms after a seek that a report had confirmed, the pictures still those from before).
constexpr qint64 transportSeekPicturesMs = 1500;
// There the landing's pictures came 0.6 to 1.5 s after the skip's seek, and the first report
// from the landing up to 2.4 s after it: the cover stays until that report, and no longer than
// this. Until then LibVLC showed the picture from before the seek, frozen.
constexpr qint64 quickSeekCoverMaxMs = 3000;

// A report this far before a boundary the timer has acted on was sampled before it, at most one
// report interval earlier.
constexpr qint64 steppedBoundaryToleranceMs = 500;

// LibVLC's audio output sometimes loses its timing after a seek: its stream's write index goes
// wrong, it finds the playback "way too late", flushes what it had queued, and then "way too
// early" by some D, for which it pads with D of silence. The sound heard then runs D ahead of the
// reported time (within 20 ms, D 230 to 930 ms in the bench_exactness traces) for 0.6 to 0.9 s,
// falls silent, and is back in step 1.2 s after the "too early". For a while after such a message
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

// The output says how far ahead it lost its sound mostly 10 to 230 ms after the seek that caused
// it; a seek made again later would show the picture jump back.
constexpr qint64 seekRetryWindowMs = 400;

// Where the engine's reported time runs ahead of what is presented (MPEG-TS), a seek shows
// nothing new for that lead while the sound plays on from before the target, from what a skip
// jumped over: it stays off until the target's sound is due, and this much longer (100 ms let
// 414 ms through where the output lost its timing at the seek on a busy machine).
constexpr qint64 seekSoundHoldMarginMs = 250;
// Where the reports say the sound is still short of the target after that, the hold goes on
// until it is due, for at most this much longer: LibVLC sought 758 ms short of the target of a
// TS file and the sound from there, of the skip segment jumped over, came 1.2 s after the seek.
constexpr qint64 seekSoundReachMaxMs = 1000;
// For a while after such a seek the reports run that lead less ahead of the pictures: 1.2 to
// 1.8 s after a seek the pictures were 110 (AAC) and 180 ms (MP2) ahead of the estimate, and a
// skip there showed two frames. A skip then goes this much earlier.
constexpr qint64 seekPictureSpreadMs = 200;
constexpr qint64 seekPictureSpreadWindowMs = 5000;

} // namespace FilterTiming
