/*
 * Lets the parent set a segment's times, name, action, category and severity beside a video
 * preview. The two text fields hold the times: step buttons, preview and setTimeRange write text
 * into them, and their textChanged signal updates the preview, the duration label and a shown
 * error. The dialog works on its own copy of the segment, which changes only when OK finds the
 * fields valid; getSegment() then returns it. Both public constructors go through a private one
 * that builds the widgets and connects them, and fill the fields afterwards.
 */
#include "SegmentEditorDialog.h"

#include "ScreenFit.h"
#include "SegmentPreview.h"
#include "Settings.h"
#include "Styles.h"
#include "TimeFormat.h"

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
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The step buttons move by a second and keep the segment at least this long.
constexpr qint64 oneSecond = 1000;
// The style sheet's padding and border of a line edit, on each side.
constexpr int timeFieldPadding = 12;

// What may be typed into a time field: digits, colons, blanks and decimal separators;
// TimeFormat::parse decides what the text means.
QString timeCharacters()
{
    // The locale's decimal sign is added to the point and comma, escaped since it lands inside a
    // character class. Empty text passes too, so inputProblem can report a missing time in its own
    // words.
    return QStringLiteral("^[0-9 :.,%1]*$")
        .arg(QRegularExpression::escape(QLocale().decimalPoint()));
}

QPushButton *stepButton(const QString &arrow, const QString &toolTip)
{
    auto *button = new QPushButton(arrow);
    button->setFixedSize(30, 20);
    button->setToolTip(toolTip);
    // The arrow alone tells a screen reader nothing.
    button->setAccessibleName(toolTip);
    // Held down, a button repeats its click after half a second and then ten times a second, so
    // the time runs by about ten seconds for each second held.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(500);
    button->setAutoRepeatInterval(100);
    // An auto-default button in a dialog takes over Enter when it has the focus; Enter is kept for
    // OK.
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
    // The field owns the validator, so both go together.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(timeCharacters()), edit));
    return edit;
}

// A time field with its "▲" (earlier) and "▼" (later) pair beside it.
QHBoxLayout *timeRow(QLineEdit *edit, QPushButton *earlier, QPushButton *later)
{
    // The layouts have no parent yet; the form that takes the row in adopts them and their
    // widgets.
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
    // Both times at zero are no valid range yet: the duration shows as "--" and OK asks for an end
    // after the start, until setTimeRange or the parent changes them.
    startTimeEdit->setText(QStringLiteral("00:00:00"));
    endTimeEdit->setText(QStringLiteral("00:00:00"));
    // A new segment starts as every new one does: the parent's defaults.
    const Settings *settings = Settings::instance();
    // The combos are searched by the value stored with each entry, so the order of the entries
    // does not matter.
    categoryCombo->setCurrentIndex(categoryCombo->findData(int(settings->newSegmentCategory())));
    severityCombo->setCurrentIndex(severityCombo->findData(settings->newSegmentSeverity()));
}

SegmentEditorDialog::SegmentEditorDialog(const QString &videoPath, const Segment &segment,
                                         qint64 videoDuration, QWidget *parent)
    : SegmentEditorDialog(videoPath, videoDuration, segment, true, parent)
{
    // The member is meant here, not the parameter of the same name. It is passed by reference, and
    // the signals that filling the fields sets off do not write to it; only validateInput does.
    loadSegment(this->segment);
}

SegmentEditorDialog::SegmentEditorDialog(const QString &videoPath, qint64 videoDuration,
                                         const Segment &segment, bool isEditMode, QWidget *parent)
    : QDialog(parent)
    , videoPath(videoPath)
    , videoDuration(videoDuration)
    , segment(segment)
    , isEditMode(isEditMode)
{
    // The widgets must exist before they are connected, and both steps must be done before a
    // public constructor fills the fields, so that the preview hears of the times.
    setupUI();
    setupConnections();
}

SegmentEditorDialog::~SegmentEditorDialog() = default;

Segment SegmentEditorDialog::getSegment() const
{
    // Until an OK has passed validation, this is the segment the dialog was opened with.
    return segment;
}

void SegmentEditorDialog::setTimeRange(qint64 startMs, qint64 endMs)
{
    // setText signals only a text that differs from the shown one, so the preview and the label
    // are also told directly below; otherwise a range equal to the current text would not reach
    // them.
    startTimeEdit->setText(millisecondsToTimeString(startMs));
    endTimeEdit->setText(millisecondsToTimeString(endMs));
    preview->setStartTime(startMs);
    preview->setEndTime(endMs);
    preview->setScrubberTime(startMs);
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
    // Hidden explicitly, which is the state refreshShownProblem tests: no message appears before
    // the first failed OK.
    errorLabel->hide();

    okButton = new QPushButton(tr("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter in a text field presses OK and so runs the validation.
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
    // The two create calls also make the fields that setupConnections uses. The equal stretch
    // shares the width between the groups.
    fields->addWidget(createTimeRangeGroup(), 1);
    fields->addWidget(createOptionsGroup(), 1);

    auto *layout = new QVBoxLayout(this);
    // Below its contents' minimum the preview's native surface would cover the timeline and the
    // controls, so the contents set the floor.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    preview = new SegmentPreview(videoPath, videoDuration);
    // The preview alone has a stretch here, so extra height goes to the picture and not to the
    // controls.
    layout->addWidget(preview, 1);
    layout->addLayout(fields);
    layout->addWidget(errorLabel);
    layout->addLayout(buttonRow);
    ScreenFit::install(this);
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
    // Connected here and not in setupConnections, because the step buttons are not kept as
    // members.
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
        // Only switching on acts on the other box. The untick it causes arrives at the other
        // handler with false and ends there, so the two do not chase each other. Both off is
        // allowed and means skip.
        if (on)
            blankCheckBox->setChecked(false);
    });
    connect(blankCheckBox, &QCheckBox::toggled, muteCheckBox, [this](bool on) {
        if (on)
            muteCheckBox->setChecked(false);
    });

    categoryCombo = new QComboBox;
    categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    // The category travels as an int in the entry's data; validateInput reads it back from there
    // and loadSegment finds the entry by it.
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
    connect(okButton, &QPushButton::clicked, this, &SegmentEditorDialog::onValidateAndAccept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The preview's times go through the text fields like typed ones, so the label and a shown
    // error follow. An echo ends at the field, as setting the same text again signals nothing.
    connect(preview, &SegmentPreview::startTimeChanged, this,
            [this](qint64 time) { startTimeEdit->setText(millisecondsToTimeString(time)); });
    connect(preview, &SegmentPreview::endTimeChanged, this,
            [this](qint64 time) { endTimeEdit->setText(millisecondsToTimeString(time)); });
    // Steps asked for in the preview use the same limits as the step buttons.
    connect(preview, &SegmentPreview::startStepRequested, this,
            &SegmentEditorDialog::adjustStartTime);
    connect(preview, &SegmentPreview::endStepRequested, this, &SegmentEditorDialog::adjustEndTime);
}

// Validation and result

void SegmentEditorDialog::onValidateAndAccept()
{
    // On a problem the dialog stays open with the message shown.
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
    // With no problem found, both times have been read and 0 <= start < end <= videoDuration
    // holds.
    const qint64 start = parsedStartTime();
    const qint64 end = parsedEndTime();
    const Segment::Action action = muteCheckBox->isChecked() ? Segment::Action::Mute
        : blankCheckBox->isChecked()                         ? Segment::Action::Blank
                                                             : Segment::Action::Skip;
    // A segment nobody named is called after its kind, and follows a change of kind.
    const QString name = labelEdit->text().trimmed();
    const QString label = name.isEmpty() ? Segment::kindLabel(action) : name;
    // Editing changes the copy in place, so fields not shown here, such as its id and on/off flag,
    // are kept. Adding builds a fresh segment.
    if (isEditMode) {
        segment.startTime = start;
        segment.endTime = end;
        segment.label = label;
    } else {
        segment = Segment(start, end, label);
    }
    // Set after the branch above, since a new segment has just replaced the whole member.
    segment.setAction(action);
    segment.category = SegmentCategory(categoryCombo->currentData().toInt());
    segment.severity = severityCombo->currentData().toInt();
    errorLabel->hide();
    return true;
}

// The first thing wrong with the fields, in the order the parent fills them in; empty when none.
QString SegmentEditorDialog::inputProblem() const
{
    // Emptiness is tested before parsing, so a missing time and an unreadable one get different
    // messages.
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
    // Equal times are refused as well: 10 s to 10 s would have no length.
    if (start >= end)
        return tr("End time must be after start time");
    // The end may be exactly the video's duration. The start needs no such test, being already
    // below the end.
    if (end > videoDuration)
        return tr("End time exceeds video duration");
    return {};
}

// A message already shown follows the fields, and goes as soon as they are valid.
void SegmentEditorDialog::refreshShownProblem()
{
    // isHidden tells whether the label itself was hidden, whether or not the dialog is on screen.
    // Once the message has gone, it takes another failed OK to bring one back.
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
    // A negative result stands for text that cannot be read as a time; callers must test for it
    // before using the value.
    return timeStringToMilliseconds(startTimeEdit->text());
}

qint64 SegmentEditorDialog::parsedEndTime() const
{
    return timeStringToMilliseconds(endTimeEdit->text());
}

// Fields

void SegmentEditorDialog::onStartTimeChanged()
{
    // While a time is half typed and unreadable, the preview keeps the last good one.
    const qint64 start = parsedStartTime();
    if (start >= 0)
        preview->setStartTime(start);
    updateDurationLabel();
    refreshShownProblem();
}

void SegmentEditorDialog::onEndTimeChanged()
{
    const qint64 end = parsedEndTime();
    if (end >= 0)
        preview->setEndTime(end);
    updateDurationLabel();
    refreshShownProblem();
}

void SegmentEditorDialog::updateDurationLabel()
{
    const qint64 start = parsedStartTime();
    const qint64 end = parsedEndTime();
    // The same tests as in inputProblem, except the one against the video's duration: a range past
    // the end still shows its length.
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
    // A name that is only the kind's own is shown as empty. Otherwise a mute segment changed to
    // skip would keep its mute name, as validateInput would take it for one the parent typed.
    labelEdit->setText(Segment::isKindLabel(segment.label) ? QString() : segment.label);
    setTimeRange(segment.startTime, segment.endTime);
    // Neither box ticked is how a skip segment shows.
    muteCheckBox->setChecked(segment.action() == Segment::Action::Mute);
    blankCheckBox->setChecked(segment.action() == Segment::Action::Blank);
    categoryCombo->setCurrentIndex(categoryCombo->findData(int(segment.category)));
    severityCombo->setCurrentIndex(severityCombo->findData(segment.severity));
}

void SegmentEditorDialog::adjustStartTime(qint64 step)
{
    // An unreadable start counts as 0, so a step of +1000 then gives 1000.
    const qint64 start = std::max<qint64>(parsedStartTime(), 0) + step;
    const qint64 parsedEnd = parsedEndTime();
    // Without a readable end, the video's end is the limit.
    const qint64 end = parsedEnd >= 0 ? parsedEnd : videoDuration;
    // Keeps a second before the end, then keeps the start from going below 0. With the end at
    // 10500, a start of 10000 stepped by +1000 is held at 9500; with the end at 500 the limit
    // would be -500 and the result is 0.
    const qint64 newStart = std::max<qint64>(0, std::min(start, end - oneSecond));
    startTimeEdit->setText(millisecondsToTimeString(newStart));
    // Asked for even when the limits left the text unchanged and the field therefore sent no
    // signal.
    preview->seekSoon(newStart);
}

void SegmentEditorDialog::adjustEndTime(qint64 step)
{
    const qint64 end = std::max<qint64>(parsedEndTime(), 0) + step;
    const qint64 lowest = std::max<qint64>(parsedStartTime(), 0) + oneSecond;
    // Held to the video's duration first, then to a second after the start, so the latter wins.
    // With the start at 10000, an end of 10500 stepped by -1000 would be 9500 and becomes 11000.
    const qint64 newEnd = std::max(lowest, std::min(end, videoDuration));
    endTimeEdit->setText(millisecondsToTimeString(newEnd));
    preview->seekSoon(newEnd);
}

// The keys and the wheel move the preview's selected point wherever the focus is, except in a
// field that takes them itself.
void SegmentEditorDialog::keyPressEvent(QKeyEvent *event)
{
    // A key the preview does not take goes on to QDialog, where Escape still cancels and Enter
    // presses the default button.
    if (preview->handleKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SegmentEditorDialog::wheelEvent(QWheelEvent *event)
{
    // Only vertical turning is offered to the preview.
    if (preview->handleWheel(event->angleDelta().y())) {
        event->accept();
        return;
    }
    QDialog::wheelEvent(event);
}
