// The main window's side of the engine start and of video loading: the background start, the
// asynchronous load behind the overlay, its completion, the Open dialog and drag and drop.
#include "MainWindow.h"

#include "ControlPanel.h"
#include "FilterEnforcer.h"
#include "Logging.h"
#include "Playlist.h"
#include "RecentFiles.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "UnsavedSegmentsBar.h"
#include "VLCInitializer.h"
#include "VLCManager.h"
#include "VideoLoader.h"
#include "VideoQuestion.h"
#include "VideoWidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

const char *const overlayStyle = "QLabel { background-color: rgba(0, 0, 0, 180); color: white;"
                                 " font-weight: bold; font-size: 18px; padding: 30px;"
                                 " border-radius: 10px; }";

// LibVLC accepts any location and fails only once it plays, after the current video has been
// stopped; a file that cannot hold a video is refused before that.
bool isOpenableFile(const QString &path)
{
    const QString localPath
        = path.startsWith(QLatin1String("file:///")) ? QUrl(path).toLocalFile() : path;
    const QFileInfo info(localPath);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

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
    emit loadingComplete();
    if (pendingPaths.isEmpty())
        QTimer::singleShot(100, this, &MainWindow::showResumeDialog);
    else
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
    if (!vlcManager) {
        qCDebug(lcLoading, "Cannot open file - video player engine is not ready");
        return;
    }
    if (!isOpenableFile(path)) {
        reportOpenFailure(tr("Failed to open video file."), path);
        return;
    }
    // The segments that could not be written live only in this video's list in memory.
    if (!mayOpenAnotherWithUnsavedSegments())
        return;
    // Whatever is still asked about the open video's list is not for this one.
    VideoQuestion::cancelAll();
    if (loadInProgress && currentLoader) {
        discardLoader(currentLoader);
        currentLoader = nullptr;
        qCDebug(lcLoading, "Cancelled previous video load to start new one");
    }
    loadInProgress = true;

    auto *loader = new VideoLoader(vlcManager, path, this);
    currentLoader = loader;
    connect(loader, &VideoLoader::loadingComplete, this,
            [this, loader = QPointer<VideoLoader>(loader), path,
             startPosition](bool success, const QString &errorMessage) {
                onVideoLoaded(loader, path, startPosition, success, errorMessage);
            });
    // The file opens on the loader's thread, so the event loop paints the overlay meanwhile.
    loader->start();
    showLoadingMessage(QFileInfo(path).fileName());
}

void MainWindow::discardLoader(VideoLoader *loader)
{
    disconnect(loader, nullptr, this, nullptr);
    loader->deleteLater();
}

void MainWindow::onVideoLoaded(VideoLoader *loader, const QString &path, qint64 startPosition,
                               bool success, const QString &errorMessage)
{
    if (!loader || loader != currentLoader) {
        qCDebug(lcLoading, "Video load completed but was superseded by newer load - ignoring");
        if (loader)
            loader->deleteLater();
        return;
    }
    loadInProgress = false;
    currentLoader = nullptr;
    loader->deleteLater();

    // Before a question about the skip list can come up.
    hideLoadingMessage();
    if (success)
        startLoadedVideo(path, startPosition);
    else
        reportOpenFailure(errorMessage.isEmpty() ? tr("Failed to open video file.") : errorMessage,
                          path);
}

void MainWindow::startLoadedVideo(const QString &path, qint64 startPosition)
{
    currentVideoPath = path;
    currentVideoPlayed = false;
    // The last video's unsaved segments were given up when this one was chosen.
    unsavedBar->hide();
    // The filter holds from the first frame: the skip list is in (and any question about it
    // answered) and the start lies past a skip segment there before the video plays.
    switch (loadStoredSegments(path)) {
    case StoredList::Refused:
        refuseLoadedVideo();
        return;
    case StoredList::Superseded:
        return; // another video is on its way
    case StoredList::InForce:
        break;
    }
    vlcManager->setStartTime(filterEnforcer->prepareStart(0));
    // Before play() as well: LibVLC drops a ratio that arrives while it creates the video output,
    // which is about when the 100 ms one comes.
    vlcManager->setAspectRatio(QStringLiteral("16:9"));
    vlcManager->play(); // early: LibVLC starts on its threads while the rest is set up
    RecentFiles::add(path);
    addToPlaylist(path);
    applyPlaybackPreferences(startPosition);

    QTimer::singleShot(100, this, [this] {
        if (vlcManager)
            vlcManager->setAspectRatio(QStringLiteral("16:9"));
    });
    if (startPosition > 0) {
        QTimer::singleShot(500, this, [this, path, startPosition] {
            if (currentVideoPath == path) // not meant for a video opened since
                seekToResumePosition(startPosition);
        });
    }

    updateFilterStatus();
    const QList<Segment> segments = segmentManager->segments();
    controlPanel->setVideoLoaded(true);
    controlPanel->updateSegmentDisplay(segments);
    if (!segments.isEmpty())
        showMessage(tr("Loaded %n skip segment(s)", nullptr, int(segments.size())), 3000);
    tellWhereTheListCameFrom();

    setFocus(Qt::OtherFocusReason);
    activateWindow();
    // Queued: the box waits for an answer, the loading should end first.
    QTimer::singleShot(0, this, [this, path] {
        if (currentVideoPath == path)
            offerEdlBesideVideo(path);
    });
}

void MainWindow::reportOpenFailure(const QString &message, const QString &path)
{
    // Queued: the request may come from inside a drop, which should end before a box runs.
    QTimer::singleShot(0, this, [this, message, path] { showFileError(message, path); });
}

void MainWindow::showFileError(const QString &message, const QString &path)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fileErrorBox"));
    if (!path.isEmpty())
        box.setInformativeText(fileDescription(path));
    box.exec();
}

QString MainWindow::fileDescription(const QString &path)
{
    const QString localPath
        = path.startsWith(QLatin1String("file:///")) ? QUrl(path).toLocalFile() : path;
    const QFileInfo file(localPath);
    return tr("%1\n\nFull path: %2")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absoluteFilePath()));
}

bool MainWindow::currentVideoIsUnplayable() const
{
    return !currentVideoPath.isEmpty() && !currentVideoPlayed;
}

void MainWindow::forgetCurrentVideo()
{
    // Nothing may be saved for, resumed in or marked on a file that cannot be played, nor is it
    // offered again among the recent videos.
    RecentFiles::remove(currentVideoPath);
    currentVideoPath.clear();
    updateFilterStatus();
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
    if (!loadingOverlay) {
        loadingOverlay = new QLabel(videoWidget);
        loadingOverlay->setObjectName(QStringLiteral("loadingOverlay"));
        loadingOverlay->setAlignment(Qt::AlignCenter);
        loadingOverlay->setStyleSheet(QLatin1String(overlayStyle));
    }
    loadingOverlay->setText(
        tr("Loading %1...\n\nPlease wait, this may take a moment for large 4K files")
            .arg(fileName));
    loadingOverlay->setGeometry(videoWidget->rect());
    loadingOverlay->raise();
    loadingOverlay->show();
}

void MainWindow::hideLoadingMessage()
{
    if (loadingOverlay)
        loadingOverlay->hide();
}

void MainWindow::openFile()
{
    if (loadInProgress) {
        qCDebug(lcLoading, "Cannot open file - video is currently loading");
        return;
    }
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open Video File"), QDir::homePath(),
        tr("Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;"
           "All Files (*.*)"));
    if (!file.isEmpty())
        loadVideoAsync(file, 0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (loadInProgress) {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (loadInProgress) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    loadVideoAsync(urls.first().toLocalFile(), 0);
}
