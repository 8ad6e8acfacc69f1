// Launch to first frame as the screen shows it: from starting a player on a 1080p30 H.264 clip
// whose picture is one known colour to that colour on the X screen, found by reading rows of the
// root window every millisecond. Ours (with a skip list of 100 segments beside the clip) beside
// MPlayer and cvlc, on their default outputs and on plain X11, in one run with the rounds
// interleaved; min / median / max.
//   usage: bench_first_frame [--rounds N]
// Run as root, the peers run as KORVALEN_BENCH_USER (default korvalen-bench), since VLC refuses
// root; the player is KORVALEN_BINARY or the korvalen-player beside the build's bench folder.

#include "SegmentStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr int defaultRounds = 3;
constexpr int clipSeconds = 20;
// The clip's colour, and how far a decoded and converted pixel may be from it.
constexpr int clipRed = 0x30, clipGreen = 0xc0, clipBlue = 0x60;
constexpr int tolerance = 24;
// Pixels of the sampled rows that must show it.
constexpr int enoughPixels = 64;
constexpr int timeoutMs = 20000;

qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Rows of the root window, read as the screen shows them.
class RootRows
{
public:
    RootRows()
        : display(XOpenDisplay(nullptr))
    {
        if (!display)
            qFatal("No X display");
        root = DefaultRootWindow(display);
        width = DisplayWidth(display, DefaultScreen(display));
        height = DisplayHeight(display, DefaultScreen(display));
    }
    ~RootRows() { XCloseDisplay(display); }

    bool showsClip() const
    {
        int found = 0;
        for (const int y : { height / 5, height * 2 / 5, height / 2, height * 3 / 5 }) {
            XImage *row = XGetImage(display, root, 0, y, unsigned(width), 1, AllPlanes, ZPixmap);
            if (!row)
                continue;
            for (int x = 0; x < width; x += 4) {
                const unsigned long pixel = XGetPixel(row, x, 0);
                const int red = int((pixel >> 16) & 0xff);
                const int green = int((pixel >> 8) & 0xff);
                const int blue = int(pixel & 0xff);
                if (std::abs(red - clipRed) <= tolerance && std::abs(green - clipGreen) <= tolerance
                    && std::abs(blue - clipBlue) <= tolerance)
                    ++found;
            }
            XDestroyImage(row);
        }
        return found >= enoughPixels;
    }

private:
    Display *display = nullptr;
    Window root = 0;
    int width = 0;
    int height = 0;
};

struct Player
{
    const char *name;
    QString program;
    QStringList arguments;
};

// Milliseconds from the start to the clip's colour on the screen, or -1.
double firstFrameMs(const RootRows &screen, const Player &player)
{
    for (int wait = 0; wait < 2000 && screen.showsClip(); ++wait)
        QThread::msleep(1);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const qint64 start = monotonicNs();
    process.start(player.program, player.arguments);
    double ms = -1;
    while (process.state() != QProcess::NotRunning || ms < 0) {
        const double elapsed = double(monotonicNs() - start) / 1e6;
        if (screen.showsClip()) {
            ms = elapsed;
            break;
        }
        if (elapsed > timeoutMs || process.state() == QProcess::NotRunning)
            break;
        QThread::usleep(500);
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return ms;
}

QString playerBinary()
{
    const QString given = qEnvironmentVariable("KORVALEN_BINARY");
    return given.isEmpty() ? QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../korvalen-player"))
                           : given;
}

void makeClip(const QString &clip)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString colour = QStringLiteral("color=c=0x%1%2%3:size=1920x1080:rate=30")
                               .arg(clipRed, 2, 16, QLatin1Char('0'))
                               .arg(clipGreen, 2, 16, QLatin1Char('0'))
                               .arg(clipBlue, 2, 16, QLatin1Char('0'));
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-loglevel"),
                   QStringLiteral("error"),
                   QStringLiteral("-y"),
                   QStringLiteral("-f"),
                   QStringLiteral("lavfi"),
                   QStringLiteral("-i"),
                   colour,
                   QStringLiteral("-f"),
                   QStringLiteral("lavfi"),
                   QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:sample_rate=48000"),
                   QStringLiteral("-t"),
                   QString::number(clipSeconds),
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
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        qFatal("ffmpeg could not make the clip");
}

// A hundred segments from 5 s on, as the player writes them: the list is read before the first
// frame and the first picture is not inside a segment.
void writeSkipList(const QString &clip)
{
    QList<Segment> segments;
    for (int i = 0; i < 100; ++i)
        segments << Segment(5000 + i * 100, 5000 + i * 100 + 50, {});
    if (!SegmentStorage().saveSegments(clip, segments))
        qFatal("Cannot write the skip list");
}

QString describe(std::vector<double> times)
{
    if (std::any_of(times.begin(), times.end(), [](double ms) { return ms < 0; }))
        return QStringLiteral("did not show the clip");
    std::sort(times.begin(), times.end());
    return QStringLiteral("%1 / %2 / %3 ms")
        .arg(times.front(), 0, 'f', 0)
        .arg(times[times.size() / 2], 0, 'f', 0)
        .arg(times.back(), 0, 'f', 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype roundsAt = args.indexOf(QLatin1String("--rounds"));
    const int rounds = roundsAt > 0 && roundsAt + 1 < args.size()
        ? std::max(1, args.at(roundsAt + 1).toInt())
        : defaultRounds;

    QTemporaryDir dir;
    QFile::setPermissions(dir.path(),
                          QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
    const QString clip = QDir(dir.path()).filePath(QStringLiteral("colour.mp4"));
    makeClip(clip);
    QFile::setPermissions(clip, QFile::permissions(clip) | QFile::ReadOther);
    writeSkipList(clip);

    // The peers as an ordinary user when this runs as root.
    QStringList peerPrefix;
    if (geteuid() == 0) {
        const QString user
            = qEnvironmentVariable("KORVALEN_BENCH_USER", QStringLiteral("korvalen-bench"));
        peerPrefix = { QStringLiteral("-u"),
                       user,
                       QStringLiteral("--"),
                       QStringLiteral("env"),
                       QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY"),
                       QStringLiteral("HOME=") + dir.path() };
    }
    const auto peer = [&](const char *name, QStringList command) {
        if (peerPrefix.isEmpty())
            return Player { name, command.takeFirst(), command };
        return Player { name, QStringLiteral("runuser"), peerPrefix + command };
    };
    const std::vector<Player> players {
        { "ours (skip list in force)", playerBinary(), { clip } },
        peer("MPlayer", { QStringLiteral("mplayer"), QStringLiteral("-really-quiet"), clip }),
        peer("MPlayer -vo x11",
             { QStringLiteral("mplayer"), QStringLiteral("-really-quiet"), QStringLiteral("-vo"),
               QStringLiteral("x11"), clip }),
        peer("cvlc", { QStringLiteral("cvlc"), QStringLiteral("--no-video-title-show"), clip }),
        peer("cvlc --vout=xcb_x11",
             { QStringLiteral("cvlc"), QStringLiteral("--no-video-title-show"),
               QStringLiteral("--vout=xcb_x11"), clip }),
    };

    const RootRows screen;
    std::map<const char *, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const Player &player : players)
            times[player.name].push_back(firstFrameMs(screen, player));
    }
    std::printf("launch to the clip's first picture on the screen, min / median / max of %d\n",
                rounds);
    for (const Player &player : players)
        std::printf("  %-28s %s\n", player.name, qPrintable(describe(times[player.name])));
    std::printf("target: ours at most 1.0 x MPlayer\n");
    return 0;
}
