// Sharing filter work: the open video's segments go out to a skip-list file of the user's
// choosing, or to an MPlayer or Kodi EDL, and a file made elsewhere comes in, replacing the
// present segments or added to them. Both are behind the admin password.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "SegmentFiles.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "UnsavedSegmentsBar.h"
#include "VLCManager.h"
#include "VideoQuestion.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Whether to import the EDL found beside the video; dontAskAgain tells the box's tick.
bool askToImportEdl(QWidget *parent, const QString &edl, bool &dontAskAgain)
{
    QMessageBox box(QMessageBox::Question, MainWindow::tr("Import Segments"),
                    MainWindow::tr("This video has no skip list, but an EDL file lies beside "
                                   "it:\n%1\n\nImport its segments?")
                        .arg(QDir::toNativeSeparators(edl)),
                    QMessageBox::NoButton, parent);
    box.setStyleSheet(Styles::darkDialog());
    QPushButton *importButton = box.addButton(MainWindow::tr("Import"), QMessageBox::AcceptRole);
    importButton->setStyleSheet(Styles::confirmButton());
    box.addButton(MainWindow::tr("Not now"), QMessageBox::RejectRole)
        ->setStyleSheet(Styles::cancelButton());
    auto *dontAsk = new QCheckBox(MainWindow::tr("Don't ask again for this video"), &box);
    dontAsk->setObjectName(QStringLiteral("dontAskAgainCheckBox"));
    box.setCheckBox(dontAsk);
    box.exec();
    dontAskAgain = dontAsk->isChecked();
    return box.clickedButton() == importButton;
}

} // namespace

bool MainWindow::exportSegments()
{
    clearSegmentSelection();
    if (currentVideoPath().isEmpty() || !gate->requestPassword(this, tr("Export Segments")))
        return false;
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Segments"), QDir::homePath(),
                                                      SegmentFiles::forExport(), &filter);
    if (path.isEmpty())
        return false;
    if (const auto format = SegmentFiles::exportFormat(path, filter))
        return exportEdl(path, *format);
    // The storage logs why an export failed.
    if (!segmentStorage->exportSkipList(currentVideoPath(), segmentManager->segments(), path,
                                        soundprintToExport())) {
        showMessage(tr("Failed to export segments"), 3000);
        return false;
    }
    showMessage(tr("✓ Segments exported successfully!"), 3000);
    return true;
}

void MainWindow::importSegments()
{
    clearSegmentSelection();
    if (currentVideoPath().isEmpty())
        return;
    // Every step asks about the open video; another video opening answers "Cancel".
    const VideoQuestion question;
    if (!gate->requestPassword(this, tr("Import Segments")))
        return;
    QString filter = SegmentFiles::allSupported();
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Segments"), QDir::homePath(),
                                                      SegmentFiles::forImport(), &filter);
    if (path.isEmpty() || question.isCancelled())
        return;
    QList<Segment> imported;
    QString note;
    SkipListImport toFit;
    const SegmentFiles::ImportRead read = SegmentFiles::readForImport(
        this, tr("Import Segments"), *segmentStorage, path,
        { currentVideoPath(), vlcManager->getLength(), vlcManager->frameRate() }, imported, note,
        &toFit);
    if (question.isCancelled())
        return;
    if (read == SegmentFiles::ImportRead::Fit)
        return fitToThisCopy(toFit.segments, toFit.soundprint, toFit.sourcePath);
    if (read == SegmentFiles::ImportRead::Declined)
        return;
    if (read == SegmentFiles::ImportRead::Failed) {
        showMessage(tr("Failed to import segments"), 3000);
        return;
    }

    const ImportChoice choice = askImportChoice(imported.size(), note, SegmentFiles::isEdl(path));
    if (question.isCancelled())
        return;
    if (choice == ImportChoice::Fit) {
        // Read again as made for its own copy: no record cut at this copy's end.
        QList<Segment> asMade;
        QString ignored;
        if (SegmentFiles::readEdl(path, vlcManager->frameRate(), 0, asMade, ignored))
            fitToThisCopy(asMade, {}, {});
        return;
    }
    if (choice == ImportChoice::Cancel)
        return;
    if (choice == ImportChoice::Replace) {
        segmentManager->clearAllSegments();
        // The list no longer is the catalog's.
        segmentStorage->setCatalogOrigin(currentVideoPath(), {});
    }
    segmentManager->importSegments(imported);

    const bool saved = saveSegmentsOrWarn();
    controlPanel->updateSegmentDisplay(segmentManager->segments());
    if (!saved)
        return; // the warning stays rather than a success notice over it
    if (choice == ImportChoice::Replace)
        showMessage(tr("✓ Replaced with %n segment(s)", nullptr, int(imported.size())), 3000);
    else
        showMessage(tr("✓ Added %n segment(s)", nullptr, int(imported.size())), 3000);
}

// An EDL export: the same notices as a skip list's, and what was left out.
bool MainWindow::exportEdl(const QString &path, EdlFormat format)
{
    QString note;
    if (!SegmentFiles::writeEdl(path, segmentManager->segments(), format, note)) {
        showMessage(tr("Failed to export segments"), 3000);
        return false;
    }
    if (!knownSoundprint().isEmpty()) {
        const QString noPrint = tr("an EDL cannot carry this copy's sound fingerprint; a skip "
                                   "list can");
        note = note.isEmpty() ? noPrint : note + QStringLiteral("; ") + noPrint;
    }
    if (note.isEmpty())
        showMessage(tr("✓ Segments exported successfully!"), 3000);
    else
        showMessage(tr("✓ Segments exported successfully! (%1)").arg(note), 5000);
    return true;
}

MainWindow::ImportChoice MainWindow::askImportChoice(qsizetype count, const QString &note,
                                                     bool offerFit)
{
    // In the order of the enumeration; Escape and the close button choose Cancel.
    QList<StyledMessageBox::Button> buttons {
        { tr("Replace"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Red), {} },
        { tr("Add"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Green), {} },
        { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey), {} },
    };
    QString details = note;
    if (offerFit) {
        buttons.append({ tr("Fit to This Copy…"), QMessageBox::ActionRole,
                         Styles::flatButton(Styles::FlatColor::Blue),
                         QStringLiteral("fitToThisCopyButton") });
        const QString noPrint = tr("An EDL carries no sound fingerprint, so its times cannot be "
                                   "checked against this copy. \"Fit to This Copy…\" finds "
                                   "them by the sound of the video it was made on.");
        details = details.isEmpty() ? noPrint : details + QStringLiteral("\n\n") + noPrint;
    }
    const int index = StyledMessageBox::exec(
        this, QMessageBox::Question, tr("Import Segments"),
        tr("Found %n segment(s) to import.\n\nWhat would you like to do?", nullptr, int(count)),
        buttons, false, -1, details);
    switch (index) {
    case 0:
        return ImportChoice::Replace;
    case 1:
        return ImportChoice::Add;
    case 3:
        return ImportChoice::Fit;
    default:
        return ImportChoice::Cancel;
    }
}

bool MainWindow::saveSegmentsOrWarn()
{
    if (segmentStorage->saveSegments(currentVideoPath(), segmentManager->segments()))
        return true;
    // The change stays in memory but is lost once the video is closed: say so, plainly.
    showMessage(tr("⚠️ Segments NOT saved - could not write %1")
                    .arg(segmentStorage->skipListLocationForUser(currentVideoPath())),
                8000);
    showSaveState(false); // also for a path the store refuses, which reports no save at all
    return false;
}

UnsavedSegmentsBar *MainWindow::createSaveWarning()
{
    unsavedBar = new UnsavedSegmentsBar(this);
    connect(unsavedBar, &UnsavedSegmentsBar::saveAgainClicked, this, [this] {
        if (saveSegmentsOrWarn())
            showMessage(tr("✓ Segments saved"), 3000);
    });
    connect(unsavedBar, &UnsavedSegmentsBar::exportClicked, this, &MainWindow::exportSegments);
    return unsavedBar;
}

// Every save of the skip list, the window's and the segment manager's, shows or clears the bar.
void MainWindow::connectSaveWarning()
{
    connect(segmentStorage, &SegmentStorage::saveCompleted, this, [this](bool saved) {
        showSaveState(saved);
        noteListSaved();
    });
}

void MainWindow::showSaveState(bool saved)
{
    if (saved)
        unsavedBar->hide();
    else
        unsavedBar->showFailure(segmentStorage->skipListLocationForUser(currentVideoPath()));
}

bool MainWindow::mayCloseWithUnsavedSegments()
{
    return mayLeaveUnsavedSegments(tr("Quit Anyway"),
                                   tr("If the player closes now, they are lost."));
}

bool MainWindow::mayOpenAnotherWithUnsavedSegments()
{
    return mayLeaveUnsavedSegments(tr("Open Anyway"),
                                   tr("If another video opens now, they are lost."));
}

bool MainWindow::mayLeaveUnsavedSegments(const QString &leaveText, const QString &consequence)
{
    enum Choice { SaveAgain, Export, LeaveAnyway };
    const VideoQuestion question;
    // Asked again after a save or an export that did not work out.
    while (!unsavedBar->isHidden() && !currentVideoPath().isEmpty()) {
        const int chosen = StyledMessageBox::exec(
            this, QMessageBox::Warning, tr("Segments Not Saved"),
            tr("The segments of %1 could not be saved to:\n%2")
                .arg(QFileInfo(currentVideoPath()).fileName(),
                     segmentStorage->skipListLocationForUser(currentVideoPath())),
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
            if (saveSegmentsOrWarn())
                return true;
            break;
        case Export:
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

void MainWindow::offerEdlBesideVideo(const QString &path)
{
    // A list in the library rules the offer out as one beside the video does.
    const bool hasList = segmentStorage->skipListExists(path)
        || listFound.place != SegmentStorage::Place::None
        || listFound.unusablePlace != SegmentStorage::Place::None;
    const QString edl
        = edlOffer.offerFor(path, hasList, Settings::instance()->edlOfferDeclinedVideos());
    if (edl.isEmpty())
        return;
    const VideoQuestion question;
    bool dontAskAgain = false;
    const bool wanted = askToImportEdl(this, edl, dontAskAgain);
    // Another video may have opened while the box was up.
    if (question.isCancelled())
        return;
    if (dontAskAgain)
        Settings::instance()->declineEdlOffer(path);
    if (!wanted || !gate->requestPassword(this, tr("Import Segments")) || question.isCancelled())
        return;
    // Read now, not before the questions: by now the engine knows the length and frame rate.
    QList<Segment> imported;
    QString note;
    if (!SegmentFiles::readEdl(edl, vlcManager->frameRate(), vlcManager->getLength(), imported,
                               note)) {
        showMessage(tr("Failed to import segments"), 3000);
        return;
    }
    for (const Segment &segment : imported)
        segmentManager->addSegment(segment);
    const bool saved = saveSegmentsOrWarn();
    controlPanel->updateSegmentDisplay(segmentManager->segments());
    if (!note.isEmpty())
        StyledMessageBox::inform(this, tr("Import Segments"), note, QMessageBox::Warning);
    if (saved)
        showMessage(tr("✓ Added %n segment(s)", nullptr, int(imported.size())), 3000);
}
