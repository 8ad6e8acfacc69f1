/*
 * Times a callback repeatedly and sorts the results, so one slow run among several barely shifts
 * the figure.
 */
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// Median wall time of a few runs, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle time, not an average: 4 runs give index 2.
    return times[times.size() / 2];
}
