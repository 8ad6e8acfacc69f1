#pragma once

#include "Segment.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// A skip-list document in QJsonDocument's compact form, byte for byte, with the segments written
// one after another rather than first made into a QJsonArray of them all: a long list is saved
// in a fraction of the time.
namespace SkipListWriter {

// document: every member but "segments"; the segments, then the entries kept as read.
QByteArray compact(const QJsonObject &document, const QList<Segment> &segments,
                   const QJsonArray &kept);
// One segment, as QJsonDocument writes Segment::toJson() compact.
void appendSegment(QByteArray &out, const Segment &segment);

} // namespace SkipListWriter
