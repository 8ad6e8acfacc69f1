#pragma once

#include <QList>
#include <QProcess>

// Listens to the test's own PulseAudio sink, where the player's sound goes, as mono 16-bit
// samples at SampleRate.
class SinkListener final
{
public:
    static constexpr int SampleRate = 8000;
    // Whether a sample is a clip's tone (about 510 at the default volume), not silence.
    static bool isTone(qint16 sample);

    SinkListener() = default;
    ~SinkListener();
    SinkListener(const SinkListener &) = delete;
    SinkListener &operator=(const SinkListener &) = delete;

    // False where parec is not installed or does not start.
    bool start();
    // The samples heard since the last call, or since the listening began.
    QList<qint16> takeSamples();
    // Whether the tone has been heard since the listening began.
    bool heardTone();

private:
    QProcess parec;
    QByteArray pending;
    bool heard = false;
};
