#include "ListFitter.h"

#include "BoundaryRefiner.h"
#include "Fingerprinter.h"
#include "SoundAligner.h"
#include "VideoFingerprint.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// A boundary placed at this bit error rate or below is sure; at unrelatedBitErrorRate it is
// chance.
constexpr double sureBitErrorRate = 0.15;
constexpr double unrelatedBitErrorRate = 0.40;
// A boundary in silence is placed by the sound around it, never surely.
constexpr double unplacedConfidenceLimit = 0.7;
// A boundary nearer than this to a cut in this copy is not surely on its side of it.
constexpr double sureFromEdgeSeconds = 0.25;
// A copy that matched at its own speed over this share of the list needs no other speed.
constexpr double ownSpeedShare = 0.5;

QString tr(const char *text)
{
    return QCoreApplication::translate("ListFitter", text);
}

} // namespace

ListFitter::ListFitter(const SoundprintCache &cache)
    : cache(cache)
{
}

double ListFitter::confidenceOf(double bitErrorRate)
{
    return std::clamp((unrelatedBitErrorRate - bitErrorRate)
                          / (unrelatedBitErrorRate - sureBitErrorRate),
                      0.0, 1.0);
}

std::vector<Soundprint> ListFitter::listenTo(const QString &videoPath,
                                             const std::vector<double> &speedRatios,
                                             const Progress &progress,
                                             const std::atomic<bool> *cancel, QString &error) const
{
    std::vector<Soundprint> prints = Fingerprinter::ofFile(
        videoPath, speedRatios,
        [&](int permille) {
            if (progress)
                progress(permille, tr("Listening to %1…").arg(QFileInfo(videoPath).fileName()));
        },
        cancel, error);
    if (prints.empty() || prints.front().isEmpty()) {
        if (error.isEmpty())
            error = tr("%1 has no sound to fit by").arg(videoPath);
        return {};
    }
    cache.store(VideoFingerprint::ofFile(videoPath), prints.front());
    return prints;
}

Soundprint ListFitter::printOf(const QString &videoPath, const Progress &progress,
                               const std::atomic<bool> *cancel, QString &error) const
{
    const Soundprint cached = cache.find(VideoFingerprint::ofFile(videoPath));
    if (!cached.isEmpty())
        return cached;
    const std::vector<Soundprint> made = listenTo(videoPath, { 1.0 }, progress, cancel, error);
    return made.empty() ? Soundprint() : made.front();
}

std::vector<Soundprint> ListFitter::copyPrints(const Soundprint &listPrint,
                                               const QString &copyVideo, const Progress &progress,
                                               const std::atomic<bool> *cancel,
                                               QString &error) const
{
    const Soundprint cached = cache.find(VideoFingerprint::ofFile(copyVideo));
    if (!cached.isEmpty()) {
        // A copy at the list's own speed is found by its print alone; any other needs its sound.
        const SoundMap map = SoundAligner::align(listPrint, { cached });
        if (map.speedRatio() == 1.0
            && map.matchedSeconds() >= ownSpeedShare * listPrint.durationSeconds())
            return { cached };
    }
    return listenTo(copyVideo, SoundAligner::speedRatios(), progress, cancel, error);
}

ListFit ListFitter::fit(const QList<Segment> &segments, Soundprint listPrint,
                        const QString &originalVideo, const QString &copyVideo,
                        const Progress &progress, const std::atomic<bool> *cancel) const
{
    ListFit fit;
    // The steps' shares of the progress: the list's copy, this copy, the boundaries.
    const auto part = [&](int from, int to) -> Progress {
        return [=](int permille, const QString &step) {
            if (progress)
                progress(from + (to - from) * permille / 1000, step);
        };
    };
    if (listPrint.isEmpty()) {
        if (originalVideo.isEmpty()) {
            fit.error = tr("The list carries no sound fingerprint; give the video it was made "
                           "for");
            return fit;
        }
        listPrint = printOf(originalVideo, part(0, 400), cancel, fit.error);
        if (listPrint.isEmpty())
            return fit;
    }
    const std::vector<Soundprint> prints
        = copyPrints(listPrint, copyVideo, part(400, 800), cancel, fit.error);
    if (prints.empty())
        return fit;
    fit.copyPrint = prints.front();
    fit.map = SoundAligner::align(listPrint, prints);
    fit.listSeconds = listPrint.durationSeconds();
    for (const Segment &segment : segments)
        fit.segments.append(SegmentFit { segment, segment, false, 0.0 });
    place(fit, listPrint, copyVideo, part(800, 1000), cancel);
    return fit;
}

void ListFitter::place(ListFit &fit, const Soundprint &listPrint, const QString &copyVideo,
                       const Progress &progress, const std::atomic<bool> *cancel) const
{
    const BoundaryRefiner refiner(listPrint, copyVideo, fit.map);
    const auto boundary = [&](qint64 ms, double &confidence) -> std::optional<qint64> {
        const double time = static_cast<double>(ms) / 1000.0;
        const std::optional<SoundMap::Point> rough = fit.map.map(time);
        if (!rough)
            return std::nullopt;
        const BoundaryRefiner::Result placed = refiner.refine(time, *rough);
        confidence = placed.placed
            ? confidenceOf(placed.bitErrorRate)
            : std::min(unplacedConfidenceLimit, confidenceOf(rough->bitErrorRate));
        // Right at a cut in this copy, the side a boundary falls on is not sure.
        const double fromEdge = std::min(time - rough->pieceStart, rough->pieceEnd - time);
        confidence *= std::clamp(fromEdge / sureFromEdgeSeconds, 0.0, 1.0);
        return std::llround(placed.time * 1000.0);
    };
    for (qsizetype i = 0; i < fit.segments.size(); ++i) {
        if (cancel && cancel->load())
            return;
        SegmentFit &segment = fit.segments[i];
        double startConfidence = 0.0;
        double endConfidence = 0.0;
        const std::optional<qint64> start = boundary(segment.original.startTime, startConfidence);
        const std::optional<qint64> end = boundary(segment.original.endTime, endConfidence);
        // A segment is placed whole or not at all: half of it may lie in a scene this copy lacks.
        segment.matched = start && end && *end > *start;
        segment.confidence = segment.matched ? std::min(startConfidence, endConfidence) : 0.0;
        segment.fitted = segment.original;
        if (segment.matched) {
            segment.fitted.startTime = std::max<qint64>(0, *start);
            segment.fitted.endTime = *end;
        }
        if (progress)
            progress(static_cast<int>((i + 1) * 1000 / fit.segments.size()),
                     tr("Placing segment %1 of %2").arg(i + 1).arg(fit.segments.size()));
    }
}
