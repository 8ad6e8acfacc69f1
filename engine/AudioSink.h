#pragma once

#include <QtGlobal>

#include <functional>

// Where the player's own sound is played: a stream of interleaved signed 16-bit frames that pulls
// what it plays from a fill function on a thread of its own. PulseAudioSink is the one on Linux;
// another platform puts its sound server's stream behind the same few calls.
class AudioSink
{
public:
    // Fills frames of channels samples each; the first of them is heard heardInUs from now, or,
    // with heardInUs < 0, at a time not known yet (the fill then plays silence). Runs on the
    // sink's thread and must not wait for any other.
    using Fill = std::function<void(qint16 *samples, int frames, qint64 heardInUs)>;

    virtual ~AudioSink() = default;

    // Starts a stream at this rate and channel count, pulling from fill; false if it cannot.
    virtual bool start(int rate, int channels, Fill fill) = 0;
    virtual void stop() = 0;
    // A paused stream plays nothing and keeps what it holds.
    virtual void setPaused(bool paused) = 0;

protected:
    AudioSink() = default;
    Q_DISABLE_COPY_MOVE(AudioSink)
};
