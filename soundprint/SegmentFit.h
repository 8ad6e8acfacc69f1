#pragma once

#include "Segment.h"

// One segment of a list made on another copy, and where it lies in this one.
struct SegmentFit
{
    Segment original;
    // The segment with this copy's times; only meaningful when matched.
    Segment fitted;
    // False where this copy does not have the sound the segment lies in.
    bool matched = false;
    // 0 to 1: how surely both boundaries were found.
    double confidence = 0.0;
};
