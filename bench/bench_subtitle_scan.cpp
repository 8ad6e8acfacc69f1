// Scanning large subtitle files in the scan dialog as the parent does it: the wall time until
// the proposals are drawn, the peak memory it took, and the longest the window went without
// answering meanwhile. Each file is scanned in a process of its own, so that one's freed memory
// does not hide the next one's peak. A WebVTT file of 1 000 000 cues (one in a hundred with a
// listed word) and a SubRip file whose one cue is a 30 MB line with a listed word, "<" and "{" all
// through it.

#include "AppStyle.h"
#include "SubtitleScanDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int cueCount = 1000000;
constexpr qint64 singleLineBytes = 30 * 1000 * 1000;
// How often the window is asked to answer while the worker runs.
constexpr int probeIntervalMs = 1;
constexpr int scanTimeoutMs = 10 * 60 * 1000;

// "mm:ss.ttt", the short WebVTT time, so that a million cues stay a file of about 31 MB.
QByteArray vttTime(qint64 ms)
{
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'))
        .toLatin1();
}

// Written a block at a time: the benchmark's own memory stays out of the figures.
void writeManyCues(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("WEBVTT\n\n");
    QByteArray block;
    for (int i = 0; i < cueCount; ++i) {
        const qint64 start = qint64(i) * 3;
        block += vttTime(start) + " --> " + vttTime(start + 2) + '\n';
        block += i % 100 == 0 ? "Oh damn\n\n" : "Oh no\n\n";
        if (block.size() > 1 << 20) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

void writeSingleLine(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("1\n00:00:01,000 --> 00:00:05,000\n");
    const QByteArray piece("a < b, damn { it all ");
    QByteArray block;
    for (qint64 written = 0; written < singleLineBytes; written += piece.size()) {
        block += piece;
        if (block.size() > 1 << 20) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block + '\n');
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

struct Figures
{
    double ms = 0;
    double peakMiB = 0;
    double longestGapMs = 0;
    qsizetype proposals = 0;
};

Figures scan(const QString &path)
{
    const qint64 startKiB = statusKiB("VmRSS:");
    QElapsedTimer gap;
    double longestGap = 0;
    QTimer probe;
    probe.setInterval(probeIntervalMs);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        longestGap = std::max(longestGap, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    QElapsedTimer timer;
    timer.start();
    gap.start();
    probe.start();
    SubtitleScanDialog dialog(path);
    dialog.show();
    QElapsedTimer waited;
    waited.start();
    while (dialog.isScanning() && waited.elapsed() < scanTimeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Until the proposals have been drawn, which is when the parent sees them.
    dialog.grab();
    Figures figures;
    figures.ms = double(timer.nsecsElapsed()) / 1e6;
    probe.stop();
    // The dialog's constructor and the last step run outside the probe's ticks: both count.
    figures.longestGapMs = std::max(longestGap, double(gap.nsecsElapsed()) / 1e6);
    figures.peakMiB = double(statusKiB("VmHWM:") - startKiB) / 1024.0;
    figures.proposals = dialog.checkedSegments().size();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppStyle::apply(app);
    // Run by itself with one file: scans it and prints its figures.
    if (argc == 3) {
        const Figures figures = scan(QString::fromLocal8Bit(argv[2]));
        std::printf("%-28s %7.0f ms %12.1f %13.0f ms %10lld\n", argv[1], figures.ms,
                    figures.peakMiB, figures.longestGapMs, qlonglong(figures.proposals));
        return 0;
    }
    QTemporaryDir dir;
    const QString manyCues = dir.filePath(QStringLiteral("many.vtt"));
    const QString singleLine = dir.filePath(QStringLiteral("single.srt"));
    writeManyCues(manyCues);
    writeSingleLine(singleLine);

    std::printf("%-28s %10s %12s %16s %10s\n", "file", "time", "peak +MiB", "longest gap",
                "proposals");
    std::fflush(stdout);
    for (const auto &[name, path] :
         { std::pair { QStringLiteral("1 000 000-cue WebVTT"), manyCues },
           std::pair { QStringLiteral("30 MB single-line SubRip"), singleLine } }) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QApplication::applicationFilePath(), { name, path });
        run.waitForFinished(-1);
    }
    std::printf("peak +MiB: the process's peak resident memory above its size when the scan "
                "began\nlongest gap: the longest the window's event loop went without a turn\n");
    return 0;
}
