#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// The sound of a video as one channel of 16-bit samples at a chosen rate, decoded by FFmpeg:
// all of it, for a fingerprint, or a short window, for a boundary's fine timing. Sample 0 is the
// media's time 0, as the player counts it.
class AudioDecoder final
{
public:
    // Receives the samples in order; returns false to stop.
    using Sink = std::function<bool(const int16_t *samples, int count)>;

    AudioDecoder(const QString &path, int sampleRate);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder &) = delete;
    AudioDecoder &operator=(const AudioDecoder &) = delete;

    // Decodes from startMs (0: the whole sound) for at most lengthMs (negative: to the end);
    // false on an error or a cancel (errorString() says which).
    bool decode(const Sink &sink, qint64 startMs = 0, qint64 lengthMs = -1,
                const std::atomic<bool> *cancel = nullptr);
    // The window [startMs, startMs + lengthMs), silence before time 0; empty on an error.
    std::vector<int16_t> window(qint64 startMs, qint64 lengthMs);

    // The length of the sound as the container gives it (0 when unknown), known after decode().
    qint64 durationMs() const { return duration; }
    int sampleRate() const { return rate; }
    QString errorString() const { return error; }

private:
    struct Pass;
    QString path;
    int rate;
    qint64 duration = 0;
    QString error;
};
