#pragma once

#include "Soundprint.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct ChromaprintContextPrivate;

// Turns sound (one channel at Soundprint::sampleRate) into sound fingerprints with Chromaprint:
// one at the sound's own speed and, for each other speed ratio asked for, one as if the sound
// were slowed back by that ratio (a copy sped up as a PAL release is, pitch raised with it).
class Fingerprinter final
{
public:
    explicit Fingerprinter(const std::vector<double> &speedRatios = { 1.0 });
    ~Fingerprinter();
    Fingerprinter(const Fingerprinter &) = delete;
    Fingerprinter &operator=(const Fingerprinter &) = delete;

    void feed(const int16_t *samples, int count);
    // One print a ratio, in the order given.
    std::vector<Soundprint> finish();

    // Decodes the sound of a video and fingerprints it; progress runs from 0 to 1000. Empty on
    // an error or a cancel, with the reason in error.
    static std::vector<Soundprint> ofFile(const QString &videoPath,
                                          const std::vector<double> &speedRatios,
                                          const std::function<void(int)> &progress,
                                          const std::atomic<bool> *cancel, QString &error);

private:
    struct Context;
    std::vector<std::unique_ptr<Context>> contexts;
};
