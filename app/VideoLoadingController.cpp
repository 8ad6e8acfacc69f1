#include "VideoLoadingController.h"

#include "Logging.h"
#include "RecentFiles.h"
#include "VLCManager.h"
#include "VideoLoader.h"
#include "VideoQuestion.h"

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

// LibVLC drops a ratio that arrives while it creates the video output, about this long after
// play(); the ratio is set again then.
constexpr int AspectRatioRepeatMs = 100;

const char *const overlayStyle = "QLabel { background-color: rgba(0, 0, 0, 180); color: white;"
                                 " font-weight: bold; font-size: 18px; padding: 30px;"
                                 " border-radius: 10px; }";

QString localPath(const QString &path)
{
    return path.startsWith(QLatin1String("file:///")) ? QUrl(path).toLocalFile() : path;
}

// LibVLC accepts any location and fails only once it plays, after the current video has been
// stopped; a file that cannot hold a video is refused before that.
bool isOpenableFile(const QString &path)
{
    const QFileInfo info(localPath(path));
    return info.isFile() && info.isReadable() && info.size() > 0;
}

} // namespace

VideoLoadingController::VideoLoadingController(QWidget *window, QWidget *surface, QObject *parent)
    : QObject(parent)
    , window(window)
    , surface(surface)
{
}

void VideoLoadingController::setEngine(VLCManager *player)
{
    engine = player;
    connect(engine, &VLCManager::lengthChanged, this, &VideoLoadingController::notePlayed);
    connect(engine, &VLCManager::timeChanged, this, &VideoLoadingController::notePlayed);
}

void VideoLoadingController::setLeaveCheck(std::function<bool()> check)
{
    mayLeave = std::move(check);
}

void VideoLoadingController::load(const QString &path, qint64 startPosition)
{
    if (!engine) {
        qCDebug(lcLoading, "Cannot open file - video player engine is not ready");
        return;
    }
    if (!isOpenableFile(path)) {
        reportOpenFailure(tr("Failed to open video file."), path);
        return;
    }
    if (mayLeave && !mayLeave())
        return;
    // Whatever is still asked about the open video's list is not for this one.
    VideoQuestion::cancelAll();
    if (loadInProgress && currentLoader) {
        discardLoader(currentLoader);
        currentLoader = nullptr;
        qCDebug(lcLoading, "Cancelled previous video load to start new one");
    }
    loadInProgress = true;

    auto *loader = new VideoLoader(engine, path, this);
    currentLoader = loader;
    connect(loader, &VideoLoader::loadingComplete, this,
            [this, loader = QPointer<VideoLoader>(loader), path,
             startPosition](bool success, const QString &errorMessage) {
                onLoaderDone(loader, path, startPosition, success, errorMessage);
            });
    // The file opens on the loader's thread, so the event loop paints the overlay meanwhile.
    loader->start();
    showLoadingMessage(QFileInfo(path).fileName());
}

void VideoLoadingController::discardLoader(VideoLoader *loader)
{
    disconnect(loader, nullptr, this, nullptr);
    loader->deleteLater();
}

void VideoLoadingController::onLoaderDone(VideoLoader *loader, const QString &path,
                                          qint64 startPosition, bool success,
                                          const QString &errorMessage)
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
    if (!success) {
        reportOpenFailure(errorMessage.isEmpty() ? tr("Failed to open video file.") : errorMessage,
                          path);
        return;
    }
    videoPath = path;
    currentVideoPlayed = false;
    emit loaded(path, startPosition);
}

void VideoLoadingController::play(qint64 startTime)
{
    engine->setStartTime(startTime);
    // Before play() as well as after it: see AspectRatioRepeatMs.
    engine->setAspectRatio(QStringLiteral("16:9"));
    engine->play(); // early: LibVLC starts on its threads while the rest is set up
    RecentFiles::add(videoPath);
    QTimer::singleShot(AspectRatioRepeatMs, this, [this] {
        if (engine)
            engine->setAspectRatio(QStringLiteral("16:9"));
    });
}

void VideoLoadingController::notePlayed(qint64 lengthOrTime)
{
    if (lengthOrTime > 0)
        currentVideoPlayed = true;
}

bool VideoLoadingController::isCurrentVideoUnplayable() const
{
    return !videoPath.isEmpty() && !currentVideoPlayed;
}

void VideoLoadingController::closeCurrentVideo()
{
    videoPath.clear();
    emit videoClosed();
}

void VideoLoadingController::forgetCurrentVideo()
{
    // Nothing may be saved for, resumed in or marked on a file that cannot be played, nor is it
    // offered again among the recent videos.
    RecentFiles::remove(videoPath);
    closeCurrentVideo();
}

void VideoLoadingController::reportOpenFailure(const QString &message, const QString &path)
{
    QTimer::singleShot(0, this, [this, message, path] { showFileError(message, path); });
}

void VideoLoadingController::showFileError(const QString &message, const QString &path)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("fileErrorBox"));
    if (!path.isEmpty())
        box.setInformativeText(fileDescription(path));
    box.exec();
}

QString VideoLoadingController::fileDescription(const QString &path)
{
    const QFileInfo file(localPath(path));
    return tr("%1\n\nFull path: %2")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absoluteFilePath()));
}

void VideoLoadingController::showLoadingMessage(const QString &fileName)
{
    if (!loadingOverlay) {
        loadingOverlay = new QLabel(surface);
        loadingOverlay->setObjectName(QStringLiteral("loadingOverlay"));
        loadingOverlay->setAlignment(Qt::AlignCenter);
        loadingOverlay->setStyleSheet(QLatin1String(overlayStyle));
    }
    loadingOverlay->setText(
        tr("Loading %1...\n\nPlease wait, this may take a moment for large 4K files")
            .arg(fileName));
    loadingOverlay->setGeometry(surface->rect());
    loadingOverlay->raise();
    loadingOverlay->show();
}

void VideoLoadingController::hideLoadingMessage()
{
    if (loadingOverlay)
        loadingOverlay->hide();
}

void VideoLoadingController::openFile()
{
    if (loadInProgress) {
        qCDebug(lcLoading, "Cannot open file - video is currently loading");
        return;
    }
    const QString file = QFileDialog::getOpenFileName(
        window, tr("Open Video File"), QDir::homePath(),
        tr("Video Files (*.mp4 *.mkv *.avi *.mov *.wmv *.flv *.webm *.m4v *.mpg *.mpeg);;"
           "All Files (*.*)"));
    if (!file.isEmpty())
        load(file, 0);
}

void VideoLoadingController::dragEnter(QDragEnterEvent *event)
{
    if (loadInProgress) {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void VideoLoadingController::drop(QDropEvent *event)
{
    if (loadInProgress) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    load(urls.first().toLocalFile(), 0);
}
