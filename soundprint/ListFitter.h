#pragma once

#include "ListFit.h"
#include "Segment.h"
#include "Soundprint.h"
#include "SoundprintCache.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// Fits a skip list made on one copy of a film to another copy: gets both copies' sound
// fingerprints (from the list, from the cache, or by decoding the video), finds where the
// list's sound is in this copy, and places each segment's boundaries there.
class ListFitter final
{
public:
    // Progress from 0 to 1000, and what is being done.
    using Progress = std::function<void(int permille, const QString &step)>;

    explicit ListFitter(const SoundprintCache &cache = SoundprintCache());

    // listPrint: the list's own copy's print; when empty, made from originalVideo.
    ListFit fit(const QList<Segment> &segments, Soundprint listPrint, const QString &originalVideo,
                const QString &copyVideo, const Progress &progress = {},
                const std::atomic<bool> *cancel = nullptr) const;

    // The print of a video at its own speed: from the cache, else decoded (and kept there).
    Soundprint printOf(const QString &videoPath, const Progress &progress,
                       const std::atomic<bool> *cancel, QString &error) const;

    // How sure a boundary is, from the fingerprints' bit error rate where it was placed.
    static double confidenceOf(double bitErrorRate);

private:
    SoundprintCache cache;

    // Decodes a video and fingerprints it at each speed; its own-speed print goes to the cache.
    std::vector<Soundprint> listenTo(const QString &videoPath,
                                     const std::vector<double> &speedRatios,
                                     const Progress &progress, const std::atomic<bool> *cancel,
                                     QString &error) const;
    std::vector<Soundprint> copyPrints(const Soundprint &listPrint, const QString &copyVideo,
                                       const Progress &progress, const std::atomic<bool> *cancel,
                                       QString &error) const;
    void place(ListFit &fit, const Soundprint &listPrint, const QString &copyVideo,
               const Progress &progress, const std::atomic<bool> *cancel) const;
};
