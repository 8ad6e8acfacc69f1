#pragma once

#include "Segment.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SegmentTimelineWidget;
class VLCManager;
class VideoWidget;

// Adds a segment or edits one: two time fields with a timeline and a preview of the video.
// The caller reads getSegment() after an accepted exec() and applies it to the segment list.
class SegmentEditorDialog : public QDialog
{
    Q_OBJECT

public:
    SegmentEditorDialog(const QString &videoPath, qint64 videoDuration, QWidget *parent = nullptr);
    SegmentEditorDialog(const QString &videoPath, const Segment &segment, qint64 videoDuration,
                        QWidget *parent = nullptr);
    ~SegmentEditorDialog() override;

    Segment getSegment() const;
    // The times the fields start with.
    void setTimeRange(qint64 startMs, qint64 endMs);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onValidateAndAccept();
    void onStartTimeChanged();
    void onEndTimeChanged();
    void onPlayPausePreview();
    void onStopPreview();
    void onPreviewTimeChanged(qint64 time);
    void onPreviewPositionChanged(float position);
    void onPreviewStateChanged(int state);
    void onScrubberBackward();
    void onScrubberForward();
    void onSelectStartPoint();
    void onSelectScrubberPoint();
    void onSelectEndPoint();

private:
    enum SelectedPoint { NoPoint = 0, StartPoint = 1, ScrubberPoint = 2, EndPoint = 3 };

    SegmentEditorDialog(const QString &videoPath, qint64 videoDuration, const Segment &segment,
                        bool isEditMode, QWidget *parent);

    void setupUI();
    QWidget *createPreviewGroup();
    QWidget *createTimeRangeGroup();
    QWidget *createOptionsGroup();
    void setupConnections();
    void setupPreviewPlayer();
    void attachPreviewPlayer();
    void openPreviewMedia();
    void parkPreviewAtStart();
    void showPreviewUnavailable();

    bool validateInput();
    QString inputProblem() const;
    void refreshShownProblem();
    qint64 timeStringToMilliseconds(const QString &text) const;
    QString millisecondsToTimeString(qint64 ms) const;
    qint64 parsedStartTime() const;
    qint64 parsedEndTime() const;
    void updateDurationLabel();
    void loadSegment(const Segment &segment);
    void adjustStartTime(qint64 step);
    void adjustEndTime(qint64 step);
    void seekPreviewSoon(qint64 time);

    bool hasPreviewMedia() const;
    void pausePreviewIfPlaying();
    void pauseOnceParked(qint64 start);
    void playPreviewFrom(qint64 time);
    qint64 playTimeForSelectedPoint() const;
    void stopAtSegmentEnd(qint64 time);
    void followTimelineDrag(qint64 time);

    void selectPoint(SelectedPoint point);
    void moveSelectedPoint(qint64 step);
    void updatePointButtonStyles();

    const QString videoPath;
    const qint64 videoDuration;
    Segment segment;
    const bool isEditMode;
    VLCManager *previewPlayer = nullptr;
    VideoWidget *previewWidget = nullptr;
    SegmentTimelineWidget *timelineWidget = nullptr;
    QLabel *previewTimeLabel = nullptr;
    QPushButton *previewPlayButton = nullptr;
    QPushButton *previewStopButton = nullptr;
    QPushButton *frameBackButton = nullptr;
    QPushButton *frameForwardButton = nullptr;
    QPushButton *startPointButton = nullptr;
    QPushButton *scrubberPointButton = nullptr;
    QPushButton *endPointButton = nullptr;
    SelectedPoint selectedPoint = NoPoint;
    QTimer *seekTimer = nullptr;
    qint64 pendingSeekTime = -1;
    int parkRetries = 0;
    QLineEdit *labelEdit = nullptr;
    QLineEdit *startTimeEdit = nullptr;
    QLineEdit *endTimeEdit = nullptr;
    QLabel *durationLabel = nullptr;
    QCheckBox *muteCheckBox = nullptr;
    QCheckBox *blankCheckBox = nullptr;
    QComboBox *categoryCombo = nullptr;
    QComboBox *severityCombo = nullptr;
    QLabel *errorLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    // A stopped or ended player ignores seeks: where to seek once playback has begun; -1 = none.
    qint64 playFromTime = -1;
};
