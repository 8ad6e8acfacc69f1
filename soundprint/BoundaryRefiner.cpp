#include "BoundaryRefiner.h"

#include "AudioDecoder.h"
#include "Fingerprinter.h"

#include <algorithm>
#include <cmath>

namespace {

// Phases of one item at which the copy is fingerprinted: steps of about 8 ms.
constexpr int phases = 16;
// The list's items compared: those within this of the boundary.
constexpr double compareSeconds = 8.0;
// How far from the rough place the boundary is looked for, in items.
constexpr int searchItems = 3;
// Less of the list's sound than this in the boundary's piece: nothing to place it by.
constexpr double minCompareSeconds = 3.0;
// Fewer different items than this around the boundary: nothing to place it by.
constexpr int minDistinctItems = 12;

} // namespace

BoundaryRefiner::BoundaryRefiner(const Soundprint &listPrint, const QString &copyPath,
                                 const SoundMap &map)
    : listPrint(listPrint)
    , copyPath(copyPath)
    , ratio(map.speedRatio())
    , printRatio(map.copyPrintIndex() > 0 ? map.speedRatio() : 1.0)
{
}

BoundaryRefiner::Result BoundaryRefiner::refine(double listTime, const SoundMap::Point &rough) const
{
    const double roughCopyTime = rough.time;
    Result result { roughCopyTime, 0.5, false };
    const auto &list = listPrint.items();
    std::vector<size_t> compared;
    for (size_t i = 0; i < list.size(); ++i) {
        const double time = listPrint.itemTime(static_cast<double>(i));
        if (std::abs(time - listTime) <= compareSeconds
            && listPrint.itemWithin(i, rough.pieceStart, rough.pieceEnd))
            compared.push_back(i);
    }
    // Too little of the piece around the boundary to place it by.
    if (static_cast<double>(compared.size()) * listPrint.secondsPerItem() < minCompareSeconds)
        return result;
    std::vector<uint32_t> distinct;
    distinct.reserve(compared.size());
    for (const size_t i : compared)
        distinct.push_back(list[i]);
    std::sort(distinct.begin(), distinct.end());
    if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() < minDistinctItems)
        return result;

    // The copy's sound around the rough place, with room for the search and for the sound each
    // item sums up.
    const double margin = compareSeconds / ratio + 2.0 * searchItems * listPrint.secondsPerItem()
        + 2 * listPrint.centreSeconds();
    const double windowStart = roughCopyTime - margin;
    const qint64 startMs = static_cast<qint64>(std::floor(windowStart * 1000.0));
    const qint64 lengthMs = static_cast<qint64>(std::ceil(2.0 * margin * 1000.0));
    const std::vector<int16_t> sound
        = AudioDecoder(copyPath, Soundprint::sampleRate).window(startMs, lengthMs);
    if (sound.empty())
        return result;
    const double soundStart = static_cast<double>(startMs) / 1000.0;

    // The prints of all phases interleaved: item m lies at printStart + m * step.
    std::vector<uint32_t> interleaved;
    double printStart = 0.0;
    double step = 0.0;
    for (int phase = 0; phase < phases; ++phase) {
        // Each phase starts a fraction of an item later; phase 0 tells how long an item is.
        const size_t skip = static_cast<size_t>(std::lround(phase * step * Soundprint::sampleRate));
        if (skip >= sound.size())
            return result;
        Fingerprinter fingerprinter({ printRatio });
        fingerprinter.feed(sound.data() + skip, static_cast<int>(sound.size() - skip));
        const Soundprint print = fingerprinter.finish().front();
        if (phase == 0) {
            step = print.secondsPerItem() / phases;
            printStart = soundStart + print.centreSeconds();
            interleaved.assign(print.items().size() * phases, 0);
        }
        for (size_t j = 0; j < print.items().size() && j * phases + phase < interleaved.size(); ++j)
            interleaved[j * phases + static_cast<size_t>(phase)] = print.items()[j];
    }
    if (interleaved.empty())
        return result;

    // The bit error rate with the boundary at rough + q steps.
    const double roughShift = roughCopyTime - listTime / ratio;
    const auto errorRateAt = [&](int q) {
        const double shift = roughShift + q * step;
        long errors = 0;
        long bits = 0;
        for (const size_t i : compared) {
            const double copyTime = listPrint.itemTime(static_cast<double>(i)) / ratio + shift;
            const long m = std::lround((copyTime - printStart) / step);
            if (m < 0 || m >= static_cast<long>(interleaved.size()))
                continue;
            errors += Soundprint::bitErrors(list[i], interleaved[static_cast<size_t>(m)]);
            bits += 32;
        }
        return bits > 0 ? static_cast<double>(errors) / static_cast<double>(bits) : 0.5;
    };
    const int range = searchItems * phases;
    std::vector<double> rates;
    for (int q = -range; q <= range; ++q)
        rates.push_back(errorRateAt(q));
    const auto best = std::min_element(rates.begin(), rates.end()) - rates.begin();
    double offset = 0.0;
    if (best > 0 && best + 1 < static_cast<long>(rates.size())) {
        const double before = rates[static_cast<size_t>(best - 1)];
        const double at = rates[static_cast<size_t>(best)];
        const double after = rates[static_cast<size_t>(best + 1)];
        const double curve = before - 2.0 * at + after;
        if (curve > 0.0)
            offset = 0.5 * (before - after) / curve;
    }
    result.time
        = listTime / ratio + roughShift + (static_cast<double>(best - range) + offset) * step;
    result.bitErrorRate = rates[static_cast<size_t>(best)];
    result.placed = true;
    return result;
}
