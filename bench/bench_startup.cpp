// Start-up and first play of the player against its floor: a bare program that only creates a
// LibVLC instance and plays the same 1080p clip in a plain window. Every run is a fresh process
// (this program started again with --player or --floor); the figures are medians.
#include "AppStyle.h"
#include "LoadingSplash.h"
#include "MainWindow.h"
#include "MemoryTuning.h"
#include "ResumeManager.h"
#include "VLCManager.h"

#include <vlc/vlc.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

const int Rounds = qEnvironmentVariableIntValue("KORVALEN_BENCH_ROUNDS") > 0
    ? qEnvironmentVariableIntValue("KORVALEN_BENCH_ROUNDS")
    : 9;
// A run that has not ended by then hangs: it is ended and the round left out.
constexpr int RunTimeoutMs = 60000;
constexpr int SettleMs = 500; // between the window shown and the load request
constexpr int PlayingSettleMs = 3000; // memory is read after this much playback
const QSize WindowSize(1920, 1080);

qint64 monotonicNs()
{
    // The monotonic clock has the same origin in every process on the machine and ignores changes
    // to the wall clock. That lets a child subtract the start time its parent took.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double msSince(qint64 startNs)
{
    return double(monotonicNs() - startNs) / 1e6;
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives this figure in kB, so 204800 becomes 200 MiB. A result of -1 means that the
    // file or the line could not be read.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Calls the action once, when the window is first exposed on screen.
class ExposeWatcher final : public QObject
{
public:
    ExposeWatcher(QWindow *window, std::function<void()> action)
        : QObject(window)
        , action(std::move(action))
    {
        // The window is also the parent, so the watcher is deleted with it and needs no owner of
        // its own. The window must already exist as a QWindow, which a widget has only once its
        // native window is created.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Expose events also arrive when a window becomes hidden, hence the isExposed() check. An
        // empty action means it has already been used.
        if (action && event->type() == QEvent::Expose
            && static_cast<QWindow *>(watched)->isExposed()) {
            // A moved-from std::function may still hold something, so it is cleared explicitly;
            // this is what keeps a second expose from starting another load.
            auto done = std::move(action);
            action = nullptr;
            // A filter sees the event before the window does. The zero timer puts the action off
            // until control is back in the event loop, after the window has handled its expose.
            QTimer::singleShot(0, this, done);
        }
        return false;
    }

private:
    std::function<void()> action;
};

void report(const char *figure, double value)
{
    // runOnce() in the parent reads these lines and splits them at the space, so a figure's name
    // must not contain one. The flush is needed because output to a pipe is buffered in blocks.
    std::printf("%s %.3f\n", figure, value);
    std::fflush(stdout);
}

// After playback has settled: the memory figure, then the process ends.
void reportMemoryAndQuit()
{
    QTimer::singleShot(PlayingSettleMs, qApp, [] {
        report("rss", residentMiB());
        QCoreApplication::quit();
    });
}

// The load request comes once the window has settled, as a user's would.
void requestLoad(MainWindow &window, const QString &clip)
{
    VLCManager *player = window.findChild<VLCManager *>();
    // Taken before loadVideo(), so all the work the player does to open the clip counts.
    const qint64 requestNs = monotonicNs();
    // Connected before the load is requested, so a quick change to Playing cannot be missed.
    QObject::connect(player, &VLCManager::stateChanged, &window, [requestNs](int state) {
        // Playing can be reported more than once, for example after a pause; only the first report
        // gives the figure and starts the countdown to quitting.
        static bool seen = false;
        if (state != libvlc_MediaPlayerPlaying || seen)
            return;
        seen = true;
        report("playing", msSince(requestNs));
        reportMemoryAndQuit();
    });
    window.loadVideo(clip);
}

// As main() starts the program.
int runPlayer(int argc, char *argv[], const QString &clip, qint64 spawnNs)
{
    // Set before the application object exists, so it holds for every widget created later.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    // The start time comes from the parent, so this also covers launching the process and loading
    // its libraries.
    report("app", msSince(spawnNs));
    AppStyle::apply(app);
    auto *splash = new LoadingSplash;
    splash->setMessage(QStringLiteral("Initializing Korvalen Player..."));
    splash->show();
    // Lets the splash appear before the window's constructor holds up the event loop.
    QCoreApplication::processEvents();
    report("splash", msSince(spawnNs));

    // The start-up prompt would cover the window and wait for an answer.
    ResumeManager().setShouldAskOnStartup(false);
    MainWindow window;
    report("built", msSince(spawnNs));
    QObject::connect(&window, &MainWindow::loadingComplete, splash, [&, splash] {
        report("ready", msSince(spawnNs));
        window.showMaximized();
        // Asks for the same size as the bare window in runFloor(), to keep the two comparable.
        window.resize(WindowSize);
        splash->close();
        // The splash has no parent, so it is deleted here, once control returns to the event loop.
        splash->deleteLater();
        new ExposeWatcher(window.windowHandle(), [&] {
            report("shown", msSince(spawnNs));
            // The lambdas may hold references to locals of runPlayer() because exec() below does
            // not return until the process is quitting.
            QTimer::singleShot(SettleMs, &window, [&] { requestLoad(window, clip); });
        });
    });
    splash->setMessage(QStringLiteral("Loading video player engine..."));
    return QApplication::exec();
}

// The same clip in a bare window, with nothing but LibVLC.
int runFloor(int argc, char *argv[], const QString &clip, qint64 spawnNs)
{
    QApplication app(argc, argv);
    report("app", msSince(spawnNs));
    const char *const arguments[] = { "--no-xlib", "--quiet", "--no-video-title-show" };
    libvlc_instance_t *instance = libvlc_new(3, arguments);
    libvlc_media_player_t *player = libvlc_media_player_new(instance);
    report("ready", msSince(spawnNs));

    QWidget window;
    window.resize(WindowSize);
    libvlc_media_player_set_xwindow(player, uint32_t(window.winId()));
    window.show();

    static std::atomic<qint64> requestNs { 0 };
    const auto play = [&] {
        libvlc_event_attach(
            libvlc_media_player_event_manager(player), libvlc_MediaPlayerPlaying,
            [](const libvlc_event_t *, void *) {
                // Timed where a Qt program learns of it: on the GUI thread, as the player does.
                QMetaObject::invokeMethod(qApp, [] {
                    report("playing", msSince(requestNs));
                    reportMemoryAndQuit();
                });
            },
            nullptr);
        // A clip LibVLC cannot open ends the run at once, saying so, instead of waiting forever.
        libvlc_event_attach(
            libvlc_media_player_event_manager(player), libvlc_MediaPlayerEncounteredError,
            [](const libvlc_event_t *, void *) {
                QMetaObject::invokeMethod(qApp, [] {
                    std::fprintf(stderr, "LibVLC could not play the clip\n");
                    QCoreApplication::exit(EXIT_FAILURE);
                });
            },
            nullptr);
        requestNs = monotonicNs();
        // A relative path would make a "file:" location LibVLC cannot open.
        const QByteArray location
            = QUrl::fromLocalFile(QFileInfo(clip).absoluteFilePath()).toString().toUtf8();
        libvlc_media_t *media = libvlc_media_new_location(instance, location.constData());
        libvlc_media_player_set_media(player, media);
        libvlc_media_release(media);
        libvlc_media_player_play(player);
    };
    new ExposeWatcher(window.windowHandle(), [&] {
        report("shown", msSince(spawnNs));
        QTimer::singleShot(SettleMs, &window, play);
    });
    const int result = QApplication::exec();
    libvlc_media_player_stop(player);
    libvlc_media_player_release(player);
    libvlc_release(instance);
    return result;
}

QString makeClip()
{
    const QString dir = qEnvironmentVariable("KORVALEN_TEST_MEDIA", QDir::tempPath());
    const QString clip
        = QFileInfo(QDir(dir).filePath(QStringLiteral("bench-1080p.mp4"))).absoluteFilePath();
    if (QFileInfo::exists(clip))
        return clip;
    std::printf("making a 1080p clip with ffmpeg...\n");
    std::fflush(stdout);
    const int result
        = QProcess::execute(QStringLiteral("ffmpeg"),
                            { QStringLiteral("-hide_banner"),
                              QStringLiteral("-loglevel"),
                              QStringLiteral("error"),
                              QStringLiteral("-y"),
                              QStringLiteral("-f"),
                              QStringLiteral("lavfi"),
                              QStringLiteral("-i"),
                              QStringLiteral("testsrc2=size=1920x1080:rate=25:duration=30"),
                              QStringLiteral("-f"),
                              QStringLiteral("lavfi"),
                              QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:sample_rate=48000:duration=30"),
                              QStringLiteral("-c:v"),
                              QStringLiteral("libx264"),
                              QStringLiteral("-preset"),
                              QStringLiteral("veryfast"),
                              QStringLiteral("-pix_fmt"),
                              QStringLiteral("yuv420p"),
                              QStringLiteral("-c:a"),
                              QStringLiteral("aac"),
                              QStringLiteral("-shortest"),
                              clip });
    if (result != 0)
        qFatal("ffmpeg could not make %s", qPrintable(clip));
    return clip;
}

// One fresh process in the given mode; its figures by name, none when the run failed (which is
// said, with the figures it got as far as and the end of what it wrote).
std::map<std::string, double> runOnce(const QString &mode, const QString &clip)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 spawnNs = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), { mode, clip, QString::number(spawnNs) });
    const bool finished = child.waitForFinished(RunTimeoutMs);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAllStandardOutput();
    std::map<std::string, double> figures;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[parts[0].toStdString()] = parts[1].toDouble();
    }
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && figures.count("rss"))
        return figures;
    std::printf("  %s run failed (%s); it reported: %s\n", qPrintable(mode),
                finished
                    ? qPrintable(QStringLiteral("exit code %1").arg(child.exitCode()))
                    : qPrintable(QStringLiteral("no end within %1 s").arg(RunTimeoutMs / 1000)),
                output.simplified().constData());
    const QByteArray errors = child.readAllStandardError().trimmed();
    if (!errors.isEmpty())
        std::printf("  its last words: %s\n", errors.right(600).simplified().constData());
    std::fflush(stdout);
    return {};
}

// Takes a copy, since sorting would otherwise reorder the caller's samples. Nine values give index
// 4, and an empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int compare(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString clip = makeClip();
    std::map<std::string, std::vector<double>> player, floor;
    int failed = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto ours = runOnce(QStringLiteral("--player"), clip);
        const auto base = runOnce(QStringLiteral("--floor"), clip);
        // A round counts only whole: both sides of one run, measured on the same machine load.
        if (ours.empty() || base.empty()) {
            ++failed;
            continue;
        }
        for (const auto &[name, value] : ours)
            player[name].push_back(value);
        for (const auto &[name, value] : base)
            floor[name].push_back(value);
    }
    if (failed == Rounds) {
        std::printf("no round finished: no figures (the reasons are above)\n");
        return EXIT_FAILURE;
    }

    struct Row
    {
        const char *key;
        const char *label;
        const char *unit;
        double target;
    };
    const Row rows[] = {
        { "shown", "process start to window shown", "ms", 1.3 },
        { "playing", "load request to Playing (1080p)", "ms", 1.3 },
        { "rss", "resident memory while playing", "MiB", 1.2 },
    };
    std::printf("%d rounds, medians; floor = LibVLC instance and a bare window only\n",
                Rounds - failed);
    if (failed > 0)
        std::printf("%d of %d rounds failed and are left out (reasons above)\n", failed, Rounds);
    std::printf("%-34s %10s %10s %7s %7s\n", "", "player", "floor", "ratio", "target");
    for (const Row &row : rows) {
        const double ours = median(player[row.key]);
        const double base = median(floor[row.key]);
        const double ratio = base > 0 ? ours / base : 0;
        std::printf("%-34s %8.1f%-3s %7.1f%-3s %6.2fx %6.1fx %s\n", row.label, ours, row.unit, base,
                    row.unit, ratio, row.target, ratio <= row.target ? "ok" : "OVER");
    }
    std::printf("start-up steps, ms from process start (player / floor):\n");
    for (const char *step : { "app", "splash", "built", "ready", "shown" })
        std::printf("  %-8s %7.1f / %s\n", step, median(player[step]),
                    floor.count(step) ? QByteArray::number(median(floor[step]), 'f', 1).constData()
                                      : "-");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryTuning::apply(); // as the player's own main() does
    if (argc == 4) {
        const QString mode = QString::fromLocal8Bit(argv[1]);
        const QString clip = QString::fromLocal8Bit(argv[2]);
        const qint64 spawnNs = QByteArray(argv[3]).toLongLong();
        if (mode == QLatin1String("--player"))
            return runPlayer(argc, argv, clip, spawnNs);
        if (mode == QLatin1String("--floor"))
            return runFloor(argc, argv, clip, spawnNs);
    }
    return compare(argc, argv);
}
