#pragma once

#include <array>
#include <cstdint>

// A decoded picture in I420 (Y, then U and V at half size), as LibVLC hands it over: valid only
// for the call it is given to. The sample aspect ratio says how wide a pixel is.
struct PlanarFrame
{
    std::array<const uint8_t *, 3> planes {};
    std::array<int, 3> pitches {};
    int width = 0;
    int height = 0;
    // Width over height of the whole picture as it should be shown.
    double displayAspect = 0;
};
