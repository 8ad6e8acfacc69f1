/*
 * Runs one stream of sound through a Chromaprint context for each speed ratio, so a video is
 * decoded once however many prints are wanted. The constructor starts the contexts, feed gives
 * each the same samples, and finish closes them and reads the prints in the same order. ofFile
 * drives these from the decoder and turns the amount decoded into progress.
 */
#include "Fingerprinter.h"

#include "AudioDecoder.h"

#include <chromaprint.h>

#include <cmath>

namespace {

struct ChromaprintFreer
{
    void operator()(ChromaprintContext *context) const { chromaprint_free(context); }
};

} // namespace

struct Fingerprinter::Context
{
    std::unique_ptr<ChromaprintContext, ChromaprintFreer> chromaprint;
    // The rate the sound is said to have: below the real one for a copy that runs faster.
    int declaredRate = Soundprint::sampleRate;
};

Fingerprinter::Fingerprinter(const std::vector<double> &speedRatios)
{
    for (const double ratio : speedRatios) {
        auto context = std::make_unique<Context>();
        context->chromaprint.reset(chromaprint_new(Soundprint::algorithmVersion));
        // Chromaprint resamples from the declared rate, so a lower one makes the same samples
        // count as longer, deeper sound: ratio 1.25 declares 0.8 of the real rate, which undoes a
        // copy running 1.25 times as fast.
        context->declaredRate = static_cast<int>(std::lround(Soundprint::sampleRate / ratio));
        chromaprint_start(context->chromaprint.get(), context->declaredRate, 1);
        contexts.push_back(std::move(context));
    }
}

// Defined here, where Context is complete, since unique_ptr must be able to delete it.
Fingerprinter::~Fingerprinter() = default;

void Fingerprinter::feed(const int16_t *samples, int count)
{
    for (const auto &context : contexts)
        chromaprint_feed(context->chromaprint.get(), samples, count);
}

std::vector<Soundprint> Fingerprinter::finish()
{
    std::vector<Soundprint> prints;
    for (const auto &context : contexts) {
        ChromaprintContext *chromaprint = context->chromaprint.get();
        // Flushes the sound still buffered, so it has to come before the fingerprint is read.
        chromaprint_finish(chromaprint);
        uint32_t *raw = nullptr;
        int size = 0;
        std::vector<uint32_t> items;
        // On failure items stays empty but a print is still added, so that each print keeps its
        // ratio's index.
        if (chromaprint_get_raw_fingerprint(chromaprint, &raw, &size) && raw) {
            items.assign(raw, raw + size);
            chromaprint_dealloc(raw);
        }
        // Chromaprint counts in its own rate; the copy's seconds are shorter by the ratio.
        const double scale = static_cast<double>(context->declaredRate) / Soundprint::sampleRate;
        const double itemSeconds
            = chromaprint_get_item_duration(chromaprint) * scale / Soundprint::sampleRate;
        prints.emplace_back(std::move(items), itemSeconds, Soundprint::itemCentreSeconds * scale);
    }
    return prints;
}

std::vector<Soundprint> Fingerprinter::ofFile(const QString &videoPath,
                                              const std::vector<double> &speedRatios,
                                              const std::function<void(int)> &progress,
                                              const std::atomic<bool> *cancel, QString &error)
{
    AudioDecoder decoder(videoPath, Soundprint::sampleRate);
    Fingerprinter fingerprinter(speedRatios);
    qint64 decoded = 0;
    // Not a possible permille, so the first chunk is reported even at 0.
    int reported = -1;
    const bool done = decoder.decode(
        [&](const int16_t *samples, int count) {
            fingerprinter.feed(samples, count);
            decoded += count;
            const qint64 total = decoder.durationMs() * Soundprint::sampleRate / 1000;
            // Held at 999 until decoding has succeeded; a length not known gives 0.
            const int permille
                = total > 0 ? static_cast<int>(std::min<qint64>(999, decoded * 1000 / total)) : 0;
            if (progress && permille != reported)
                progress(reported = permille);
            return true;
        },
        0, -1, cancel);
    if (!done) {
        error = decoder.errorString();
        return {};
    }
    if (progress)
        progress(1000);
    return fingerprinter.finish();
}
