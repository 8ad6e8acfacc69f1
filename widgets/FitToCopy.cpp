/*
 * Carries a segment list made on one copy of a video over to the open copy by comparing their
 * sound. ask first settles what to compare with: the list's own print, the video the list names,
 * or one the user picks. It then runs the dialog and hands back a fit if that was accepted. apply
 * takes the fit, stores the copy's print and passes the matched segments to the manager. ask is
 * given neither manager nor storage, so the list changes in apply alone.
 */
#include "FitToCopy.h"

#include "FitToCopyDialog.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Free functions have no tr of their own, so the translation context is fixed here and has to stay
// equal to the one in the translation files.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("FitToCopy", text, disambiguation, n);
}

// The video a list names, when it is here and is not the open one: its sound is the list's.
QString listVideoHere(const QString &listVideo, const QString &openVideo)
{
    const QFileInfo named(listVideo);
    // A missing file or a folder gives an empty string, which ask takes as a reason to let the
    // user choose.
    if (listVideo.isEmpty() || !named.isFile())
        return {};
    // Canonical paths resolve links and "..", so a link to the open video counts as that same
    // video.
    if (named.canonicalFilePath() == QFileInfo(openVideo).canonicalFilePath())
        return {};
    return named.absoluteFilePath();
}

} // namespace

namespace FitToCopy {

std::optional<ListFit> ask(QWidget *parent, const QList<Segment> &segments,
                           const QJsonObject &soundprint, const QString &listVideo,
                           const QString &copyVideo)
{
    const Soundprint listPrint = Soundprint::fromJson(soundprint);
    QString original;
    // A list with its own print needs no second video: original then stays empty.
    if (listPrint.isEmpty()) {
        original = listVideoHere(listVideo, copyVideo);
        if (original.isEmpty()) {
            const int chosen = StyledMessageBox::exec(
                parent, QMessageBox::Question, tr("Fit to This Copy"),
                tr("This list carries no sound fingerprint of the copy it was made on."),
                { { tr("Choose That Video…"), QMessageBox::AcceptRole, Styles::confirmButton(),
                    QStringLiteral("chooseListVideoButton") },
                  { tr("Cancel"), QMessageBox::RejectRole, Styles::cancelButton(), {} } },
                true, 1,
                tr("To fit it, choose the video it was made on: its sound is compared with this "
                   "copy's."));
            // Button 0 is the choice to go on; any other result ends without a fit.
            if (chosen != 0)
                return std::nullopt;
            original = QFileDialog::getOpenFileName(parent, tr("The Video the List Was Made On"),
                                                    QDir::homePath());
            if (original.isEmpty())
                return std::nullopt;
        }
    }
    FitToCopyDialog dialog(segments, listPrint, original, copyVideo, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The fit is copied into the optional here, because the reference points into a job that goes
    // away with the dialog.
    return dialog.fit();
}

QList<Segment> apply(const ListFit &fit, bool replace, SegmentManager &manager,
                     SegmentStorage &storage, const QString &copyVideo)
{
    const QList<Segment> fitted = fit.fittedSegments();
    // Without a print nothing is written for this video.
    if (!fit.copyPrint.isEmpty())
        storage.setSoundprint(copyVideo, fit.copyPrint.toJson());
    if (!replace)
        return manager.importSegments(fitted);
    manager.replaceSegments(fitted, tr("Fit to This Copy (%1)").arg(fitted.size()));
    return fitted;
}

} // namespace FitToCopy
