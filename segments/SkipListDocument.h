#pragma once

#include "Segment.h"
#include "VideoFingerprint.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A skip-list document read from bytes rather than from a file (a request body, a download): the
// segments the player would load of it and the video it was made for, or why it is not one.
struct SkipListDocument
{
    // Empty when the bytes are a skip-list document.
    QString problem;
    QJsonObject document;
    // The valid segments, in document order.
    QList<Segment> segments;
    // Elements of "segments" the player would drop.
    qsizetype invalidSegments = 0;
    // The video's size and checksum as the document records them; invalid when it does not.
    VideoFingerprint fingerprint;

    bool isValid() const { return problem.isEmpty(); }

    static SkipListDocument fromBytes(const QByteArray &bytes);
    static SkipListDocument fromObject(const QJsonObject &document);
    // The valid segments of a document, in order. A hand-edited or merged file may repeat an
    // identifier: the later copies get new ones, since every change by identifier would
    // otherwise hit whichever comes first.
    static QList<Segment> validSegments(const QJsonObject &document);
};
