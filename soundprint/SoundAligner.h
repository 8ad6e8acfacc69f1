#pragma once

#include "SoundMap.h"
#include "Soundprint.h"

#include <vector>

// Finds where the sound of the copy a list was made on lies in another copy, from the two
// copies' fingerprints: at each speed a film is released at, once with the pitch kept and once
// with it raised or lowered along, and in pieces, so that a scene cut out, added or moved is
// followed. The best-matching speed wins.
class SoundAligner final
{
public:
    // The speed ratios tried: the same speed, PAL's 25/23.976 and back, 24/23.976 and back.
    static const std::vector<double> &speedRatios();

    // copyPrints: the other copy at its own speed first, then slowed back by each of
    // speedRatios() after the first (for a copy whose pitch went up with its speed); a copy
    // given at its own speed only is tried with its pitch kept.
    static SoundMap align(const Soundprint &listPrint, const std::vector<Soundprint> &copyPrints);
};
