/*
 * Plays sound on a PulseAudio server from a main loop that runs on its own thread.
 * connectContext() sets up the connection once and start() reuses it, while every start() makes a
 * new stream and stop() takes it down. The server's requests come in on the loop's thread through
 * onWriteRequest() to write(), which has the fill function make the samples and tells it how soon
 * they will be heard. Other threads take the loop's lock around stream and context calls once the
 * loop runs, and release() undoes stream, context and loop in that order.
 */
#include "PulseAudioSink.h"

#include <pulse/pulseaudio.h>

#include <QtGlobal>

namespace {

constexpr char applicationName[] = "Korvalen Player";

// Runs on the loop's thread when the context's state changes, to wake the wait in
// waitUntilReady().
void signalMainloop(pa_context *, void *mainloop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(mainloop), 0);
}

void signalOnStream(pa_stream *, void *mainloop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(mainloop), 0);
}

// Waits, the main loop locked, until the context is ready or has failed.
bool waitUntilReady(pa_threaded_mainloop *mainloop, pa_context *context)
{
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        // The wait gives up the lock while it sleeps, so the loop's thread can run the callbacks;
        // the state is then read afresh, as a wake-up does not say what changed.
        pa_threaded_mainloop_wait(mainloop);
    }
}

} // namespace

PulseAudioSink::PulseAudioSink() = default;

PulseAudioSink::~PulseAudioSink()
{
    release();
}

bool PulseAudioSink::serverAnswers()
{
    // The probe's destructor closes the connection again, so nothing stays open after the answer.
    PulseAudioSink probe;
    return probe.connectContext();
}

bool PulseAudioSink::connectContext()
{
    if (context)
        return true;
    mainloop = pa_threaded_mainloop_new();
    if (!mainloop)
        return false;
    context = pa_context_new(pa_threaded_mainloop_get_api(mainloop), applicationName);
    if (!context) {
        release();
        return false;
    }
    // Set before the loop's thread starts, so that no state change goes unseen and no lock is
    // needed yet.
    pa_context_set_state_callback(context, &signalMainloop, mainloop);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(mainloop) < 0) {
        release();
        return false;
    }
    pa_threaded_mainloop_lock(mainloop);
    const bool ready = waitUntilReady(mainloop, context);
    // Unlocked before release(), because the loop's thread cannot be stopped while its lock is
    // held.
    pa_threaded_mainloop_unlock(mainloop);
    if (!ready)
        release();
    return ready;
}

bool PulseAudioSink::start(int rate, int channels, Fill fillFunction)
{
    // With the old stream gone no write request can be running, so the fill function and the
    // format can be replaced without the lock.
    stop();
    if (!connectContext())
        return false;
    fill = std::move(fillFunction);
    sampleRate = rate;
    channelCount = channels;

    const pa_sample_spec format { PA_SAMPLE_S16NE, uint32_t(rate), uint8_t(channels) };
    pa_threaded_mainloop_lock(mainloop);
    stream = pa_stream_new(context, "Playback", &format, nullptr);
    if (!stream) {
        pa_threaded_mainloop_unlock(mainloop);
        return false;
    }
    pa_stream_set_state_callback(stream, &signalOnStream, mainloop);
    pa_stream_set_write_callback(stream, &PulseAudioSink::onWriteRequest, this);
    const size_t frameBytes = pa_frame_size(&format);
    pa_buffer_attr attr {};
    attr.maxlength = uint32_t(-1);
    // At 48000 Hz stereo a frame is 4 bytes, so 100 ms come to 19200 bytes, and the 5 ms of minreq
    // to 960.
    attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(bufferMs) * PA_USEC_PER_MSEC, &format));
    attr.prebuf = uint32_t(frameBytes); // plays as soon as anything is there
    attr.minreq = uint32_t(pa_usec_to_bytes(5 * PA_USEC_PER_MSEC, &format));
    attr.fragsize = uint32_t(-1);
    // The timing flags let write() read an interpolated latency without a round trip to the
    // server.
    const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE
                                         | PA_STREAM_ADJUST_LATENCY);
    bool ready = pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) >= 0;
    if (ready) {
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            if (state == PA_STREAM_READY)
                break;
            if (!PA_STREAM_IS_GOOD(state)) {
                ready = false;
                break;
            }
            // The lock is free during this wait, so fill may be called before start() returns.
            pa_threaded_mainloop_wait(mainloop);
        }
    }
    pa_threaded_mainloop_unlock(mainloop);
    if (!ready)
        stop();
    return ready;
}

void PulseAudioSink::stop()
{
    if (!stream)
        return;
    pa_threaded_mainloop_lock(mainloop);
    // Callbacks run with the loop's lock held: once they are removed under it, none is running or
    // will follow, and fill can be dropped after the unlock. A caller must not hold a lock that
    // fill needs, or both would wait for ever.
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
    pa_threaded_mainloop_unlock(mainloop);
    fill = {};
}

void PulseAudioSink::setPaused(bool paused)
{
    if (!stream)
        return;
    pa_threaded_mainloop_lock(mainloop);
    // The operation is let go at once, as nobody waits for its outcome.
    if (pa_operation *operation = pa_stream_cork(stream, paused ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(operation);
    pa_threaded_mainloop_unlock(mainloop);
}

void PulseAudioSink::onWriteRequest(pa_stream *, size_t bytes, void *userData)
{
    static_cast<PulseAudioSink *>(userData)->write(bytes);
}

void PulseAudioSink::write(size_t bytes)
{
    const size_t frameBytes = size_t(channelCount) * sizeof(qint16);
    const int frames = int(bytes / frameBytes);
    if (frames <= 0 || !fill)
        return;
    pa_usec_t latency = 0;
    int negative = 0;
    // Until the server's first timing report the time of what is written is not known yet.
    const qint64 heardIn = pa_stream_get_latency(stream, &latency, &negative) == 0
        ? (negative ? 0 : qint64(latency))
        : -1;
    // The buffer is a member so that its memory is reused; without a free callback
    // pa_stream_write() copies the data, so the next request may overwrite it.
    buffer.resize(qsizetype(frames) * qsizetype(frameBytes));
    auto *samples = reinterpret_cast<qint16 *>(buffer.data());
    fill(samples, frames, heardIn);
    pa_stream_write(stream, buffer.constData(), size_t(buffer.size()), nullptr, 0,
                    PA_SEEK_RELATIVE);
}

void PulseAudioSink::release()
{
    stop();
    if (context) {
        pa_threaded_mainloop_lock(mainloop);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
        pa_threaded_mainloop_unlock(mainloop);
    }
    if (mainloop) {
        // Joins the loop's thread, so the lock must be free here.
        pa_threaded_mainloop_stop(mainloop);
        pa_threaded_mainloop_free(mainloop);
        mainloop = nullptr;
    }
}
