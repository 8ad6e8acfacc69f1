/*
 * Builds the bar of playback, segment and sound controls and keeps it in step with a player it
 * never calls itself. Clicks and slider moves leave as signals, and the buttons' faces change only
 * when the owner answers through the setters. Positions travel as fractions from 0 to 1 and are
 * turned into thousandths for the strip; while the user holds its handle, isSliderPressed shuts
 * out positions from outside. The buttons live in three groups that arrangeButtonRows moves
 * between one row and two as the width changes. setupUI must run before anything else, since the
 * other methods use the widgets it creates.
 */
#include "ControlPanel.h"

#include "KeyText.h"
#include "PositionAccessible.h"
#include "PositionStrip.h"
#include "SettingsTable.h"
#include "TimeFormat.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// The strip's steps from start to end. setPosition multiplies by it and the slider's handlers
// divide by it, so the range set in setupUI must use the same number.
constexpr int perMille = 1000;
// The labelled buttons are never narrower than this, nor than their text.
constexpr int textButtonWidth = 110;
// Used inside the groups, between the items of both rows and in the width sums of oneRowWidth and
// minimumSizeHint, which would go wrong if a layout used another spacing.
constexpr int rowSpacing = 5;
// Between the transport, segment and sound groups.
constexpr int groupGap = 20;

// The tooltip in a whole translatable sentence "%1 (%2)" (text, key's name); the text alone for a
// command without a key.
QString withKey(const QString &text, const QKeySequence &key, const QString &form)
{
    if (key.isEmpty())
        return text;
    // Both values go into one arg() call, which fills the places in a single pass, so a "%2"
    // inside the text itself would not be replaced. "Stop" with a key named S gives "Stop (S)" in
    // the plain form.
    return QString(form).arg(text, KeyText::of(key));
}

QString withKey(const QString &text, const QKeySequence &key)
{
    // A free function has no tr(), so the class's name is given as the context; the sentence is
    // then looked up beside the panel's other texts.
    return withKey(text, key, QCoreApplication::translate("ControlPanel", "%1 (%2)"));
}

// Background colours: normal, hover, pressed.
struct Look
{
    // Pointers only, without copies: they must outlive the call that builds the style sheet, which
    // the string literals passed here do.
    const char *normal, *hover, *pressed;
};

// Disabled buttons lose their colour, so a bar without a video does not look clickable.
const QString disabledRule
    = QStringLiteral("QPushButton:disabled { background-color: #4a4a4a; color: #9e9e9e; }");

QString colourRules(Look look)
{
    // Only these two colours are filled in here. The normal colour belongs to the caller's own
    // base rule, and the disabled rule goes along with each sheet because every button has a sheet
    // of its own.
    return QStringLiteral("QPushButton:hover { background-color: %1; }"
                          "QPushButton:pressed { background-color: %2; }")
               .arg(QLatin1String(look.hover), QLatin1String(look.pressed))
        + disabledRule;
}

// The object name is what findChild and style selectors know the button by. With a Fixed size
// policy the minimum size given here is not a size the layout may go below.
QPushButton *createButton(QWidget *parent, const char *name, const QString &toolTip,
                          QSize minimumSize, QSizePolicy sizePolicy, const QString &styleSheet)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setMinimumSize(minimumSize);
    button->setSizePolicy(sizePolicy);
    button->setStyleSheet(styleSheet);
    return button;
}

// The transport buttons: circles (or pills) with an icon or a short white label.
QPushButton *createRoundButton(QWidget *parent, const char *name, const QString &toolTip,
                               QSize size, Look look)
{
    // Half the height as the radius turns a square into a circle and a wider button into a pill:
    // 45 by 45 and 60 by 45 both get a radius of 22, by whole-number division.
    const QString sheet
        = QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold;"
                         " border: none; border-radius: %2px; padding: 0px; text-align: center; }")
              .arg(QLatin1String(look.normal))
              .arg(size.height() / 2)
        + colourRules(look);
    QPushButton *button = createButton(parent, name, toolTip, size,
                                       { QSizePolicy::Fixed, QSizePolicy::Fixed }, sheet);
    // The style's 16 px media icons would look lost in a 45 px circle.
    button->setIconSize(size / 2);
    return button;
}

// However narrow the window, the button keeps room for the longest of the texts it shows.
void fitText(QPushButton *button, std::initializer_list<QString> texts)
{
    // Each text is put on the button in turn because sizeHint() measures the text it currently
    // shows, with the style sheet's font and padding; so the sheet must be set first. The text
    // shown before is put back at the end. The width starts at 110, so short texts do not make the
    // button narrower: hints of 90 and 135 give 135, hints of 80 and 90 give 110.
    const QString shown = button->text();
    int width = textButtonWidth;
    for (const QString &text : texts) {
        button->setText(text);
        width = std::max(width, button->sizeHint().width());
    }
    button->setText(shown);
    button->setMinimumWidth(width);
}

// The labelled buttons, which share the row's spare width.
QPushButton *createTextButton(QWidget *parent, const char *name, const QString &text,
                              const QString &toolTip, Look look,
                              const QString &extraRules = QString())
{
    // extraRules lands inside the braces of the base rule, so it takes plain declarations such as
    // "font-size: 12px;" and no selectors of its own.
    const QString sheet
        = QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold;"
                         " border: none; border-radius: 5px; padding: 5px; %2 }")
              .arg(QLatin1String(look.normal), extraRules)
        + colourRules(look);
    QPushButton *button
        = createButton(parent, name, toolTip, { textButtonWidth, 40 },
                       { QSizePolicy::MinimumExpanding, QSizePolicy::Fixed }, sheet);
    button->setText(text);
    fitText(button, { text });
    return button;
}

// A run of controls that stays together when the bar rearranges.
QWidget *buttonGroup(QWidget *parent, std::initializer_list<QWidget *> controls)
{
    // The controls are created as children of the panel; adding them to this layout makes the
    // group their parent. From then on the group carries them along when it moves to another row,
    // and deletes them with itself.
    auto *group = new QWidget(parent);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    for (QWidget *control : controls)
        layout->addWidget(control);
    return group;
}

// The negative vertical margins let the handle reach beyond the groove. On hover, 10 px of groove
// and 10 px on either side make 30 px, the minimum height setupUI gives the strip; change them
// together.
const QString positionSliderSheet = QStringLiteral(
    "QSlider::groove:horizontal { height: 10px; background: #404040; border-radius: 5px; }"
    "QSlider::handle:horizontal { width: 20px; height: 20px; margin: -8px 0; border-radius: 10px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e0e0);"
    " border: 2px solid #2196F3; }"
    "QSlider::handle:horizontal:hover { width: 24px; height: 24px; margin: -10px 0;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2196F3, stop:1 #1976D2);"
    " border: 3px solid #0D47A1; }"
    "QSlider::handle:horizontal:pressed {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1976D2, stop:1 #0D47A1); }");

// The sub-page rule colours the groove up to the handle, so the volume reads as a filled bar.
const QString volumeSliderSheet = QStringLiteral(
    "QSlider::groove:horizontal { height: 8px; border: 1px solid #999; background: #404040;"
    " border-radius: 4px; }"
    "QSlider::handle:horizontal { width: 16px; height: 16px; margin: -5px 0; border-radius: 8px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFA726, stop:1 #FF9800);"
    " border: 2px solid #F57C00; }"
    "QSlider::handle:horizontal:hover { width: 18px; height: 18px; margin: -6px 0;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFB74D, stop:1 #FFA726);"
    " border: 2px solid #FF9800; }"
    "QSlider::sub-page:horizontal { background: #FF9800; border-radius: 4px; }");

} // namespace

// The order matters: setupUI creates the widgets the two later calls use, and the connections come
// last, so the starting values set on the sliders are not sent out as the user's changes.
ControlPanel::ControlPanel(QWidget *parent)
    : QWidget(parent)
{
    // Once per program, before the strip exists: its value is read out as a time.
    static const bool positionReadAsTime = [] {
        QAccessible::installFactory(PositionAccessible::create);
        return true;
    }();
    Q_UNUSED(positionReadAsTime);
    setupUI();
    nameForScreenReaders();
    setupConnections();
}

void ControlPanel::setKeys(const Keys &keys)
{
    // Kept as well as shown, because setPlayPauseState, setFullscreenState and
    // updateJumpButtonLabels build their tooltips anew from these keys. The hints written here use
    // the general wording, such as "Play/Pause", until the next state report replaces it.
    this->keys = keys;
    showKeyHints();
}

void ControlPanel::setPosition(float position)
{
    // The engine drives the strip only while the user is not holding its handle.
    if (isSliderPressed)
        return;
    // Bounded first: a float outside the int range (or NaN) cannot be converted safely.
    const float bounded = std::clamp(position, 0.0f, 1.0f);
    // Rounds down to whole thousandths: 0.5 gives 500 and 0.2567 gives 256, while 1.2 is first
    // bounded to 1 and gives 1000. Setting the value in code triggers neither sliderReleased nor
    // actionTriggered, so the engine's own progress does not come back to it as a seek.
    segmentTimeline->setValue(int(bounded * perMille));
}

void ControlPanel::setTime(qint64 currentTime, qint64 totalTime)
{
    timeLabel->setText(
        QStringLiteral("%1 / %2").arg(formatTime(currentTime), formatTime(totalTime)));
}

void ControlPanel::setVolume(int volume)
{
    // valueChanged is passed on as volumeChanged, so without the blocker a volume the player
    // reports would be sent back to it as a new request.
    const QSignalBlocker blocker(volumeSlider);
    volumeSlider->setValue(volume);
}

void ControlPanel::setMuteState(bool muted)
{
    // The name says what a click will do while the icon shows the present state: when muted, the
    // reader says "Unmute" and the icon is the silenced speaker.
    muteButton->setAccessibleName(muted ? tr("Unmute") : tr("Mute"));
    muteButton->setIcon(
        style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
}

void ControlPanel::setPlayPauseState(bool playing)
{
    // Stored before updateJumpButtonLabels runs below, which reads it to choose between the 10
    // second and the 0.25 second wording.
    isPlaying = playing;
    playPauseButton->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPauseButton->setToolTip(withKey(playing ? tr("Pause") : tr("Play"), keys.playPause));
    playPauseButton->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    setSegmentButtonsEnabled(true);
    updateJumpButtonLabels();
}

void ControlPanel::setFullscreenState(bool fullscreen)
{
    // Stored so that showKeyHints picks the matching tooltip when the keys change while the window
    // is fullscreen. The button does not grow with the longer text, as setupUI reserved room for
    // both.
    isFullscreen = fullscreen;
    fullscreenButton->setText(fullscreen ? tr("EXIT FULLSCREEN") : tr("FULLSCREEN"));
    fullscreenButton->setToolTip(
        withKey(fullscreen ? tr("Exit Fullscreen") : tr("Toggle Fullscreen"), keys.fullscreen,
                tr("%1 (%2 key)")));
}

void ControlPanel::setVideoDuration(qint64 duration)
{
    segmentTimeline->setVideoDuration(duration);
}

void ControlPanel::showMarkingSegment(qint64 startTime)
{
    segmentTimeline->setCurrentMarkingStart(startTime);
}

void ControlPanel::hideMarkingSegment()
{
    segmentTimeline->clearCurrentMarking();
}

void ControlPanel::updateSegmentDisplay(const QList<Segment> &segments)
{
    // A disabled segment is not enforced, so it is neither drawn nor selectable. With none
    // disabled the list is shared, not copied.
    const auto enabled = [](const Segment &segment) {
        return segment.enabled;
    };
    // An empty list passes this test too and goes straight to the strip, which then has no
    // segments to show. With three segments of which the second is disabled, the strip gets the
    // first and third, in their order; its indexes then differ from those of the full list.
    if (std::all_of(segments.cbegin(), segments.cend(), enabled)) {
        segmentTimeline->setSegments(segments);
        return;
    }
    QList<Segment> enabledSegments;
    enabledSegments.reserve(segments.size());
    std::copy_if(segments.cbegin(), segments.cend(), std::back_inserter(enabledSegments), enabled);
    segmentTimeline->setSegments(enabledSegments);
}

void ControlPanel::setVideoLoaded(bool loaded)
{
    // The transport, sound and fullscreen buttons are left alone; only the controls that act on
    // the open video's segments or jump within it depend on this.
    setSegmentButtonsEnabled(loaded);
    jumpBackwardButton->setEnabled(loaded);
    jumpForwardButton->setEnabled(loaded);
    updateJumpButtonLabels();
}

PositionStrip *ControlPanel::getSegmentTimeline() const
{
    return segmentTimeline;
}

void ControlPanel::setupUI()
{
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(5, 5, 5, 5);
    panelLayout->setSpacing(5);

    auto *positionRow = new QHBoxLayout;
    segmentTimeline = new PositionStrip(Qt::Horizontal, this);
    segmentTimeline->setObjectName(QStringLiteral("segmentTimeline"));
    // Thousandths of the video, whatever its length; the duration is given separately through
    // setVideoDuration.
    segmentTimeline->setRange(0, perMille);
    segmentTimeline->setValue(0);
    segmentTimeline->setStyleSheet(positionSliderSheet);
    // Tall enough for the enlarged hover handle, which reaches above and below the groove.
    segmentTimeline->setMinimumHeight(30);
    timeLabel = new QLabel(QStringLiteral("00:00:00 / 00:00:00"), this);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setMinimumWidth(150);
    timeLabel->setAlignment(Qt::AlignCenter);
    positionRow->addWidget(segmentTimeline, 1);
    positionRow->addWidget(timeLabel, 0);

    jumpBackwardButton = createRoundButton(this, "jumpBackwardButton", QString(), { 60, 45 },
                                           { "#3949AB", "#5C6BC0", "#283593" });
    jumpBackwardButton->setText(tr("-10s"));
    previousButton = createRoundButton(this, "previousButton", QString(), { 45, 45 },
                                       { "#FF6B35", "#FF8A65", "#E64A19" });
    previousButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    playPauseButton = createRoundButton(this, "playPauseButton", QString(), { 55, 55 },
                                        { "#4CAF50", "#66BB6A", "#388E3C" });
    playPauseButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    stopButton = createRoundButton(this, "stopButton", QString(), { 45, 45 },
                                   { "#F44336", "#EF5350", "#D32F2F" });
    stopButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    nextButton = createRoundButton(this, "nextButton", QString(), { 45, 45 },
                                   { "#9C27B0", "#AB47BC", "#7B1FA2" });
    nextButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    jumpForwardButton = createRoundButton(this, "jumpForwardButton", QString(), { 60, 45 },
                                          { "#00897B", "#26A69A", "#00695C" });
    jumpForwardButton->setText(tr("+10s"));

    const Look markLook { "#CC0000", "#FF0000", "#990000" };
    markStartButton
        = createTextButton(this, "markStartButton", tr("MARK START"), QString(), markLook);
    markEndButton = createTextButton(this, "markEndButton", tr("MARK END"), QString(), markLook);
    markMuteButton = createTextButton(this, "markMuteButton", tr("MARK MUTE"), QString(),
                                      { "#E65100", "#FF6D00", "#BF360C" });
    segmentManagerButton = createTextButton(this, "segmentManagerButton", tr("SEGMENTS"), QString(),
                                            { "#0066CC", "#0080FF", "#004C99" });
    exportButton
        = createTextButton(this, "exportButton", tr("EXPORT"), tr("Export segments to share"),
                           { "#FF9800", "#FFA726", "#F57C00" });
    importButton
        = createTextButton(this, "importButton", tr("IMPORT"), tr("Import segments from file"),
                           { "#9C27B0", "#AB47BC", "#7B1FA2" });

    muteButton = createRoundButton(this, "muteButton", QString(), { 45, 45 },
                                   { "#FF9800", "#FFB74D", "#F57C00" });
    // Gives the button its first icon. It needs only the button just created, so it can run this
    // early.
    setMuteState(false);
    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider->setRange(0, 100);
    // Set before setupConnections, so the default is not reported as a volume the user chose.
    volumeSlider->setValue(SettingsTable::defaultVolume.defaultValue);
    volumeSlider->setMaximumWidth(100);
    // The labelled buttons take spare width first; in a narrow window the slider must not
    // shrink to nothing but its handle.
    volumeSlider->setMinimumWidth(60);
    volumeSlider->setToolTip(tr("Volume"));
    volumeSlider->setStyleSheet(volumeSliderSheet);
    fullscreenButton
        = createTextButton(this, "fullscreenButton", tr("FULLSCREEN"), QString(),
                           { "#2E7D32", "#388E3C", "#1B5E20" }, QStringLiteral("font-size: 12px;"));
    // createTextButton made room for "FULLSCREEN" only. This second call measures both texts and
    // replaces that minimum, so the button keeps its width when setFullscreenState swaps them, in
    // any translation.
    fitText(fullscreenButton, { tr("FULLSCREEN"), tr("EXIT FULLSCREEN") });

    // Grouping comes after all the controls exist, and before arrangeButtonRows, which places the
    // three groups and not single buttons.
    transportGroup = buttonGroup(this,
                                 { jumpBackwardButton, previousButton, playPauseButton, stopButton,
                                   nextButton, jumpForwardButton });
    segmentGroup = buttonGroup(this,
                               { markStartButton, markEndButton, markMuteButton,
                                 segmentManagerButton, exportButton, importButton });
    soundGroup = buttonGroup(this, { muteButton, volumeSlider, fullscreenButton });
    buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(rowSpacing);
    segmentRow = new QHBoxLayout;
    segmentRow->setSpacing(rowSpacing);
    // One row is only the starting arrangement; resizeEvent chooses again as soon as the panel has
    // a real width.
    arrangeButtonRows(true);

    panelLayout->addLayout(positionRow);
    panelLayout->addLayout(buttonRow);
    panelLayout->addLayout(segmentRow);

    // Every key belongs to the main window: Space, the arrows and the shortcuts must work
    // whatever the user clicked last.
    for (QWidget *child : findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    // Except the position and the volume, which Tab reaches for a parent without a mouse; a
    // click still leaves the keys with the window.
    segmentTimeline->setFocusPolicy(Qt::TabFocus);
    volumeSlider->setFocusPolicy(Qt::TabFocus);

    // Nothing is open yet: these stay disabled until setVideoLoaded(true).
    jumpBackwardButton->setEnabled(false);
    jumpForwardButton->setEnabled(false);
    setSegmentButtonsEnabled(false);
    showKeyHints();
}

void ControlPanel::setupConnections()
{
    // Clicks are passed on signal to signal and change nothing here. The play icon, for one, stays
    // as it is until the player reports back through setPlayPauseState, so the bar does not show a
    // state the player never reached.
    connect(playPauseButton, &QPushButton::clicked, this, &ControlPanel::playPauseClicked);
    connect(stopButton, &QPushButton::clicked, this, &ControlPanel::stopClicked);
    connect(previousButton, &QPushButton::clicked, this, &ControlPanel::previousClicked);
    connect(nextButton, &QPushButton::clicked, this, &ControlPanel::nextClicked);
    connect(jumpBackwardButton, &QPushButton::clicked, this, &ControlPanel::jumpBackwardClicked);
    connect(jumpForwardButton, &QPushButton::clicked, this, &ControlPanel::jumpForwardClicked);
    connect(muteButton, &QPushButton::clicked, this, &ControlPanel::muteClicked);
    connect(fullscreenButton, &QPushButton::clicked, this, &ControlPanel::fullscreenClicked);
    connect(markStartButton, &QPushButton::clicked, this, &ControlPanel::markStartClicked);
    connect(markEndButton, &QPushButton::clicked, this, &ControlPanel::markEndClicked);
    connect(markMuteButton, &QPushButton::clicked, this, &ControlPanel::markMuteClicked);
    connect(segmentManagerButton, &QPushButton::clicked, this,
            &ControlPanel::segmentManagerClicked);
    connect(exportButton, &QPushButton::clicked, this, &ControlPanel::exportSegmentsClicked);
    connect(importButton, &QPushButton::clicked, this, &ControlPanel::importSegmentsClicked);

    // Only a released handle seeks; while it is held the engine's position updates are
    // ignored so the handle and the engine never fight.
    connect(segmentTimeline, &QSlider::sliderPressed, this, [this] { isSliderPressed = true; });
    // Page Up/Down, Home and End on the focused strip seek; a drag reports on release.
    connect(segmentTimeline, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // A drag sends SliderMove for its steps, and those must not seek. The second test also
        // drops other actions that come while the handle is held.
        if (action == QAbstractSlider::SliderMove || isSliderPressed)
            return;
        // actionTriggered is emitted before the slider takes its new value, so value() would still
        // give the old place; sliderPosition() already holds the new one. A position of 250 is
        // reported as 0.25, and dividing by a double keeps the fraction.
        emit positionChanged(float(segmentTimeline->sliderPosition() / double(perMille)));
    });
    connect(segmentTimeline, &QSlider::sliderReleased, this, [this] {
        // The flag is cleared only after the signal, so a setPosition call made directly in answer
        // to it is still ignored and cannot pull the handle away from where it was released.
        emit positionChanged(float(segmentTimeline->value() / double(perMille)));
        isSliderPressed = false;
    });

    // Covers both dragging and the keyboard, and unlike the position it reports while the handle
    // is still moving. setVolume blocks it for changes made in code.
    connect(volumeSlider, &QSlider::valueChanged, this, &ControlPanel::volumeChanged);
}

QString ControlPanel::formatTime(qint64 ms) const
{
    return TimeFormat::format(ms);
}

void ControlPanel::updateJumpButtonLabels()
{
    // Paused and playing share the same buttons and keys but not the step, so text and tooltip
    // change together here. The step itself is not applied in this class: the buttons only emit
    // jumpBackwardClicked and jumpForwardClicked.
    if (isPlaying) {
        jumpBackwardButton->setText(tr("-10s"));
        jumpBackwardButton->setToolTip(
            withKey(tr("Quick jump backward 10 seconds"), keys.jumpBackward, tr("%1 (%2 key)")));
        jumpForwardButton->setText(tr("+10s"));
        jumpForwardButton->setToolTip(
            withKey(tr("Quick jump forward 10 seconds"), keys.jumpForward, tr("%1 (%2 key)")));
    } else {
        jumpBackwardButton->setText(tr("-0.25s"));
        jumpBackwardButton->setToolTip(withKey(tr("Fine rewind 0.25 seconds"), keys.jumpBackward,
                                               tr("%1 (%2 key while paused)")));
        jumpForwardButton->setText(tr("+0.25s"));
        jumpForwardButton->setToolTip(withKey(tr("Fine advance 0.25 seconds"), keys.jumpForward,
                                              tr("%1 (%2 key while paused)")));
    }
}

void ControlPanel::nameForScreenReaders()
{
    // These are the starting names. setPlayPauseState and setMuteState change those of the play
    // and mute buttons later, so a new state-dependent name has to be set there as well.
    segmentTimeline->setAccessibleName(tr("Position"));
    segmentTimeline->setAccessibleDescription(
        tr("Where the video is; the marked segments are drawn on it"));
    previousButton->setAccessibleName(tr("Previous"));
    playPauseButton->setAccessibleName(tr("Play"));
    stopButton->setAccessibleName(tr("Stop"));
    nextButton->setAccessibleName(tr("Next"));
    muteButton->setAccessibleName(tr("Mute"));
    volumeSlider->setAccessibleName(tr("Volume"));
}

// The tooltips a button has before the player first reports its state, and those that never
// change with it.
void ControlPanel::showKeyHints()
{
    // setupUI calls this before any keys are known; withKey then leaves out the brackets and the
    // plain text remains.
    jumpBackwardButton->setToolTip(
        withKey(tr("Quick jump backward"), keys.jumpBackward, tr("%1 (%2 key)")));
    previousButton->setToolTip(withKey(tr("Previous"), keys.previous));
    playPauseButton->setToolTip(withKey(tr("Play/Pause"), keys.playPause));
    stopButton->setToolTip(withKey(tr("Stop"), keys.stop));
    nextButton->setToolTip(withKey(tr("Next"), keys.next));
    jumpForwardButton->setToolTip(
        withKey(tr("Quick jump forward"), keys.jumpForward, tr("%1 (%2 key)")));
    markStartButton->setToolTip(withKey(tr("Mark segment start"), keys.markStart));
    markEndButton->setToolTip(withKey(tr("Mark segment end"), keys.markEnd));
    markMuteButton->setToolTip(withKey(tr("Mark segment end as a mute"), keys.markMute));
    segmentManagerButton->setToolTip(withKey(tr("Manage skip segments"), keys.segmentManager));
    muteButton->setToolTip(withKey(tr("Mute/Unmute"), keys.mute));
    fullscreenButton->setToolTip(
        withKey(isFullscreen ? tr("Exit Fullscreen") : tr("Toggle Fullscreen"), keys.fullscreen,
                tr("%1 (%2 key)")));
}

void ControlPanel::setSegmentButtonsEnabled(bool enabled)
{
    for (QPushButton *button : { markStartButton, markEndButton, markMuteButton,
                                 segmentManagerButton, exportButton, importButton })
        button->setEnabled(enabled);
}

// Narrower than one row needs, the segment buttons take a row of their own under the others.
void ControlPanel::resizeEvent(QResizeEvent *event)
{
    // The width needed does not depend on the present arrangement, so the rows cannot flip back
    // and forth at one size. If one row needs 1200 px, a width of 1200 gives one row and 1199
    // gives two.
    arrangeButtonRows(event->size().width() >= oneRowWidth());
    QWidget::resizeEvent(event);
}

QSize ControlPanel::minimumSizeHint() const
{
    // The width is worked out for two rows even while one row is shown. The layout's own hint
    // would ask for the full single row, and the window could then never be made narrow enough for
    // resizeEvent to split it. The widest of three lines counts: transport with sound, the segment
    // buttons, or the strip with its time label. The height is still the layout's own.
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int twoRows = std::max(transportGroup->minimumSizeHint().width() + groupGap
                                     + soundGroup->minimumSizeHint().width() + 2 * rowSpacing,
                                 segmentGroup->minimumSizeHint().width());
    const int position = segmentTimeline->minimumSizeHint().width() + timeLabel->minimumWidth();
    return { std::max(twoRows, position) + margins.left() + margins.right(),
             QWidget::minimumSizeHint().height() };
}

bool ControlPanel::isInOneRow() const
{
    return buttonsInOneRow;
}

int ControlPanel::oneRowWidth() const
{
    // The three groups at their smallest, plus 2 × 20 for the gaps and 4 × 5 for the row's
    // spacing, 60 px together, plus the margins. With the panel's own margins at 0, the layout's 5
    // px on each side bring the extra to 70. It has to follow any change to the one-row branch of
    // arrangeButtonRows.
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    return transportGroup->minimumSizeHint().width() + segmentGroup->minimumSizeHint().width()
        + soundGroup->minimumSizeHint().width() + 2 * groupGap + 4 * rowSpacing + margins.left()
        + margins.right();
}

void ControlPanel::arrangeButtonRows(bool oneRow)
{
    // Resizing calls this constantly, so an unchanged arrangement is left alone. The count is
    // tested because buttonsInOneRow starts as true: without it the first call, from setupUI,
    // would return with both rows still empty.
    if (buttonRow->count() > 0 && oneRow == buttonsInOneRow)
        return;
    buttonsInOneRow = oneRow;
    // Taking an item out of a layout leaves its widget where it is; the spacers go.
    for (QHBoxLayout *row : { buttonRow, segmentRow }) {
        // takeAt hands over the layout item, which must be deleted here, and gives null once the
        // row is empty, which ends the loop. The groups themselves belong to the panel and are
        // added again below.
        while (QLayoutItem *item = row->takeAt(0))
            delete item;
    }
    buttonRow->addWidget(transportGroup);
    buttonRow->addSpacing(groupGap);
    // In one row the segment group has the stretch factor and takes the spare width. In two rows a
    // stretch pushes the sound group to the right edge, and the segment group has the second row
    // to itself.
    if (oneRow) {
        buttonRow->addWidget(segmentGroup, 1);
        buttonRow->addSpacing(groupGap);
    } else {
        buttonRow->addStretch();
        segmentRow->addWidget(segmentGroup);
    }
    buttonRow->addWidget(soundGroup);
}
