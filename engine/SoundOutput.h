#pragma once

#include "AudioSink.h"
#include "SoundGate.h"
#include "SoundTimeline.h"

#include <QList>
#include <QString>
#include <QMutex>
#include <QPair>

#include <deque>
#include <memory>
#include <vector>

struct libvlc_media_player_t;

// The player's own sound output. LibVLC hands its decoded sound over through its audio callbacks;
// this plays every sample at the time LibVLC means it to be heard (the time its pictures keep to),
// knows the media time of each, silences forbidden ranges to the sample and says what is heard.
// LibVLC's own audio output does none of this: it plays a seek's first sound at once, ahead of
// its time, and loses its timing on a busy machine.
class SoundOutput final
{
public:
    explicit SoundOutput(std::unique_ptr<AudioSink> sink);
    ~SoundOutput();
    Q_DISABLE_COPY_MOVE(SoundOutput)

    // Takes over the player's sound; call before it plays.
    void attach(libvlc_media_player_t *player);

    // A new media, to start at this media time.
    void noteMediaStart(qint64 startMs);
    // A new media file: its container may carry sound later than its timestamps say.
    void noteMediaFile(const QString &path);
    // A time report, taken on LibVLC's thread as LibVLC makes it; reportLeadMs is how far the
    // reports run ahead of what is presented (MPEG-TS).
    void noteReport(qint64 timeMs, qint64 reportLeadMs);
    void noteSeek(qint64 targetMs);
    void setRate(float rate);

    // The player's volume (percent) and mute, applied here: LibVLC's volume calls do not reach
    // its audio callbacks reliably, nor does it report them back.
    void setVolume(int percent);
    int volume() const;
    void setMuted(bool muted);
    bool isMuted() const;

    // Forbidden media ranges in ms, [start, end): their sound is never heard.
    void setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges);

    // The media time of the sound heard now in ms; -1 while none is heard or its time is not
    // known.
    qint64 heardTime() const;
    // Whether the sound heard now is silent: muted, inside a forbidden range, or none at all.
    bool isHeardSilent() const;

    // Margins around each forbidden range for the error of the media time a report gives (the
    // demuxer's time moves in packets), and the ramp of the mute, in microseconds.
    static constexpr qint64 rangeLeadUs = 12000;
    static constexpr qint64 rangeLagUs = 12000;
    static constexpr qint64 muteRampUs = 5000;
    // Where the reports lead the sound (MPEG-TS), the lead is estimated from the file's first
    // timestamps, and the sound comes later than it says: the end of a range waits
    // this much longer; and a range starts this much earlier, for the reports that place the
    // sound after a seek (11 ms of a skip segment heard 600 ms after one).
    static constexpr qint64 leadingReportsLeadUs = 30000;
    static constexpr qint64 leadingReportsLagUs = 70000;
    // Sound that comes out later than its timestamps: through LibVLC's time stretcher (at any
    // speed but 1x), which holds some of it back, and from an AVI file's MP3 track. The end of
    // a range waits that much longer.
    static constexpr qint64 stretchedSoundLagUs = 100000;
    static constexpr qint64 aviSoundLagUs = 100000;
    // A sample this far off its time while the sound runs on is put back in place; nearer, the
    // sound is left alone rather than broken up for a drift nobody hears.
    static constexpr qint64 driftToleranceUs = 20000;
    // Further off than this, the sound is brought back frames dropped or one played twice at a
    // time: up to this many a request (a request comes every 5 ms or so).
    static constexpr qint64 driftCorrectionUs = 2000;
    static constexpr qint64 maxCorrectionFrames = 4;
    // LibVLC's own output plays its sound this far ahead of its time, and its pictures keep to
    // that: played at its time, the sound came 33 to 40 ms later after the picture than LibVLC's
    // at 1x and 1.5x (the lip-sync benchmark). Running on, so does this; after a seek or a start
    // the sound reaches the lead in two seconds.
    static constexpr qint64 playAheadUs = 35000;
    // After a seek LibVLC's sound starts at the first block at or past the target, up to a
    // block later (a FLAC block is the longest): until the reports place it, a range
    // starts this much earlier.
    static constexpr qint64 seekLandingUncertaintyUs = 100000;
    // Off normal speed LibVLC's time stretcher hands over, after a flush, what it took in before
    // it (65 ms of the sound from before a seek at 0.5x): that much of the first sound after a
    // flush is silenced, and the sound ramps in after it.
    static constexpr qint64 stretcherCarryOverUs = 100000;

private:
    struct Block
    {
        std::vector<qint16> samples;
        qint64 pts = 0;
        int frames = 0;
        int used = 0;
    };
    // What the sink plays from a given instant on, for heardTime().
    struct Heard
    {
        qint64 atUs = 0;
        qint64 dueUs = -1; // when LibVLC meant its first sample to be heard; -1: silence
        qint64 untilUs = 0;
        // Silence written, or sound of no known time silenced.
        bool silent = true;
    };

    static int onSetup(void **opaque, char *format, unsigned *rate, unsigned *channels);
    static void onCleanup(void *opaque);
    static void onPlay(void *opaque, const void *samples, unsigned count, int64_t pts);
    static void onPause(void *opaque, int64_t pts);
    static void onResume(void *opaque, int64_t pts);
    static void onFlush(void *opaque, int64_t pts);
    static void onDrain(void *opaque);

    void fill(qint16 *samples, int frames, qint64 heardInUs);
    void silenceCarryOver(qint16 *samples, int frames, int rampFrames);
    // For the debug log: how far the sound played runs off its time, once a second.
    void traceDrift(qint64 atUs, qint64 dueUs);
    void noteHeard(qint64 atUs, qint64 dueUs, int frames, bool silent);
    // The media time of what the entry plays at this instant; -1 where not known.
    qint64 heardMedia(const Heard &entry, qint64 atUs) const;
    // What the sink plays at this instant; null where nothing written is known.
    const Heard *heardAt(qint64 atUs) const;
    qint64 frameUs(qint64 frames) const;
    qint64 framesIn(qint64 us) const;
    // The gate's ranges from the forbidden ones and the margins; the mutex held.
    void updateGate();

    std::unique_ptr<AudioSink> sink;
    mutable QMutex mutex;
    std::deque<Block> queue;
    SoundTimeline timeline;
    SoundGate gate;
    QList<QPair<qint64, qint64>> silencedMs;
    bool reportsLead = false;
    bool stretched = false;
    bool aviFile = false;
    int sampleRate = 0;
    int channels = 0;
    int volumePercent = 100;
    // The sound written last ran on from a block without a gap.
    bool continuous = false;
    qint64 pausedAtUs = -1;
    std::deque<Heard> heard;
    // Frames of the stretcher's carry-over still to silence, and of the ramp in after it.
    int carryOverFrames = 0;
    int rampInFrames = 0;
    struct DriftTrace
    {
        qint64 sinceUs = 0;
        int putBack = 0;
        qint64 worstUs = 0; // played minus due
        int corrected = 0;
    };
    DriftTrace driftTrace;
    static constexpr qint64 driftTraceEveryUs = 1000000;
};
