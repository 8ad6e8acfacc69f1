/*
 * Runs a single open on its own thread: the ticket drawn at construction goes to the manager with
 * the path, and the three-way result becomes one signal.
 */
#include "VideoLoader.h"

#include "VLCManager.h"

#include <QDeadlineTimer>

VideoLoader::VideoLoader(VLCManager *manager, const QString &filePath, QObject *parent)
    : QThread(parent)
    , vlcManager(manager)
    , filePath(filePath)
    // Taken here, on the creating thread, so that creation order decides which load wins.
    , openTicket(manager ? manager->takeOpenTicket() : 0)
{
}

VideoLoader::~VideoLoader()
{
    // run() starts no event loop for quit() to end, so the wait is for the open itself to return,
    // five seconds at most.
    if (isRunning()) {
        quit();
        wait(QDeadlineTimer(5000));
    }
}

void VideoLoader::run()
{
    const auto result = vlcManager ? vlcManager->openMediaWithTicket(filePath, openTicket)
                                   : VLCManager::OpenResult::Failed;
    switch (result) {
    case VLCManager::OpenResult::Opened:
        emit loadingComplete(true, QString());
        break;
    case VLCManager::OpenResult::Failed:
        emit loadingComplete(false, QStringLiteral("Failed to open video file."));
        break;
    case VLCManager::OpenResult::Superseded:
        emit loadingComplete(false, QString());
        break;
    }
}
