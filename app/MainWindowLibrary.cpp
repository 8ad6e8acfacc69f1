// The list library from the window: its folder shown in the file manager, behind the password
// (a child who can open it can delete the lists that filter their videos).
#include "MainWindow.h"

#include "ListLibrary.h"
#include "Logging.h"
#include "SegmentStorage.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void MainWindow::showLibraryFolder()
{
    if (!gate->requestPassword(this, tr("Show Library Folder")))
        return;
    const QString folder = segmentStorage->listLibrary().folder();
    if (!QDir().mkpath(folder) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qCWarning(lcStorage).noquote() << "Cannot show the library folder:" << folder;
        showMessage(tr("⚠️ The library folder could not be shown: %1")
                        .arg(QDir::toNativeSeparators(folder)),
                    8000);
    }
}
