#include "MainWindow.h"

#include "BoundaryScheduler.h"
#include "ControlPanel.h"
#include "EngineState.h"
#include "FullscreenController.h"
#include "MarkingController.h"
#include "Playlist.h"
#include "PlaylistController.h"
#include "ResumeManager.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "SkipListFilesController.h"
#include "StoredListController.h"
#include "TimeFormat.h"
#include "UnsavedSegmentsBar.h"
#include "VLCManager.h"
#include "VideoLoadingController.h"
#include "VideoWidget.h"
#include "ViewerProfileLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The resume point is kept only when more than this much of the video is left.
constexpr qint64 ResumeTailMs = 10000;

const char *const titleStyle = R"(
QLabel {
    background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,
        stop: 0 #FF6B6B, stop: 0.2 #FFA500, stop: 0.4 #FFD700,
        stop: 0.6 #4ECB71, stop: 0.8 #45B7D1, stop: 1 #A78BFA);
    color: white;
    padding: 5px;
    border-radius: 5px;
})";

// Checked means locked (red); unchecked means unlocked (green).
const char *const lockStyle = R"(
QPushButton {
    background-color: #4ECB71;
    border: 3px solid #2E7D4E;
    border-radius: 8px;
    padding: 0px 5px;
    color: white;
    font-weight: bold;
    text-align: center;
}
QPushButton:hover { background-color: #5DD685; border-color: #3E9D6E; }
QPushButton:checked { background-color: #FF3B3B; border-color: #B82020; }
QPushButton:checked:hover { background-color: #FF5555; border-color: #D93030; })";

int topBarHeight(const QScreen *screen)
{
    return screen && screen->availableGeometry().height() <= 768 ? 25 : 35;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // The plug-in scan takes longest of all; it runs while the window is built.
    startEngine();
    segmentManager = new SegmentManager(this);
    marking = new MarkingController(segmentManager, this);
    segmentStorage = new SegmentStorage(this);
    setupSkipListFiles();
    setupStoredList();
    setupUI();
    setupLoading();
    setupFilter();
    setupMenus();

    resumeManager = new ResumeManager(this);
    playlistController = new PlaylistController(this);
    playlist = playlistController->playlist();
    setupPlaylistPosition();
    setupShortcuts();

    setWindowTitle(tr("Korvalen Player"));
    // Never so narrow that the control bar's labels are cut.
    setMinimumSize(qMax(960, controlPanel->minimumSizeHint().width()), 540);
    // The application's icon is this same image, already decoded; a second QIcon decodes it again.
    const QIcon appIcon = QApplication::windowIcon();
    setWindowIcon(appIcon.isNull() ? QIcon(QStringLiteral(":/icons/app_icon.png")) : appIcon);
}

MainWindow::~MainWindow()
{
    if (vlcManager) {
        disconnect(vlcManager, nullptr, this, nullptr);
        vlcManager->stop();
    }
}

void MainWindow::setupUI()
{
    const int barHeight = topBarHeight(screen());

    videoWidget = new VideoWidget(this);
    controlPanel = new ControlPanel(this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTopBar(barHeight));
    layout->addWidget(skipListFiles->saveWarning());
    layout->addWidget(videoWidget, 1);
    layout->addWidget(controlPanel);
    setCentralWidget(central);

    statusBar()->showMessage(tr("Ready"));
    setAcceptDrops(true);

    setAttribute(Qt::WA_MouseTracking);
    fullscreen->track(central);
    fullscreen->track(videoWidget);
    videoWidget->installEventFilter(this);
    central->installEventFilter(this);
}

QWidget *MainWindow::createTopBar(int barHeight)
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    titleLabel = new QLabel(tr("🎬 KORVALEN PLAYER 🎬"), bar);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(QFont(QStringLiteral("Comic Sans MS"), 14, QFont::Bold));
    titleLabel->setMaximumHeight(barHeight);
    titleLabel->setStyleSheet(QLatin1String(titleStyle));

    lockButton = new QPushButton(tr("🔒 LOCKED"), bar);
    lockButton->setObjectName(QStringLiteral("lockButton"));
    lockButton->setCheckable(true);
    lockButton->setChecked(true);
    lockButton->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    lockButton->setFixedSize(120, barHeight);
    lockButton->setToolTip(tr("Click to UNLOCK (requires password)\n"
                              "LOCKED = Segments auto-skip when seeking"));
    lockButton->setCursor(Qt::PointingHandCursor);
    lockButton->setStyleSheet(QLatin1String(lockStyle));

    setupFullscreen();

    layout->addWidget(titleLabel, 1);
    storedList->addStatusTo(layout, bar, barHeight);
    // Takes the title's room when fullscreen hides it, so the buttons stay at the right.
    layout->addStretch();
    layout->addWidget(new ViewerProfileLabel(segmentManager, bar));
    layout->addWidget(lockButton);
    layout->addWidget(fullscreen->createExitButton(bar, barHeight));
    return bar;
}

void MainWindow::setupConnections()
{
    connectEngine();
    connectLockControls();
    connect(controlPanel, &ControlPanel::segmentManagerClicked, this,
            &MainWindow::openSegmentManager);
    connectFullscreenControls();
    connectPlaylistControls();
    connectControlPanel();
    connectSegmentTimeline();
}

void MainWindow::showMessage(const QString &text, int timeout)
{
    statusBar()->showMessage(text, timeout);
}

void MainWindow::updateWindowTitle(const QString &name)
{
    setWindowTitle(name.isEmpty() ? tr("Korvalen Player") : tr("%1 - Korvalen Player").arg(name));
}

QString MainWindow::formatTime(qint64 ms)
{
    return TimeFormat::format(ms);
}

void MainWindow::quit()
{
    close();
}

void MainWindow::playPause()
{
    clearSegmentSelection();
    if (!vlcManager)
        return;
    if (vlcManager->isPlaying())
        vlcManager->pause();
    else if (vlcManager->hasEnded())
        playFromStart();
    else
        vlcManager->play();
}

void MainWindow::stop()
{
    clearSegmentSelection();
    if (vlcManager)
        vlcManager->stop();
}

void MainWindow::onMediaChanged(const QString &filePath)
{
    // The segments shown from now on are the new video's, read from its own skip list.
    skipListFiles->showSaveState(true);
    const QString fileName = QFileInfo(filePath).fileName();
    updateWindowTitle(fileName);
    showMessage(tr("Opened: %1").arg(fileName), 3000);
}

void MainWindow::onStateChanged(int state)
{
    controlPanel->setPlayPauseState(state == EngineState::Playing);
    if (state != EngineState::EndReached)
        return;
    if (loading->isCurrentVideoUnplayable()) {
        // LibVLC "plays" a file in which it found no stream, and ends at once without an error.
        const QString path = currentVideoPath();
        loading->forgetCurrentVideo();
        loading->showFileError(tr("Failed to open video file."), path);
        return;
    }
    // The end of a file given up on after an error: nothing to go on from.
    if (currentVideoPath().isEmpty())
        return;
    continueAfterEnd();
}

void MainWindow::onPositionChanged(float position)
{
    controlPanel->setPosition(position);
}

void MainWindow::onLengthChanged(qint64 length)
{
    controlPanel->setVideoDuration(length);
    // Segments past the end are known only now.
    storedList->updateStatus();
}

void MainWindow::onVolumeChanged(int volume)
{
    controlPanel->setVolume(volume);
}

void MainWindow::onError(const QString &error)
{
    const QString path
        = currentVideoPath().isEmpty() ? vlcManager->getCurrentMediaPath() : currentVideoPath();
    // An error before the video showed anything: the file cannot be played at all.
    if (loading->isCurrentVideoUnplayable())
        loading->forgetCurrentVideo();
    loading->showFileError(error, path);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Asked once the close event has returned; an answer that lets the window go closes it again.
    if (skipListFiles->hasUnsavedSegments() && !closeConfirmed) {
        event->ignore();
        QTimer::singleShot(0, this, [this] {
            closeConfirmed = skipListFiles->mayCloseWithUnsavedSegments();
            if (closeConfirmed)
                close();
        });
        return;
    }
    saveResumePoint();
    saveWindowLayout();
    event->accept();
}

void MainWindow::saveResumePoint()
{
    if (currentVideoPath().isEmpty() || !vlcManager)
        return;
    const qint64 time = vlcManager->getTime();
    const qint64 length = vlcManager->getLength();
    if (length > 0 && time < length - ResumeTailMs)
        resumeManager->saveResumePosition(currentVideoPath(), time);
}
