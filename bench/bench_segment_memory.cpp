// What a skip list written by the player costs once in force, as a video opens: read from beside
// the video, handed to the segments in one step with the filter's scheduler and the position strip
// listening. Prints the time and the heap a segment takes (glibc's count of bytes in use) for
// 10 000 to 200 000 segments; then, for a list of a million, each load in a process of its own so
// that its peak memory (VmHWM) is its own: the first open, which also keeps the list's copy in
// the list library, and later ones, which read both copies.
//   usage: bench_segment_memory [--count N] [--runs N]   (N segments for the long list)

#include "AppStyle.h"
#include "BenchMemory.h"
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
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr qint64 videoLength = 24 * 3600 * 1000;
const int counts[] = { 10000, 100000, 200000 };
constexpr int longCount = 1000000;
constexpr int longRuns = 3;

// Bytes of the heap in use: what the list holds, not what the allocator keeps for later.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// As the player writes them: its own labels, identifiers and creation times.
Segment playerWritten(int i, int count)
{
    const qint64 step = videoLength / count;
    Segment segment(i * step, i * step + step / 2, {});
    segment.setAction(i % 3 == 0 ? Segment::Action::Mute : Segment::Action::Skip);
    segment.label = Segment::kindLabel(segment.action());
    return segment;
}

// The player's compact JSON, a segment at a time: a million need no QJsonDocument of them all.
void writeLongList(const QString &video, int count)
{
    const QByteArray shell = QJsonDocument(SegmentStorage().createSkipListJson(video, {}))
                                 .toJson(QJsonDocument::Compact);
    const QByteArray hole = QByteArrayLiteral("\"segments\":[]");
    const qsizetype at = shell.indexOf(hole) + hole.size() - 1;
    QFile file(SegmentStorage().getSkipListPath(video));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write the skip list");
    file.write(shell.left(at));
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            file.write(",", 1);
        file.write(QJsonDocument(playerWritten(i, count).toJson()).toJson(QJsonDocument::Compact));
    }
    file.write(shell.mid(at));
}

// The segments as a window holds them: the filter and the position strip listening.
struct InForce
{
    std::unique_ptr<SegmentManager> manager = std::make_unique<SegmentManager>();
    SegmentLock lock { manager.get() };
    BoundaryScheduler scheduler { manager.get(), &lock };
    FilterEnforcer enforcer { manager.get(), &lock, &scheduler };
    ControlPanel panel;

    InForce()
    {
        QObject::connect(manager.get(), &SegmentManager::segmentsChanged, &panel,
                         [this] { panel.updateSegmentDisplay(manager->segments()); });
        QApplication::processEvents();
    }

    // Milliseconds from the start of the load to the segments in force.
    double load(const QString &video)
    {
        QElapsedTimer timer;
        timer.start();
        {
            QList<Segment> stored;
            SegmentStorage().loadSegments(video, stored);
            manager->setSegments(stored);
        }
        return double(timer.nsecsElapsed()) / 1e6;
    }
};

// One load of the long list in this process: "milliseconds peak-before peak-after segments".
int loadInThisProcess(const QString &video)
{
    InForce inForce;
    const double before = processStatusMiB("VmHWM");
    const double ms = inForce.load(video);
    std::printf("%.0f %.1f %.1f %lld\n", ms, before, processStatusMiB("VmHWM"),
                static_cast<long long>(inForce.manager->segments().size()));
    return 0;
}

struct Run
{
    double ms = 0, before = 0, after = 0;
    long long segments = 0;
};

Run loadInChild(const QString &video)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--load"), video });
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("The load did not finish");
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 4)
        qFatal("The load printed no figures");
    return { words[0].toDouble(), words[1].toDouble(), words[2].toDouble(), words[3].toLongLong() };
}

void printRuns(const char *what, const std::vector<Run> &runs)
{
    const auto figure = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run &run : runs)
            values.push_back(run.*field);
        std::sort(values.begin(), values.end());
        return QStringLiteral("%1 / %2 / %3")
            .arg(values.front(), 0, 'f', 0)
            .arg(values[values.size() / 2], 0, 'f', 0)
            .arg(values.back(), 0, 'f', 0)
            .toUtf8();
    };
    std::printf("%-28s %18s ms %18s MiB %18s MiB  %lld segments\n", what,
                figure(&Run::ms).constData(), figure(&Run::before).constData(),
                figure(&Run::after).constData(), runs.front().segments);
}

QString makeVideo(const QTemporaryDir &dir)
{
    const QString video = QDir(dir.path()).filePath(QStringLiteral("film.mp4"));
    QFile file(video);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("Cannot write %s", qPrintable(video));
    file.write(QByteArray(4 << 20, 'v'));
    return video;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    QApplication app(argc, argv);
    AppStyle::apply(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--load"))
        return loadInThisProcess(args.at(2));
    const auto option = [&](const char *name, int fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
    };

    QTemporaryDir dir;
    const QString video = makeVideo(dir);
    std::printf("%-9s %14s %16s\n", "segments", "in force", "bytes a segment");
    for (const int count : counts) {
        QList<Segment> segments;
        segments.reserve(count);
        for (int i = 0; i < count; ++i)
            segments << playerWritten(i, count);
        if (!SegmentStorage().saveSegments(video, segments))
            qFatal("Cannot write the skip list");
        InForce inForce;
        const double before = heapInUse();
        const double ms = inForce.load(video);
        const double bytes = (heapInUse() - before) / count;
        std::printf("%-9d %11.0f ms %16.0f\n", count, ms, bytes);
        std::fflush(stdout);
    }
    std::printf("target: at most 200 bytes a segment\n\n");

    QTemporaryDir longDir;
    const QString longVideo = makeVideo(longDir);
    const int count = option("--count", longCount);
    const int runs = std::max(1, option("--runs", longRuns));
    writeLongList(longVideo, count);
    std::printf("%d segments, a skip list of %.0f MiB; min / median / max of %d\n", count,
                double(QFileInfo(SegmentStorage().getSkipListPath(longVideo)).size()) / (1 << 20),
                runs);
    std::printf("%-28s %21s %22s %22s\n", "", "to segments in force", "peak before the load",
                "peak with the list");
    printRuns("first open", { loadInChild(longVideo) });
    std::vector<Run> again;
    for (int i = 0; i < runs; ++i)
        again.push_back(loadInChild(longVideo));
    printRuns("opened again (both copies)", again);
    std::printf("target: under 1000 ms and under 300 MiB\n");
    return 0;
}
