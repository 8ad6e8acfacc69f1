// A skip list made on another copy of the film (another rip, a PAL release, a cut) fitted to the
// open video by their sound: the parent sees where each segment lands and how surely, and the
// fitted segments come in as one step of the history, or not at all.
#include "MainWindow.h"

#include "BackgroundWork.h"
#include "ControlPanel.h"
#include "FitToCopy.h"
#include "ListFitter.h"
#include "SegmentManager.h"
#include "SoundprintCache.h"

#include <QFileInfo>

QJsonObject MainWindow::knownSoundprint() const
{
    return SoundprintCache().knownFor(currentVideoPath);
}

QJsonObject MainWindow::soundprintToExport()
{
    QJsonObject known = knownSoundprint();
    // A stream has no file to listen to in the background.
    if (!known.isEmpty() || !QFileInfo(currentVideoPath).isFile())
        return known;
    showMessage(tr("Listening to the video for its sound fingerprint…"), 3000);
    Soundprint made;
    const QString video = currentVideoPath;
    BackgroundWork::runAndWait([&made, &video] {
        QString error;
        made = ListFitter().printOf(video, {}, nullptr, error);
    });
    return made.isEmpty() ? QJsonObject() : made.toJson();
}

void MainWindow::fitToThisCopy(const QList<Segment> &segments, const QJsonObject &soundprint,
                               const QString &listVideo)
{
    const std::optional<ListFit> fit
        = FitToCopy::ask(this, segments, soundprint, listVideo, currentVideoPath);
    if (!fit)
        return;
    const ImportChoice choice = askImportChoice(fit->fittedSegments().size());
    if (choice != ImportChoice::Replace && choice != ImportChoice::Add)
        return;
    const QList<Segment> fitted = FitToCopy::apply(
        *fit, choice == ImportChoice::Replace, *segmentManager, *segmentStorage, currentVideoPath);
    const bool saved = saveSegmentsOrWarn();
    controlPanel->updateSegmentDisplay(segmentManager->segments());
    if (saved)
        showMessage(tr("✓ Fitted %n segment(s) to this copy", nullptr, int(fitted.size())), 3000);
}

bool MainWindow::fitStoredList(const QString &path, QList<Segment> &fitted)
{
    SkipListImport stored;
    if (!segmentStorage->readImport(segmentStorage->getSkipListPath(path), path, stored))
        return false;
    const std::optional<ListFit> fit
        = FitToCopy::ask(this, stored.segments, stored.soundprint, stored.sourcePath, path);
    if (!fit)
        return false;
    // The list made for the other copy is kept beside the video under another name.
    const QString aside = segmentStorage->setSkipListAside(path);
    if (aside.isEmpty()) {
        showMessage(tr("⚠️ The skip list could not be set aside: it stays as it is"), 8000);
        return false;
    }
    fitted = fit->fittedSegments();
    if (!fit->copyPrint.isEmpty())
        segmentStorage->setSoundprint(path, fit->copyPrint.toJson());
    if (segmentStorage->saveSegments(path, fitted))
        showMessage(tr("✓ Fitted %n segment(s) to this copy; the list made for the other copy is "
                       "kept as %1",
                       nullptr, int(fitted.size()))
                        .arg(QFileInfo(aside).fileName()),
                    8000);
    return true;
}
