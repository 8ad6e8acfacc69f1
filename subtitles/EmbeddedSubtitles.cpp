/*
 * Finds the subtitle streams of a video and reads the cues of one text stream through libavformat.
 * Both entry points open the file anew and let the owning pointers close it on every way out.
 * While reading, each timed packet of the chosen stream has its times turned into milliseconds
 * from the film's start and its payload made plain, then goes to the caller's handler at once.
 * Cancel and percent are shared with the caller as atomics.
 */
#include "EmbeddedSubtitles.h"

#include "SubtitleDecoder.h"
#include "SubtitleText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <memory>

namespace {

// A cue without a duration (some muxers leave it out) is held this long.
constexpr qint64 assumedCueMs = 3000;
// The fields of a Matroska ASS event before its text: ReadOrder, Layer, Style, Name, MarginL,
// MarginR, MarginV, Effect.
constexpr int assFieldsBeforeText = 8;

struct InputCloser
{
    // The call wants the address of the pointer so that it can null it; here that is only the
    // deleter's own parameter.
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct PacketFreer
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};

// Only regular files: a FIFO or a device would block the reader for good.
Input open(const QString &videoPath)
{
    if (!QFileInfo(videoPath).isFile())
        return nullptr;
    AVFormatContext *context = nullptr;
    const QByteArray path = QFile::encodeName(videoPath);
    // On failure libavformat frees the context itself, so it gets an owner only after this
    // succeeds.
    if (avformat_open_input(&context, path.constData(), nullptr, nullptr) < 0)
        return nullptr;
    Input input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return nullptr;
    return input;
}

QString tag(const AVStream *stream, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(stream->metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

bool isTextCodec(AVCodecID id)
{
    // An id FFmpeg does not know has no descriptor and counts as not text.
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(id);
    return descriptor && (descriptor->props & AV_CODEC_PROP_TEXT_SUB);
}

// The text of one packet, as its codec stores it.
QString packetText(AVCodecID codec, const AVPacket &packet)
{
    QByteArray bytes(reinterpret_cast<const char *>(packet.data), packet.size);
    if (codec == AV_CODEC_ID_MOV_TEXT) {
        // A 16-bit big-endian length, the text, then style boxes.
        if (bytes.size() < 2)
            return {};
        const int length = (uchar(bytes.at(0)) << 8) | uchar(bytes.at(1));
        // Bytes 00 05 give a length of 5, so the five bytes after them are the text and the style
        // boxes fall away. A length beyond the packet's end takes what is there.
        bytes = bytes.mid(2, length);
    }
    QString text = SubtitleDecoder::decode(bytes);
    if (codec == AV_CODEC_ID_ASS || codec == AV_CODEC_ID_SSA) {
        // After the loop, at stands just past the eighth comma. In "0,0,Default,,0,0,0,,Hello,
        // you" the text is "Hello, you": counting stops at eight, so commas in the dialogue stay.
        qsizetype at = 0;
        int commas = 0;
        for (qsizetype i = 0; i < text.size() && commas < assFieldsBeforeText; ++i) {
            if (text.at(i) == QLatin1Char(',')) {
                ++commas;
                at = i + 1;
            }
        }
        // With fewer than eight commas the event is not in the expected form and is kept whole.
        if (commas == assFieldsBeforeText)
            text = text.mid(at);
        text.replace(QStringLiteral("\\N"), QStringLiteral("\n"))
            .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    // Entities are decoded last, so that "&lt;i&gt;" written as text is not taken for a tag and
    // removed.
    return SubtitleText::tidyLines(SubtitleText::decodeEntities(
        SubtitleText::withoutTags(SubtitleText::withoutOverrides(text))));
}

// A value of 180000 in a time base of 1/90000 gives 2000 ms.
qint64 toMs(int64_t value, AVRational timeBase)
{
    return av_rescale_q(value, timeBase, AVRational { 1, 1000 });
}

} // namespace

namespace EmbeddedSubtitles {

QList<SubtitleTrack> tracks(const QString &videoPath)
{
    QList<SubtitleTrack> found;
    const Input input = open(videoPath);
    if (!input)
        return found;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        SubtitleTrack track;
        track.streamIndex = int(i);
        track.codec = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
        track.language = tag(stream, "language");
        track.title = tag(stream, "title");
        track.text = isTextCodec(stream->codecpar->codec_id);
        found << track;
    }
    return found;
}

QList<SubtitleProblem> read(const QString &videoPath, int streamIndex,
                            const SubtitleLineParser::CueHandler &onCue,
                            const std::atomic_bool &cancel, std::atomic_int &percent)
{
    QList<SubtitleProblem> problems;
    const Input input = open(videoPath);
    // The sign is tested before the cast, since -1 as unsigned would be a huge index.
    if (!input || streamIndex < 0 || unsigned(streamIndex) >= input->nb_streams) {
        problems.append({ 0,
                          QCoreApplication::translate(
                              "SubtitleFile", "the video's subtitle track cannot be opened") });
        return problems;
    }
    const AVStream *track = input->streams[streamIndex];
    const AVCodecID codec = track->codecpar->codec_id;
    if (!isTextCodec(codec)) {
        problems.append(
            { 0,
              QCoreApplication::translate("SubtitleFile", "the track holds pictures, not text") });
        return problems;
    }
    // Only this track's packets are read.
    for (unsigned i = 0; i < input->nb_streams; ++i)
        input->streams[i]->discard = int(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    // Without a byte stream, or when its size is unknown, size is not positive and percent stays
    // put until the end.
    const int64_t size = input->pb ? avio_size(input->pb) : 0;
    // Times count from the start of the film, as the player's do, not from the container's zero.
    const qint64 filmStart = input->start_time != AV_NOPTS_VALUE
        ? av_rescale(input->start_time, 1000, AV_TIME_BASE)
        : 0;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    int number = 0;
    while (!cancel && av_read_frame(input.get(), packet.get()) >= 0) {
        if (size > 0 && packet->pos > 0)
            percent = int(std::min<int64_t>(100, packet->pos * 100 / size));
        // The index is compared again because a demuxer may still return packets of discarded
        // streams. A packet without a time cannot be placed and is passed over uncounted.
        if (packet->stream_index == streamIndex && packet->pts != AV_NOPTS_VALUE) {
            // Counted before the text is looked at, so empty or too early packets leave gaps in
            // the numbers of the cues handed on.
            ++number;
            SubtitleCue cue;
            cue.line = number; // the cue's place in the track
            cue.startTime = toMs(packet->pts, track->time_base) - filmStart;
            cue.endTime = packet->duration > 0
                ? cue.startTime + toMs(packet->duration, track->time_base)
                : cue.startTime + assumedCueMs;
            cue.text = packetText(codec, *packet);
            if (cue.startTime < 0)
                problems.append(
                    { number,
                      QCoreApplication::translate("SubtitleFile", "a time before the start") });
            else if (!cue.text.isEmpty())
                onCue(std::move(cue));
        }
        // The one packet is reused, so its data must be released each time round, also for packets
        // that were passed over.
        av_packet_unref(packet.get());
    }
    percent = 100;
    return problems;
}

} // namespace EmbeddedSubtitles
