// The main window's side of the engine start and of video loading: the background start, and
// what follows a load (the skip list in force before the video plays, the controls); the loading
// controller runs the load itself.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "FilterEnforcer.h"
#include "SegmentManager.h"
#include "SkipListFilesController.h"
#include "StoredListController.h"
#include "VLCInitializer.h"
#include "VLCManager.h"
#include "VideoLoadingController.h"
#include "VideoWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

// The start-up prompt comes a moment after the window shows, so that it opens over it.
constexpr int StartupPromptDelayMs = 100;
// LibVLC drops a seek made before playback has begun: the resumed video seeks to its resume
// point this long after play().
constexpr int ResumeSeekDelayMs = 500;

} // namespace

void MainWindow::startEngine()
{
    auto *initializer = new VLCInitializer(this);
    connect(initializer, &VLCInitializer::initializationComplete, this,
            [this, initializer](bool success) { onEngineStarted(initializer, success); });
    initializer->start();
}

void MainWindow::onEngineStarted(VLCInitializer *initializer, bool success)
{
    if (!success) {
        failStart(tr("Failed to initialize video player. Please check LibVLC installation."),
                  initializer);
        return;
    }
    vlcManager = new VLCManager(this);
    if (!vlcManager->initializeWithInstance(initializer->releaseInstance())) {
        delete vlcManager;
        vlcManager = nullptr;
        failStart(tr("Failed to create media player."), initializer);
        return;
    }
    initializer->deleteLater();
    videoWidget->attach(vlcManager);
    setupConnections();
    loading->setEngine(vlcManager);
    skipListFiles->setEngine(vlcManager);
    storedList->setEngine(vlcManager);
    emit loadingComplete();
    if (pendingPaths.isEmpty()) {
        auto *prompt = new QTimer(this);
        prompt->setObjectName(QStringLiteral("startupPromptTimer"));
        prompt->setSingleShot(true);
        connect(prompt, &QTimer::timeout, this, &MainWindow::showResumeDialog);
        prompt->start(StartupPromptDelayMs);
    } else
        QTimer::singleShot(0, this, [this] { openPaths(std::exchange(pendingPaths, {})); });
}

void MainWindow::failStart(const QString &message, VLCInitializer *initializer)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok, this);
    // The start-up splash stays on top; the box must not open hidden behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    QTimer::singleShot(0, this, [this] {
        close();
        emit loadingFailed();
    });
    initializer->deleteLater();
}

void MainWindow::connectEngine()
{
    // The engine queues LibVLC's events once, in its own event loop, and an open on a loader's
    // thread reaches the window through the automatic connection (VLCManager.h): the window takes
    // them in the order LibVLC raised them. The filter hears each event first, the window shows it.
    connectFilter();
    connect(vlcManager, &VLCManager::mediaChanged, this, &MainWindow::onMediaChanged);
    connect(vlcManager, &VLCManager::stateChanged, this, &MainWindow::onStateChanged);
    connect(vlcManager, &VLCManager::positionChanged, this, &MainWindow::onPositionChanged);
    connect(vlcManager, &VLCManager::timeChanged, this, &MainWindow::onTimeChanged);
    connect(vlcManager, &VLCManager::lengthChanged, this, &MainWindow::onLengthChanged);
    connect(vlcManager, &VLCManager::volumeChanged, this, &MainWindow::onVolumeChanged);
    connect(vlcManager, &VLCManager::error, this, &MainWindow::onError);
}

void MainWindow::loadVideo(const QString &path)
{
    loadVideoAsync(path, 0);
}

void MainWindow::loadVideo(const QString &path, qint64 startPosition)
{
    loadVideoAsync(path, startPosition);
}

void MainWindow::loadVideoAsync(const QString &path, qint64 startPosition)
{
    loading->load(path, startPosition);
}

void MainWindow::startLoadedVideo(const QString &path, qint64 startPosition)
{
    // A resume seek still to come was for the video before.
    resumeSeekTimer->stop();
    disconnect(resumeSeekTimer, &QTimer::timeout, this, nullptr);
    // The last video's unsaved segments were given up when this one was chosen.
    skipListFiles->showSaveState(true);
    // The filter holds from the first frame: the skip list is in (and any question about it
    // answered) and the start lies past a skip segment there before the video plays.
    switch (storedList->load(path)) {
    case StoredListController::Outcome::Refused:
        refuseLoadedVideo();
        return;
    case StoredListController::Outcome::Superseded:
        return; // another video is on its way
    case StoredListController::Outcome::InForce:
        break;
    }
    loading->play(filterEnforcer->prepareStart(0));
    addToPlaylist(path);
    applyPlaybackPreferences(startPosition);

    if (startPosition > 0) {
        connect(resumeSeekTimer, &QTimer::timeout, this, [this, path, startPosition] {
            if (currentVideoPath() == path) // not meant for a video opened since
                seekToResumePosition(startPosition);
        });
        resumeSeekTimer->start(ResumeSeekDelayMs);
    }

    storedList->updateStatus();
    const QList<Segment> segments = segmentManager->segments();
    controlPanel->setVideoLoaded(true);
    controlPanel->updateSegmentDisplay(segments);
    if (!segments.isEmpty())
        showMessage(tr("Loaded %n skip segment(s)", nullptr, int(segments.size())), 3000);
    storedList->tellWhereTheListCameFrom();

    setFocus(Qt::OtherFocusReason);
    activateWindow();
    // Queued: the box waits for an answer, the loading should end first.
    QTimer::singleShot(0, this, [this, path] {
        if (currentVideoPath() == path)
            skipListFiles->offerEdlBesideVideo(path, storedList->found());
    });
}

void MainWindow::setupLoading()
{
    loading = new VideoLoadingController(this, videoWidget, this);
    resumeSeekTimer = new QTimer(this);
    resumeSeekTimer->setObjectName(QStringLiteral("resumeSeekTimer"));
    resumeSeekTimer->setSingleShot(true);
    // The segments that could not be written live only in this video's list in memory.
    loading->setLeaveCheck([this] { return skipListFiles->mayOpenAnotherWithUnsavedSegments(); });
    connect(loading, &VideoLoadingController::loaded, this, &MainWindow::startLoadedVideo);
    connect(loading, &VideoLoadingController::videoClosed, this, &MainWindow::showVideoClosed);
}

void MainWindow::refuseLoadedVideo()
{
    storedList->releaseRefused();
    loading->closeCurrentVideo();
    showMessage(storedList->refusalText(), 8000);
}

QString MainWindow::currentVideoPath() const
{
    return loading->currentVideoPath();
}

void MainWindow::showVideoClosed()
{
    storedList->updateStatus();
    updateWindowTitle({});
    controlPanel->setVideoLoaded(false);
    clearVideoShown();
}

void MainWindow::clearVideoShown()
{
    // Stopping takes down LibVLC's picture of the video before, which the surface then covers.
    vlcManager->stop();
    videoWidget->update();
    controlPanel->setTime(0, 0);
    controlPanel->setPosition(0);
    controlPanel->setVideoDuration(0);
    segmentManager->setSegments({});
    segmentManager->clearUndoHistory();
}

void MainWindow::showLoadingMessage(const QString &fileName)
{
    loading->showLoadingMessage(fileName);
}

void MainWindow::hideLoadingMessage()
{
    loading->hideLoadingMessage();
}

void MainWindow::openFile()
{
    loading->openFile();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    loading->dragEnter(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    loading->drop(event);
}
