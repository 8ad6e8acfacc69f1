/*
 * Scales 16-bit samples by a gain worked out for each frame: the mute's ramp times the volume
 * times the gain of the forbidden ranges. setRanges() leaves the ranges sorted and apart, which
 * the search in rangeGain() relies on, and apply() asks rangeGain() where the media time is known.
 * It has no lock of its own; SoundOutput calls it with its mutex held.
 */
#include "SoundGate.h"

#include <algorithm>
#include <cmath>

void SoundGate::setRanges(std::vector<Range> ranges)
{
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [](const Range &r) { return r.end <= r.start; }),
                 ranges.end());
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.start < b.start; });
    std::vector<Range> merged;
    for (const Range &r : ranges) {
        // Ranges that touch are joined too: [10, 20) and [20, 30) become [10, 30), one range with
        // no ramps in the middle.
        if (!merged.empty() && r.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, r.end);
        else
            merged.push_back(r);
    }
    forbidden = std::move(merged);
}

float SoundGate::rangeGain(qint64 mediaUs) const
{
    // The first range that ends after the time, or whose ramp after its end holds it.
    const auto after
        = std::lower_bound(forbidden.begin(), forbidden.end(), mediaUs,
                           [](const Range &r, qint64 time) { return r.end + rampUs <= time; });
    float gain = 1.0f;
    // For a range of 100000 to 200000 without uncertainty, 98000 gives 2000 / 4000 = 0.5 and
    // 201000 gives 0.25. In a short gap between ranges the lower ramp wins.
    for (auto it = after; it != forbidden.end() && it->start - uncertaintyUs - rampUs < mediaUs;
         ++it) {
        const qint64 start = it->start - uncertaintyUs;
        if (mediaUs >= start && mediaUs < it->end)
            return 0.0f;
        if (mediaUs < start)
            gain = std::min(gain, float(start - mediaUs) / float(rampUs));
        else
            gain = std::min(gain, float(mediaUs - it->end) / float(rampUs));
    }
    return gain;
}

void SoundGate::apply(qint16 *samples, int frames, int channels, qint64 firstMediaUs,
                      double mediaUsPerFrame, int rampFrames)
{
    const float muteStep = 1.0f / float(std::max(rampFrames, 1));
    const bool timed = mediaUsPerFrame >= 0 && !forbidden.empty();
    for (int frame = 0; frame < frames; ++frame) {
        muteGain
            = mutedNow ? std::max(0.0f, muteGain - muteStep) : std::min(1.0f, muteGain + muteStep);
        float gain = muteGain * volumeGain;
        if (timed && gain > 0.0f)
            gain *= rangeGain(firstMediaUs + qint64(std::llround(frame * mediaUsPerFrame)));
        if (gain >= 1.0f)
            continue;
        qint16 *sample = samples + qsizetype(frame) * channels;
        for (int c = 0; c < channels; ++c)
            sample[c] = qint16(std::lround(float(sample[c]) * gain));
    }
}
