// Finding a video's list in a list library of 10 000 lists: opening the library and looking one
// up (with its index, and with the index lost and built again from the names), a lookup in an
// open library, the whole load of a video's list through the storage, and a save.

#include "BenchTiming.h"
#include "JsonFile.h"
#include "ListLibrary.h"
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

// The steps in main share one temporary folder and depend on their order: the lists are written
// first, the rebuild timing leaves behind the index that the next timing opens with, and the load
// timing needs the list that storage.save put into the library for the one real video.
constexpr int libraryLists = 10000;
constexpr int segmentsPerList = 40;

// Makes up a fingerprint without reading a file: a number from 100 000 000 to 4 099 999 999 and 32
// random bytes as 64 hex digits.
VideoFingerprint randomVideo(QRandomGenerator &random)
{
    QByteArray digest(32, Qt::Uninitialized);
    for (char &byte : digest)
        byte = static_cast<char>(random.bounded(256));
    return VideoFingerprint(100'000'000 + random.bounded(4'000'000'000LL),
                            QString::fromLatin1(digest.toHex()));
}

// Segment i starts at i * 60000 and lasts 5000, so segment 2 runs from 120000 to 125000 and none
// overlap. The products are plain int, which holds for counts up to 35 792.
QList<Segment> someSegments(int count)
{
    QList<Segment> segments;
    for (int i = 0; i < count; ++i)
        segments << Segment(i * 60000, i * 60000 + 5000, QStringLiteral("scene %1").arg(i));
    return segments;
}

// The file is closed when this returns, so its bytes are written out before the path is used. They
// come from the global generator and differ from run to run.
QString makeVideo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot create %s", qPrintable(path));
    QByteArray bytes(4 * 1024 * 1024, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    file.write(bytes);
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("lists"));
    QDir().mkpath(folder);
    const QString video = makeVideo(dir.filePath(QStringLiteral("film.mp4")));

    // 10 000 lists of 40 segments, as the player writes them.
    SegmentStorage storage(folder, nullptr);
    // The fixed seed gives the same fingerprints, and so the same file names, on each run.
    QRandomGenerator random(7);
    std::vector<VideoFingerprint> kept;
    // Built once and written under every made-up fingerprint, so those lists differ in name only.
    const QJsonObject document = storage.createSkipListJson(video, someSegments(segmentsPerList));
    for (int i = 0; i < libraryLists - 1; ++i) {
        kept.push_back(randomVideo(random));
        JsonFile::write(ListLibrary(folder).pathFor(kept.back()), document);
    }
    storage.save(video, someSegments(segmentsPerList)); // the 10 000th, through the storage
    const VideoFingerprint target = kept[kept.size() / 2];
    std::printf("List library: %d lists of %d segments, %lld bytes each\n", libraryLists,
                segmentsPerList,
                static_cast<long long>(QFileInfo(ListLibrary(folder).pathFor(target)).size()));

    const QString indexPath = QDir(folder).filePath(QStringLiteral("index.txt"));
    QFile::remove(indexPath);
    const double rebuilt = medianMs(5, [&] {
        // Removed inside the timed work because each run's find leaves a new index behind.
        QFile::remove(indexPath);
        ListLibrary library(folder);
        if (library.find(target).isEmpty())
            qFatal("list not found");
    });
    std::printf("  open and find, index lost (built again from the names): %8.2f ms\n", rebuilt);
    std::printf("  index: %lld bytes\n", static_cast<long long>(QFileInfo(indexPath).size()));

    const double cold = medianMs(21, [&] {
        ListLibrary library(folder);
        if (library.find(target).isEmpty())
            qFatal("list not found");
    });
    std::printf("  open and find, with the index:                          %8.2f ms\n", cold);

    // The count itself is dropped; calling it here keeps first-use work out of the lookup timing.
    ListLibrary open(folder);
    open.count();
    std::vector<VideoFingerprint> queries;
    // Even turns pick a stored fingerprint, odd ones a new random one: 5000 of each, prepared
    // before the timer starts.
    for (int i = 0; i < 10000; ++i)
        queries.push_back(i % 2 == 0 ? kept[random.bounded(static_cast<int>(kept.size()))]
                                     : randomVideo(random));
    // Volatile, so the compiler cannot drop lookups whose results are otherwise unused.
    volatile int hits = 0;
    const double warm = medianMs(5, [&] {
        for (const VideoFingerprint &query : queries)
            hits = hits + (open.find(query).isEmpty() ? 0 : 1);
    });
    // One timed pass covers all 10 000 queries, so a pass of 25 ms prints as 0.0025 ms.
    std::printf("  find in an open library (half of them absent):          %8.4f ms a lookup\n",
                warm / static_cast<double>(queries.size()));

    const double load = medianMs(11, [&] {
        SegmentStorage fresh(folder, nullptr);
        QList<Segment> segments;
        // The earlier save also left a list beside the video; while that exists, the library would
        // not be the place reported.
        QFile::remove(storage.getSkipListPath(video)); // found in the library only
        if (fresh.findSegments(video, segments).place != SegmentStorage::Place::Library)
            qFatal("video's list not found in the library");
    });
    std::printf("  a video's list loaded from the library (new storage: fingerprint of a 4 MiB "
                "file, index, list):    %8.2f ms\n",
                load);

    // Building the 40 segments is part of the timed work.
    const double save = medianMs(11, [&] { storage.save(video, someSegments(segmentsPerList)); });
    std::printf("  a save, beside the video and into the library with its index:  %8.2f ms\n",
                save);
    return 0;
}
