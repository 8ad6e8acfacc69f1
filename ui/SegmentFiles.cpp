/*
 * Reads skip lists and EDL files for import, writes EDL files, and builds the file dialog filters
 * and the notes shown to the parent. readForImport() is the main way in: the path's suffix sends
 * it to readEdl() or to SegmentStorage, and a skip list made for another video is put to the
 * parent before its segments are handed over. Results come back through reference arguments beside
 * the return value. The filter texts do double duty, since exportFormat() recognises the chosen
 * format by comparing them.
 */
#include "SegmentFiles.h"

#include "EdlReadResult.h"
#include "EdlReader.h"
#include "EdlWriter.h"
#include "Logging.h"
#include "SegmentStorage.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "TimeFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// No more lines than this are listed in a message box; the count says how many there were.
constexpr int maxListedLines = 10;

const QString edlSuffix = QStringLiteral("edl");
// Skip lists exported by hand may carry any name before ".json".
const QString skipListPattern = QStringLiteral("*.json");

// Free functions have no tr() of their own, so this one files each text under the context
// "SegmentFiles". An n of -1 means a text without a count; otherwise n fills %n and picks the
// plural form.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("SegmentFiles", text, disambiguation, n);
}

QString skipLists()
{
    return tr("Skip lists (%1)").arg(skipListPattern);
}

QString mplayerEdl()
{
    return tr("MPlayer EDL (*.edl)");
}

QString kodiEdl()
{
    return tr("Kodi EDL (*.edl)");
}

// What of a skip list did not fit the open video, in words; empty when all of it did.
QString fitNote(const SkipListImport &import, qint64 lengthMs)
{
    QStringList lines;
    if (import.startingPastEnd > 0)
        lines << tr("%n segment(s) start after this video ends (%1) and are left out.", nullptr,
                    int(import.startingPastEnd))
                     .arg(TimeFormat::format(lengthMs));
    if (import.endingPastEnd > 0)
        lines << tr("%n segment(s) run past its end and are cut there.", nullptr,
                    int(import.endingPastEnd));
    if (import.unusable > 0)
        lines << tr("%n entry(ies) of the list cannot be used (no time range, or an action this "
                    "player does not know) and are left out.",
                    nullptr, int(import.unusable));
    // With no line added this is an empty text, which askImportOtherVideo() tests for before
    // adding the note.
    return lines.join(QLatin1Char('\n'));
}

enum class OtherVideoChoice { Import, Fit, Cancel };

// Says whose list it is and asks whether it comes in all the same, or fitted to this copy.
OtherVideoChoice askImportOtherVideo(QWidget *parent, const QString &title,
                                     const SkipListImport &import, const QString &videoPath,
                                     const QString &note, bool offerFit)
{
    const QString openName = QFileInfo(videoPath).fileName();
    // With equal names, "not this one but that one" would make no sense, so the text speaks of
    // size and content instead. In the other text both names go in by one arg() call; with two
    // calls, a "%2" inside the first name would be replaced too.
    const QString text = import.sourceFileName == openName
        ? tr("This skip list was made for another file named “%1”: its size or content differs "
             "from this video's.")
              .arg(import.sourceFileName)
        : tr("This skip list was made for another video: “%1”, not “%2”.")
              .arg(import.sourceFileName, openName);
    QString details = offerFit ? tr("Its times may not fit this video. \"Fit to This Copy…\" "
                                    "finds them in this copy by its sound.")
                               : tr("Its times may not fit this video.");
    if (!note.isEmpty())
        details += QStringLiteral("\n\n") + note;
    QList<StyledMessageBox::Button> buttons {
        { tr("Import anyway"), QMessageBox::AcceptRole, Styles::confirmButton(), {} },
        { tr("Cancel"), QMessageBox::RejectRole, Styles::cancelButton(), {} },
    };
    if (offerFit)
        buttons.prepend({ tr("Fit to This Copy…"), QMessageBox::AcceptRole, Styles::confirmButton(),
                          QStringLiteral("fitToThisCopyButton") });
    // The index of "Import anyway". With the fit button in front the order is fit 0, import 1,
    // cancel 2; without it, import 0, cancel 1. So first + 1 is Cancel in both cases.
    const int first = offerFit ? 1 : 0;
    const int chosen = StyledMessageBox::exec(parent, QMessageBox::Warning, title, text, buttons,
                                              true, first + 1, details);
    if (offerFit && chosen == 0)
        return OtherVideoChoice::Fit;
    // A result that is neither button's index counts as Cancel, so nothing comes in without a
    // clear choice.
    return chosen == first ? OtherVideoChoice::Import : OtherVideoChoice::Cancel;
}

} // namespace

namespace SegmentFiles {

// Segments are filled only when the answer is Read; on Failed, Declined and Fit they stay empty.
// The note may already be set when the parent declines or chooses to fit. Passing null for toFit
// takes the fit button out of the question.
ImportRead readForImport(QWidget *parent, const QString &title, SegmentStorage &storage,
                         const QString &path, const ImportTarget &video, QList<Segment> &segments,
                         QString &note, SkipListImport *toFit)
{
    segments.clear();
    note.clear();
    if (isEdl(path))
        return readEdl(path, video.framesPerSecond, video.lengthMs, segments, note)
            ? ImportRead::Read
            : ImportRead::Failed;
    SkipListImport import;
    if (!storage.readImport(path, video.videoPath, import))
        return ImportRead::Failed;
    // Fitting to this copy needs the times as they were read. In a video of 60 minutes, a segment
    // at 61:00 is left out by length, though in this copy the same scene may lie at 58:00.
    const SkipListImport asRead = import;
    import.fitToLength(video.lengthMs);
    note = fitNote(import, video.lengthMs);
    if (import.otherVideo) {
        switch (
            askImportOtherVideo(parent, title, import, video.videoPath, note, toFit != nullptr)) {
        case OtherVideoChoice::Cancel:
            return ImportRead::Declined;
        // Not null here: the fit choice is returned only when the button was offered, and that
        // depends on toFit.
        case OtherVideoChoice::Fit:
            *toFit = asRead;
            return ImportRead::Fit;
        case OtherVideoChoice::Import:
            break;
        }
    }
    segments = import.segments;
    return ImportRead::Read;
}

QString forImport()
{
    // Qt's file dialogs take several filters in one text, parted by ";;".
    return QStringList { skipLists(), mplayerEdl(), kodiEdl(), allSupported() }.join(
        QStringLiteral(";;"));
}

QString forExport()
{
    // "All supported" is missing here because it would not say which format to write.
    return QStringList { skipLists(), mplayerEdl(), kodiEdl() }.join(QStringLiteral(";;"));
}

QString allSupported()
{
    // Gives "All supported (*.json *.edl)"; the dialog reads the patterns in the brackets, parted
    // by spaces.
    return tr("All supported (%1 *.edl)").arg(skipListPattern);
}

bool isEdl(const QString &path)
{
    // Only what follows the last dot counts, in either case: "film.cut.EDL" is an EDL,
    // "film.edl.json" is not.
    return QFileInfo(path).suffix().compare(edlSuffix, Qt::CaseInsensitive) == 0;
}

std::optional<EdlFormat> exportFormat(const QString &path, const QString &selectedFilter)
{
    // The chosen filter comes before the name: "a.json" under the Kodi filter is written as Kodi
    // EDL, while "a.edl" under the skip list filter falls through to MPlayer's. The comparison is
    // on translated text, so the dialog must be given the very filters forExport() builds.
    if (selectedFilter == kodiEdl())
        return EdlFormat::Kodi;
    if (selectedFilter == mplayerEdl() || isEdl(path))
        return EdlFormat::MPlayer;
    return std::nullopt;
}

bool writeEdl(const QString &path, const QList<Segment> &segments, EdlFormat format, QString &note)
{
    // "film" becomes "film.edl", but "film.v2" already has a suffix and keeps its name. The file
    // written can therefore differ from the path passed in.
    const QString named
        = QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + edlSuffix : path;
    const EdlWriteResult written = EdlWriter::writeFile(named, segments, format);
    if (!written.ok()) {
        // The reason goes to the log only; the caller gets false and a note left as it was.
        qCWarning(lcStorage).noquote() << written.error;
        return false;
    }
    note = written.disabledLeftOut > 0
        ? tr("%n disabled segment(s) left out", nullptr, int(written.disabledLeftOut))
        : QString();
    return true;
}

QString edlFitNote()
{
    return tr("An EDL carries no sound fingerprint, so its times cannot be checked against this "
              "copy. \"Fit to This Copy…\" finds them by the sound of the video it was made on.");
}

// Passes 0 in place of the open video's length, since these times still belong to the copy the EDL
// was made on. The note on left-out lines is dropped.
bool readEdlToFit(const QString &path, double framesPerSecond, QList<Segment> &segments)
{
    QString leftOut;
    return readEdl(path, framesPerSecond, 0, segments, leftOut);
}

bool readEdl(const QString &path, double framesPerSecond, qint64 lengthMs, QList<Segment> &segments,
             QString &note)
{
    const EdlReadResult result = EdlReader(framesPerSecond, lengthMs).readFile(path);
    if (!result.ok()) {
        qCWarning(lcStorage).noquote() << result.error;
        return false;
    }
    // Reached only after a successful read; on failure both outputs keep what they held, which is
    // why readForImport() clears them first.
    segments = result.segments;
    note = leftOutNote(result);
    return true;
}

QString leftOutNote(const EdlReadResult &result)
{
    if (result.leftOut.isEmpty())
        return {};
    // tr() fills in %n before arg() inserts the lines, so a "%n" within a line stays as it is.
    QString note = tr("%n line(s) not imported:\n%1", nullptr, int(result.leftOut.size()))
                       .arg(result.leftOutText(maxListedLines));
    // With 12 lines left out, the heading says 12, ten are listed and the dots stand for the other
    // two.
    if (result.leftOut.size() > maxListedLines)
        note += tr("\n…");
    return note;
}

} // namespace SegmentFiles
