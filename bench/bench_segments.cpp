// Speed of the segment core: checksum against file size, loading large skip lists,
// and the per-tick time queries on a long list.

#include "SegmentManager.h"
#include "BenchTiming.h"
#include "BoundaryPlanner.h"
#include "SegmentStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Mean microseconds per call of a query over the given times.
double microsPerCall(const std::function<bool(qint64)> &query, const std::vector<qint64> &times)
{
    volatile int hits = 0; // keeps the calls from being optimised away
    // A pass runs through all the times, and five passes are timed, so one slow pass does not
    // decide the figure.
    const double ms = medianMs(5, [&] {
        for (qint64 time : times)
            hits = hits + (query(time) ? 1 : 0);
    });
    // The time of a whole pass in milliseconds becomes microseconds a call: 10 ms for 20 000 times
    // gives 0.5 us. The times must not be empty, since their number is the divisor.
    return ms * 1000.0 / static_cast<double>(times.size());
}

// Creates the file or overwrites one already there, and hands the path back so that the call can
// stand inside another expression.
QString makeFile(const QString &path, qint64 size, bool sparse)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot create %s", qPrintable(path));
    if (sparse) {
        // Sets the length without writing data, so where the file system supports sparse files 4
        // GiB takes next to no space or time.
        file.resize(size);
    } else {
        // The content is built in memory first, so this branch suits sizes of a few MiB. It can
        // start uninitialised because the loop below sets each byte.
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        file.write(bytes);
    }
    return path;
}

void benchChecksum(const QDir &dir)
{
    SegmentStorage storage(dir.filePath(QStringLiteral("lists")), nullptr);
    const auto timeChecksum = [&](const QString &name, qint64 size, bool sparse) {
        const QString path = makeFile(dir.filePath(name), size, sparse);
        // The file is made before the timing starts, so writing it is not in the figure.
        return medianMs(21, [&] { storage.calculateChecksum(path); });
    };
    const double oneMiB = timeChecksum(QStringLiteral("1mib.mp4"), 1024 * 1024, false);
    const double twoMiB = timeChecksum(QStringLiteral("2mib.mp4"), 2 * 1024 * 1024, false);
    // The shift is done in 64 bits, as 4 GiB does not fit in an int.
    const double fourGiB = timeChecksum(QStringLiteral("4gib.mp4"), 4LL << 30, true);
    std::printf("calculateChecksum, 1 MiB file (one sample):          %8.3f ms\n", oneMiB);
    std::printf("calculateChecksum, 2 MiB file (three samples):       %8.3f ms\n", twoMiB);
    std::printf("calculateChecksum, 4 GiB sparse file (three samples): %7.3f ms\n", fourGiB);
    // The 2 MiB and 4 GiB files take the same three samples, so their ratio shows what size alone
    // costs; the ratio to 1 MiB also holds the two extra samples.
    std::printf(
        "  ratio 4 GiB / 1 MiB: %.2f, 4 GiB / 2 MiB: %.2f (size grew 4096 and 2048 times)\n",
        fourGiB / oneMiB, fourGiB / twoMiB);
}

QList<Segment> shuffledSegments(int count)
{
    QList<Segment> segments;
    for (int i = 0; i < count; ++i) {
        // Each segment fills the first half of its own second, so none overlap: number 3 runs from
        // 3000 to 3500 ms.
        Segment segment(qint64(i) * 1000, qint64(i) * 1000 + 500,
                        QStringLiteral("Scene %1").arg(i));
        segment.muteAudio = i % 3 == 0;
        segments.append(segment);
    }
    // Random order keeps the manager from being fed an already sorted list.
    std::shuffle(segments.begin(), segments.end(), *QRandomGenerator::global());
    return segments;
}

// The list is saved once, outside the timing. The target is only printed beside the result:
// missing it does not fail the run.
void benchLoad(const QDir &dir, int count, double targetMs)
{
    // A list library of the run's own, as the player keeps one: a load reads both copies.
    SegmentStorage storage(dir.filePath(QStringLiteral("lists")), nullptr);
    // The count in the name gives each list size a video of its own in the shared folder.
    const QString video
        = makeFile(dir.filePath(QStringLiteral("video%1.mp4").arg(count)), 4 * 1024 * 1024, false);
    if (!storage.saveSegments(video, shuffledSegments(count)))
        qFatal("Cannot write the skip list");

    // Carries the count out of the timed passes; a figure below the requested count shows that
    // segments were lost on the way.
    int loaded = 0;
    const double ms = medianMs(5, [&] {
        // A new manager for each pass, so that no pass adds to the list of the one before.
        SegmentManager manager;
        const QList<Segment> segments = storage.loadSegments(video);
        manager.clearAllSegments();
        for (const Segment &segment : segments)
            manager.addSegment(segment);
        loaded = static_cast<int>(manager.segments().size());
    });
    std::printf("load %5d segments (read, validate, addSegment): %8.2f ms  (target < %.0f ms, "
                "%d loaded)\n",
                count, ms, targetMs, loaded);
}

void benchQueries()
{
    constexpr int count = 10000;
    SegmentManager manager;
    for (const Segment &segment : shuffledSegments(count))
        manager.addSegment(segment);
    const qint64 lastTime = qint64(count) * 1000;

    constexpr int calls = 20000;
    std::vector<qint64> times(calls);
    // Drawn before the timing, so the random generator costs the queries nothing. About half the
    // times fall in the gaps between segments.
    for (qint64 &time : times)
        time = QRandomGenerator::global()->bounded(lastTime);

    // 9 999 800 ms lies after the last segment, which ends at 9 999 500, so a search from the
    // front would pass the whole list and find nothing.
    const std::vector<qint64> nearEnd(calls, lastTime - 200);
    const auto find = [&](qint64 time) {
        return manager.findSegmentAtTime(time) != nullptr;
    };
    const auto mute = [&](qint64 time) {
        return manager.shouldMuteAudio(time);
    };
    std::printf("findSegmentAtTime, 10000 segments: %7.3f us/call spread, %7.3f us/call at the "
                "end (target < 50 us)\n",
                microsPerCall(find, times), microsPerCall(find, nearEnd));
    std::printf("shouldMuteAudio,   10000 segments: %7.3f us/call spread, %7.3f us/call at the "
                "end (target < 50 us)\n",
                microsPerCall(mute, times), microsPerCall(mute, nearEnd));
    // The filter's one question per report, from the sorted boundaries.
    BoundaryPlanner planner;
    // Handed over once, before the timing, so the figure covers the lookups and not the
    // preparation.
    planner.setSegments(manager.appliedSegments());
    const auto applied = [&](qint64 time) {
        return planner.at(time, BoundaryPlanner::Rules {}).mute;
    };
    std::printf("BoundaryPlanner::at, 10000 segments: %5.3f us/call spread, %7.3f us/call at the "
                "end (target < 50 us)\n",
                microsPerCall(applied, times), microsPerCall(applied, nearEnd));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    if (!temp.isValid())
        qFatal("No temporary folder");
    const QDir dir(temp.path());

    benchChecksum(dir);
    benchLoad(dir, 1000, 50);
    benchLoad(dir, 10000, 1000);
    benchQueries();
    return 0;
}
