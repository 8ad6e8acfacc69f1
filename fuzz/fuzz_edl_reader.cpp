// Reads the input as an EDL cut list, with and without a known frame rate and length, and checks
// that every segment it lets in is one the filter can apply.
#include "EdlReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const EdlReader &reader : { EdlReader(), EdlReader(25.0, 600000) }) {
        const EdlReadResult result = reader.read(content);
        for (const Segment &segment : result.segments) {
            if (!segment.isValid() || segment.startTime < 0)
                std::abort();
        }
        for (const EdlReadResult::LineNote &note : result.leftOut) {
            if (note.line < 0)
                std::abort();
        }
    }
    return 0;
}
