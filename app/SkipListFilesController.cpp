/*
 * Moves segments between the open video's list in memory and files: exports, imports, fitting to
 * another copy, and the questions about a list that cannot be used or saved. An import runs from
 * the password through the file and the user's choice to the segment manager, and then to
 * saveSegmentsOrWarn(), which reports a failed write. The dialogs let other events run, so a
 * VideoQuestion made before them tells afterwards whether another video has opened, and the step
 * is then dropped. The bar for unsaved segments doubles as the record that a save failed, and
 * closing the player or opening another video consults it. The engine is set later than the
 * constructor runs, and until then length and frame rate read as 0.
 */
#include "SkipListFilesController.h"

#include "AdminGate.h"
#include "BackgroundWork.h"
#include "FitToCopy.h"
#include "ListFitter.h"
#include "SegmentFiles.h"
#include "SegmentManager.h"
#include "Settings.h"
#include "SoundprintCache.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "UnsavedSegmentsBar.h"
#include "UnusableSkipListPrompt.h"
#include "VLCManager.h"
#include "VideoQuestion.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Whether to import the EDL found beside the video; dontAskAgain tells the box's tick.
bool askToImportEdl(QWidget *parent, const QString &edl, bool &dontAskAgain)
{
    QMessageBox box(
        QMessageBox::Question, SkipListFilesController::tr("Import Segments"),
        SkipListFilesController::tr("This video has no skip list, but an EDL file lies beside "
                                    "it:\n%1\n\nImport its segments?")
            .arg(QDir::toNativeSeparators(edl)),
        QMessageBox::NoButton, parent);
    box.setStyleSheet(Styles::darkDialog());
    QPushButton *importButton
        = box.addButton(SkipListFilesController::tr("Import"), QMessageBox::AcceptRole);
    importButton->setStyleSheet(Styles::confirmButton());
    box.addButton(SkipListFilesController::tr("Not now"), QMessageBox::RejectRole)
        ->setStyleSheet(Styles::cancelButton());
    auto *dontAsk
        = new QCheckBox(SkipListFilesController::tr("Don't ask again for this video"), &box);
    dontAsk->setObjectName(QStringLiteral("dontAskAgainCheckBox"));
    box.setCheckBox(dontAsk);
    // The tick is read whichever button closed the box, so it can come with "Import" as well as
    // with "Not now". Escape does not click the import button and therefore counts as a no.
    box.exec();
    dontAskAgain = dontAsk->isChecked();
    return box.clickedButton() == importButton;
}

} // namespace

SkipListFilesController::SkipListFilesController(const Parts &parts, AdminGate *gate,
                                                 QObject *parent)
    : QObject(parent)
    , parts(parts)
    , gate(gate)
{
    // The bar is more than a display: hasUnsavedSegments() and the questions before leaving a
    // video read its hidden state, so hiding it means that nothing is left to save.
    unsavedBar = new UnsavedSegmentsBar(parts.window);
    // Only success is announced here, because saveSegmentsOrWarn() has already given its own
    // notice when the save fails.
    connect(unsavedBar, &UnsavedSegmentsBar::saveAgainClicked, this, [this] {
        if (saveSegmentsOrWarn())
            emit notice(tr("✓ Segments saved"), 3000);
    });
    connect(unsavedBar, &UnsavedSegmentsBar::exportClicked, this,
            &SkipListFilesController::exportSegments);
    // Every save of the skip list, the window's and the segment manager's, shows or clears the
    // bar.
    connect(parts.storage, &SegmentStorage::saveCompleted, this,
            [this](bool saved) { showSaveState(saved); });
}

void SkipListFilesController::setEngine(VLCManager *player)
{
    engine = player;
}

qint64 SkipListFilesController::videoLength() const
{
    return engine ? engine->getLength() : 0;
}

double SkipListFilesController::frameRate() const
{
    return engine ? engine->frameRate() : 0.0;
}

// True means that a file was written. mayLeaveUnsavedSegments() relies on this to let the video
// go, so a refused password, a closed file dialog and a failed write must all give false.
bool SkipListFilesController::exportSegments()
{
    // The open video is checked first, so nobody is asked for a password when there is nothing to
    // export.
    if (parts.currentVideo().isEmpty()
        || !gate->requestPassword(parts.window, tr("Export Segments")))
        return false;
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        parts.window, tr("Export Segments"), QDir::homePath(), SegmentFiles::forExport(), &filter);
    if (path.isEmpty())
        return false;
    // A format comes back when the path or the chosen filter stands for an EDL; without one the
    // file is written as a skip list, the form that can carry the sound print. Getting that print
    // may take a while, as soundprintToExport() can have to make it first.
    if (const auto format = SegmentFiles::exportFormat(path, filter))
        return exportEdl(path, *format);
    // The storage logs why an export failed.
    if (!parts.storage->exportSkipList(parts.currentVideo(), parts.segments->segments(), path,
                                       soundprintToExport())) {
        emit notice(tr("Failed to export segments"), 3000);
        return false;
    }
    emit notice(tr("✓ Segments exported successfully!"), 3000);
    return true;
}

void SkipListFilesController::importSegments()
{
    if (parts.currentVideo().isEmpty())
        return;
    // Every step asks about the open video; another video opening answers "Cancel".
    const VideoQuestion question;
    if (!gate->requestPassword(parts.window, tr("Import Segments")))
        return;
    QString filter = SegmentFiles::allSupported();
    const QString path = QFileDialog::getOpenFileName(
        parts.window, tr("Import Segments"), QDir::homePath(), SegmentFiles::forImport(), &filter);
    // This check covers the password box and the file dialog together: a path chosen for the
    // previous video must not be read into the new one.
    if (path.isEmpty() || question.isCancelled())
        return;
    QList<Segment> imported;
    QString note;
    SkipListImport toFit;
    // The outcome decides which of the results counts: toFit for a list to be fitted, and imported
    // with its note for one that can be taken as it is. The two other outcomes end the import, and
    // only the failure gives a notice, since declining was the user's own answer.
    const SegmentFiles::ImportRead read = SegmentFiles::readForImport(
        parts.window, tr("Import Segments"), *parts.storage, path,
        { parts.currentVideo(), videoLength(), frameRate() }, imported, note, &toFit);
    if (question.isCancelled())
        return;
    if (read == SegmentFiles::ImportRead::Fit)
        return fitToThisCopy(toFit.segments, toFit.soundprint, toFit.sourcePath);
    if (read == SegmentFiles::ImportRead::Declined)
        return;
    if (read == SegmentFiles::ImportRead::Failed) {
        emit notice(tr("Failed to import segments"), 3000);
        return;
    }

    // The button for fitting is offered here for an EDL alone; a skip list that needs fitting has
    // already left through the Fit outcome above.
    const ImportChoice choice = askImportChoice(imported.size(), note, SegmentFiles::isEdl(path));
    if (question.isCancelled())
        return;
    if (choice == ImportChoice::Fit) {
        QList<Segment> asMade;
        // The EDL is read a second time, without the video's length, because the fit starts from
        // the times as the file gives them. An EDL brings neither a sound print nor a source path,
        // hence the two empty arguments.
        if (SegmentFiles::readEdlToFit(path, frameRate(), asMade))
            fitToThisCopy(asMade, {}, {});
        return;
    }
    // The empty origin marks the segments as coming from a file and not from the catalog.
    applyChoice(choice, imported, {});
}

void SkipListFilesController::applyImport(const QList<Segment> &imported, const QString &note,
                                          const QJsonObject &origin)
{
    // For segments that have been read already: only the choice and its consequences run here. A
    // filled origin is recorded with the list.
    applyChoice(askImportChoice(imported.size(), note), imported, origin);
}

void SkipListFilesController::applyChoice(ImportChoice choice, const QList<Segment> &imported,
                                          const QJsonObject &origin)
{
    // Cancel and Fit change nothing here; fitting has its own path through fitToThisCopy().
    if (choice != ImportChoice::Replace && choice != ImportChoice::Add)
        return;
    // Replacing is clearing followed by the same import that Add uses, so the clearing has to come
    // first or it would remove the new segments too.
    if (choice == ImportChoice::Replace)
        parts.segments->clearAllSegments();
    parts.segments->importSegments(imported);
    // A list replaced by a file's no longer is the catalog's.
    if (!origin.isEmpty() || choice == ImportChoice::Replace)
        parts.storage->setCatalogOrigin(parts.currentVideo(), origin);

    // The segments are already in memory at this point, so a failed save does not undo the import:
    // it leaves the bar up, from which the save can be repeated.
    if (!saveSegmentsOrWarn())
        return; // the warning stays rather than a success notice over it
    if (choice == ImportChoice::Replace)
        emit notice(tr("✓ Replaced with %n segment(s)", nullptr, int(imported.size())), 3000);
    else
        emit notice(tr("✓ Added %n segment(s)", nullptr, int(imported.size())), 3000);
}

// An EDL export: the same notices as a skip list's, and what was left out.
bool SkipListFilesController::exportEdl(const QString &path, EdlFormat format)
{
    // The note collects what the EDL could not take over and ends up in the success notice,
    // because such losses do not make the export a failure.
    QString note;
    if (!SegmentFiles::writeEdl(path, parts.segments->segments(), format, note)) {
        emit notice(tr("Failed to export segments"), 3000);
        return false;
    }
    // Only a print that is already known is mentioned. Nothing is listened to here, as the format
    // could not carry the result anyway.
    if (!knownSoundprint().isEmpty()) {
        const QString noPrint = tr("an EDL cannot carry this copy's sound fingerprint; a skip "
                                   "list can");
        // With a note "A" from the writer the user reads "A; an EDL cannot carry…"; without one
        // the remark stands alone.
        note = note.isEmpty() ? noPrint : note + QStringLiteral("; ") + noPrint;
    }
    if (note.isEmpty())
        emit notice(tr("✓ Segments exported successfully!"), 3000);
    else
        emit notice(tr("✓ Segments exported successfully! (%1)").arg(note), 5000);
    return true;
}

// The number of the pressed button is turned into a choice, so the order of the button list and
// the cases of the switch must be changed together.
SkipListFilesController::ImportChoice
SkipListFilesController::askImportChoice(qsizetype count, const QString &note, bool offerFit)
{
    // In the order of the enumeration; Escape and the close button choose Cancel.
    QList<StyledMessageBox::Button> buttons {
        { tr("Replace"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Red), {} },
        { tr("Add"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Green), {} },
        { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey), {} },
    };
    QString details = note;
    if (offerFit) {
        // Appended after Cancel so that the first three buttons keep their numbers 0 to 2 whether
        // or not fitting is offered; this one is then 3.
        buttons.append({ tr("Fit to This Copy…"), QMessageBox::ActionRole,
                         Styles::flatButton(Styles::FlatColor::Blue),
                         QStringLiteral("fitToThisCopyButton") });
        const QString noPrint = SegmentFiles::edlFitNote();
        details = details.isEmpty() ? noPrint : details + QStringLiteral("\n\n") + noPrint;
    }
    const int index = StyledMessageBox::exec(
        parts.window, QMessageBox::Question, tr("Import Segments"),
        tr("Found %n segment(s) to import.\n\nWhat would you like to do?", nullptr, int(count)),
        buttons, false, -1, details);
    switch (index) {
    case 0:
        return ImportChoice::Replace;
    case 1:
        return ImportChoice::Add;
    case 3:
        return ImportChoice::Fit;
    // Covers Cancel, which is number 2, and any number that belongs to no button, so an unexpected
    // answer leaves the segments alone.
    default:
        return ImportChoice::Cancel;
    }
}

// The one way in which this class saves the open video's segments, apart from fitStoredList(),
// which saves by path. The result tells the caller whether its own success notice may follow;
// after false it must not cover the warning.
bool SkipListFilesController::saveSegmentsOrWarn()
{
    if (parts.storage->saveSegments(parts.currentVideo(), parts.segments->segments()))
        return true;
    // The change stays in memory but is lost once the video is closed: say so, plainly.
    emit notice(tr("⚠️ Segments NOT saved - could not write %1")
                    .arg(parts.storage->skipListLocationForUser(parts.currentVideo())),
                8000);
    showSaveState(false); // also for a path the store refuses, which reports no save at all
    return false;
}

void SkipListFilesController::showSaveState(bool saved)
{
    if (saved)
        unsavedBar->hide();
    else
        unsavedBar->showFailure(parts.storage->skipListLocationForUser(parts.currentVideo()));
}

bool SkipListFilesController::hasUnsavedSegments() const
{
    // isHidden() asks for the bar's own state. isVisible() would also be false while the window
    // around it is not shown, and unsaved segments would then pass for saved.
    return !unsavedBar->isHidden();
}

bool SkipListFilesController::mayCloseWithUnsavedSegments()
{
    return mayLeaveUnsavedSegments(tr("Quit Anyway"),
                                   tr("If the player closes now, they are lost."));
}

bool SkipListFilesController::mayOpenAnotherWithUnsavedSegments()
{
    return mayLeaveUnsavedSegments(tr("Open Anyway"),
                                   tr("If another video opens now, they are lost."));
}

// True lets the caller go on and lose whatever is still unsaved. Both callers share the question
// and differ in the wording of the button and of the consequence.
bool SkipListFilesController::mayLeaveUnsavedSegments(const QString &leaveText,
                                                      const QString &consequence)
{
    // The values are the positions of the buttons below: 0, 1 and 2. Cancel is 3, has no name here
    // and is handled by the default case.
    enum Choice { SaveAgain, Export, LeaveAnyway };
    const VideoQuestion question;
    // Asked again after a save or an export that did not work out.
    while (!unsavedBar->isHidden() && !parts.currentVideo().isEmpty()) {
        const int chosen = StyledMessageBox::exec(
            parts.window, QMessageBox::Warning, tr("Segments Not Saved"),
            tr("The segments of %1 could not be saved to:\n%2")
                .arg(QFileInfo(parts.currentVideo()).fileName(),
                     parts.storage->skipListLocationForUser(parts.currentVideo())),
            { { tr("Save Again"), QMessageBox::ActionRole,
                Styles::flatButton(Styles::FlatColor::Blue) },
              { tr("Export…"), QMessageBox::ActionRole,
                Styles::flatButton(Styles::FlatColor::Orange) },
              { leaveText, QMessageBox::DestructiveRole,
                Styles::flatButton(Styles::FlatColor::Red) },
              { tr("Cancel"), QMessageBox::RejectRole,
                Styles::flatButton(Styles::FlatColor::Grey) } },
            false, 3, consequence);
        // Another video opened meanwhile: this answer was about the one before it.
        if (question.isCancelled())
            return false;
        switch (chosen) {
        case SaveAgain:
            // After a failure the notice is out and the loop asks again, so the user can still
            // export or leave.
            if (saveSegmentsOrWarn())
                return true;
            break;
        case Export:
            // A file written elsewhere is enough to leave, although the bar stays up because the
            // skip list itself is still unsaved. A cancelled export leads back to the question.
            if (exportSegments())
                return true;
            break;
        case LeaveAnyway:
            return true;
        default:
            return false;
        }
    }
    return true;
}

void SkipListFilesController::offerEdlBesideVideo(const QString &path,
                                                  const SegmentStorage::Found &found)
{
    // A list in the library rules the offer out as one beside the video does.
    const bool hasList = parts.storage->skipListExists(path)
        || found.place != SegmentStorage::Place::None
        || found.unusablePlace != SegmentStorage::Place::None;
    // The path is empty when there is nothing to offer. The videos whose offer was declined for
    // good come from the settings, where the tick further down adds them.
    const QString edl
        = edlOffer.offerFor(path, hasList, Settings::instance()->edlOfferDeclinedVideos());
    if (edl.isEmpty())
        return;
    const VideoQuestion question;
    bool dontAskAgain = false;
    const bool wanted = askToImportEdl(parts.window, edl, dontAskAgain);
    // Another video may have opened while the box was up.
    if (question.isCancelled())
        return;
    // Recorded before the answer is looked at, so that the tick also counts with "Not now", but
    // after the check above, so that a box left over from another video records nothing.
    if (dontAskAgain)
        Settings::instance()->declineEdlOffer(path);
    // The password box can also outlast its video, so the question is checked once more after it,
    // before any segment is added to the list.
    if (!wanted || !gate->requestPassword(parts.window, tr("Import Segments"))
        || question.isCancelled())
        return;
    // Read now, not before the questions: by now the engine knows the length and frame rate.
    QList<Segment> imported;
    QString note;
    // The frame rate and the length are passed along for reading the times; a failure leaves the
    // segment list as it was.
    if (!SegmentFiles::readEdl(edl, frameRate(), videoLength(), imported, note)) {
        emit notice(tr("Failed to import segments"), 3000);
        return;
    }
    for (const Segment &segment : imported)
        parts.segments->addSegment(segment);
    // Saved before the note is shown: the save goes to whichever video is open, and another one
    // could open while that box is up.
    const bool saved = saveSegmentsOrWarn();
    if (!note.isEmpty())
        StyledMessageBox::inform(parts.window, tr("Import Segments"), note, QMessageBox::Warning);
    if (saved)
        emit notice(tr("✓ Added %n segment(s)", nullptr, int(imported.size())), 3000);
}

QJsonObject SkipListFilesController::knownSoundprint() const
{
    // Looks the print up without making one; soundprintToExport() is the variant that may listen.
    return SoundprintCache().knownFor(parts.currentVideo());
}

QJsonObject SkipListFilesController::soundprintToExport()
{
    QJsonObject known = knownSoundprint();
    // A stream has no file to listen to in the background.
    if (!known.isEmpty() || !QFileInfo(parts.currentVideo()).isFile())
        return known;
    emit notice(tr("Listening to the video for its sound fingerprint…"), 3000);
    Soundprint made;
    const QString video = parts.currentVideo();
    // The work refers to local variables of this method, which is sound because the call returns
    // after the work has ended. Replacing it with a call that does not wait would leave the
    // references dangling.
    BackgroundWork::runAndWait([&made, &video] {
        QString error;
        made = ListFitter().printOf(video, {}, nullptr, error);
    });
    // Listening that yields no print gives an empty object, and the export still takes place.
    return made.isEmpty() ? QJsonObject() : made.toJson();
}

void SkipListFilesController::fitToThisCopy(const QList<Segment> &segments,
                                            const QJsonObject &soundprint, const QString &listVideo)
{
    // No value means that the fit was given up or did not come about; the segments are untouched
    // up to here.
    const std::optional<ListFit> fit
        = FitToCopy::ask(parts.window, segments, soundprint, listVideo, parts.currentVideo());
    if (!fit)
        return;
    // Asked with the number of fitted segments, which is what will be added, and not with the
    // number in the source list.
    const ImportChoice choice = askImportChoice(fit->fittedSegments().size());
    if (choice != ImportChoice::Replace && choice != ImportChoice::Add)
        return;
    // The flag carries the choice: true for Replace, false for Add. The change is made in memory
    // first, and the save below writes it to the open video's list.
    const QList<Segment> fitted
        = FitToCopy::apply(*fit, choice == ImportChoice::Replace, *parts.segments, *parts.storage,
                           parts.currentVideo());
    if (saveSegmentsOrWarn())
        emit notice(tr("✓ Fitted %n segment(s) to this copy", nullptr, int(fitted.size())), 3000);
}

// Fits the list stored beside the video at path. False means that the stored list stays in use as
// it was, and that fitted has not been written to.
bool SkipListFilesController::fitStoredList(const QString &path, QList<Segment> &fitted)
{
    SkipListImport stored;
    if (!parts.storage->readImport(parts.storage->getSkipListPath(path), path, stored))
        return false;
    const std::optional<ListFit> fit
        = FitToCopy::ask(parts.window, stored.segments, stored.soundprint, stored.sourcePath, path);
    if (!fit)
        return false;
    // The list made for the other copy is kept beside the video under another name.
    const QString aside = parts.storage->setSkipListAside(path);
    if (aside.isEmpty()) {
        emit notice(tr("⚠️ The skip list could not be set aside: it stays as it is"), 8000);
        return false;
    }
    fitted = fit->fittedSegments();
    if (!fit->copyPrint.isEmpty())
        parts.storage->setSoundprint(path, fit->copyPrint.toJson());
    // A failed save withholds the notice but not the result: the old list has already been moved,
    // and the caller still gets the fitted segments for this playback.
    if (parts.storage->saveSegments(path, fitted))
        emit notice(tr("✓ Fitted %n segment(s) to this copy; the list made for the other copy is "
                       "kept as %1",
                       nullptr, int(fitted.size()))
                        .arg(QFileInfo(aside).fileName()),
                    8000);
    return true;
}

// Three kinds of answer come back: Loaded with stored holding the segments to use, the unchanged
// result for a list that remains unusable, and no value when the video is not to be played. On
// Loaded, found.place is updated where the list goes on being used.
std::optional<SegmentStorage::LoadResult> SkipListFilesController::resolveUnusableSkipList(
    const QString &path, SegmentStorage::LoadResult result, SegmentStorage::Found &found,
    QList<Segment> &stored, const VideoQuestion &question)
{
    // Beside the video, or the video's copy in the library.
    const QString listPath
        = found.unusablePath.isEmpty() ? parts.storage->getSkipListPath(path) : found.unusablePath;
    const UnusableSkipListPrompt::Choice choice = UnusableSkipListPrompt::ask(
        parts.window, listPath, result, found.unusablePlace == SegmentStorage::Place::Library);
    // The answer was about a video that is no longer open, so no file is touched and no password
    // is asked for.
    if (question.isCancelled())
        return result;
    switch (choice) {
    case UnusableSkipListPrompt::Choice::PlayUnfiltered:
        // Once a password is set, no choice of this question plays the video unfiltered without it.
        if (gate->isPasswordSet() && !gate->requestPassword(parts.window, tr("Play Unfiltered")))
            return std::nullopt;
        break;
    case UnusableSkipListPrompt::Choice::UseAnyway:
        if (!gate->requestPassword(parts.window, tr("Use Skip List Anyway")))
            return refusedUnlessUnprotected(result);
        // Reads the list although it belongs to another file. If even that fails, the case ends
        // with the list still unusable.
        if (parts.storage->readListOfAnyVideo(listPath, stored)
            == SegmentStorage::LoadResult::Loaded) {
            // The parent's choice: from now on it is this video's list.
            parts.storage->releaseListUntouched(listPath);
            // The place that was noted as unusable becomes the place of the list in use, beside
            // the video or in the library.
            found.place = found.unusablePlace;
            emit notice(tr("Using the skip list made for another file"), 5000);
            return SegmentStorage::LoadResult::Loaded;
        }
        break;
    case UnusableSkipListPrompt::Choice::FitToCopy:
        if (gate->requestPassword(parts.window, tr("Fit Skip List to This Copy"))
            && fitStoredList(path, stored)) {
            parts.storage->releaseListUntouched(listPath);
            found.place = found.unusablePlace;
            return SegmentStorage::LoadResult::Loaded;
        }
        break;
    case UnusableSkipListPrompt::Choice::SetAside: {
        if (!gate->requestPassword(parts.window, tr("Set Skip List Aside")))
            return refusedUnlessUnprotected(result);
        // Works on listPath and not on the video's path, so the library's copy is the one moved
        // when that is the unusable list.
        const QString aside = parts.storage->setListAside(listPath);
        if (aside.isEmpty()) {
            emit notice(tr("⚠️ The skip list could not be set aside: it stays as it is"), 8000);
            break;
        }
        emit notice(tr("The unusable skip list is kept as %1").arg(QFileInfo(aside).fileName()),
                    8000);
        // With the list out of the way the video counts as one with an empty list: loaded, with no
        // segments.
        stored.clear();
        return SegmentStorage::LoadResult::Loaded;
    }
    }
    return result;
}

// A refused password plays nothing unfiltered once a password is set; without one, the video
// plays unfiltered as it would have with "Play Unfiltered".
std::optional<SegmentStorage::LoadResult>
SkipListFilesController::refusedUnlessUnprotected(SegmentStorage::LoadResult result) const
{
    if (gate->isPasswordSet())
        return std::nullopt;
    return result;
}
