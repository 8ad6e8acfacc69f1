// The segment lock's button and the seeks it guards: the lock decides where each seek lands,
// the window asks the admin password to open it and shows what it did.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "FullscreenController.h"
#include "SegmentLock.h"
#include "SegmentManager.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <QPushButton>

void MainWindow::connectLockControls()
{
    // The lock, the seeks it guards and the password-guarded segment transfers.
    connect(lockButton, &QPushButton::clicked, this, &MainWindow::toggleSegmentLock);
    connect(controlPanel, &ControlPanel::jumpForwardClicked, this, &MainWindow::jumpForward);
    connect(controlPanel, &ControlPanel::jumpBackwardClicked, this, &MainWindow::jumpBackward);
    connect(controlPanel, &ControlPanel::positionChanged, this, &MainWindow::onSeekRequested);
    connect(controlPanel, &ControlPanel::exportSegmentsClicked, this, &MainWindow::exportSegments);
    connect(controlPanel, &ControlPanel::importSegmentsClicked, this, &MainWindow::importSegments);
    connect(videoWidget, &VideoWidget::uncovered, this, &MainWindow::redrawHaltedPicture);
}

void MainWindow::toggleSegmentLock()
{
    clearSegmentSelection();
    // The click has already flipped the button; it shows the lock as it is until that changes,
    // not an open lock (green) under the password prompt.
    lockButton->setChecked(filterLock->isEnabled());
    if (filterLock->isEnabled())
        unlockSegments();
    else
        filterLock->lock();
}

void MainWindow::unlockSegments()
{
    if (gate->requestPassword(this, tr("Unlock Segments")))
        filterLock->unlock();
}

void MainWindow::showLockState(bool locked)
{
    lockButton->setChecked(locked);
    // The parent locked up: the admin actions ask for the password again.
    if (locked)
        gate->endSession();
    if (locked) {
        lockButton->setText(tr("🔒 LOCKED"));
        lockButton->setToolTip(tr("Click to UNLOCK (requires password)\n"
                                  "LOCKED = Segments auto-skip when seeking"));
    } else {
        lockButton->setText(tr("🔓 UNLOCKED"));
        lockButton->setToolTip(tr("UNLOCKED: Normal seeking through segments"));
    }
    fullscreen->showLockState(locked);
}

void MainWindow::jumpForward()
{
    clearSegmentSelection();
    if (!currentVideoPath().isEmpty())
        filterLock->jumpForward();
}

void MainWindow::jumpBackward()
{
    clearSegmentSelection();
    if (!currentVideoPath().isEmpty())
        filterLock->jumpBackward();
}

// No time reports arrive while paused, so the control bar is told at once.
void MainWindow::showPausedSeek(qint64 time, qint64 length)
{
    controlPanel->setPosition(float(time) / float(length));
    controlPanel->setTime(time, length);
}

// Not every LibVLC output draws a paused picture again by itself; a seek to where it stands does,
// over what a closed dialog or menu left on it.
void MainWindow::redrawHaltedPicture()
{
    if (vlcManager && !currentVideoPath().isEmpty() && vlcManager->isPaused())
        filterLock->seek(vlcManager->getTime());
}

void MainWindow::onSeekRequested(float position)
{
    clearSegmentSelection();
    filterLock->seekToFraction(position);
}

void MainWindow::seekFromOutside(qint64 ms)
{
    const qint64 length = vlcManager ? vlcManager->getLength() : 0;
    if (length > 0)
        onSeekRequested(float(qBound<qint64>(0, ms, length)) / float(length));
}

void MainWindow::seekToResumePosition(qint64 position)
{
    filterLock->seekToResumePosition(position);
}
