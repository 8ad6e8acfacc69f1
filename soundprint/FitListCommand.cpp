/*
 * Carries out a fit from the command line in one pass: checks the videos, reads the list, has
 * ListFitter place its segments, prints the outcome and exports the fitted list. Each step that
 * fails writes its reason to err and returns Failed at once. The report goes to out before the
 * confidence is judged, so a fit too weak to be written can still be inspected.
 */
#include "FitListCommand.h"

#include "EdlReader.h"
#include "ListFitter.h"
#include "SegmentStorage.h"
#include "SoundprintCache.h"
#include "TimeFormat.h"
#include "VideoFingerprint.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The class is no QObject and has no tr of its own; the fixed context keeps its texts together for
// translators.
QString tr(const char *text)
{
    return QCoreApplication::translate("FitListCommand", text);
}

QString range(const Segment &segment)
{
    return QStringLiteral("%1–%2").arg(
        TimeFormat::formatPrecise(segment.startTime, TimeFormat::Fraction::Full),
        TimeFormat::formatPrecise(segment.endTime, TimeFormat::Fraction::Full));
}

} // namespace

FitListCommand::FitListCommand(const QString &listPath, const QString &originalVideo,
                               const QString &video, const QString &outputPath)
    : listPath(listPath)
    , originalVideo(originalVideo)
    , video(video)
    , outputPath(outputPath)
{
}

FitListCommand::ExitCode FitListCommand::run(QTextStream &out, QTextStream &err) const
{
    if (!QFileInfo(video).isFile()) {
        err << tr("No video at %1").arg(video) << Qt::endl;
        return Failed;
    }
    // The list's own video is optional, so only a path that was given is checked.
    if (!originalVideo.isEmpty() && !QFileInfo(originalVideo).isFile()) {
        err << tr("No video at %1").arg(originalVideo) << Qt::endl;
        return Failed;
    }
    SegmentStorage storage;
    QString readError;
    // Storage tells its reasons by signal, not by return value. The last message is kept here for
    // both the read and the write failure below.
    QObject::connect(&storage, &SegmentStorage::error, &storage,
                     [&readError](const QString &message) { readError = message; });
    SkipListImport import;
    // The suffix alone picks the reader. An EDL fills in only the segments, so import.soundprint
    // keeps its default.
    if (listPath.endsWith(QLatin1String(".edl"), Qt::CaseInsensitive)) {
        // Read as it was made for its own copy: no record is cut at this copy's end.
        const EdlReadResult edl = EdlReader().readFile(listPath);
        if (!edl.ok()) {
            err << tr("Cannot read the EDL: %1").arg(edl.error) << Qt::endl;
            return Failed;
        }
        import.segments = edl.segments;
    } else if (!storage.readImport(listPath, video, import)) {
        err << tr("Cannot read the skip list: %1").arg(readError) << Qt::endl;
        return Failed;
    }
    // The list's own copy given as a video wins over the print it carries: the parent has it.
    const Soundprint listPrint
        = originalVideo.isEmpty() ? Soundprint::fromJson(import.soundprint) : Soundprint();
    const SoundprintCache cache;
    // With originalVideo given, listPrint is empty, which makes the fitter take that video's print
    // from the cache or decode it.
    const ListFit fit = ListFitter(cache).fit(import.segments, listPrint, originalVideo, video);
    if (fit.failed()) {
        err << fit.error << Qt::endl;
        return Failed;
    }

    for (const SegmentFit &segment : fit.segments) {
        if (segment.matched)
            out << tr("%1  →  %2  confidence %3")
                       .arg(range(segment.original), range(segment.fitted))
                       .arg(segment.confidence, 0, 'f', 2)
                << Qt::endl;
        else
            out << tr("%1  →  not in this copy").arg(range(segment.original)) << Qt::endl;
    }
    const qsizetype unmatched = fit.segments.size() - fit.matchedCount();
    out << tr("%1 of %2 segments fitted, %3 not in this copy")
               .arg(fit.matchedCount())
               .arg(fit.segments.size())
               .arg(unmatched);
    // The summary is built in pieces and ends at the single Qt::endl below. Five decimals are
    // needed as 24/23.976 differs from 1 by only 0.1 %, which two would show as 1.00.
    if (!fit.map.isEmpty())
        out << tr("; this copy runs %1 times as fast").arg(fit.map.speedRatio(), 0, 'f', 5);
    // The exact comparison holds: for the same speed SoundAligner divides the list's item step by
    // itself, which gives exactly 1.0.
    if (!fit.map.isEmpty() && fit.map.speedRatio() != 1.0)
        out << (fit.map.keepsPitch() ? tr(", pitch kept") : tr(", pitch changed with it"));
    out << Qt::endl;
    // Has to stay ahead of the export, so that a doubtful fit leaves the output path untouched.
    if (!fit.isConfident()) {
        out << tr("Low confidence: this copy's sound does not surely match the list's. "
                  "Nothing was written.")
            << Qt::endl;
        return LowConfidence;
    }
    const Soundprint copyPrint = cache.find(VideoFingerprint::ofFile(video));
    // Segments without a match are left out of the written list, and without a cached print an
    // empty object is passed in place of one.
    if (!storage.exportSkipList(video, fit.fittedSegments(), outputPath,
                                copyPrint.isEmpty() ? QJsonObject() : copyPrint.toJson())) {
        err << tr("Cannot write %1: %2").arg(outputPath, readError) << Qt::endl;
        return Failed;
    }
    out << tr("Confident fit, written to %1").arg(outputPath) << Qt::endl;
    return Confident;
}
