#pragma once

#include <QGroupBox>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class EditorTimeline;
class VLCManager;
class VideoWidget;

// The segment editor's preview: a second player on the same video with the segment's timeline
// below it, and the controls that play from the segment's start, preview point or end and move
// the selected point. The segment's start and end belong to the editor: the preview is told
// them, and asks for a step of either instead of changing them.
class SegmentPreview : public QGroupBox
{
    Q_OBJECT

public:
    SegmentPreview(const QString &videoPath, qint64 videoDuration, QWidget *parent = nullptr);
    ~SegmentPreview() override;

    void setStartTime(qint64 time);
    void setEndTime(qint64 time);
    void setScrubberTime(qint64 time);

    // Shows the time paused; steps within a moment of each other seek once.
    void seekSoon(qint64 time);
    bool hasMedia() const;

    // A key or a wheel turn that reached the editor: true when it played or moved a point.
    bool handleKey(int key);
    bool handleWheel(int angleDelta);

signals:
    // A handle was dragged on the timeline.
    void startTimeChanged(qint64 time);
    void endTimeChanged(qint64 time);
    // The selected start or end point is to move by step (ms).
    void startStepRequested(qint64 step);
    void endStepRequested(qint64 step);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum SelectedPoint { NoPoint = 0, StartPoint = 1, ScrubberPoint = 2, EndPoint = 3 };

    void setupUI();
    void setupConnections();
    void startPlayer();
    void afterStartUpDelay(int delayMs, std::function<void()> step);
    void attachPlayer();
    void openMedia();
    void parkAtStart();
    void pauseOnceParked(qint64 start);
    void showUnavailable();

    void pauseIfPlaying();
    void togglePlay();
    void playFrom(qint64 time);
    qint64 playTimeForSelectedPoint() const;
    void followTimelineDrag(qint64 time);
    void onTimeChanged(qint64 time);
    void onStateChanged(int state);
    void stopAtSegmentEnd(qint64 time);

    void selectPoint(SelectedPoint point);
    void moveSelectedPoint(qint64 step);
    void updatePointButtonStyles();

    const QString videoPath;
    const qint64 videoDuration;
    VLCManager *player = nullptr;
    VideoWidget *surface = nullptr;
    EditorTimeline *timelineWidget = nullptr;
    QLabel *timeLabel = nullptr;
    QPushButton *playButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *frameBackButton = nullptr;
    QPushButton *frameForwardButton = nullptr;
    QPushButton *startPointButton = nullptr;
    QPushButton *scrubberPointButton = nullptr;
    QPushButton *endPointButton = nullptr;
    SelectedPoint selectedPoint = NoPoint;
    QTimer *seekTimer = nullptr;
    qint64 pendingSeekTime = -1;
    // Runs the start-up's next step; idle once the start-up is over or the player failed.
    QTimer *startUpTimer = nullptr;
    std::function<void()> nextStartUpStep;
    int parkRetries = 0;
    // A stopped or ended player ignores seeks: where to seek once playback has begun; -1 = none.
    qint64 playFromTime = -1;
};
