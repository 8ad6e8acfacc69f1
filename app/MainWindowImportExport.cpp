// Sharing filter work: the open video's segments go out to a skip-list file of the user's
// choosing, and a file made elsewhere comes in, replacing the present segments or added to
// them. Both are behind the admin password.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "PasswordManager.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString segmentFileFilter()
{
    return MainWindow::tr("Segment Files (*.json)");
}

} // namespace

void MainWindow::exportSegments()
{
    clearSegmentSelection();
    if (currentVideoPath.isEmpty()
        || !PasswordManager::instance()->requestPassword(this, tr("Export Segments")))
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Segments"), QDir::homePath(),
                                                      segmentFileFilter());
    if (path.isEmpty())
        return;
    // The storage logs why an export failed.
    if (segmentStorage->exportSkipList(currentVideoPath, segmentManager->segments(), path))
        showMessage(tr("✓ Segments exported successfully!"), 3000);
    else
        showMessage(tr("Failed to export segments"), 3000);
}

void MainWindow::importSegments()
{
    clearSegmentSelection();
    if (currentVideoPath.isEmpty()
        || !PasswordManager::instance()->requestPassword(this, tr("Import Segments")))
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Segments"), QDir::homePath(),
                                                      segmentFileFilter());
    if (path.isEmpty())
        return;
    // The video the file was made for is not compared: shared lists are meant for other copies.
    QString sourceVideo;
    QList<Segment> imported;
    if (!segmentStorage->importSkipList(path, sourceVideo, imported)) {
        showMessage(tr("Failed to import segments"), 3000);
        return;
    }

    const ImportChoice choice = askImportChoice(imported.size());
    if (choice == ImportChoice::Cancel)
        return;
    if (choice == ImportChoice::Replace)
        segmentManager->clearAllSegments();
    segmentManager->importSegments(imported);

    const bool saved = saveSegmentsOrWarn();
    controlPanel->updateSegmentDisplay(segmentManager->segments());
    if (!saved)
        return; // the warning stays rather than a success notice over it
    if (choice == ImportChoice::Replace)
        showMessage(tr("✓ Replaced with %1 segment(s)").arg(imported.size()), 3000);
    else
        showMessage(tr("✓ Added %1 segment(s)").arg(imported.size()), 3000);
}

MainWindow::ImportChoice MainWindow::askImportChoice(qsizetype count)
{
    // In the order of the enumeration; Escape and the close button choose Cancel.
    const int index = StyledMessageBox::exec(
        this, QMessageBox::Question, tr("Import Segments"),
        tr("Found %1 segment(s) to import.\n\nWhat would you like to do?").arg(count),
        { { tr("Replace"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Red) },
          { tr("Add"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Green) },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey) } },
        false);
    switch (index) {
    case 0:
        return ImportChoice::Replace;
    case 1:
        return ImportChoice::Add;
    default:
        return ImportChoice::Cancel;
    }
}

bool MainWindow::saveSegmentsOrWarn()
{
    if (segmentStorage->saveSegments(currentVideoPath, segmentManager->segments()))
        return true;
    // The change stays in memory but is lost once the video is closed: say so, plainly.
    showMessage(tr("⚠️ Segments NOT saved - could not write %1")
                    .arg(segmentStorage->skipListLocationForUser(currentVideoPath)),
                8000);
    return false;
}
