#include "SegmentEditorDialog.h"

#include "EngineState.h"
#include "Logging.h"
#include "ScreenFit.h"
#include "SegmentTimelineWidget.h"
#include "Settings.h"
#include "Styles.h"
#include "TimeFormat.h"
#include "VLCManager.h"
#include "VideoWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The step buttons move by a second and keep the segment at least this long.
constexpr qint64 oneSecond = 1000;
// One frame, whatever the video's real frame rate.
constexpr qint64 frameStep = 40;
constexpr qint64 largeStep = 5000;
// The style sheet's padding and border of a line edit, on each side.
constexpr int timeFieldPadding = 12;
// The preview's smallest picture; it grows with the dialog up to twice this.
constexpr QSize previewMinimum(400, 225);

// How far an arrow key moves the selected point; 0 for other keys. Right moves a second, not
// a frame, so that a point can be walked forward quickly.
qint64 arrowKeyStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -frameStep;
    case Qt::Key_Right:
        return oneSecond;
    case Qt::Key_Up:
        return -largeStep;
    case Qt::Key_Down:
        return largeStep;
    default:
        return 0;
    }
}

// What may be typed into a time field: digits, colons, blanks and decimal separators;
// TimeFormat::parse decides what the text means.
QString timeCharacters()
{
    return QStringLiteral("^[0-9 :.,%1]*$")
        .arg(QRegularExpression::escape(QLocale().decimalPoint()));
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

QPushButton *stepButton(const QString &arrow, const QString &toolTip)
{
    auto *button = new QPushButton(arrow);
    button->setFixedSize(30, 20);
    button->setToolTip(toolTip);
    // The arrow alone tells a screen reader nothing.
    button->setAccessibleName(toolTip);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(500);
    button->setAutoRepeatInterval(100);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *timeEdit()
{
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(SegmentEditorDialog::tr("HH:MM:SS.mmm, MM:SS or seconds"));
    // Room for a whole time to the millisecond in the dialog's larger font and padding.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000")) * 3
                              / 2
                          + 2 * timeFieldPadding);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(timeCharacters()), edit));
    return edit;
}

// A time field with its "▲" (earlier) and "▼" (later) pair beside it.
QHBoxLayout *timeRow(QLineEdit *edit, QPushButton *earlier, QPushButton *later)
{
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->addWidget(earlier);
    arrows->addWidget(later);
    auto *row = new QHBoxLayout;
    row->addWidget(edit);
    row->addLayout(arrows);
    return row;
}

} // namespace

SegmentEditorDialog::SegmentEditorDialog(const QString &videoPath, qint64 videoDuration,
                                         QWidget *parent)
    : SegmentEditorDialog(videoPath, videoDuration, Segment(), false, parent)
{
    startTimeEdit->setText(QStringLiteral("00:00:00"));
    endTimeEdit->setText(QStringLiteral("00:00:00"));
    // A new segment starts as every new one does: the parent's defaults.
    const Settings *settings = Settings::instance();
    categoryCombo->setCurrentIndex(categoryCombo->findData(int(settings->newSegmentCategory())));
    severityCombo->setCurrentIndex(severityCombo->findData(settings->newSegmentSeverity()));
}

SegmentEditorDialog::SegmentEditorDialog(const QString &videoPath, const Segment &segment,
                                         qint64 videoDuration, QWidget *parent)
    : SegmentEditorDialog(videoPath, videoDuration, segment, true, parent)
{
    loadSegment(this->segment);
}

SegmentEditorDialog::SegmentEditorDialog(const QString &videoPath, qint64 videoDuration,
                                         const Segment &segment, bool isEditMode, QWidget *parent)
    : QDialog(parent)
    , videoPath(videoPath)
    , videoDuration(videoDuration)
    , segment(segment)
    , isEditMode(isEditMode)
    , seekTimer(new QTimer(this))
{
    seekTimer->setSingleShot(true);
    seekTimer->setInterval(50);
    setupUI();
    setupConnections();
    setupPreviewPlayer();
}

SegmentEditorDialog::~SegmentEditorDialog()
{
    // The engine must stop drawing into the preview surface before the widgets go.
    if (previewPlayer) {
        previewPlayer->stop();
        delete previewPlayer;
        previewPlayer = nullptr;
    }
}

Segment SegmentEditorDialog::getSegment() const
{
    return segment;
}

void SegmentEditorDialog::setTimeRange(qint64 startMs, qint64 endMs)
{
    startTimeEdit->setText(millisecondsToTimeString(startMs));
    endTimeEdit->setText(millisecondsToTimeString(endMs));
    timelineWidget->setStartTime(startMs);
    timelineWidget->setEndTime(endMs);
    timelineWidget->setScrubberTime(startMs);
    updateDurationLabel();
}

void SegmentEditorDialog::setupUI()
{
    setWindowTitle(isEditMode ? tr("Edit Segment - Video Preview")
                              : tr("Add Segment - Video Preview"));
    setStyleSheet(Styles::darkDialog());

    errorLabel = new QLabel;
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setStyleSheet(QStringLiteral("color: #f48771; font-weight: bold;"));
    errorLabel->hide();

    okButton = new QPushButton(tr("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setAutoDefault(false);
    cancelButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Grey));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    // The times beside the options: the dialog then fits a 768 px high screen.
    auto *fields = new QHBoxLayout;
    fields->addWidget(createTimeRangeGroup(), 1);
    fields->addWidget(createOptionsGroup(), 1);

    auto *layout = new QVBoxLayout(this);
    // Below its contents' minimum the preview's native surface would cover the timeline and the
    // controls, so the contents set the floor.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(createPreviewGroup(), 1);
    layout->addLayout(fields);
    layout->addWidget(errorLabel);
    layout->addLayout(buttonRow);
    ScreenFit::install(this);
}

QWidget *SegmentEditorDialog::createPreviewGroup()
{
    previewWidget = new VideoWidget;
    previewWidget->setMinimumSize(previewMinimum);
    previewWidget->setMaximumSize(previewMinimum * 2);
    previewWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    timelineWidget = new SegmentTimelineWidget;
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
    previewPlayButton = mediaButton(QStyle::SP_MediaPlay, tr("Play from selected point"));
    previewStopButton = mediaButton(QStyle::SP_MediaStop, tr("Stop Preview"));
    frameForwardButton
        = mediaButton(QStyle::SP_MediaSkipForward, tr("Move selected point forward one frame"));
    frameBackButton->setObjectName(QStringLiteral("frameBackButton"));
    previewPlayButton->setObjectName(QStringLiteral("previewPlayButton"));
    previewStopButton->setObjectName(QStringLiteral("previewStopButton"));
    frameForwardButton->setObjectName(QStringLiteral("frameForwardButton"));

    previewTimeLabel = new QLabel(QStringLiteral("00:00:00"));
    previewTimeLabel->setObjectName(QStringLiteral("previewTimeLabel"));
    previewTimeLabel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    previewTimeLabel->setMinimumWidth(100);

    auto *controls = new QHBoxLayout;
    controls->addWidget(startPointButton);
    controls->addWidget(scrubberPointButton);
    controls->addWidget(endPointButton);
    controls->addSpacing(30);
    controls->addWidget(frameBackButton);
    controls->addWidget(previewPlayButton);
    controls->addWidget(previewStopButton);
    controls->addWidget(frameForwardButton);
    controls->addStretch();
    controls->addWidget(previewTimeLabel);

    auto *group = new QGroupBox(tr("Video Preview"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(previewWidget);
    layout->addWidget(timelineWidget);
    layout->addLayout(controls);
    return group;
}

QWidget *SegmentEditorDialog::createTimeRangeGroup()
{
    startTimeEdit = timeEdit();
    startTimeEdit->setObjectName(QStringLiteral("startTimeEdit"));
    endTimeEdit = timeEdit();
    endTimeEdit->setObjectName(QStringLiteral("endTimeEdit"));

    auto *startEarlier = stepButton(QStringLiteral("▲"), tr("Decrease start time (move backward)"));
    auto *startLater = stepButton(QStringLiteral("▼"), tr("Increase start time (move forward)"));
    auto *endEarlier = stepButton(QStringLiteral("▲"), tr("Decrease end time (move backward)"));
    auto *endLater = stepButton(QStringLiteral("▼"), tr("Increase end time (move forward)"));
    startEarlier->setObjectName(QStringLiteral("startEarlierButton"));
    startLater->setObjectName(QStringLiteral("startLaterButton"));
    endEarlier->setObjectName(QStringLiteral("endEarlierButton"));
    endLater->setObjectName(QStringLiteral("endLaterButton"));
    connect(startEarlier, &QPushButton::clicked, this, [this] { adjustStartTime(-oneSecond); });
    connect(startLater, &QPushButton::clicked, this, [this] { adjustStartTime(oneSecond); });
    connect(endEarlier, &QPushButton::clicked, this, [this] { adjustEndTime(-oneSecond); });
    connect(endLater, &QPushButton::clicked, this, [this] { adjustEndTime(oneSecond); });

    durationLabel = new QLabel(tr("Duration: 0s"));
    durationLabel->setObjectName(QStringLiteral("durationLabel"));

    labelEdit = new QLineEdit;
    labelEdit->setObjectName(QStringLiteral("labelEdit"));
    labelEdit->setPlaceholderText(tr("e.g. Fight scene (empty: named by its kind)"));

    auto *group = new QGroupBox(tr("Time Range"));
    auto *form = new QFormLayout(group);
    form->addRow(tr("Name:"), labelEdit);
    form->addRow(tr("Start Time:"), timeRow(startTimeEdit, startEarlier, startLater));
    form->addRow(tr("End Time:"), timeRow(endTimeEdit, endEarlier, endLater));
    form->addRow(QString(), durationLabel);
    return group;
}

QWidget *SegmentEditorDialog::createOptionsGroup()
{
    // "&&" shows one ampersand instead of making a mnemonic.
    muteCheckBox = new QCheckBox(tr("Mute Audio && Subtitles (don't skip video)"));
    muteCheckBox->setObjectName(QStringLiteral("muteCheckBox"));
    muteCheckBox->setToolTip(
        tr("When enabled, the video will continue playing but audio and subtitles "
           "will be muted during this segment.\nUseful for content with "
           "inappropriate language but acceptable visuals."));
    muteCheckBox->setStyleSheet(QStringLiteral("font-size: 13px; padding: 5px;"));

    auto *hint = new QLabel(QStringLiteral(
        "💡 Use this for scenes with inappropriate language - audio AND subtitles will be muted."));
    // Unwrapped, like every text above the preview's floor: a wrapped text's height depends on
    // the width, which the minimum size does not see, and the surface would then be squeezed.
    hint->setStyleSheet(
        QStringLiteral("color: #888; font-size: 11px; font-style: italic; padding-left: 20px;"));

    blankCheckBox = new QCheckBox(tr("Hide Picture (sound and subtitles go on)"));
    blankCheckBox->setObjectName(QStringLiteral("blankCheckBox"));
    blankCheckBox->setToolTip(QStringLiteral(
        "When enabled, the picture is covered during this segment while the sound plays on."));
    blankCheckBox->setStyleSheet(QStringLiteral("font-size: 13px; padding: 5px;"));
    // One action a segment: muting and hiding exclude each other.
    connect(muteCheckBox, &QCheckBox::toggled, blankCheckBox, [this](bool on) {
        if (on)
            blankCheckBox->setChecked(false);
    });
    connect(blankCheckBox, &QCheckBox::toggled, muteCheckBox, [this](bool on) {
        if (on)
            muteCheckBox->setChecked(false);
    });

    categoryCombo = new QComboBox;
    categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    for (const SegmentCategory category : SegmentCategories::all())
        categoryCombo->addItem(SegmentCategories::displayName(category), int(category));
    severityCombo = new QComboBox;
    severityCombo->setObjectName(QStringLiteral("severityCombo"));
    for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity)
        severityCombo->addItem(SegmentSeverity::displayName(severity), severity);

    auto *group = new QGroupBox(tr("Segment Options"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(muteCheckBox);
    layout->addWidget(hint);
    layout->addWidget(blankCheckBox);
    auto *form = new QFormLayout;
    form->addRow(tr("Category:"), categoryCombo);
    form->addRow(tr("Severity:"), severityCombo);
    layout->addLayout(form);
    return group;
}

void SegmentEditorDialog::setupConnections()
{
    connect(startTimeEdit, &QLineEdit::textChanged, this, &SegmentEditorDialog::onStartTimeChanged);
    connect(endTimeEdit, &QLineEdit::textChanged, this, &SegmentEditorDialog::onEndTimeChanged);
    connect(timelineWidget, &SegmentTimelineWidget::startTimeChanged, this,
            [this](qint64 time) { startTimeEdit->setText(millisecondsToTimeString(time)); });
    connect(timelineWidget, &SegmentTimelineWidget::endTimeChanged, this,
            [this](qint64 time) { endTimeEdit->setText(millisecondsToTimeString(time)); });
    connect(okButton, &QPushButton::clicked, this, &SegmentEditorDialog::onValidateAndAccept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    connect(previewPlayButton, &QPushButton::clicked, this,
            &SegmentEditorDialog::onPlayPausePreview);
    connect(previewStopButton, &QPushButton::clicked, this, &SegmentEditorDialog::onStopPreview);
    connect(frameBackButton, &QPushButton::clicked, this, &SegmentEditorDialog::onScrubberBackward);
    connect(frameForwardButton, &QPushButton::clicked, this,
            &SegmentEditorDialog::onScrubberForward);
    connect(startPointButton, &QPushButton::clicked, this,
            &SegmentEditorDialog::onSelectStartPoint);
    connect(scrubberPointButton, &QPushButton::clicked, this,
            &SegmentEditorDialog::onSelectScrubberPoint);
    connect(endPointButton, &QPushButton::clicked, this, &SegmentEditorDialog::onSelectEndPoint);
    // The keys the point buttons name; a time or label field being typed in keeps its letters.
    const auto pointKey
        = [this](const char *name, Qt::Key key, void (SegmentEditorDialog::*slot)()) {
              auto *action = new QAction(this);
              action->setObjectName(QLatin1String(name));
              action->setShortcut(QKeySequence(key));
              addAction(action);
              connect(action, &QAction::triggered, this, slot);
          };
    pointKey("startPointAction", Qt::Key_S, &SegmentEditorDialog::onSelectStartPoint);
    pointKey("scrubberPointAction", Qt::Key_P, &SegmentEditorDialog::onSelectScrubberPoint);
    pointKey("endPointAction", Qt::Key_E, &SegmentEditorDialog::onSelectEndPoint);
    connect(seekTimer, &QTimer::timeout, this, [this] {
        if (pendingSeekTime >= 0 && previewPlayer) {
            previewPlayer->setTime(pendingSeekTime);
            pendingSeekTime = -1;
        }
    });
    connect(timelineWidget, &SegmentTimelineWidget::seekRequested, this, [this](qint64 time) {
        if (previewPlayer)
            previewPlayer->setTime(time);
    });
    connect(timelineWidget, &SegmentTimelineWidget::startMarkerDragging, this, [this](qint64 time) {
        if (hasPreviewMedia())
            qCDebug(lcEditor) << "Dragging start marker to:" << time;
        followTimelineDrag(time);
    });
    connect(timelineWidget, &SegmentTimelineWidget::endMarkerDragging, this, [this](qint64 time) {
        if (hasPreviewMedia())
            qCDebug(lcEditor) << "Dragging end marker to:" << time;
        followTimelineDrag(time);
    });
    connect(timelineWidget, &SegmentTimelineWidget::scrubberDragging, this,
            &SegmentEditorDialog::followTimelineDrag);
}

// The preview starts in timed steps; each is bound to the dialog, so closing it drops the rest.
void SegmentEditorDialog::setupPreviewPlayer()
{
    previewPlayer = new VLCManager(this);
    if (!previewPlayer->initialize()) {
        showPreviewUnavailable();
        return;
    }
    QTimer::singleShot(100, this, &SegmentEditorDialog::attachPreviewPlayer);
}

void SegmentEditorDialog::attachPreviewPlayer()
{
    previewWidget->attach(previewPlayer);
    // Queued: LibVLC may report inside a call made from here, and the slots call back into it.
    connect(previewPlayer, &VLCManager::timeChanged, this,
            &SegmentEditorDialog::onPreviewTimeChanged, Qt::QueuedConnection);
    connect(previewPlayer, &VLCManager::positionChanged, this,
            &SegmentEditorDialog::onPreviewPositionChanged, Qt::QueuedConnection);
    connect(previewPlayer, &VLCManager::stateChanged, this,
            &SegmentEditorDialog::onPreviewStateChanged, Qt::QueuedConnection);
    QTimer::singleShot(200, this, &SegmentEditorDialog::openPreviewMedia);
}

void SegmentEditorDialog::openPreviewMedia()
{
    if (!previewPlayer->openMedia(videoPath)) {
        qCDebug(lcEditor) << "Failed to open media in preview player";
        return;
    }
    QTimer::singleShot(300, this, [this] { previewPlayer->play(); });
    QTimer::singleShot(1000, this, &SegmentEditorDialog::parkPreviewAtStart);
}

// Shows the segment's first frame, paused, once playback has settled.
void SegmentEditorDialog::parkPreviewAtStart()
{
    // On a busy machine playback may not have begun yet, and the engine ignores seeks until
    // it has: wait for it a little longer rather than park on the wrong frame.
    constexpr int maxStartRetries = 30;
    const bool ready = previewPlayer->isPlaying() && previewPlayer->isSeekable();
    if (!ready && parkRetries < maxStartRetries) {
        ++parkRetries;
        QTimer::singleShot(100, this, &SegmentEditorDialog::parkPreviewAtStart);
        return;
    }
    const qint64 start = parsedStartTime();
    if (start <= 0) {
        pausePreviewIfPlaying();
        return;
    }
    qCDebug(lcEditor) << "Seeking to start time:" << start;
    previewPlayer->setTime(start);
    QTimer::singleShot(200, this, [this, start] { pauseOnceParked(start); });
}

// A seek can take longer than the usual 200 ms on a busy machine: pause only once the engine
// reports the start, asking again now and then in case the seek was dropped.
void SegmentEditorDialog::pauseOnceParked(qint64 start)
{
    constexpr int maxParkRetries = 30;
    constexpr qint64 tolerance = 500;
    const bool parked = previewPlayer->getTime() >= start - tolerance;
    if (!parked && parkRetries < maxParkRetries) {
        if (++parkRetries % 5 == 0)
            previewPlayer->setTime(start);
        QTimer::singleShot(100, this, [this, start] { pauseOnceParked(start); });
        return;
    }
    pausePreviewIfPlaying();
}

void SegmentEditorDialog::showPreviewUnavailable()
{
    for (QPushButton *button : { previewPlayButton, previewStopButton, frameBackButton,
                                 frameForwardButton, startPointButton, endPointButton })
        button->setEnabled(false);

    auto *message = new QLabel(QStringLiteral(
        "Preview player initialization failed.\nYou can still edit segment times manually."));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral(
        "color: #f48771; font-weight: bold; background-color: #2d2d30; padding: 20px;"));
    auto *layout = new QVBoxLayout(previewWidget);
    layout->addWidget(message);
}

// Validation and result

void SegmentEditorDialog::onValidateAndAccept()
{
    if (validateInput())
        accept();
}

bool SegmentEditorDialog::validateInput()
{
    const QString problem = inputProblem();
    if (!problem.isEmpty()) {
        errorLabel->setText(problem);
        errorLabel->show();
        return false;
    }
    const qint64 start = parsedStartTime();
    const qint64 end = parsedEndTime();
    const Segment::Action action = muteCheckBox->isChecked() ? Segment::Action::Mute
        : blankCheckBox->isChecked()                         ? Segment::Action::Blank
                                                             : Segment::Action::Skip;
    // A segment nobody named is called after its kind, and follows a change of kind.
    const QString name = labelEdit->text().trimmed();
    const QString label = name.isEmpty() ? Segment::kindLabel(action) : name;
    if (isEditMode) {
        segment.startTime = start;
        segment.endTime = end;
        segment.label = label;
    } else {
        segment = Segment(start, end, label);
    }
    segment.setAction(action);
    segment.category = SegmentCategory(categoryCombo->currentData().toInt());
    segment.severity = severityCombo->currentData().toInt();
    errorLabel->hide();
    return true;
}

// The first thing wrong with the fields, in the order the parent fills them in; empty when none.
QString SegmentEditorDialog::inputProblem() const
{
    if (startTimeEdit->text().trimmed().isEmpty())
        return tr("Start time is required");
    const qint64 start = parsedStartTime();
    if (start < 0)
        return tr("Invalid start time format");
    if (endTimeEdit->text().trimmed().isEmpty())
        return tr("End time is required");
    const qint64 end = parsedEndTime();
    if (end < 0)
        return tr("Invalid end time format");
    if (start >= end)
        return tr("End time must be after start time");
    if (end > videoDuration)
        return tr("End time exceeds video duration");
    return {};
}

// A message already shown follows the fields, and goes as soon as they are valid.
void SegmentEditorDialog::refreshShownProblem()
{
    if (errorLabel->isHidden())
        return;
    const QString problem = inputProblem();
    errorLabel->setText(problem);
    errorLabel->setVisible(!problem.isEmpty());
}

// Time text

qint64 SegmentEditorDialog::timeStringToMilliseconds(const QString &text) const
{
    return TimeFormat::parse(text);
}

// To the millisecond: a segment opened and accepted unchanged keeps its times.
QString SegmentEditorDialog::millisecondsToTimeString(qint64 ms) const
{
    return TimeFormat::formatPrecise(ms);
}

qint64 SegmentEditorDialog::parsedStartTime() const
{
    return timeStringToMilliseconds(startTimeEdit->text());
}

qint64 SegmentEditorDialog::parsedEndTime() const
{
    return timeStringToMilliseconds(endTimeEdit->text());
}

// Fields

void SegmentEditorDialog::onStartTimeChanged()
{
    const qint64 start = parsedStartTime();
    if (start >= 0)
        timelineWidget->setStartTime(start);
    updateDurationLabel();
    refreshShownProblem();
}

void SegmentEditorDialog::onEndTimeChanged()
{
    const qint64 end = parsedEndTime();
    if (end >= 0)
        timelineWidget->setEndTime(end);
    updateDurationLabel();
    refreshShownProblem();
}

void SegmentEditorDialog::updateDurationLabel()
{
    const qint64 start = parsedStartTime();
    const qint64 end = parsedEndTime();
    if (start < 0 || end < 0 || start >= end) {
        durationLabel->setText(tr("Duration: --"));
        durationLabel->setStyleSheet(QStringLiteral("color: #888; font-weight: bold;"));
        return;
    }
    durationLabel->setText(tr("Duration: %1").arg(TimeFormat::formatDuration(end - start)));
    durationLabel->setStyleSheet(QStringLiteral("color: #4ec9b0; font-weight: bold;"));
}

void SegmentEditorDialog::loadSegment(const Segment &segment)
{
    labelEdit->setText(Segment::isKindLabel(segment.label) ? QString() : segment.label);
    setTimeRange(segment.startTime, segment.endTime);
    muteCheckBox->setChecked(segment.action() == Segment::Action::Mute);
    blankCheckBox->setChecked(segment.action() == Segment::Action::Blank);
    categoryCombo->setCurrentIndex(categoryCombo->findData(int(segment.category)));
    severityCombo->setCurrentIndex(severityCombo->findData(segment.severity));
}

void SegmentEditorDialog::adjustStartTime(qint64 step)
{
    const qint64 start = std::max<qint64>(parsedStartTime(), 0) + step;
    const qint64 parsedEnd = parsedEndTime();
    const qint64 end = parsedEnd >= 0 ? parsedEnd : videoDuration;
    const qint64 newStart = std::max<qint64>(0, std::min(start, end - oneSecond));
    startTimeEdit->setText(millisecondsToTimeString(newStart));
    if (hasPreviewMedia()) {
        seekPreviewSoon(newStart);
        qCDebug(lcEditor) << "Adjusted start time to:" << newStart;
    }
}

void SegmentEditorDialog::adjustEndTime(qint64 step)
{
    const qint64 end = std::max<qint64>(parsedEndTime(), 0) + step;
    const qint64 lowest = std::max<qint64>(parsedStartTime(), 0) + oneSecond;
    const qint64 newEnd = std::max(lowest, std::min(end, videoDuration));
    endTimeEdit->setText(millisecondsToTimeString(newEnd));
    if (hasPreviewMedia()) {
        seekPreviewSoon(newEnd);
        qCDebug(lcEditor) << "Adjusted end time to:" << newEnd;
    }
}

// Shows the stepped time, exact to the millisecond, in the paused preview. Repeated steps
// within the timer's interval restart it, so the preview seeks once.
void SegmentEditorDialog::seekPreviewSoon(qint64 time)
{
    pausePreviewIfPlaying();
    pendingSeekTime = time;
    seekTimer->start();
}

// Preview

bool SegmentEditorDialog::hasPreviewMedia() const
{
    return previewPlayer && previewPlayer->getLength() > 0;
}

// The engine's pause() toggles, so it is only called on a playing preview.
void SegmentEditorDialog::pausePreviewIfPlaying()
{
    if (previewPlayer && previewPlayer->isPlaying())
        previewPlayer->pause();
}

void SegmentEditorDialog::followTimelineDrag(qint64 time)
{
    if (!hasPreviewMedia())
        return;
    pausePreviewIfPlaying();
    previewPlayer->setTime(time);
}

void SegmentEditorDialog::onPlayPausePreview()
{
    if (!previewPlayer)
        return;
    if (previewPlayer->isPlaying()) {
        qCDebug(lcEditor) << "Pausing preview";
        previewPlayer->pause();
        return;
    }
    const qint64 time = playTimeForSelectedPoint();
    switch (selectedPoint) {
    case StartPoint:
        qCDebug(lcEditor) << "Playing from Start point:" << time;
        break;
    case ScrubberPoint:
        qCDebug(lcEditor) << "Playing from Scrubber point:" << time;
        break;
    case EndPoint:
        qCDebug(lcEditor) << "Playing from End point to end of video:" << time;
        break;
    case NoPoint:
        qCDebug(lcEditor) << "Playing from default scrubber position:" << time;
        break;
    }
    playPreviewFrom(time);
}

qint64 SegmentEditorDialog::playTimeForSelectedPoint() const
{
    switch (selectedPoint) {
    case StartPoint:
        return parsedStartTime();
    case EndPoint:
        return parsedEndTime();
    case ScrubberPoint:
    case NoPoint:
        break;
    }
    return timelineWidget->getScrubberTime();
}

void SegmentEditorDialog::playPreviewFrom(qint64 time)
{
    if (previewPlayer->isPlaying() || previewPlayer->isPaused())
        previewPlayer->setTime(time);
    else
        playFromTime = time; // after Stop or the video's end: seek once playback has begun
    previewPlayer->play();
}

void SegmentEditorDialog::onStopPreview()
{
    if (previewPlayer)
        previewPlayer->stop();
}

void SegmentEditorDialog::onPreviewTimeChanged(qint64 time)
{
    previewTimeLabel->setText(millisecondsToTimeString(time));
    timelineWidget->setCurrentTime(time);
    stopAtSegmentEnd(time);
}

// Playing from the start or the scrubber stops at the segment's end and returns to its start;
// with the end point selected, playback runs on past it.
void SegmentEditorDialog::stopAtSegmentEnd(qint64 time)
{
    if (!previewPlayer || !previewPlayer->isPlaying() || selectedPoint == EndPoint)
        return;
    const qint64 end = parsedEndTime();
    if (end < 0 || time < end)
        return;
    qCDebug(lcEditor) << "Reached segment end time:" << end << ", stopping playback";
    previewPlayer->pause();
    const qint64 start = parsedStartTime();
    if (start >= 0)
        QTimer::singleShot(100, this, [this, start] { previewPlayer->setTime(start); });
}

void SegmentEditorDialog::onPreviewPositionChanged(float) { }

void SegmentEditorDialog::onPreviewStateChanged(int state)
{
    const bool playing = state == EngineState::Playing;
    previewPlayButton->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    previewPlayButton->setToolTip(playing ? tr("Pause Preview") : tr("Play Preview"));
    if (playing && playFromTime >= 0) {
        previewPlayer->setTime(playFromTime);
        playFromTime = -1;
    }
}

void SegmentEditorDialog::onScrubberBackward()
{
    if (selectedPoint == NoPoint) {
        qCDebug(lcEditor) << "No point selected, Frame Back button has no effect";
        return;
    }
    moveSelectedPoint(-frameStep);
}

void SegmentEditorDialog::onScrubberForward()
{
    if (selectedPoint == NoPoint) {
        qCDebug(lcEditor) << "No point selected, Frame Next button has no effect";
        return;
    }
    moveSelectedPoint(frameStep);
}

void SegmentEditorDialog::onSelectStartPoint()
{
    selectPoint(StartPoint);
    qCDebug(lcEditor) << "Start point selected:" << (selectedPoint == StartPoint);
}

void SegmentEditorDialog::onSelectScrubberPoint()
{
    selectPoint(ScrubberPoint);
    qCDebug(lcEditor) << "Scrubber point selected:" << (selectedPoint == ScrubberPoint);
}

void SegmentEditorDialog::onSelectEndPoint()
{
    selectPoint(EndPoint);
    qCDebug(lcEditor) << "End point selected:" << (selectedPoint == EndPoint);
}

// Selecting the selected point again deselects it.
void SegmentEditorDialog::selectPoint(SelectedPoint point)
{
    pausePreviewIfPlaying();
    if (selectedPoint == point) {
        selectedPoint = NoPoint;
    } else {
        selectedPoint = point;
        // Arrow keys must reach the dialog, not a time field.
        setFocus(Qt::OtherFocusReason);
    }
    updatePointButtonStyles();
}

void SegmentEditorDialog::updatePointButtonStyles()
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

void SegmentEditorDialog::moveSelectedPoint(qint64 step)
{
    switch (selectedPoint) {
    case StartPoint:
        adjustStartTime(step);
        break;
    case EndPoint:
        adjustEndTime(step);
        break;
    case ScrubberPoint: {
        const qint64 moved = std::max(
            parsedStartTime(), std::min(parsedEndTime(), timelineWidget->getScrubberTime() + step));
        timelineWidget->setScrubberTime(moved);
        if (previewPlayer) {
            pausePreviewIfPlaying();
            previewPlayer->setTime(moved);
        }
        qCDebug(lcEditor) << "Moved scrubber to:" << moved;
        break;
    }
    case NoPoint:
        break;
    }
}

void SegmentEditorDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        if (previewPlayer) {
            if (previewPlayer->isPlaying())
                previewPlayer->pause();
            else
                playPreviewFrom(playTimeForSelectedPoint());
        }
        setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    const qint64 step = arrowKeyStep(event->key());
    if (selectedPoint != NoPoint && step != 0) {
        moveSelectedPoint(step);
        setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SegmentEditorDialog::wheelEvent(QWheelEvent *event)
{
    if (selectedPoint == NoPoint) {
        QDialog::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        moveSelectedPoint(delta > 0 ? -frameStep : frameStep);
    event->accept();
}
