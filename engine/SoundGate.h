#pragma once

#include <QtGlobal>

#include <vector>

// Silences the sound of forbidden media ranges to the sample, and all of it while muted. Each
// edge is a short ramp outside the range, so that neither the cut nor the return clicks.
class SoundGate final
{
public:
    // A forbidden media range in microseconds, [start, end).
    struct Range
    {
        qint64 start = 0;
        qint64 end = 0;
    };

    // Sorted and merged here; ranges that end at or before their start are left out.
    void setRanges(std::vector<Range> ranges);
    const std::vector<Range> &ranges() const { return forbidden; }
    void setMuted(bool muted) { mutedNow = muted; }
    // A stream that starts has no sound to ramp from: the mute holds from its first sample.
    void settle() { muteGain = mutedNow ? 0.0f : 1.0f; }
    bool isMuted() const { return mutedNow; }
    // The media times given may be up to this much earlier than the sound's own: each range
    // then starts that much earlier.
    void setUncertainty(qint64 us) { uncertaintyUs = us; }
    // The player's volume, 0 to 1, on top of the gate.
    void setVolume(float volume) { volumeGain = volume; }

    // The gain for the sound at this media time: 0 inside a range, rising to 1 over the ramp
    // after its end, falling from 1 over the ramp before its start.
    float rangeGain(qint64 mediaUs) const;

    // Applies the gate to frames of interleaved samples, the first at firstMediaUs and each
    // next one mediaUsPerFrame later; mediaUsPerFrame < 0 means the media time is not known
    // (only the mute applies). The mute ramps over rampFrames frames from wherever it stands.
    void apply(qint16 *samples, int frames, int channels, qint64 firstMediaUs,
               double mediaUsPerFrame, int rampFrames);

    // The ramp at each edge of a range, in media microseconds.
    static constexpr qint64 rampUs = 4000;

private:
    std::vector<Range> forbidden;
    bool mutedNow = false;
    // The mute's gain as it ramps towards 0 or 1.
    float muteGain = 1.0f;
    float volumeGain = 1.0f;
    qint64 uncertaintyUs = 0;
};
