#pragma once

#include "SegmentFit.h"
#include "SoundMap.h"
#include "Soundprint.h"

#include <QList>
#include <QString>

// A skip list fitted to another copy of its film: each segment's new place and how sure it is,
// and whether the fit as a whole may be applied.
struct ListFit
{
    // A segment at or above this is placed surely; a fit with a matched segment below it is a
    // low-confidence fit, applied only when the parent insists.
    static constexpr double confidentLevel = 0.6;
    // Less sound than this found in both copies is chance, or a piece two films share (a
    // studio's jingle), not the same film: in seconds, and as a share of the list's copy.
    static constexpr double minMatchedSeconds = 20.0;
    static constexpr double minMatchedShare = 0.3;

    // The length of the sound of the list's own copy, for the share above.
    double listSeconds = 0.0;

    // Empty when the fit ran; else why it could not.
    QString error;
    SoundMap map;
    // This copy's own print, made or found for the fit: the fitted list carries it.
    Soundprint copyPrint;
    QList<SegmentFit> segments;

    bool failed() const { return !error.isEmpty(); }
    qsizetype matchedCount() const;
    bool isConfident() const;
    // The segments to apply: the matched ones, with this copy's times.
    QList<Segment> fittedSegments() const;
};
