// The skip list from the window: one controller writes, exports, imports and asks, the other
// puts the stored list in force and says how it stands; the window gives them the parts and
// shows their notices.
#include "MainWindow.h"

#include "SkipListFilesController.h"
#include "StoredListController.h"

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
    storedList->setAdminGate(gate.get());
}

void MainWindow::setupStoredList()
{
    storedList = new StoredListController({ this, segmentManager, segmentStorage, skipListFiles,
                                            [this] {
                                                return currentVideoPath();
                                            } },
                                          gate.get(), this);
    connect(storedList, &StoredListController::notice, this, &MainWindow::showMessage);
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
