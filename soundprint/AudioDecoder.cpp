#include "AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <memory>

namespace {

// Decoding starts this far before a window, so that the decoder has settled at its start.
constexpr qint64 seekLeadMs = 1000;
// A frame whose time stamp is further than this from where the sound so far ends marks a gap
// (filled with silence) or an overlap (dropped), as a player keeps the sound at its times.
constexpr qint64 gapToleranceMs = 15;

struct FormatCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecFreer
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FrameFreer
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFreer
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct ResamplerFreer
{
    void operator()(SwrContext *context) const { swr_free(&context); }
};

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

// One pass over a file's sound: the demuxer, the decoder and the resampler, and where the
// output stands in the media's time.
struct AudioDecoder::Pass
{
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> decoder;
    std::unique_ptr<SwrContext, ResamplerFreer> resampler;
    std::unique_ptr<AVFrame, FrameFreer> frame { av_frame_alloc() };
    std::unique_ptr<AVPacket, PacketFreer> packet { av_packet_alloc() };
    AVStream *stream = nullptr;
    int streamIndex = -1;
    qint64 originUs = 0;
    int rate = 0;
    const Sink *sink = nullptr;
    qint64 firstSample = 0;
    qint64 endSample = -1;
    // The output position in samples from time 0, kept at the frames' time stamps, so that
    // leading silence, gaps in the container and a seek all land where they belong.
    qint64 position = -1;
    // Samples still to drop where frames overlap.
    qint64 dropping = 0;
    std::vector<int16_t> out;

    QString open(const QString &path);
    bool resample(int toRate);
    // false once the range is delivered or the sink stops.
    bool deliver(const int16_t *samples, qint64 count);
    bool convert(const AVFrame *input);
    bool place(const AVFrame *decoded);
    bool drain();
};

QString AudioDecoder::Pass::open(const QString &path)
{
    AVFormatContext *rawFormat = nullptr;
    int result = avformat_open_input(&rawFormat, path.toUtf8().constData(), nullptr, nullptr);
    if (result < 0)
        return QStringLiteral("Cannot open %1: %2").arg(path, ffmpegError(result));
    format.reset(rawFormat);
    if ((result = avformat_find_stream_info(format.get(), nullptr)) < 0)
        return QStringLiteral("Cannot read %1: %2").arg(path, ffmpegError(result));
    const AVCodec *codec = nullptr;
    streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !codec)
        return QStringLiteral("%1 has no sound that can be decoded").arg(path);
    stream = format->streams[streamIndex];
    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return QStringLiteral("Cannot decode the sound of %1").arg(path);
    // Sound decodes fast enough on one core; the player runs on the others.
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return QStringLiteral("Cannot decode the sound of %1").arg(path);
    // Times are counted from the container's start, as the player counts them.
    originUs = format->start_time == AV_NOPTS_VALUE ? 0 : format->start_time;
    return {};
}

bool AudioDecoder::Pass::resample(int toRate)
{
    rate = toRate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    // Some files name no layout, only a number of channels: the usual layout for that number.
    AVChannelLayout input {};
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, decoder->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&input, &decoder->ch_layout);
    SwrContext *raw = nullptr;
    const int configured
        = swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, rate, &input, decoder->sample_fmt,
                              decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    resampler.reset(raw);
    return configured >= 0 && swr_init(raw) >= 0;
}

bool AudioDecoder::Pass::deliver(const int16_t *samples, qint64 count)
{
    const qint64 dropped = std::min(dropping, count);
    dropping -= dropped;
    samples += dropped;
    count -= dropped;
    const qint64 skip = std::max<qint64>(0, firstSample - position);
    qint64 take = count - skip;
    if (endSample >= 0)
        take = std::min(take, endSample - position - skip);
    position += count;
    if (take > 0 && !(*sink)(samples + skip, static_cast<int>(take)))
        return false;
    return endSample < 0 || position < endSample;
}

bool AudioDecoder::Pass::convert(const AVFrame *input)
{
    const int capacity = swr_get_out_samples(resampler.get(), input ? input->nb_samples : 0);
    if (capacity <= 0)
        return true;
    out.resize(static_cast<size_t>(capacity));
    auto *target = reinterpret_cast<uint8_t *>(out.data());
    const int made
        = swr_convert(resampler.get(), &target, capacity,
                      input ? const_cast<const uint8_t **>(input->extended_data) : nullptr,
                      input ? input->nb_samples : 0);
    return made <= 0 || deliver(out.data(), made);
}

bool AudioDecoder::Pass::place(const AVFrame *decoded)
{
    const int64_t pts = decoded->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) {
        if (position < 0)
            position = firstSample;
        return true;
    }
    const qint64 at = (av_rescale_q(pts, stream->time_base, AVRational { 1, 1000000 }) - originUs)
        * rate / 1000000;
    if (position < 0) {
        // The first frame sets the position; silence before it where the sound starts late (or
        // a seek landed late).
        position = std::min(at, firstSample);
        const std::vector<int16_t> silence(static_cast<size_t>(at - position), 0);
        return silence.empty() || deliver(silence.data(), static_cast<qint64>(silence.size()));
    }
    // What was delivered and what the resampler still holds end here.
    const qint64 end = position + swr_get_delay(resampler.get(), rate) - dropping;
    const qint64 tolerance = gapToleranceMs * rate / 1000;
    if (at - end > tolerance) {
        const std::vector<int16_t> silence(static_cast<size_t>(at - end), 0);
        return deliver(silence.data(), static_cast<qint64>(silence.size()));
    }
    if (end - at > tolerance)
        dropping += end - at;
    return true;
}

bool AudioDecoder::Pass::drain()
{
    while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
        const bool goOn = place(frame.get()) && convert(frame.get());
        av_frame_unref(frame.get());
        if (!goOn)
            return false;
    }
    return true;
}

AudioDecoder::AudioDecoder(const QString &path, int sampleRate)
    : path(path)
    , rate(sampleRate)
{
    // A decoder's notes on odd time stamps (Opus says one for every seek) are not ours to show.
    av_log_set_level(AV_LOG_ERROR);
}

AudioDecoder::~AudioDecoder() = default;

bool AudioDecoder::decode(const Sink &sink, qint64 startMs, qint64 lengthMs,
                          const std::atomic<bool> *cancel)
{
    Pass pass;
    error = pass.open(path);
    if (error.isEmpty() && !pass.resample(rate))
        error = QStringLiteral("Cannot resample the sound of %1").arg(path);
    if (!error.isEmpty())
        return false;
    if (pass.format->duration > 0)
        duration = pass.format->duration / (AV_TIME_BASE / 1000);
    if (startMs > 0)
        av_seek_frame(pass.format.get(), -1,
                      pass.originUs + std::max<qint64>(0, startMs - seekLeadMs) * 1000,
                      AVSEEK_FLAG_BACKWARD);
    pass.sink = &sink;
    pass.firstSample = startMs * rate / 1000;
    pass.endSample = lengthMs < 0 ? -1 : (startMs + lengthMs) * rate / 1000;

    bool stopped = false;
    while (!stopped && av_read_frame(pass.format.get(), pass.packet.get()) >= 0) {
        if (cancel && cancel->load()) {
            error = QStringLiteral("Cancelled");
            return false;
        }
        if (pass.packet->stream_index == pass.streamIndex
            && avcodec_send_packet(pass.decoder.get(), pass.packet.get()) >= 0)
            stopped = !pass.drain();
        av_packet_unref(pass.packet.get());
    }
    if (!stopped) {
        avcodec_send_packet(pass.decoder.get(), nullptr);
        if (pass.drain())
            pass.convert(nullptr);
    }
    if (pass.position < 0) {
        error = QStringLiteral("%1 has no sound that can be decoded").arg(path);
        return false;
    }
    return true;
}

std::vector<int16_t> AudioDecoder::window(qint64 startMs, qint64 lengthMs)
{
    const qint64 from = std::max<qint64>(0, startMs);
    // Before time 0 there is no sound: silence keeps the window's first sample at startMs.
    std::vector<int16_t> samples(static_cast<size_t>((from - startMs) * rate / 1000), 0);
    const bool decoded = decode(
        [&samples](const int16_t *data, int count) {
            samples.insert(samples.end(), data, data + count);
            return true;
        },
        from, lengthMs - (from - startMs));
    if (!decoded)
        samples.clear();
    return samples;
}
