#pragma once

#include "Segment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class QIODevice;
struct SegmentFields;

// Reads a skip-list file as it streams in, straight into segments, so that a list of a million
// never stands in memory as text or as a QJsonDocument. It reads what QJsonDocument reads, and
// the same way: what the streaming parser would take otherwise is handed to QJsonDocument.
class SkipListReader final
{
public:
    enum class Outcome {
        Read,
        Unreadable,
        Damaged, // not a JSON object with members
        TooLarge,
    };

    struct Result
    {
        Outcome outcome = Outcome::Unreadable;
        // Every member of the document but an array of segments, which is read into these two:
        QJsonObject document;
        bool hasSegmentArray = false;
        // The segments the filter can use, in file order, identifiers as written (repeats are
        // the caller's to rename).
        QList<Segment> usable;
        // The entries it cannot use (not a segment, no range, an unknown action), as read.
        QJsonArray unusable;
        // The twin file given to the read holds the same bytes.
        bool sameAsTwin = false;
    };

    // QJsonDocument is given the whole file only up to this size.
    static constexpr qint64 maxWholeDocumentBytes = 64 * 1024 * 1024;

    // twinPath: a file compared with this one as it is read, when it is likely a copy of it (the
    // player writes the same bytes beside the video and in the library).
    static Result readFile(const QString &path, qint64 maxBytes, const QString &twinPath = {});
    static Result read(QIODevice &device, qint64 maxBytes, QIODevice *twin = nullptr);
    // The same from a document QJsonDocument has read.
    static Result fromDocument(const QJsonObject &document);
    // Whether two results hold the same list, as the filter sees it.
    static bool sameSegments(const Result &a, const Result &b);

    // One element of a segment array, read whole, into the usable or the unusable ones.
    static void appendEntry(Result &result, const QJsonValue &entry);
    static bool isUsable(const Segment &segment, const SegmentFields &fields);

private:
    static Result failed(Outcome outcome);
};
