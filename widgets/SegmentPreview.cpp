#include "SegmentPreview.h"

#include "EngineState.h"
#include "Logging.h"
#include "EditorTimeline.h"
#include "TimeFormat.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// One frame, whatever the video's real frame rate.
constexpr qint64 frameStep = 40;
constexpr qint64 secondStep = 1000;
constexpr qint64 largeStep = 5000;
// The preview's smallest picture; it grows with the dialog up to twice this.
constexpr QSize surfaceMinimum(400, 225);
// Steps of a point within this interval seek once.
constexpr int seekCoalesceMs = 50;
// The start-up's steps: the surface is attached, then the media opened; from there playback
// begins, and once it has settled the preview parks on the segment's start.
constexpr int attachDelayMs = 100;
constexpr int openDelayMs = 200;
constexpr int playDelayMs = 300;
constexpr int parkDelayMs = 1000;
// How long a seek to the start is given before the first look, and how often a step that waits
// for the engine looks again.
constexpr int parkCheckDelayMs = 200;
constexpr int retryIntervalMs = 100;
// After the pause at the segment's end, the return to its start.
constexpr int returnDelayMs = 100;

// How far an arrow key moves the selected point; 0 for other keys. Right moves a second, not
// a frame, so that a point can be walked forward quickly.
qint64 arrowKeyStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -frameStep;
    case Qt::Key_Right:
        return secondStep;
    case Qt::Key_Up:
        return -largeStep;
    case Qt::Key_Down:
        return largeStep;
    default:
        return 0;
    }
}

QString pointButtonStyle(const char *background, const char *border, const char *text,
                         const char *hoverBackground, const char *hoverBorder)
{
    return QStringLiteral("QPushButton { background-color: %1; color: %3; font-weight: bold;"
                          " border: 2px solid %2; border-radius: 5px; padding: 8px 16px; }"
                          "QPushButton:hover { background-color: %4; border-color: %5; }")
        .arg(QLatin1String(background), QLatin1String(border), QLatin1String(text),
             QLatin1String(hoverBackground), QLatin1String(hoverBorder));
}

QString neutralPointStyle()
{
    return pointButtonStyle("#3f3f46", "#555555", "white", "#4a4a51", "#666666");
}

QString selectedPointStyle(const char *colour, const char *text, const char *hover)
{
    return pointButtonStyle(colour, colour, text, hover, colour);
}

// The style's media icons are dark glyphs: they need a light face to be seen in a dark dialog.
const QString mediaButtonStyle = QStringLiteral(
    "QPushButton { background-color: #d0d0d0; border: 2px solid #555555; border-radius: 5px;"
    " padding: 0px; }"
    "QPushButton:hover { background-color: #e6e6e6; }"
    "QPushButton:pressed { background-color: #b0b0b0; }"
    "QPushButton:disabled { background-color: #5a5a5a; }");

} // namespace

SegmentPreview::SegmentPreview(const QString &videoPath, qint64 videoDuration, QWidget *parent)
    : QGroupBox(tr("Video Preview"), parent)
    , videoPath(videoPath)
    , videoDuration(videoDuration)
    , seekTimer(new QTimer(this))
    , startUpTimer(new QTimer(this))
{
    // Takes the keys once a point is selected, so that they never reach a time field.
    setFocusPolicy(Qt::ClickFocus);
    seekTimer->setSingleShot(true);
    seekTimer->setInterval(seekCoalesceMs);
    startUpTimer->setObjectName(QStringLiteral("previewStartUpTimer"));
    startUpTimer->setSingleShot(true);
    connect(startUpTimer, &QTimer::timeout, this, [this] { std::exchange(nextStartUpStep, {})(); });
    setupUI();
    setupConnections();
    startPlayer();
}

SegmentPreview::~SegmentPreview()
{
    // The engine must stop drawing into the surface before the widgets go.
    if (player) {
        player->stop();
        delete player;
        player = nullptr;
    }
}

void SegmentPreview::setStartTime(qint64 time)
{
    timelineWidget->setStartTime(time);
}

void SegmentPreview::setEndTime(qint64 time)
{
    timelineWidget->setEndTime(time);
}

void SegmentPreview::setScrubberTime(qint64 time)
{
    timelineWidget->setScrubberTime(time);
}

void SegmentPreview::setupUI()
{
    surface = new VideoWidget;
    surface->setMinimumSize(surfaceMinimum);
    surface->setMaximumSize(surfaceMinimum * 2);
    surface->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    timelineWidget = new EditorTimeline;
    timelineWidget->setObjectName(QStringLiteral("timelineWidget"));
    timelineWidget->setAccessibleName(tr("Segment range"));
    timelineWidget->setAccessibleDescription(
        tr("The segment's start and end markers and the scrubber on the video's length"));
    timelineWidget->setVideoDuration(videoDuration);

    const auto pointButton = [](const QString &text, const QString &toolTip) {
        auto *button = new QPushButton(text);
        button->setCheckable(true);
        button->setFixedHeight(40);
        button->setToolTip(toolTip);
        button->setAutoDefault(false);
        button->setStyleSheet(neutralPointStyle());
        return button;
    };
    startPointButton = pointButton(tr("Start"), tr("Select Start marker (S) for adjustment"));
    scrubberPointButton = pointButton(tr("Scrubber"), tr("Select Scrubber (P) for adjustment"));
    endPointButton = pointButton(tr("End"), tr("Select End marker (E) for adjustment"));
    startPointButton->setObjectName(QStringLiteral("startPointButton"));
    scrubberPointButton->setObjectName(QStringLiteral("scrubberPointButton"));
    endPointButton->setObjectName(QStringLiteral("endPointButton"));

    const auto mediaButton = [this](QStyle::StandardPixmap icon, const QString &toolTip) {
        auto *button = new QPushButton(style()->standardIcon(icon), QString());
        button->setFixedSize(40, 40);
        button->setStyleSheet(mediaButtonStyle);
        button->setToolTip(toolTip);
        button->setAutoDefault(false);
        return button;
    };
    frameBackButton
        = mediaButton(QStyle::SP_MediaSkipBackward, tr("Move selected point backward one frame"));
    playButton = mediaButton(QStyle::SP_MediaPlay, tr("Play from selected point"));
    stopButton = mediaButton(QStyle::SP_MediaStop, tr("Stop Preview"));
    frameForwardButton
        = mediaButton(QStyle::SP_MediaSkipForward, tr("Move selected point forward one frame"));
    frameBackButton->setObjectName(QStringLiteral("frameBackButton"));
    playButton->setObjectName(QStringLiteral("previewPlayButton"));
    stopButton->setObjectName(QStringLiteral("previewStopButton"));
    frameForwardButton->setObjectName(QStringLiteral("frameForwardButton"));

    timeLabel = new QLabel(QStringLiteral("00:00:00"));
    timeLabel->setObjectName(QStringLiteral("previewTimeLabel"));
    timeLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    timeLabel->setMinimumWidth(100);

    auto *controls = new QHBoxLayout;
    controls->addWidget(startPointButton);
    controls->addWidget(scrubberPointButton);
    controls->addWidget(endPointButton);
    controls->addSpacing(30);
    controls->addWidget(frameBackButton);
    controls->addWidget(playButton);
    controls->addWidget(stopButton);
    controls->addWidget(frameForwardButton);
    controls->addStretch();
    controls->addWidget(timeLabel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(surface);
    layout->addWidget(timelineWidget);
    layout->addLayout(controls);
}

void SegmentPreview::setupConnections()
{
    connect(playButton, &QPushButton::clicked, this, &SegmentPreview::togglePlay);
    connect(stopButton, &QPushButton::clicked, this, [this] {
        if (player)
            player->stop();
    });
    connect(frameBackButton, &QPushButton::clicked, this,
            [this] { moveSelectedPoint(-frameStep); });
    connect(frameForwardButton, &QPushButton::clicked, this,
            [this] { moveSelectedPoint(frameStep); });
    connect(startPointButton, &QPushButton::clicked, this, [this] { selectPoint(StartPoint); });
    connect(scrubberPointButton, &QPushButton::clicked, this,
            [this] { selectPoint(ScrubberPoint); });
    connect(endPointButton, &QPushButton::clicked, this, [this] { selectPoint(EndPoint); });
    // The keys the point buttons name; a time or label field being typed in keeps its letters.
    const auto pointKey = [this](const char *name, Qt::Key key, SelectedPoint point) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(key));
        addAction(action);
        connect(action, &QAction::triggered, this, [this, point] { selectPoint(point); });
    };
    pointKey("startPointAction", Qt::Key_S, StartPoint);
    pointKey("scrubberPointAction", Qt::Key_P, ScrubberPoint);
    pointKey("endPointAction", Qt::Key_E, EndPoint);

    connect(seekTimer, &QTimer::timeout, this, [this] {
        if (pendingSeekTime >= 0 && player) {
            player->setTime(pendingSeekTime);
            pendingSeekTime = -1;
        }
    });
    connect(timelineWidget, &EditorTimeline::startTimeChanged, this,
            &SegmentPreview::startTimeChanged);
    connect(timelineWidget, &EditorTimeline::endTimeChanged, this, &SegmentPreview::endTimeChanged);
    connect(timelineWidget, &EditorTimeline::seekRequested, this, [this](qint64 time) {
        if (player)
            player->setTime(time);
    });
    connect(timelineWidget, &EditorTimeline::startMarkerDragging, this, [this](qint64 time) {
        if (hasMedia())
            qCDebug(lcEditor) << "Dragging start marker to:" << time;
        followTimelineDrag(time);
    });
    connect(timelineWidget, &EditorTimeline::endMarkerDragging, this, [this](qint64 time) {
        if (hasMedia())
            qCDebug(lcEditor) << "Dragging end marker to:" << time;
        followTimelineDrag(time);
    });
    connect(timelineWidget, &EditorTimeline::scrubberDragging, this,
            &SegmentPreview::followTimelineDrag);
}

// Start-up

// The player starts in timed steps, one at a time on the preview's own timer: closing the
// preview drops the rest.
void SegmentPreview::afterStartUpDelay(int delayMs, std::function<void()> step)
{
    nextStartUpStep = std::move(step);
    startUpTimer->start(delayMs);
}

void SegmentPreview::startPlayer()
{
    player = new VLCManager(this);
    if (!player->initialize()) {
        showUnavailable();
        return;
    }
    afterStartUpDelay(attachDelayMs, [this] { attachPlayer(); });
}

void SegmentPreview::attachPlayer()
{
    surface->attach(player);
    // Queued: LibVLC may report inside a call made from here, and the slots call back into it.
    connect(player, &VLCManager::timeChanged, this, &SegmentPreview::onTimeChanged,
            Qt::QueuedConnection);
    connect(player, &VLCManager::stateChanged, this, &SegmentPreview::onStateChanged,
            Qt::QueuedConnection);
    afterStartUpDelay(openDelayMs, [this] { openMedia(); });
}

void SegmentPreview::openMedia()
{
    if (!player->openMedia(videoPath)) {
        qCDebug(lcEditor) << "Failed to open media in preview player";
        return;
    }
    afterStartUpDelay(playDelayMs, [this] {
        player->play();
        afterStartUpDelay(parkDelayMs - playDelayMs, [this] { parkAtStart(); });
    });
}

// Shows the segment's first frame, paused, once playback has settled.
void SegmentPreview::parkAtStart()
{
    // On a busy machine playback may not have begun yet, and the engine ignores seeks until
    // it has: wait for it a little longer rather than park on the wrong frame.
    constexpr int maxStartRetries = 30;
    const bool ready = player->isPlaying() && player->isSeekable();
    if (!ready && parkRetries < maxStartRetries) {
        ++parkRetries;
        afterStartUpDelay(retryIntervalMs, [this] { parkAtStart(); });
        return;
    }
    const qint64 start = timelineWidget->getStartTime();
    if (start <= 0) {
        pauseIfPlaying();
        return;
    }
    qCDebug(lcEditor) << "Seeking to start time:" << start;
    player->setTime(start);
    afterStartUpDelay(parkCheckDelayMs, [this, start] { pauseOnceParked(start); });
}

// A seek can take longer than parkCheckDelayMs on a busy machine: pause only once the engine
// reports the start, asking again now and then in case the seek was dropped.
void SegmentPreview::pauseOnceParked(qint64 start)
{
    constexpr int maxParkRetries = 30;
    constexpr qint64 tolerance = 500;
    const bool parked = player->getTime() >= start - tolerance;
    if (!parked && parkRetries < maxParkRetries) {
        if (++parkRetries % 5 == 0)
            player->setTime(start);
        afterStartUpDelay(retryIntervalMs, [this, start] { pauseOnceParked(start); });
        return;
    }
    pauseIfPlaying();
}

void SegmentPreview::showUnavailable()
{
    for (QPushButton *button : { playButton, stopButton, frameBackButton, frameForwardButton,
                                 startPointButton, endPointButton })
        button->setEnabled(false);

    auto *message = new QLabel(QStringLiteral(
        "Preview player initialization failed.\nYou can still edit segment times manually."));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral(
        "color: #f48771; font-weight: bold; background-color: #2d2d30; padding: 20px;"));
    auto *layout = new QVBoxLayout(surface);
    layout->addWidget(message);
}

// Playing

bool SegmentPreview::hasMedia() const
{
    return player && player->getLength() > 0;
}

void SegmentPreview::seekSoon(qint64 time)
{
    if (!hasMedia())
        return;
    pauseIfPlaying();
    pendingSeekTime = time;
    seekTimer->start();
}

// The engine's pause() toggles, so it is only called on a playing preview.
void SegmentPreview::pauseIfPlaying()
{
    if (player && player->isPlaying())
        player->pause();
}

void SegmentPreview::togglePlay()
{
    if (!player)
        return;
    if (player->isPlaying()) {
        qCDebug(lcEditor) << "Pausing preview";
        player->pause();
        return;
    }
    const qint64 time = playTimeForSelectedPoint();
    qCDebug(lcEditor) << "Playing preview from" << time << "selected point" << selectedPoint;
    playFrom(time);
}

qint64 SegmentPreview::playTimeForSelectedPoint() const
{
    switch (selectedPoint) {
    case StartPoint:
        return timelineWidget->getStartTime();
    case EndPoint:
        return timelineWidget->getEndTime();
    case ScrubberPoint:
    case NoPoint:
        break;
    }
    return timelineWidget->getScrubberTime();
}

void SegmentPreview::playFrom(qint64 time)
{
    if (player->isPlaying() || player->isPaused())
        player->setTime(time);
    else
        playFromTime = time; // after Stop or the video's end: seek once playback has begun
    player->play();
}

void SegmentPreview::followTimelineDrag(qint64 time)
{
    if (!hasMedia())
        return;
    pauseIfPlaying();
    player->setTime(time);
}

void SegmentPreview::onTimeChanged(qint64 time)
{
    timeLabel->setText(TimeFormat::formatPrecise(time));
    timelineWidget->setCurrentTime(time);
    stopAtSegmentEnd(time);
}

void SegmentPreview::onStateChanged(int state)
{
    const bool playing = state == EngineState::Playing;
    playButton->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playButton->setToolTip(playing ? tr("Pause Preview") : tr("Play Preview"));
    if (playing && playFromTime >= 0) {
        player->setTime(playFromTime);
        playFromTime = -1;
    }
}

// Playing from the start or the scrubber stops at the segment's end and returns to its start;
// with the end point selected, playback runs on past it.
void SegmentPreview::stopAtSegmentEnd(qint64 time)
{
    if (!player || !player->isPlaying() || selectedPoint == EndPoint)
        return;
    const qint64 end = timelineWidget->getEndTime();
    if (time < end)
        return;
    qCDebug(lcEditor) << "Reached segment end time:" << end << ", stopping playback";
    player->pause();
    const qint64 start = timelineWidget->getStartTime();
    QTimer::singleShot(returnDelayMs, this, [this, start] { player->setTime(start); });
}

// Points

// Selecting the selected point again deselects it.
void SegmentPreview::selectPoint(SelectedPoint point)
{
    pauseIfPlaying();
    if (selectedPoint == point) {
        selectedPoint = NoPoint;
    } else {
        selectedPoint = point;
        // Arrow keys must reach the preview, not a time field.
        setFocus(Qt::OtherFocusReason);
    }
    updatePointButtonStyles();
}

void SegmentPreview::updatePointButtonStyles()
{
    for (QPushButton *button : { startPointButton, scrubberPointButton, endPointButton }) {
        button->setChecked(false);
        button->setStyleSheet(neutralPointStyle());
    }
    switch (selectedPoint) {
    case StartPoint:
        startPointButton->setChecked(true);
        startPointButton->setStyleSheet(selectedPointStyle("#76B947", "white", "#689f3c"));
        break;
    case ScrubberPoint:
        scrubberPointButton->setChecked(true);
        scrubberPointButton->setStyleSheet(selectedPointStyle("#FFC107", "black", "#e6ad06"));
        break;
    case EndPoint:
        endPointButton->setChecked(true);
        endPointButton->setStyleSheet(selectedPointStyle("#F44336", "white", "#da190b"));
        break;
    case NoPoint:
        break;
    }
}

void SegmentPreview::moveSelectedPoint(qint64 step)
{
    switch (selectedPoint) {
    case StartPoint:
        emit startStepRequested(step);
        break;
    case EndPoint:
        emit endStepRequested(step);
        break;
    case ScrubberPoint: {
        const qint64 moved = std::max(
            timelineWidget->getStartTime(),
            std::min(timelineWidget->getEndTime(), timelineWidget->getScrubberTime() + step));
        timelineWidget->setScrubberTime(moved);
        if (player) {
            pauseIfPlaying();
            player->setTime(moved);
        }
        qCDebug(lcEditor) << "Moved scrubber to:" << moved;
        break;
    }
    case NoPoint:
        qCDebug(lcEditor) << "No point selected, the step has no effect";
        break;
    }
}

// Keys and the wheel

bool SegmentPreview::handleKey(int key)
{
    if (key == Qt::Key_Space) {
        togglePlay();
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qint64 step = arrowKeyStep(key);
    if (selectedPoint == NoPoint || step == 0)
        return false;
    moveSelectedPoint(step);
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool SegmentPreview::handleWheel(int angleDelta)
{
    if (selectedPoint == NoPoint)
        return false;
    if (angleDelta != 0)
        moveSelectedPoint(angleDelta > 0 ? -frameStep : frameStep);
    return true;
}

void SegmentPreview::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event->key()))
        event->accept();
    else
        QGroupBox::keyPressEvent(event);
}

void SegmentPreview::wheelEvent(QWheelEvent *event)
{
    if (handleWheel(event->angleDelta().y()))
        event->accept();
    else
        QGroupBox::wheelEvent(event);
}
