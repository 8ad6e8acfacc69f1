// Accuracy of fitting a skip list to other copies of its film (re-encoded, material added, PAL
// speed, scenes cut and added, a different film), and the speed of fingerprinting a long film.
// The copies are made by bench/soundprint/make-copies.sh with ffmpeg, sox and espeak-ng.

#include "Fingerprinter.h"
#include "ListFitter.h"
#include "Segment.h"
#include "SoundAligner.h"
#include "SoundprintCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

// About 1.0427: what is heard at 120 s in the original comes at about 115.1 s in a sped-up copy.
constexpr double palRatio = 25.0 / 23.976;

// 20 segments on the original, three of them in the scene the cut copy lacks (120 s to 160 s).
const std::vector<std::pair<double, double>> listSegments {
    { 8.3, 12.1 },    { 21.7, 25.0 },   { 33.4, 39.9 },   { 47.2, 49.8 },   { 55.5, 58.1 },
    { 64.9, 70.2 },   { 78.3, 80.0 },   { 88.8, 94.4 },   { 101.2, 104.7 }, { 112.6, 116.9 },
    { 124.3, 128.8 }, { 133.1, 137.5 }, { 145.9, 151.2 }, { 166.4, 170.0 }, { 175.7, 181.3 },
    { 189.9, 192.2 }, { 198.6, 204.0 }, { 210.3, 214.8 }, { 221.5, 226.6 }, { 229.9, 235.2 },
};

// A copy to fit the list to, with the right answer worked out by arithmetic, so that a fitted
// boundary can be compared with where it belongs.
struct Copy
{
    const char *file;
    const char *description;
    // Where a moment of the original is in the copy; nothing where the copy lacks it.
    std::function<std::optional<double>(double)> truth;
    bool sameFilm = true;
};

const std::vector<Copy> copies {
    { "reencoded.mp4", "re-encoded (AAC 96k), same timing",
      [](double t) {
          return t;
      } },
    { "prefixed.mp4", "7.3 s added at the start",
      [](double t) {
          return t + 7.3;
      } },
    { "pal-raised.mkv", "PAL speed-up, pitch raised (Opus)",
      [](double t) {
          // Divided, not multiplied: the copy plays faster, so each moment comes earlier.
          return t / palRatio;
      } },
    { "pal-kept.mp4", "PAL speed-up, pitch kept",
      [](double t) {
          return t / palRatio;
      } },
    { "cut.mp4", "40 s cut at 120 s, 15 s added at 60 s",
      [](double t) -> std::optional<double> {
          if (t < 60.0)
              return t;
          // Past the added 15 s but before the cut, so only the addition shifts the moment.
          if (t < 120.0)
              return t + 15.0;
          // The removed scene: the segments starting at 124.3, 133.1 and 145.9 s have no place in
          // this copy and should stay unmatched.
          if (t < 160.0)
              return std::nullopt;
          // 15 s added less 40 s cut leaves a shift of -25 s: 166.4 s becomes 141.4 s.
          return t - 25.0;
      } },
    { "breaks.mp4", "19 breaks of 2.5 s, one every 12.25 s",
      [](double t) -> std::optional<double> {
          // Counts the breaks passed by this moment, 19 at the most. A break can fall inside a
          // segment: 21.7 s has one before it and becomes 24.2 s, 25.0 s has two and becomes 30.0
          // s, so the segment grows from 3.3 s to 5.8 s.
          return t + 2.5 * std::min(19.0, std::floor(t / 12.25));
      } },
    { "different.mp4", "a different film", [](double) { return std::nullopt; }, false },
};

// Nearest-rank percentile: the result is one of the values, not a blend of two. Of five values, a
// share of 0.5 gives rank 3, so index 2, the middle one. The vector is taken by value because it
// is sorted here.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index
        = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    // The cap keeps the index inside the vector should rounding push the rank past the last value.
    return values[std::min(index, values.size() - 1)];
}

// Waits without a time limit and succeeds only on exit code 0; a program that cannot be started
// also gives false. Its output goes straight to this program's own.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Fingerprints the original once, then fits the same list to each copy and prints one table row of
// how far the boundaries land from the truth.
void accuracy(const QDir &media)
{
    QList<Segment> segments;
    // Rounded rather than cut off, since a product such as 8.3 * 1000 may come out a hair below
    // the whole millisecond.
    for (const auto &[start, end] : listSegments)
        segments.append(Segment(std::llround(start * 1000), std::llround(end * 1000), {}));

    QString error;
    // One speed is asked for, so the front print is the original at its own speed. An empty result
    // means failure, with the reason in error.
    const std::vector<Soundprint> made = Fingerprinter::ofFile(
        media.filePath(QStringLiteral("original.mkv")), { 1.0 }, {}, nullptr, error);
    if (made.empty())
        qFatal("Cannot fingerprint the original: %s", qPrintable(error));
    // As a list carries it: through the compressed text.
    const Soundprint listPrint = Soundprint::fromCompressed(made.front().compressed());

    std::printf("\n| copy | matched | unmatched (expected) | boundary error p50 | p95 | max | "
                "lowest confidence | confident | time |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Copy &copy : copies) {
        // An empty cache folder for each copy, so the time includes listening to the copy. It is
        // declared before the fitter so that it outlives it.
        QTemporaryDir cacheDir;
        const ListFitter fitter { SoundprintCache(cacheDir.path()) };
        QElapsedTimer timer;
        timer.start();
        const ListFit fit
            = fitter.fit(segments, listPrint, {}, media.filePath(QLatin1String(copy.file)));
        // Read before the errors are worked out, so only the fit is timed.
        const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
        std::vector<double> errors;
        int unmatched = 0;
        int expectedUnmatched = 0;
        double lowest = 1.0;
        for (const SegmentFit &segment : fit.segments) {
            // The truth works in seconds, the segments in milliseconds.
            const auto start = copy.truth(segment.original.startTime / 1000.0);
            const auto end = copy.truth(segment.original.endTime / 1000.0);
            // One missing edge is enough to expect no match. That makes three for the cut copy and
            // all 20 for the different film.
            expectedUnmatched += (start && end) ? 0 : 1;
            // An unmatched segment is only counted; its position and confidence stay out of the
            // figures.
            if (!segment.matched) {
                ++unmatched;
                continue;
            }
            lowest = std::min(lowest, segment.confidence);
            // A segment matched where the copy lacks it has no error to measure. It shows up as an
            // unmatched count lower than the expected one.
            if (start && end) {
                errors.push_back(std::abs(segment.fitted.startTime / 1000.0 - *start) * 1000.0);
                errors.push_back(std::abs(segment.fitted.endTime / 1000.0 - *end) * 1000.0);
            }
        }
        // A dash where nothing was measured: percentile would give 0, which reads as a perfect
        // fit.
        const auto ms = [&errors](double share) {
            return errors.empty()
                ? QStringLiteral("–")
                : QStringLiteral("%1 ms").arg(percentile(errors, share), 0, 'f', 1);
        };
        // The share 1.0 picks the largest error. The lowest confidence starts at 1.0, so without a
        // match 0 is printed instead of full confidence.
        std::printf("| %s | %lld | %d (%d) | %s | %s | %s | %.2f | %s | %.1f s |\n",
                    copy.description, static_cast<long long>(fit.matchedCount()), unmatched,
                    expectedUnmatched, qPrintable(ms(0.5)), qPrintable(ms(0.95)),
                    qPrintable(ms(1.0)), fit.matchedCount() ? lowest : 0.0,
                    fit.isConfident() ? "yes" : "no", seconds);
        if (qEnvironmentVariableIsSet("KORVALEN_BENCH_VERBOSE"))
            for (const SegmentFit &segment : fit.segments)
                std::printf("    %7.3f-%7.3f -> %7.3f-%7.3f  %.2f %s\n",
                            segment.original.startTime / 1000.0, segment.original.endTime / 1000.0,
                            segment.fitted.startTime / 1000.0, segment.fitted.endTime / 1000.0,
                            segment.confidence, segment.matched ? "" : "unmatched");
        // Shows each row as soon as its copy is done, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
}

void speed(const QDir &media)
{
    // Two hours: the re-encoded copy 30 times over, without encoding it again.
    const QString film = media.filePath(QStringLiteral("two-hours.mp4"));
    // The film is made once and reused as it is while it stays in the folder. 29 repeats after the
    // first pass make the 30, and the streams are copied as they are.
    if (!QFileInfo::exists(film)
        && !run(QStringLiteral("ffmpeg"),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-stream_loop"),
                  QStringLiteral("29"), QStringLiteral("-i"),
                  media.filePath(QStringLiteral("reencoded.mp4")), QStringLiteral("-c"),
                  QStringLiteral("copy"), film }))
        qFatal("Cannot make the two-hour film");
    QElapsedTimer timer;
    timer.start();
    QString error;
    const std::vector<Soundprint> prints = Fingerprinter::ofFile(film, { 1.0 }, {}, nullptr, error);
    const double own = static_cast<double>(timer.elapsed()) / 1000.0;
    if (prints.empty())
        qFatal("Cannot fingerprint the two-hour film: %s", qPrintable(error));
    timer.restart();
    // The prints are dropped: only the time for all the speeds is wanted, to set against the
    // single speed above.
    Fingerprinter::ofFile(film, SoundAligner::speedRatios(), {}, nullptr, error);
    const double allSpeeds = static_cast<double>(timer.elapsed()) / 1000.0;
    // Times real time is the film's length over the time taken: 7200 s of sound in 20 s is 360.
    std::printf("\nFingerprinting a two-hour film (AAC 96k, %.0f s of sound) on one core:\n"
                "| prints | time | times real time |\n|---|---|---|\n"
                "| its own speed (a list's print, the cache) | %.1f s | %.0f |\n"
                "| all five speeds (a copy to fit) | %.1f s | %.0f |\n",
                prints.front().durationSeconds(), own, prints.front().durationSeconds() / own,
                allSpeeds, prints.front().durationSeconds() / allSpeeds);

    // A list of 100 segments over the whole film, fitted to the film itself: every boundary
    // should stay where it is, the last as surely as the first.
    QList<Segment> segments;
    // Four seconds in every 70: the first runs from 60 to 64 s, the last from 6990 to 6994 s,
    // still inside two hours.
    for (int i = 0; i < 100; ++i)
        segments.append(Segment(60000 + i * 70000, 64000 + i * 70000, {}));
    QTemporaryDir cacheDir;
    timer.restart();
    const ListFit fit
        = ListFitter(SoundprintCache(cacheDir.path())).fit(segments, prints.front(), {}, film);
    const double fitSeconds = static_cast<double>(timer.elapsed()) / 1000.0;
    std::vector<double> errors;
    for (const SegmentFit &segment : fit.segments)
        if (segment.matched) {
            // The film is its own copy, so the original boundary is the truth and the difference
            // is already in milliseconds. The factor turns it into a double.
            errors.push_back(std::abs(segment.fitted.startTime - segment.original.startTime) * 1.0);
            errors.push_back(std::abs(segment.fitted.endTime - segment.original.endTime) * 1.0);
        }
    std::printf("\n100 segments over the two-hour film fitted to itself: %lld matched, boundary "
                "error p95 %.1f ms, max %.1f ms, %.1f s (listening at five speeds included)\n",
                static_cast<long long>(fit.matchedCount()), percentile(errors, 0.95),
                percentile(errors, 1.0), fitSeconds);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The folder is not a temporary one that is removed at the end, so what is made in it can
    // serve a later run.
    const QString folder = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QDir::temp().filePath(QStringLiteral("korvalen-soundprint-bench"));
    // Must come before both measurements: accuracy reads the original and the copies, and speed
    // builds its long film from one of them.
    if (!run(QStringLiteral("bash"),
             { QStringLiteral(KORVALEN_SOURCE_DIR "/bench/soundprint/make-copies.sh"), folder }))
        qFatal("Cannot make the copies");
    const QDir media(folder);
    accuracy(media);
    speed(media);
    return 0;
}
