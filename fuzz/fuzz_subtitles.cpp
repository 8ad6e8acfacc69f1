// Decodes the input as a subtitle file's bytes and parses it as SubRip, WebVTT and ASS; every
// cue let in has a time range and comes from a line of the file.
#include "SubtitleDecoder.h"
#include "SubtitleFile.h"

#include <cstdint>
#include <cstdlib>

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
    return 0;
}
