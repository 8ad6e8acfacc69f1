// What a skip list written by the player costs once in force, as a video opens: read from beside
// the video, handed to the segments in one step with the filter's scheduler and the position strip
// listening. Prints the time and the heap a segment takes (glibc's count of bytes in use), for 10
// 000 to 200 000 segments (the largest a skip list may be is 64 MiB, some 290 000 such segments).

#include "AppStyle.h"
#include "BoundaryScheduler.h"
#include "ControlPanel.h"
#include "FilterEnforcer.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

constexpr qint64 videoLength = 24 * 3600 * 1000;
const int counts[] = { 10000, 100000, 200000 };

// Bytes of the heap in use: what the list holds, not what the allocator keeps for later.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// As the player writes them: its own labels, identifiers and creation times.
QList<Segment> playerWritten(int count)
{
    QList<Segment> segments;
    segments.reserve(count);
    const qint64 step = videoLength / count;
    for (int i = 0; i < count; ++i) {
        Segment segment(i * step, i * step + step / 2, {});
        segment.setAction(i % 3 == 0 ? Segment::Action::Mute : Segment::Action::Skip);
        segment.label = Segment::kindLabel(segment.action());
        segments << segment;
    }
    return segments;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    QApplication app(argc, argv);
    AppStyle::apply(app);
    QTemporaryDir dir;
    const QString video = QDir(dir.path()).filePath(QStringLiteral("film.mp4"));
    {
        QFile file(video);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("Cannot write %s", qPrintable(video));
        file.write(QByteArray(4 << 20, 'v'));
    }
    std::printf("%-9s %14s %16s\n", "segments", "in force", "bytes a segment");
    for (const int count : counts) {
        if (!SegmentStorage().saveSegments(video, playerWritten(count)))
            qFatal("Cannot write the skip list");
        auto manager = std::make_unique<SegmentManager>();
        SegmentLock lock(manager.get());
        BoundaryScheduler scheduler(manager.get(), &lock);
        FilterEnforcer enforcer(manager.get(), &lock, &scheduler);
        ControlPanel panel;
        QObject::connect(manager.get(), &SegmentManager::segmentsChanged, &panel,
                         [&] { panel.updateSegmentDisplay(manager->segments()); });
        QApplication::processEvents();
        const double before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        {
            QList<Segment> stored;
            SegmentStorage().loadSegments(video, stored);
            manager->setSegments(stored);
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double bytes = (heapInUse() - before) / count;
        std::printf("%-9d %11.0f ms %16.0f\n", count, ms, bytes);
        std::fflush(stdout);
    }
    std::printf("target: at most 200 bytes a segment\n");
    return 0;
}
