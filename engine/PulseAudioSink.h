#pragma once

#include "AudioSink.h"

#include <QByteArray>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The player's sound on a PulseAudio server (or PipeWire's PulseAudio service), through its
// asynchronous API: the server asks for sound as it needs it and says, to the sample, how long
// until what is written now is heard.
class PulseAudioSink final : public AudioSink
{
public:
    PulseAudioSink();
    ~PulseAudioSink() override;

    // Whether a server answers: the player's own output is chosen only then.
    static bool serverAnswers();

    bool start(int rate, int channels, Fill fill) override;
    void stop() override;
    void setPaused(bool paused) override;

    // What the stream keeps buffered on the server: enough to ride out a busy machine, while
    // every sample is still placed by its own time.
    static constexpr int bufferMs = 100;

private:
    static void onWriteRequest(pa_stream *stream, size_t bytes, void *userData);
    void write(size_t bytes);
    bool connectContext();
    void release();

    pa_threaded_mainloop *mainloop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    Fill fill;
    int sampleRate = 0;
    int channelCount = 0;
    QByteArray buffer;
};
