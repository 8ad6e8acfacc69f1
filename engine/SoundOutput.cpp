/*
 * Holds LibVLC's decoded sound in a queue and plays it at its due time through the sink. onPlay()
 * adds blocks on LibVLC's side; fill(), on the sink's thread, takes them out, waits or drops where
 * they are off their time, lets the gate silence what is forbidden, and records what it wrote in
 * heard, from which heardTime() and isHeardSilent() answer. The timeline, fed by blocks, reports
 * and seeks, turns due times into media times. One mutex guards this state, but the sink is
 * started, stopped and paused with it free, since fill() takes it.
 */
#include "SoundOutput.h"

#include "Logging.h"

#include <vlc/vlc.h>

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// LibVLC hands over native-endian signed 16-bit sound, downmixed to stereo at most.
constexpr char sampleFormat[] = "S16N";
constexpr unsigned maxChannels = 2;
// What heardTime() keeps of the sound written, in microseconds: a little more than the sink holds.
constexpr qint64 heardHistoryUs = 1000000;

SoundOutput *outputOf(void *opaque)
{
    return static_cast<SoundOutput *>(opaque);
}

} // namespace

SoundOutput::SoundOutput(std::unique_ptr<AudioSink> audioSink)
    : sink(std::move(audioSink))
{
}

SoundOutput::~SoundOutput()
{
    // The sink is the first member and so the last destroyed: left running, it could call fill()
    // after the queue and the mutex are gone.
    sink->stop();
}

void SoundOutput::attach(libvlc_media_player_t *player)
{
    // LibVLC keeps this as a bare pointer, so the object must outlive the player's use of its
    // callbacks.
    libvlc_audio_set_callbacks(player, &SoundOutput::onPlay, &SoundOutput::onPause,
                               &SoundOutput::onResume, &SoundOutput::onFlush, &SoundOutput::onDrain,
                               this);
    libvlc_audio_set_format_callbacks(player, &SoundOutput::onSetup, &SoundOutput::onCleanup);
}

// Rounds down, and gives 0 before the first setup, when no rate is known: 480 frames at 48000 Hz
// are 10000 us.
qint64 SoundOutput::frameUs(qint64 frames) const
{
    return sampleRate > 0 ? frames * 1000000 / sampleRate : 0;
}

qint64 SoundOutput::framesIn(qint64 us) const
{
    return us * sampleRate / 1000000;
}

// --- From the engine ------------------------------------------------------------------------

void SoundOutput::noteMediaFile(const QString &path)
{
    const QMutexLocker locker(&mutex);
    aviFile = path.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive);
    updateGate();
}

void SoundOutput::noteMediaStart(qint64 startMs)
{
    const QMutexLocker locker(&mutex);
    timeline.reset(startMs * 1000);
}

void SoundOutput::noteReport(qint64 timeMs, qint64 reportLeadMs)
{
    // Read before the mutex is taken, so that waiting for it does not make the report look later
    // than it came.
    const qint64 now = libvlc_clock();
    const QMutexLocker locker(&mutex);
    const qint64 before = timeline.mediaAt(now);
    timeline.setSeekTargetTrusted(reportLeadMs <= 0);
    // The gate depends on whether there is a lead, not on its size, so it is rebuilt just when
    // that changes.
    if ((reportLeadMs > 0) != reportsLead) {
        reportsLead = reportLeadMs > 0;
        updateGate();
    }
    // The lead is taken off first: a report of 10000 ms with a lead of 700 ms counts as 9300 ms.
    // Reports that come during a pause are left out.
    const bool taken = pausedAtUs < 0 && timeline.noteReport((timeMs - reportLeadMs) * 1000, now);
    qCDebug(lcSound) << "report" << timeMs << "lead" << reportLeadMs
                     << (taken ? "taken" : "left out") << "sound timeline" << before / 1000 << "to"
                     << timeline.mediaAt(now) / 1000;
}

void SoundOutput::noteSeek(qint64 targetMs)
{
    const QMutexLocker locker(&mutex);
    timeline.noteSeek(targetMs * 1000);
}

void SoundOutput::setRate(float rate)
{
    const qint64 now = libvlc_clock();
    const QMutexLocker locker(&mutex);
    timeline.setRate(rate, now);
    // Within one percent of normal speed the sound counts as not stretched.
    stretched = rate < 0.99f || rate > 1.01f;
    updateGate();
}

void SoundOutput::setVolume(int percent)
{
    const QMutexLocker locker(&mutex);
    volumePercent = std::clamp(percent, 0, 100);
    gate.setVolume(float(volumePercent) / 100.0f);
}

int SoundOutput::volume() const
{
    const QMutexLocker locker(&mutex);
    return volumePercent;
}

void SoundOutput::setMuted(bool muted)
{
    const QMutexLocker locker(&mutex);
    gate.setMuted(muted);
}

bool SoundOutput::isMuted() const
{
    const QMutexLocker locker(&mutex);
    return gate.isMuted();
}

void SoundOutput::setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges)
{
    const QMutexLocker locker(&mutex);
    silencedMs = ranges;
    updateGate();
}

void SoundOutput::updateGate()
{
    // The largest lag counts, not their sum. For an AVI file at normal speed without a lead, a
    // range of 10000 to 12000 ms becomes 9988000 to 12112000 us: 12000 earlier at the start, 12000
    // + 100000 later at the end.
    const qint64 lateSound
        = std::max({ stretched ? stretchedSoundLagUs : 0, aviFile ? aviSoundLagUs : 0,
                     reportsLead ? leadingReportsLagUs : 0 });
    std::vector<SoundGate::Range> silenced;
    silenced.reserve(size_t(silencedMs.size()));
    for (const auto &[start, end] : std::as_const(silencedMs))
        silenced.push_back({ start * 1000 - rangeLeadUs - (reportsLead ? leadingReportsLeadUs : 0),
                             end * 1000 + rangeLagUs + lateSound });
    gate.setRanges(std::move(silenced));
}

const SoundOutput::Heard *SoundOutput::heardAt(qint64 atUs) const
{
    // Searched from the newest entry back, so the first one that has begun decides; if it is over
    // already, nothing is known to play. The pointer holds only while the mutex is held and heard
    // is unchanged.
    for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
        if (it->atUs <= atUs)
            return atUs < it->untilUs ? &*it : nullptr;
    }
    return nullptr;
}

qint64 SoundOutput::heardTime() const
{
    const qint64 now = libvlc_clock();
    const QMutexLocker locker(&mutex);
    // During a pause the clock runs on but the sound does not, so the answer stays at the instant
    // of the pause.
    const qint64 at = pausedAtUs >= 0 ? pausedAtUs : now;
    const Heard *entry = heardAt(at);
    const qint64 media = entry ? heardMedia(*entry, at) : -1;
    return media < 0 ? -1 : media / 1000;
}

// Goes by the due time, not by when the sound is heard, as the two differ by the lead the sound
// plays with. An entry heard from 1000000 and due at 1035000 is looked up at 1045000 when asked
// about 1010000.
qint64 SoundOutput::heardMedia(const Heard &entry, qint64 atUs) const
{
    // From the timeline as it stands now: a report that corrects it corrects this at once, also
    // for the sound the sink holds already.
    return entry.dueUs < 0 ? -1 : timeline.mediaAt(entry.dueUs + (atUs - entry.atUs));
}

bool SoundOutput::isHeardSilent() const
{
    const qint64 now = libvlc_clock();
    const QMutexLocker locker(&mutex);
    const qint64 at = pausedAtUs >= 0 ? pausedAtUs : now;
    const Heard *entry = heardAt(at);
    // The mute is looked up as it is now, not as it was when the sound was written.
    if (!entry || entry->silent || gate.isMuted())
        return true;
    const qint64 media = heardMedia(*entry, at);
    // Only a gain of 0 counts as silent, so the ramps at a range's edges are still sound, as is
    // sound of unknown time that was let through.
    return media >= 0 && gate.rangeGain(media) <= 0.0f;
}

// --- LibVLC's callbacks, on its decoder and output threads -------------------------------

int SoundOutput::onSetup(void **opaque, char *format, unsigned *rate, unsigned *channelCount)
{
    SoundOutput *output = outputOf(*opaque);
    // A four-letter code in a buffer of four: LibVLC reads no terminator.
    std::memcpy(format, sampleFormat, 4); // NOLINT(bugprone-not-null-terminated-result)
    *channelCount = std::min(*channelCount, maxChannels);
    {
        // Everything left from the last stream is cleared before the sink starts, because fill()
        // may be called before start() returns.
        const QMutexLocker locker(&output->mutex);
        output->queue.clear();
        output->heard.clear();
        output->continuous = false;
        output->pausedAtUs = -1;
        output->gate.settle();
        output->sampleRate = int(*rate);
        output->channels = int(*channelCount);
    }
    // Called with the mutex free: start() may first stop an old stream, which waits for a running
    // fill(), which in turn waits for the mutex.
    const bool started = output->sink->start(
        int(*rate), int(*channelCount), [output](qint16 *samples, int frames, qint64 heardInUs) {
            output->fill(samples, frames, heardInUs);
        });
    if (!started)
        qCWarning(lcSound) << "the sound server refused a stream of" << *rate << "Hz: no sound";
    // Anything but 0 tells LibVLC to go on without sound.
    return started ? 0 : -1;
}

void SoundOutput::onCleanup(void *opaque)
{
    SoundOutput *output = outputOf(opaque);
    // Stopped before the queue is cleared, and outside the mutex, for the same reason as in
    // onSetup().
    output->sink->stop();
    const QMutexLocker locker(&output->mutex);
    output->queue.clear();
    output->heard.clear();
}

void SoundOutput::onPlay(void *opaque, const void *samples, unsigned count, int64_t pts)
{
    SoundOutput *output = outputOf(opaque);
    if (count == 0)
        return;
    Block block;
    block.frames = int(count);
    block.pts = pts;
    const auto *first = static_cast<const qint16 *>(samples);
    const QMutexLocker locker(&output->mutex);
    // Copied, as the queue outlives this call. count is in frames, so stereo has twice as many
    // samples.
    block.samples.assign(first, first + qsizetype(count) * output->channels);
    // The first block after a seek places the media's timeline.
    const bool afterGap = output->queue.empty();
    const qint64 media = output->timeline.placeBlock(pts);
    if (afterGap)
        qCDebug(lcSound) << "sound from" << media / 1000 << "due in"
                         << (pts - libvlc_clock()) / 1000;
    output->queue.push_back(std::move(block));
}

void SoundOutput::onPause(void *opaque, int64_t pts)
{
    SoundOutput *output = outputOf(opaque);
    qCDebug(lcSound) << "pause";
    {
        const QMutexLocker locker(&output->mutex);
        output->pausedAtUs = pts;
    }
    output->sink->setPaused(true);
}

void SoundOutput::onResume(void *opaque, int64_t pts)
{
    SoundOutput *output = outputOf(opaque);
    qCDebug(lcSound) << "resume";
    {
        const QMutexLocker locker(&output->mutex);
        // LibVLC's clock moved on by the pause: so do the sound it handed over before it, and
        // what the sink holds.
        if (output->pausedAtUs >= 0) {
            // Paused at 5000000 and resumed at 8000000, the shift is 3000000: a block due at
            // 5200000 is now due at 8200000. Without it, fill() would drop the queued sound as
            // late. A due time of -1 marks silence and must stay as it is.
            const qint64 shift = pts - output->pausedAtUs;
            for (Block &block : output->queue)
                block.pts += shift;
            for (Heard &entry : output->heard) {
                entry.atUs += shift;
                entry.untilUs += shift;
                if (entry.dueUs >= 0)
                    entry.dueUs += shift;
            }
            output->timeline.noteResume(output->pausedAtUs, pts);
        }
        output->pausedAtUs = -1;
    }
    output->sink->setPaused(false);
}

void SoundOutput::onFlush(void *opaque, int64_t)
{
    SoundOutput *output = outputOf(opaque);
    const QMutexLocker locker(&output->mutex);
    output->queue.clear();
    // What the sink still plays from before is not where playback now is: heardTime() says
    // nothing until the new sound comes.
    output->heard.clear();
    // The next block is then placed to within a frame of its time instead of being taken as
    // running on.
    output->continuous = false;
    output->timeline.noteFlush();
    // At 48000 Hz this is 4800 frames; at normal speed there is nothing to silence.
    output->carryOverFrames = output->stretched ? int(output->framesIn(stretcherCarryOverUs)) : 0;
    output->rampInFrames = 0;
    qCDebug(lcSound) << "flush";
}

void SoundOutput::onDrain(void *)
{
    // What is queued plays out while the sink runs; LibVLC stops it at the end of the media.
}

// --- The sink's thread ------------------------------------------------------------------------

void SoundOutput::noteHeard(qint64 atUs, qint64 dueUs, int frames, bool silent)
{
    const qint64 until = atUs + frameUs(frames);
    // Stretches of silence that follow on exactly are joined, so that a long gap does not pile up
    // entries. Sound keeps an entry for each piece, since each has its own due time.
    if (!heard.empty() && heard.back().dueUs < 0 && dueUs < 0 && heard.back().silent == silent
        && heard.back().untilUs == atUs) {
        heard.back().untilUs = until;
    } else {
        heard.push_back({ atUs, dueUs, until, silent });
    }
    while (heard.size() > 1 && heard.front().untilUs < atUs - heardHistoryUs)
        heard.pop_front();
}

void SoundOutput::silenceCarryOver(qint16 *samples, int frames, int rampFrames)
{
    // The count lasts over several calls: with 4800 frames to silence, a piece of 1000 is all
    // silence and leaves 3800. The ramp is set anew each time, so it starts at gain 0 right after
    // the last silenced frame, even in a later call.
    const int silenced = std::min(frames, carryOverFrames);
    std::fill_n(samples, qsizetype(silenced) * channels, qint16(0));
    if (silenced > 0) {
        carryOverFrames -= silenced;
        rampInFrames = rampFrames;
    }
    for (int frame = silenced; frame < frames && rampInFrames > 0; ++frame, --rampInFrames) {
        const float gain = float(rampFrames - rampInFrames) / float(std::max(rampFrames, 1));
        qint16 *sample = samples + qsizetype(frame) * channels;
        for (int c = 0; c < channels; ++c)
            sample[c] = qint16(std::lround(float(sample[c]) * gain));
    }
}

void SoundOutput::traceDrift(qint64 atUs, qint64 dueUs)
{
    // Positive means played late. Sound that runs on as intended shows about -35 ms here, because
    // it plays ahead by playAheadUs.
    if (std::llabs(atUs - dueUs) > std::llabs(driftTrace.worstUs))
        driftTrace.worstUs = atUs - dueUs;
    if (atUs - driftTrace.sinceUs < driftTraceEveryUs)
        return;
    qCDebug(lcSound) << "sound off its time by at most"
                     << static_cast<double>(driftTrace.worstUs) / 1000.0 << "ms, put back in place"
                     << driftTrace.putBack << "times, a frame" << driftTrace.corrected << "times";
    driftTrace = { atUs, 0, 0, 0 };
}

// Each pass of the loop writes silence or sound, drops what is late, or shifts the place in the
// block by a few frames. The sink hands over the whole buffer, so every way out leaves all the
// frames written.
void SoundOutput::fill(qint16 *samples, int frames, qint64 heardInUs)
{
    const QMutexLocker locker(&mutex);
    const qint64 now = libvlc_clock();
    int done = 0;
    const auto silence = [&](int count) {
        std::fill_n(samples + qsizetype(done) * channels, qsizetype(count) * channels, qint16(0));
        done += count;
    };
    // Without a known delay no sample can be placed: silence goes out and the queue is left alone.
    if (heardInUs < 0 || sampleRate <= 0) {
        silence(frames);
        continuous = false;
        return;
    }
    // At 48000 Hz and 1.5x, each frame moves the media on by 31.25 us.
    const double mediaUsPerFrame = 1000000.0 / sampleRate * double(timeline.rate());
    const int rampFrames = int(framesIn(muteRampUs));
    // The instant, on LibVLC's clock, at which the next frame written will be heard; it moves on
    // with what is written, not with what is dropped.
    qint64 at = now + heardInUs;
    bool corrected = false;
    while (done < frames) {
        if (queue.empty()) {
            const int left = frames - done;
            noteHeard(at, -1, left, true);
            silence(left);
            continuous = false;
            break;
        }
        Block &block = queue.front();
        const qint64 due = block.pts + frameUs(block.used);
        // After a gap the sound is placed to within one frame; while it runs on, 20 ms are let
        // pass so that small errors do not break it up.
        const qint64 tolerance = continuous ? driftToleranceUs : frameUs(1);
        // Running on, the sound plays ahead of its time, as LibVLC's own output does.
        const qint64 ahead = continuous ? playAheadUs : 0;
        if (continuous && (due - at > tolerance + ahead || at - due > tolerance))
            ++driftTrace.putBack;
        if (due - at > tolerance + ahead) {
            // Early: silence until it is due.
            const int count = int(std::clamp<qint64>(framesIn(due - at), 1, frames - done));
            noteHeard(at, -1, count, true);
            silence(count);
            at += frameUs(count);
            continuous = false;
            continue;
        }
        if (at - due > tolerance) {
            // Late: what is past its time is dropped.
            block.used += int(std::clamp<qint64>(framesIn(at - due), 1, block.frames - block.used));
            if (block.used >= block.frames)
                queue.pop_front();
            continue;
        }
        traceDrift(at, due);
        // A sink whose clock runs off LibVLC's (26 ppm fast in a 10-minute play) is followed a
        // few frames at a time, once a request, unheard, long before the tolerance above is
        // reached; so does the sound after a seek or a start reach its lead.
        const qint64 off = at - (due - playAheadUs);
        // Sound that starts right at its due time is 35000 us behind its lead, so 4 frames are
        // skipped in each request until it is within 2000. Too far ahead, one frame is played
        // again, which needs a frame already used in this block. Skipping leaves at least one
        // frame of the block, so the pass that follows has something to play.
        if (continuous && !corrected && std::llabs(off) > driftCorrectionUs) {
            const qint64 room = block.frames - block.used - 1;
            const int step = off > 0
                ? int(std::clamp<qint64>(std::min(framesIn(off), maxCorrectionFrames), 0,
                                         std::max<qint64>(room, 0)))
                : -int(std::min<qint64>(1, block.used));
            if (step != 0) {
                block.used += step;
                corrected = true;
                ++driftTrace.corrected;
                continue;
            }
        }
        // A piece ends with the request or the block, whichever comes first, so one due time holds
        // for all of it.
        const int count = std::min(frames - done, block.frames - block.used);
        qint16 *out = samples + qsizetype(done) * channels;
        std::copy_n(block.samples.data() + qsizetype(block.used) * channels,
                    qsizetype(count) * channels, out);
        // Looked up by the due time rather than by at, which runs ahead of it on purpose.
        const qint64 media = timeline.mediaAt(due);
        gate.setUncertainty(timeline.isPlacedBySeek() ? seekLandingUncertaintyUs : 0);
        // Sound of no known time is not let through where anything is forbidden.
        const bool untimedSilenced = media < 0 && !gate.ranges().empty();
        if (untimedSilenced)
            std::fill_n(out, qsizetype(count) * channels, qint16(0));
        // Also run over samples just zeroed, so that the mute's ramp keeps moving with the sound.
        gate.apply(out, count, channels, media, media < 0 ? -1.0 : mediaUsPerFrame, rampFrames);
        silenceCarryOver(out, count, rampFrames);
        // Only silence for want of a time is recorded; isHeardSilent() works out the mute and the
        // ranges when asked, so later changes to them count.
        noteHeard(at, due, count, untimedSilenced);
        at += frameUs(count);
        done += count;
        block.used += count;
        if (block.used >= block.frames)
            queue.pop_front();
        continuous = true;
    }
}
