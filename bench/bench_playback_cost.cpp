// What the player costs while it plays or holds a paused picture: processor seconds of the whole
// process, of its GUI thread alone, and wake-ups a second, over a measuring window. Run by
// bench/cost/run.sh beside the peers; usage:
//   bench_playback_cost CLIP WIDTH HEIGHT play|pause SECONDS [SEGMENTS]
// The picture is scaled to a video surface of WIDTH x HEIGHT. SEGMENTS are handed to the position
// strip (not the filter), so the GUI thread's figure shows what painting them costs per tick.

#include "ControlPanel.h"
#include "MainWindow.h"
#include "MemoryTuning.h"
#include "OpenGlRenderer.h"
#include "ResumeManager.h"
#include "PositionStrip.h"
#include "VLCManager.h"
#include "VLCOptions.h"
#include "XVideo.h"
#include "VideoWidget.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#ifdef KORVALEN_HAVE_XLIB
#include <X11/Xlib.h>
#endif

namespace {

// How long playback runs before a pause, and before any measuring starts.
constexpr int settleMs = 3000;

struct Sample
{
    double processCpu = 0;
    double guiThreadCpu = 0;
    qint64 switches = 0;
};

double cpuSecondsOf(const QString &statPath)
{
    QFile file(statPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    static const double tick = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / tick;
}

qint64 switchesOf(const QString &statusPath)
{
    QFile file(statusPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 total = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt") || line.startsWith("nonvoluntary_ctxt"))
            total += line.split('\t').last().trimmed().toLongLong();
    }
    return total;
}

Sample sample()
{
    Sample now;
    const QString self = QStringLiteral("/proc/%1").arg(QCoreApplication::applicationPid());
    now.processCpu = cpuSecondsOf(self + QStringLiteral("/stat"));
    // The main thread's task id is the process id.
    now.guiThreadCpu = cpuSecondsOf(
        self + QStringLiteral("/task/%1/stat").arg(QCoreApplication::applicationPid()));
    for (const QString &task :
         QDir(self + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        now.switches
            += switchesOf(self + QStringLiteral("/task/") + task + QStringLiteral("/status"));
    return now;
}

QList<Segment> spreadSegments(int count, qint64 length)
{
    QList<Segment> segments;
    segments.reserve(count);
    const qint64 step = std::max<qint64>(1, length / std::max(1, count));
    for (int i = 0; i < count; ++i) {
        Segment segment(i * step, i * step + step / 2, QString());
        segment.muteAudio = i % 3 == 0;
        segments << segment;
    }
    return segments;
}

void require(bool met, const char *what)
{
    if (!met)
        qFatal("%s", what);
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryTuning::apply(); // as the player's own main() does
#ifdef KORVALEN_HAVE_XLIB
    XInitThreads(); // as the player's own main() does
    OpenGlRenderer::startCheck(argc, argv);
#endif
    QApplication app(argc, argv);
#ifdef KORVALEN_HAVE_XLIB
    VLCOptions::setHardwareOpenGl(OpenGlRenderer::runsOnHardware());
#endif
#ifdef KORVALEN_HAVE_XCB
    VLCOptions::setVideoAdaptor(XVideo::available());
#endif
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: %s CLIP WIDTH HEIGHT play|pause SECONDS [SEGMENTS]\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    QStandardPaths::setTestModeEnabled(true);
    const QString clip = args.at(1);
    const QSize surface(args.at(2).toInt(), args.at(3).toInt());
    const bool pause = args.at(4) == QLatin1String("pause");
    const int windowMs = int(args.at(5).toDouble() * 1000);
    const int segmentCount = args.value(6).toInt();

    ResumeManager().setShouldAskOnStartup(false);
    MainWindow window;
    QSignalSpy ready(&window, &MainWindow::loadingComplete);
    if (!ready.wait(60000))
        qFatal("The engine did not start");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window was never shown");
    auto *video = window.findChild<VideoWidget *>();
    window.resize(window.size() + surface - video->size());
    require(QTest::qWaitFor([&] { return video->size() == surface; }, 5000),
            "The video surface never got its size");

    VLCManager *player = window.findChild<VLCManager *>();
    window.loadVideo(clip);
    require(QTest::qWaitFor([&] { return player->isPlaying() && player->getLength() > 0; }, 30000),
            "The clip never played");
    if (segmentCount > 0)
        window.findChild<ControlPanel *>()->getSegmentTimeline()->setSegments(
            spreadSegments(segmentCount, player->getLength()));
    QTest::qWait(settleMs);
    if (pause) {
        window.playPause();
        require(QTest::qWaitFor([&] { return player->isPaused(); }, 5000), "The clip never paused");
        QTest::qWait(settleMs);
    }

    const Sample before = sample();
    // An event loop of its own: QTest::qWait would wake the GUI thread every few milliseconds.
    QEventLoop measuring;
    QTimer::singleShot(windowMs, &measuring, &QEventLoop::quit);
    measuring.exec();
    const Sample after = sample();
    const double seconds = windowMs / 1000.0;
    std::printf("%.2f %.1f %.3f\n", after.processCpu - before.processCpu,
                double(after.switches - before.switches) / seconds,
                (after.guiThreadCpu - before.guiThreadCpu) / seconds);
    return EXIT_SUCCESS;
}
