#include "AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <memory>

namespace {

// Decoding starts this far before a window, so that the decoder has settled at its start.
constexpr qint64 seekLeadMs = 1000;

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

AudioDecoder::AudioDecoder(const QString &path, int sampleRate)
    : path(path)
    , rate(sampleRate)
{
    // A decoder's notes on odd time stamps (Opus says one for every seek) are not ours to show.
    av_log_set_level(AV_LOG_ERROR);
}

bool AudioDecoder::decode(const Sink &sink, qint64 startMs, qint64 lengthMs,
                          const std::atomic<bool> *cancel)
{
    error.clear();
    AVFormatContext *rawFormat = nullptr;
    int result = avformat_open_input(&rawFormat, path.toUtf8().constData(), nullptr, nullptr);
    if (result < 0) {
        error = QStringLiteral("Cannot open %1: %2").arg(path, ffmpegError(result));
        return false;
    }
    const std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    if ((result = avformat_find_stream_info(format.get(), nullptr)) < 0) {
        error = QStringLiteral("Cannot read %1: %2").arg(path, ffmpegError(result));
        return false;
    }
    const AVCodec *codec = nullptr;
    const int streamIndex
        = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex < 0 || !codec) {
        error = QStringLiteral("%1 has no sound that can be decoded").arg(path);
        return false;
    }
    AVStream *stream = format->streams[streamIndex];
    const std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
    if (decoder)
        decoder->thread_count = 1; // sound decodes fast enough on one core; the player runs on
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        error = QStringLiteral("Cannot decode the sound of %1").arg(path);
        return false;
    }
    if (format->duration > 0)
        duration = format->duration / (AV_TIME_BASE / 1000);

    // Times are counted from the container's start, as the player counts them.
    const qint64 originUs = format->start_time == AV_NOPTS_VALUE ? 0 : format->start_time;
    if (startMs > 0) {
        const qint64 target = originUs + std::max<qint64>(0, startMs - seekLeadMs) * 1000;
        av_seek_frame(format.get(), -1, target, AVSEEK_FLAG_BACKWARD);
    }

    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext *rawResampler = nullptr;
    if (swr_alloc_set_opts2(&rawResampler, &mono, AV_SAMPLE_FMT_S16, rate, &decoder->ch_layout,
                            decoder->sample_fmt, decoder->sample_rate, 0, nullptr)
            < 0
        || swr_init(rawResampler) < 0) {
        swr_free(&rawResampler);
        error = QStringLiteral("Cannot resample the sound of %1").arg(path);
        return false;
    }
    const std::unique_ptr<SwrContext, ResamplerFreer> resampler(rawResampler);
    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::vector<int16_t> out;

    const qint64 firstSample = startMs * rate / 1000;
    const qint64 endSample = lengthMs < 0 ? -1 : (startMs + lengthMs) * rate / 1000;
    // The output position in samples from time 0; set by the first frame's time stamp, so that
    // leading silence in the container and a seek both land where they belong.
    qint64 position = -1;
    bool stopped = false;

    // Hands the samples on, cut to the requested range.
    const auto deliver = [&](const int16_t *samples, qint64 count) {
        qint64 skip = std::max<qint64>(0, firstSample - position);
        qint64 take = count - skip;
        if (endSample >= 0)
            take = std::min(take, endSample - position - skip);
        position += count;
        if (take > 0 && !sink(samples + skip, static_cast<int>(take)))
            return false;
        return endSample < 0 || position < endSample;
    };
    const auto convert = [&](const AVFrame *input) {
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
    };
    const auto place = [&](const AVFrame *decoded) {
        if (position >= 0)
            return true;
        const int64_t pts = decoded->best_effort_timestamp;
        const qint64 atUs = pts == AV_NOPTS_VALUE
            ? 0
            : av_rescale_q(pts, stream->time_base, AVRational { 1, 1000000 }) - originUs;
        position = atUs * rate / 1000000;
        if (position > firstSample) {
            // Silence before the first sound (or after a seek that landed late), so that every
            // sample stays at its own time.
            const std::vector<int16_t> silence(static_cast<size_t>(position - firstSample), 0);
            position = firstSample;
            return deliver(silence.data(), static_cast<qint64>(silence.size()));
        }
        return true;
    };
    const auto drain = [&]() {
        while ((result = avcodec_receive_frame(decoder.get(), frame.get())) >= 0) {
            const bool goOn = place(frame.get()) && convert(frame.get());
            av_frame_unref(frame.get());
            if (!goOn)
                return false;
        }
        return true;
    };

    while (!stopped && av_read_frame(format.get(), packet.get()) >= 0) {
        if (cancel && cancel->load()) {
            error = QStringLiteral("Cancelled");
            return false;
        }
        if (packet->stream_index == streamIndex
            && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            stopped = !drain();
        av_packet_unref(packet.get());
    }
    if (!stopped) {
        avcodec_send_packet(decoder.get(), nullptr);
        stopped = !drain() || !convert(nullptr);
    }
    if (position < 0) {
        error = QStringLiteral("%1 has no sound that can be decoded").arg(path);
        return false;
    }
    return true;
}

std::vector<float> AudioDecoder::window(qint64 startMs, qint64 lengthMs)
{
    const size_t count = static_cast<size_t>(lengthMs * rate / 1000);
    std::vector<float> samples;
    samples.reserve(count);
    const qint64 from = std::max<qint64>(0, startMs);
    // Before time 0 there is no sound: silence keeps the window's first sample at startMs.
    samples.resize(static_cast<size_t>((from - startMs) * rate / 1000), 0.0f);
    decode(
        [&](const int16_t *data, int n) {
            for (int i = 0; i < n && samples.size() < count; ++i)
                samples.push_back(static_cast<float>(data[i]) / 32768.0f);
            return samples.size() < count;
        },
        from, lengthMs - (from - startMs));
    samples.resize(count, 0.0f);
    return samples;
}
