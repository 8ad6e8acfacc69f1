// Loads the input as the skip list beside a video, then checks what a load promises: distinct
// identifiers, valid segments only, and a save and load that gives the same segments back.
#include "FuzzFixture.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

bool sameSegments(const QList<Segment> &a, const QList<Segment> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const Segment &x = a.at(i);
        const Segment &y = b.at(i);
        if (x.id != y.id || x.startTime != y.startTime || x.endTime != y.endTime
            || x.label != y.label || x.enabled != y.enabled || x.muteAudio != y.muteAudio
            || x.locked != y.locked)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFixture::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFixture::writeFile(FuzzFixture::skipListPath(),
                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    SegmentStorage storage(FuzzFixture::noLibrary(), nullptr);
    QList<Segment> loaded;
    storage.loadSegments(FuzzFixture::videoPath(), loaded);

    QSet<QString> ids;
    SegmentManager manager;
    for (const Segment &segment : std::as_const(loaded)) {
        if (!segment.isValid() || ids.contains(segment.id))
            std::abort();
        ids.insert(segment.id);
        manager.addSegment(segment);
    }
    if (manager.segments().size() != loaded.size() || manager.totalSkipDuration() < 0)
        std::abort();
    for (const Segment &segment : std::as_const(loaded)) {
        manager.shouldSkip(segment.startTime);
        manager.getSkipToTime(segment.endTime - 1);
        manager.shouldMuteAudio(segment.startTime);
    }
    manager.percentageSkipped(60000);

    // The numbers stay as they were read: written back and read again, nothing changes.
    if (!loaded.isEmpty()) {
        if (!storage.saveSegments(FuzzFixture::videoPath(), loaded))
            std::abort();
        if (!sameSegments(storage.loadSegments(FuzzFixture::videoPath()), loaded))
            std::abort();
    }
    return 0;
}
