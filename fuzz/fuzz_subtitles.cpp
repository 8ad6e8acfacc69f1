// Decodes the input as a subtitle file's bytes and parses it as SubRip, WebVTT and ASS; every
// cue let in has a time range and comes from a line of the file. The text cut in two pieces
// anywhere gives the lines it gives whole, as a file read a piece at a time must.
#include "LineSplitter.h"
#include "SubtitleDecoder.h"
#include "SubtitleFile.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

QStringList linesOf(const QString &text, qsizetype cut)
{
    QStringList lines;
    LineSplitter splitter([&lines](const QString &line) { lines << line; });
    splitter.add(QStringView(text).first(cut));
    splitter.add(QStringView(text).sliced(cut));
    splitter.finish();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SubtitleDecoder::Encoding encoding = SubtitleDecoder::Encoding::Utf8;
    const QString text = SubtitleDecoder::decode(bytes, &encoding);
    if (encoding == SubtitleDecoder::Encoding::Unreadable && !text.isEmpty())
        std::abort();
    for (const char *name : { "a.srt", "a.vtt", "a.ass" }) {
        const SubtitleParse parsed = SubtitleFile::parse(text, QLatin1String(name));
        for (const SubtitleCue &cue : parsed.cues) {
            if (cue.endTime < cue.startTime || cue.line < 1)
                std::abort();
        }
    }
    if (!text.isEmpty()
        && linesOf(text, uchar(bytes.at(0)) % (text.size() + 1)) != linesOf(text, 0))
        std::abort();
    return 0;
}
