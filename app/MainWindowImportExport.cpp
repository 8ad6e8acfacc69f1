// The skip list's files from the window: the controller writes, exports, imports and asks; the
// window gives it the parts and shows its notices.
#include "MainWindow.h"

#include "SkipListFilesController.h"

void MainWindow::setupSkipListFiles()
{
    skipListFiles = new SkipListFilesController({ this, segmentManager, segmentStorage,
                                                  [this] {
                                                      return currentVideoPath();
                                                  } },
                                                gate.get(), this);
    connect(skipListFiles, &SkipListFilesController::notice, this, &MainWindow::showMessage);
}

void MainWindow::setAdminGate(std::unique_ptr<AdminGate> replacement)
{
    gate = std::move(replacement);
    skipListFiles->setAdminGate(gate.get());
}

bool MainWindow::exportSegments()
{
    clearSegmentSelection();
    return skipListFiles->exportSegments();
}

void MainWindow::importSegments()
{
    clearSegmentSelection();
    skipListFiles->importSegments();
}
