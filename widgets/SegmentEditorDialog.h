#pragma once

#include "Segment.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SegmentPreview;

// Adds a segment or edits one: two time fields and the segment's options below a preview of the
// video with the segment's timeline. The caller reads getSegment() after an accepted exec() and
// applies it to the segment list.
class SegmentEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // The manager dialog uses this form to add a segment and the overload below, which takes the
    // stored segment, to edit one.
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

private:
    // Here the duration comes before the segment, the reverse of the public edit constructor, and
    // isEditMode has no default, so the overloads cannot be confused.
    SegmentEditorDialog(const QString &videoPath, qint64 videoDuration, const Segment &segment,
                        bool isEditMode, QWidget *parent);

    void setupUI();
    QWidget *createTimeRangeGroup();
    QWidget *createOptionsGroup();
    void setupConnections();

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

    const QString videoPath;
    const qint64 videoDuration;
    Segment segment;
    const bool isEditMode;
    SegmentPreview *preview = nullptr;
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
};
