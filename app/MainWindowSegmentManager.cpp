// Opening the segment manager from the player: behind the admin password, with playback paused
// while the dialog is open.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "ControlPanel.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "VLCManager.h"
#include "VideoQuestion.h"

#include <QMessageBox>

// The checks run before playback is touched: with no video or no password the player carries on as
// it was, though the segment selection is already cleared.
void MainWindow::openSegmentManager()
{
    clearSegmentSelection();
    if (currentVideoPath().isEmpty() || !vlcManager) {
        QMessageBox::information(this, tr("No Video"), tr("Please open a video first."));
        return;
    }
    // The dialog saves under this video's path: another video opening closes it.
    const VideoQuestion question;
    if (!gate->requestPassword(this, tr("Segment Manager Access")))
        return;

    // Noted before the pause, so that a video the viewer had already paused stays paused after the
    // dialog closes.
    const bool wasPlaying = vlcManager->isPlaying();
    if (wasPlaying)
        vlcManager->pause();

    // The path and length are read once, as the dialog is built, and describe the video open at
    // that moment.
    SegmentManagerDialog dialog(segmentManager, segmentStorage, currentVideoPath(),
                                vlcManager->getLength(), this);
    dialog.setVideoFrameRate(vlcManager->frameRate());
    dialog.setPlayerPosition(vlcManager->getTime());
    dialog.addCommandButton(actions->action(QLatin1String(ActionId::FindSkipListsOnline)));
    dialog.addCommandButton(actions->action(QLatin1String(ActionId::ShareSkipList)));
    connect(&dialog, &SegmentManagerDialog::segmentSelected, this,
            [this](const QString & /*segmentId*/, qint64 startTime) {
                filterLock->seek(startTime);
                showMessage(tr("Jumped to segment at %1").arg(formatTime(startTime)), 3000);
            });
    // Redraws the segments in the control panel on each update, while the dialog is still open.
    connect(&dialog, &SegmentManagerDialog::segmentsUpdated, this,
            [this] { controlPanel->updateSegmentDisplay(segmentManager->segments()); });
    dialog.exec();

    // A cancelled question means another video has opened meanwhile; play() would then act on that
    // one.
    if (wasPlaying && !question.isCancelled())
        vlcManager->play();
}
