// Imports the input into a list that already holds segments, as Import > Add does, twice, and
// checks that no identifier is ever shared and that the statistics never go negative.
#include "FuzzFixture.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFixture::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFixture::writeFile(FuzzFixture::importPath(),
                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    SegmentStorage storage(FuzzFixture::noLibrary(), nullptr);
    QString videoPath;
    QList<Segment> imported;
    if (!storage.importSkipList(FuzzFixture::importPath(), videoPath, imported))
        return 0;
    if (videoPath.isEmpty())
        std::abort();

    SegmentManager manager;
    manager.addSegment(Segment(0, 1000, QStringLiteral("present")));
    manager.importSegments(imported);
    manager.importSegments(imported);

    QSet<QString> ids;
    for (const Segment &segment : manager.segments()) {
        if (!segment.isValid() || ids.contains(segment.id))
            std::abort();
        ids.insert(segment.id);
    }
    if (manager.totalSkipDuration() < 0)
        std::abort();
    for (const Segment &segment : imported) {
        manager.removeSegment(segment.id);
        manager.findSegmentAtTime(segment.startTime);
    }
    manager.undo();
    manager.redo();
    return 0;
}
