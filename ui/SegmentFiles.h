#pragma once

#include "EdlFormat.h"
#include "Segment.h"
#include "SkipListImport.h"

#include <QList>
#include <QString>

#include <optional>

struct EdlReadResult;
class QWidget;
class SegmentStorage;

// What import and export share about the files they offer: skip lists beside the two EDL
// formats, reading an EDL for the open video, and what the parent is told about an EDL's lines
// and segments left out.
namespace SegmentFiles {

QString forImport();
QString forExport();
// The filter a dialog starts on: for import, all supported files.
QString allSupported();

bool isEdl(const QString &path);
// The EDL format to export to, from the filter chosen, or for an ".edl" name under another
// filter MPlayer's (Kodi reads it too); none for a skip list.
std::optional<EdlFormat> exportFormat(const QString &path, const QString &selectedFilter);
// The enabled segments to an EDL at path (".edl" added to a name without a suffix) and the
// note of what was left out; false when the file could not be written (logged).
bool writeEdl(const QString &path, const QList<Segment> &segments, EdlFormat format, QString &note);

// An EDL's records for the video (framesPerSecond and lengthMs 0 where not known) and the note
// of what was left out; false when the file could not be read at all (logged).
bool readEdl(const QString &path, double framesPerSecond, qint64 lengthMs, QList<Segment> &segments,
             QString &note);

// The open video a file is imported into; a length or frame rate of 0 is not known.
struct ImportTarget
{
    QString videoPath;
    qint64 lengthMs = 0;
    double framesPerSecond = 0;
};

// Fit: the parent chose to fit a list made for another video to this copy by its sound.
enum class ImportRead { Read, Failed, Declined, Fit };

// Reads a file chosen for import into the open video: an EDL, or a skip list. A skip list made
// for another video comes in only when the parent, told whose it is, says "Import anyway"; of a
// skip list, segments that start after the video's end are left out and those that run past it
// are cut there. note tells what was left out, for the question that follows. Failed: the file
// could not be read (logged).
// For Fit, toFit holds the list as read (its segments untouched, its sound fingerprint).
ImportRead readForImport(QWidget *parent, const QString &title, SegmentStorage &storage,
                         const QString &path, const ImportTarget &video, QList<Segment> &segments,
                         QString &note, SkipListImport *toFit = nullptr);

// Why an EDL's import offers "Fit to This Copy…": it carries no sound fingerprint.
QString edlFitNote();
// An EDL's records as made for its own copy, none cut at the open video's end: what a fit reads.
bool readEdlToFit(const QString &path, double framesPerSecond, QList<Segment> &segments);

// "3 line(s) not imported:" and each line with its reason; empty when every line came in.
QString leftOutNote(const EdlReadResult &result);

} // namespace SegmentFiles
