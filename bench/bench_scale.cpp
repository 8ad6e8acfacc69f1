// How the skip list, the segment manager and the position strip grow with the list: for 10 to
// 100 000 segments, the time from the file to the list in force (read, checked and handed to the
// segments in one step, as a video opens), the time until the manager dialog is shown and painted
// and the memory it takes, and what one repaint of the strip costs on a time report (the strip
// repaints on each).

#include "AppStyle.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "PositionStrip.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

constexpr qint64 videoLength = 4 * 3600 * 1000;
constexpr int stripWidth = 1000;
constexpr int stripRepaints = 200;
const int counts[] = { 10, 1000, 10000, 100000 };

// Resident memory in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QList<Segment> spread(int count)
{
    QList<Segment> segments;
    segments.reserve(count);
    const qint64 step = videoLength / count;
    for (int i = 0; i < count; ++i) {
        Segment segment(i * step, i * step + step / 2, QStringLiteral("Segment %1").arg(i));
        segment.muteAudio = i % 3 == 0;
        segment.enabled = i % 7 != 0;
        segments << segment;
    }
    return segments;
}

struct Open
{
    double ms;
    double extraMiB;
};

Open openManager(SegmentManager &manager, SegmentStorage &storage, const QString &video)
{
    const double before = residentMiB();
    QElapsedTimer timer;
    timer.start();
    auto dialog = std::make_unique<SegmentManagerDialog>(&manager, &storage, video, videoLength);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qFatal("The dialog was not shown");
    QCoreApplication::processEvents(); // the first paint
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double extra = residentMiB() - before;
    return { ms, extra };
}

// As a video opens: the list is read from beside it and in force before it plays.
double listInMs(const QString &video, const QList<Segment> &segments)
{
    SegmentStorage storage;
    if (!storage.saveSegments(video, segments))
        qFatal("The skip list could not be written");
    QElapsedTimer timer;
    timer.start();
    QList<Segment> stored;
    storage.loadSegments(video, stored);
    SegmentManager manager;
    manager.setSegments(stored);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (manager.segments().size() != segments.size())
        qFatal("The skip list did not come back whole");
    return ms;
}

double stripRepaintMs(const QList<Segment> &segments)
{
    PositionStrip strip(Qt::Horizontal);
    strip.resize(stripWidth, strip.sizeHint().height());
    strip.setVideoDuration(videoLength);
    strip.setSegments(segments);
    strip.show();
    if (!QTest::qWaitForWindowExposed(&strip))
        qFatal("The strip was not shown");
    strip.repaint(); // the spans are worked out once per change, not per tick
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < stripRepaints; ++i) {
        strip.setValue(i % 1000);
        strip.repaint();
    }
    return double(timer.nsecsElapsed()) / 1e6 / stripRepaints;
}

} // namespace

int main(int argc, char **argv)
{
    // As the player does at start (app/main.cpp): local times without a file look-up each.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    QApplication app(argc, argv);
    AppStyle::apply(app);
    // An optional largest count, for builds that cannot take the largest list.
    const int largest = argc > 1 ? QByteArray(argv[1]).toInt() : counts[std::size(counts) - 1];
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("video.mp4"));
    QFile(video).open(QIODevice::WriteOnly);

    std::printf("%-9s %12s %14s %14s %16s\n", "segments", "list in", "manager open", "manager +MiB",
                "strip repaint");
    for (const int count : counts) {
        if (count > largest)
            break;
        const QList<Segment> segments = spread(count);
        SegmentManager manager;
        for (const Segment &segment : segments) // in order: each lands at the end
            manager.addSegmentInternal(segment);
        SegmentStorage storage;
        const Open open = openManager(manager, storage, video);
        const double repaint = stripRepaintMs(segments);
        const double listIn = listInMs(video, segments);
        std::printf("%-9d %9.0f ms %11.0f ms %14.1f %13.3f ms\n", count, listIn, open.ms,
                    open.extraMiB, repaint);
        std::fflush(stdout);
    }
    std::printf("targets (100 000): the list in force and the first frame within 2000 ms of the "
                "request; manager opens < 1000 ms and < 200 MiB more\n");
    return 0;
}
