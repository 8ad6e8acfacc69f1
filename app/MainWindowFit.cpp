// A skip list made on another copy of the film (another rip, a PAL release, a cut) fitted to the
// open video by their sound: the parent sees where each segment lands and how surely, and the
// fitted segments come in as one step of the history, or not at all.
#include "MainWindow.h"

#include "BackgroundWork.h"
#include "ControlPanel.h"
#include "FitToCopyDialog.h"
#include "ListFitter.h"
#include "SegmentManager.h"
#include "SoundprintCache.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace {

// The video a list names, when it is here and is not the open one: its sound is the list's.
QString listVideoHere(const QString &listVideo, const QString &openVideo)
{
    const QFileInfo named(listVideo);
    if (listVideo.isEmpty() || !named.isFile())
        return {};
    if (named.canonicalFilePath() == QFileInfo(openVideo).canonicalFilePath())
        return {};
    return named.absoluteFilePath();
}

} // namespace

QJsonObject MainWindow::knownSoundprint() const
{
    return SoundprintCache().knownFor(currentVideoPath());
}

QJsonObject MainWindow::soundprintToExport()
{
    QJsonObject known = knownSoundprint();
    // A stream has no file to listen to in the background.
    if (!known.isEmpty() || !QFileInfo(currentVideoPath()).isFile())
        return known;
    showMessage(tr("Listening to the video for its sound fingerprint…"), 3000);
    Soundprint made;
    const QString video = currentVideoPath();
    BackgroundWork::runAndWait([&made, &video] {
        QString error;
        made = ListFitter().printOf(video, {}, nullptr, error);
    });
    return made.isEmpty() ? QJsonObject() : made.toJson();
}

std::optional<ListFit> MainWindow::runFitDialog(const QList<Segment> &segments,
                                                const QJsonObject &soundprint,
                                                const QString &listVideo, const QString &copyVideo)
{
    const Soundprint listPrint = Soundprint::fromJson(soundprint);
    QString original;
    if (listPrint.isEmpty()) {
        original = listVideoHere(listVideo, copyVideo);
        if (original.isEmpty()) {
            const int chosen = StyledMessageBox::exec(
                this, QMessageBox::Question, tr("Fit to This Copy"),
                tr("This list carries no sound fingerprint of the copy it was made on."),
                { { tr("Choose That Video…"), QMessageBox::AcceptRole, Styles::confirmButton(),
                    QStringLiteral("chooseListVideoButton") },
                  { tr("Cancel"), QMessageBox::RejectRole, Styles::cancelButton(), {} } },
                true, 1,
                tr("To fit it, choose the video it was made on: its sound is compared with this "
                   "copy's."));
            if (chosen != 0)
                return std::nullopt;
            original = QFileDialog::getOpenFileName(this, tr("The Video the List Was Made On"),
                                                    QDir::homePath());
            if (original.isEmpty())
                return std::nullopt;
        }
    }
    FitToCopyDialog dialog(segments, listPrint, original, copyVideo, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fit();
}

void MainWindow::fitToThisCopy(const QList<Segment> &segments, const QJsonObject &soundprint,
                               const QString &listVideo)
{
    const std::optional<ListFit> fit
        = runFitDialog(segments, soundprint, listVideo, currentVideoPath());
    if (!fit)
        return;
    QList<Segment> fitted = fit->fittedSegments();
    const ImportChoice choice = askImportChoice(fitted.size());
    if (choice != ImportChoice::Replace && choice != ImportChoice::Add)
        return;
    if (choice == ImportChoice::Replace) {
        segmentManager->replaceSegments(fitted, tr("Fit to This Copy (%1)").arg(fitted.size()));
    } else {
        // Added twice, one identifier would stand for two segments.
        QSet<QString> ids;
        for (const Segment &segment : segmentManager->segments())
            ids.insert(segment.id);
        for (Segment &segment : fitted) {
            if (ids.contains(segment.id))
                segment.id = QUuid::createUuid().toString();
            ids.insert(segment.id);
        }
        segmentManager->batchAddSegments(fitted);
    }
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
        = runFitDialog(stored.segments, stored.soundprint, stored.sourcePath, path);
    if (!fit)
        return false;
    // The list made for the other copy is kept beside the video under another name.
    const QString aside = segmentStorage->setSkipListAside(path);
    if (aside.isEmpty()) {
        showMessage(tr("⚠️ The skip list could not be set aside: it stays as it is"), 8000);
        return false;
    }
    fitted = fit->fittedSegments();
    if (segmentStorage->saveSegments(path, fitted))
        showMessage(tr("✓ Fitted %n segment(s) to this copy; the list made for the other copy is "
                       "kept as %1",
                       nullptr, int(fitted.size()))
                        .arg(QFileInfo(aside).fileName()),
                    8000);
    return true;
}
