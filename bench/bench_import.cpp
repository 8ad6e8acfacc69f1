// Importing a long list into the open video as the player does it: the file read, the segments
// added in one step with the filter's scheduler, the lock and the position strip listening, the
// skip list written, and the strip redrawn. For a skip list, an MPlayer EDL and a batch of scan
// proposals of 10 000 to 100 000 segments (1 000 000 with --million, other sizes with --counts).
// "no answer" is the longest the window's event loop did not run meanwhile.

#include "AppStyle.h"
#include "BoundaryScheduler.h"
#include "ControlPanel.h"
#include "EdlWriter.h"
#include "FilterEnforcer.h"
#include "SegmentFiles.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr qint64 videoLength = 24 * 3600 * 1000;
constexpr double targetMs = 1000;

QList<Segment> spread(int count)
{
    QList<Segment> segments;
    segments.reserve(count);
    const qint64 step = videoLength / count;
    for (int i = 0; i < count; ++i) {
        // Shuffled a little, as proposals from a scan or an edited list come.
        const qint64 start = ((i * 7919) % count) * step;
        Segment segment(start, start + step / 2, QStringLiteral("Segment %1").arg(i));
        segment.muteAudio = i % 3 == 0;
        segments << segment;
    }
    return segments;
}

// The objects of the main window that answer a change of the list.
struct Player
{
    SegmentManager manager;
    SegmentLock lock { &manager };
    BoundaryScheduler scheduler { &manager, &lock };
    FilterEnforcer enforcer { &manager, &lock, &scheduler };
    ControlPanel panel;
    SegmentStorage storage;

    Player()
    {
        panel.resize(1280, 90);
        QObject::connect(&manager, &SegmentManager::segmentsChanged, &panel,
                         [this] { panel.updateSegmentDisplay(manager.segments()); });
    }
};

struct Timing
{
    double wallMs = 0;
    double cpuMs = 0;
};

Timing timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    work();
    return { double(timer.nsecsElapsed()) / 1e6,
             1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC };
}

// The longest time the GUI thread's event loop went without running, from a timer that asks to
// run every millisecond: how long the window did not answer.
class EventLoopGap
{
public:
    EventLoopGap()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            const qint64 now = clock.nsecsElapsed();
            longestNs = std::max(longestNs, now - lastNs);
            lastNs = now;
        });
        clock.start();
        timer.start();
    }
    // Lets the loop run once more, so that a gap still open at the end is counted.
    double longestMs()
    {
        QTest::qWait(5);
        return double(longestNs) / 1e6;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 longestNs = 0;
};

// The import of one file (or the proposals) into a fresh player, the way MainWindow does it:
// the read, the step, the save and the strip, each timed; none when the file was not read.
std::optional<std::array<Timing, 4>> importOnce(const QString &video, const QString &file,
                                                const QList<Segment> *proposals, double &gapMs)
{
    Player player;
    QApplication::processEvents();
    EventLoopGap gap;
    std::array<Timing, 4> phases;
    QList<Segment> imported;
    if (!proposals) {
        auto read = SegmentFiles::ImportRead::Failed;
        phases[0] = timed([&] {
            QString note;
            read = SegmentFiles::readForImport(nullptr, QStringLiteral("Import"), player.storage,
                                               file, { video, videoLength, 25.0 }, imported, note);
        });
        if (read != SegmentFiles::ImportRead::Read)
            return std::nullopt;
    }
    phases[1] = timed([&] {
        if (proposals)
            player.manager.batchAddSegments(*proposals);
        else
            player.manager.importSegments(imported);
    });
    phases[2] = timed([&] {
        if (!player.storage.saveSegments(video, player.manager.segments()))
            qFatal("Cannot save the skip list");
    });
    phases[3] = timed([&] {
        player.panel.updateSegmentDisplay(player.manager.segments());
        player.panel.repaint();
    });
    gapMs = gap.longestMs();
    return phases;
}

double total(const std::array<Timing, 4> &phases, double Timing::*field)
{
    double sum = 0;
    for (const Timing &phase : phases)
        sum += phase.*field;
    return sum;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppStyle::apply(app);
    const bool million = app.arguments().contains(QStringLiteral("--million"));
    QTemporaryDir dir;
    const QString video = QDir(dir.path()).filePath(QStringLiteral("film.mp4"));
    {
        QFile file(video);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("Cannot write %s", qPrintable(video));
        file.write(QByteArray(4 << 20, 'v'));
    }

    std::vector<int> counts { 10000, 30000, 100000 };
    if (million)
        counts.push_back(1000000);
    // --counts 5000,10000: other sizes (the quadratic old code takes minutes at 100 000).
    const int countsAt = int(app.arguments().indexOf(QStringLiteral("--counts")));
    if (countsAt > 0 && countsAt + 1 < app.arguments().size()) {
        counts.clear();
        for (const QString &text : app.arguments().at(countsAt + 1).split(QLatin1Char(',')))
            counts.push_back(text.toInt());
    }
    std::printf("%-9s %-10s %10s %10s %10s %10s %10s %10s %10s   %s\n", "segments", "source",
                "read", "step", "save", "strip", "wall", "cpu", "no answer",
                "target (median of 3, ms)");
    for (const int count : counts) {
        const QList<Segment> segments = spread(count);
        const QString skipList = QDir(dir.path()).filePath(QStringLiteral("shared.json"));
        const QString edl = QDir(dir.path()).filePath(QStringLiteral("shared.edl"));
        SegmentStorage().exportSkipList(video, segments, skipList);
        EdlWriter::writeFile(edl, segments, EdlFormat::MPlayer);
        const struct
        {
            const char *name;
            QString file;
            const QList<Segment> *proposals;
        } sources[] = { { "skip list", skipList, nullptr },
                        { "EDL", edl, nullptr },
                        { "proposals", QString(), &segments } };
        for (const auto &source : sources) {
            std::vector<std::array<Timing, 4>> runs;
            std::vector<double> gaps;
            for (int run = 0; run < (count >= 1000000 ? 1 : 3); ++run) {
                QFile::remove(SegmentStorage().getSkipListPath(video));
                double gapMs = 0;
                if (const auto phases = importOnce(video, source.file, source.proposals, gapMs)) {
                    runs.push_back(*phases);
                    gaps.push_back(gapMs);
                }
            }
            if (runs.empty()) {
                std::printf("%-9d %-10s not read (the player refuses a file this large)\n", count,
                            source.name);
                continue;
            }
            std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) {
                return total(a, &Timing::wallMs) < total(b, &Timing::wallMs);
            });
            const std::array<Timing, 4> &median = runs[runs.size() / 2];
            const double wall = total(median, &Timing::wallMs);
            std::sort(gaps.begin(), gaps.end());
            std::printf("%-9d %-10s %10.0f %10.0f %10.0f %10.0f %10.0f %10.0f %10.0f   %s\n", count,
                        source.name, median[0].wallMs, median[1].wallMs, median[2].wallMs,
                        median[3].wallMs, wall, total(median, &Timing::cpuMs),
                        gaps[gaps.size() / 2],
                        count <= 100000 ? (wall < targetMs ? "< 1 s: met" : "< 1 s: MISSED") : "");
            std::fflush(stdout);
        }
    }
    return 0;
}
