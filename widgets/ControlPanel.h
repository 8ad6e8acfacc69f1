#pragma once

#include "Segment.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class PositionStrip;

// The control bar under the video. It only reports what the user does and shows what it is
// told: every action leaves as a signal, the player's state comes back through the setters.
class ControlPanel final : public QWidget
{
    Q_OBJECT

public:
    // The keys of the commands the buttons stand for, named in the buttons' tooltips; empty for
    // a command without a key.
    struct Keys
    {
        QKeySequence playPause, stop, previous, next, jumpBackward, jumpForward, mute, fullscreen;
        QKeySequence markStart, markEnd, markMute, segmentManager;
    };

    explicit ControlPanel(QWidget *parent = nullptr);

    void setKeys(const Keys &keys);

    void setPosition(float position);
    void setTime(qint64 currentTime, qint64 totalTime);
    void setVolume(int volume);
    void setMuteState(bool muted);
    void setPlayPauseState(bool playing);
    void setFullscreenState(bool fullscreen);
    void setVideoDuration(qint64 duration);
    void showMarkingSegment(qint64 startTime);
    void hideMarkingSegment();
    void updateSegmentDisplay(const QList<Segment> &segments);
    void setVideoLoaded(bool loaded);
    PositionStrip *getSegmentTimeline() const;
    // Whether the buttons fit in one row; otherwise the segment buttons have a row of their own.
    bool isInOneRow() const;

    QSize minimumSizeHint() const override;

signals:
    void playPauseClicked();
    void stopClicked();
    void previousClicked();
    void nextClicked();
    void jumpBackwardClicked();
    void jumpForwardClicked();
    void positionChanged(float position);
    void volumeChanged(int volume);
    void muteClicked();
    void fullscreenClicked();
    void markStartClicked();
    void markEndClicked();
    // Ends the marked range as a mute segment.
    void markMuteClicked();
    void segmentManagerClicked();
    void exportSegmentsClicked();
    void importSegmentsClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    int oneRowWidth() const;
    void arrangeButtonRows(bool oneRow);
    void setupConnections();
    QString formatTime(qint64 ms) const;
    void updateJumpButtonLabels();
    void showKeyHints();
    // What a screen reader says for the controls whose face is only an icon or a picture.
    void nameForScreenReaders();
    void setSegmentButtonsEnabled(bool enabled);

    QPushButton *previousButton = nullptr;
    QPushButton *playPauseButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *jumpBackwardButton = nullptr;
    QPushButton *jumpForwardButton = nullptr;
    PositionStrip *segmentTimeline = nullptr;
    QLabel *timeLabel = nullptr;
    QPushButton *markStartButton = nullptr;
    QPushButton *markEndButton = nullptr;
    QPushButton *markMuteButton = nullptr;
    QPushButton *segmentManagerButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *muteButton = nullptr;
    QSlider *volumeSlider = nullptr;
    QPushButton *fullscreenButton = nullptr;
    QWidget *transportGroup = nullptr;
    QWidget *segmentGroup = nullptr;
    QWidget *soundGroup = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QHBoxLayout *segmentRow = nullptr;
    bool buttonsInOneRow = true;
    Keys keys;
    bool isFullscreen = false;
    bool isSliderPressed = false;
    bool isPlaying = false;
};
