#include "SoundMap.h"

#include <algorithm>
#include <cmath>

namespace {

// Anchors each side of a moment whose shifts decide where it goes: enough to outvote one odd
// block, few enough to follow a slow drift.
constexpr int anchorsEachSide = 4;
// An anchor stands for a block of this much sound each side of it.
constexpr double anchorReachSeconds = 2.0;

} // namespace

SoundMap::SoundMap(double ratio, bool pitchKept, int printIndex, std::vector<Piece> pieces)
    : ratio(ratio)
    , pitchKept(pitchKept)
    , printIndex(printIndex)
    , stretches(std::move(pieces))
{
}

double SoundMap::matchedSeconds() const
{
    // The pieces' outer ends run on without limit: their anchors tell how far they reach.
    double seconds = 0.0;
    for (const Piece &piece : stretches)
        if (!piece.anchors.empty())
            seconds += std::min(piece.end, piece.anchors.back().time + anchorReachSeconds)
                - std::max(piece.start, piece.anchors.front().time - anchorReachSeconds);
    return seconds;
}

std::optional<SoundMap::Point> SoundMap::map(double time) const
{
    for (const Piece &piece : stretches) {
        if (time < piece.start || time >= piece.end || piece.anchors.empty())
            continue;
        const auto nearest
            = std::lower_bound(piece.anchors.begin(), piece.anchors.end(), time,
                               [](const Anchor &anchor, double t) { return anchor.time < t; });
        const auto index = nearest - piece.anchors.begin();
        const auto from = std::max<std::ptrdiff_t>(0, index - anchorsEachSide);
        const auto to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(piece.anchors.size()),
                                                 index + anchorsEachSide);
        std::vector<double> shifts;
        double errors = 0.0;
        for (auto i = from; i < to; ++i) {
            shifts.push_back(piece.anchors[static_cast<size_t>(i)].shift);
            errors += piece.anchors[static_cast<size_t>(i)].bitErrorRate;
        }
        std::nth_element(shifts.begin(),
                         shifts.begin() + static_cast<std::ptrdiff_t>(shifts.size() / 2),
                         shifts.end());
        const double shift = shifts[shifts.size() / 2];
        return Point { time / ratio + shift, errors / static_cast<double>(shifts.size()),
                       piece.start, piece.end };
    }
    return std::nullopt;
}
