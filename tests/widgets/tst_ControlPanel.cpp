/*
 * Drives a real ControlPanel through its setters and through synthetic mouse and key events, then
 * checks its child widgets and the signals it emits. QtTest calls init() and cleanup() around each
 * data row, so every row starts from a newly built panel in its own window and nothing carries
 * over between rows. Child widgets are looked up by object name, which makes those names part of
 * what the tests depend on. Pixel positions are worked out from the live geometry, so the panel
 * has to be sized and exposed before anything is clicked. main() picks the platform before the
 * application exists, and initTestCase() sets the style before the first panel is built.
 */
#include "ControlPanel.h"

#include "PositionStrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QAccessible>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QLayout>
#include <QTest>

namespace {

// Kept apart from segmentButtons because setPlayPauseState() enables those but leaves these two
// disabled; these need setVideoLoaded(true).
const QStringList jumpButtons
    = { QStringLiteral("jumpBackwardButton"), QStringLiteral("jumpForwardButton") };
// Enabled by loading a video and also by a play or pause state alone, even after the video was
// unloaded.
const QStringList segmentButtons
    = { QStringLiteral("markStartButton"), QStringLiteral("markEndButton"),
        QStringLiteral("markMuteButton"),  QStringLiteral("segmentManagerButton"),
        QStringLiteral("exportButton"),    QStringLiteral("importButton") };
// Holds a slider among the buttons, so these names are looked up as QWidget rather than with
// control()'s default type.
const QStringList alwaysEnabledControls
    = { QStringLiteral("previousButton"),  QStringLiteral("playPauseButton"),
        QStringLiteral("stopButton"),      QStringLiteral("nextButton"),
        QStringLiteral("muteButton"),      QStringLiteral("volumeSlider"),
        QStringLiteral("fullscreenButton") };

// Where the style draws a slider's handle now.
QPoint handleCentre(const QSlider *slider)
{
    // Filled by hand because QSlider::initStyleOption() is protected. The style places the handle
    // by sliderPosition, so that field has to be current for the result to be right during a drag
    // too.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    // The rectangle is in the slider's own coordinates, the ones QTest's mouse functions expect
    // when given that slider.
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// The first pixel of the strip that stands for `ms` or later.
int stripPixelFor(const PositionStrip *strip, qint64 ms)
{
    // Searches from the left with the strip's own mapping, so the tests need no second formula for
    // margins or handle width. It counts on times not falling as x grows.
    for (int x = 0; x < strip->width(); ++x) {
        if (strip->positionToTime(x) >= ms)
            return x;
    }
    // No pixel reaches `ms`: the last column is used, so a click still lands on the strip.
    return strip->width() - 1;
}

// QIcon has no comparison of its own, so icons are drawn at the button's icon size and compared as
// images.
QImage iconImage(const QAbstractButton *button)
{
    return button->icon().pixmap(button->iconSize()).toImage();
}

// Uses the button's own style and icon size, as a different size alone would make the images
// unequal.
QImage standardIconImage(const QAbstractButton *button, QStyle::StandardPixmap icon)
{
    return button->style()->standardIcon(icon).pixmap(button->iconSize()).toImage();
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it supplies the rows for the slot of the same name without the suffix.
class tst_ControlPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every data row, not once per function. The rows named "constructed" and the
    // checks of initial texts rely on that.
    void init();
    void cleanup();

    void setPositionTruncates_data();
    void setPositionTruncates();
    void setPositionIgnoredWhileHandleHeld();
    void releasingHandleEmitsFraction();
    void pressBesideTheHandleSeeksThere_data();
    void pressBesideTheHandleSeeksThere();
    void setTimeFormatsBothTimes_data();
    void setTimeFormatsBothTimes();
    void setVolumeDoesNotEcho();
    void draggingVolumeReportsEveryValue();
    void disabledSegmentsNeverReachStrip();
    void enabledStates_data();
    void enabledStates();
    void jumpLabels_data();
    void jumpLabels();
    void playPauseLook_data();
    void playPauseLook();
    void muteIcon_data();
    void muteIcon();
    void fullscreenTexts_data();
    void fullscreenTexts();
    void buttonsEmitTheirSignals_data();
    void buttonsEmitTheirSignals();
    void controlsNeverTakeFocus();
    void tabReachesThePositionWhichPageKeysMove();
    void screenReaderHearsThePositionAsATime();
    void narrowBarPutsSegmentButtonsOnASecondRow_data();
    void narrowBarPutsSegmentButtonsOnASecondRow();
    void toolTipsNameTheKeysGiven_data();
    void toolTipsNameTheKeysGiven();

private:
    // Searches all descendants of the panel. A missing name ends the whole run through qFatal(),
    // because QVERIFY returns without a value and so cannot be used in a function that returns a
    // pointer.
    template<typename T = QPushButton> T *control(const QString &name) const
    {
        T *found = panel->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Owns the panel and any extra widget a test adds to it; cleanup() deletes them all together.
    QWidget *window = nullptr;
    // A child of `window`, so it must not be deleted separately.
    ControlPanel *panel = nullptr;
};

// The keys the player gives its commands.
ControlPanel::Keys playerKeys()
{
    // The tooltip tests expect these keys in their texts: Key_S gives "Stop (S)", and Key_Left
    // shows as an arrow, not as a word. A key changed here needs the expected texts changed with
    // it.
    ControlPanel::Keys keys;
    keys.playPause = QKeySequence(Qt::Key_Space);
    keys.stop = QKeySequence(Qt::Key_S);
    keys.previous = QKeySequence(Qt::Key_P);
    keys.next = QKeySequence(Qt::Key_N);
    keys.jumpBackward = QKeySequence(Qt::Key_Left);
    keys.jumpForward = QKeySequence(Qt::Key_Right);
    keys.mute = QKeySequence(Qt::Key_M);
    keys.fullscreen = QKeySequence(Qt::Key_F);
    keys.markStart = QKeySequence(QStringLiteral("Ctrl+["));
    keys.markEnd = QKeySequence(QStringLiteral("Ctrl+]"));
    keys.markMute = QKeySequence(QStringLiteral("Ctrl+M"));
    keys.segmentManager = QKeySequence(QStringLiteral("Ctrl+S"));
    return keys;
}

void tst_ControlPanel::initTestCase()
{
    // Sends the standard paths to test locations, so a run neither reads nor changes the user's
    // own files there. It has to come before the first panel is built.
    QStandardPaths::setTestModeEnabled(true);
    // One fixed style keeps handle geometry and standard icons the same on every desktop.
    // QApplication takes ownership of the style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_ControlPanel::init()
{
    // Inside a plain window, as in the player, and wide enough for every control.
    window = new QWidget;
    // The window has no layout, so the panel keeps the size given below and does not follow the
    // window's.
    panel = new ControlPanel(window);
    panel->setKeys(playerKeys());
    // At 1400 pixels the controls lie in one row, as the "wide" row of the narrow bar test also
    // expects.
    panel->resize(1400, panel->sizeHint().height());
    window->resize(panel->size());
    window->show();
    // Handle and pixel positions are read from the real geometry, which is settled only once the
    // window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_ControlPanel::cleanup()
{
    // Deletes the panel too, as its child; both pointers are then cleared so that neither is left
    // dangling.
    delete window;
    window = nullptr;
    panel = nullptr;
}

// The strip counts in thousandths: the expected value is the position times 1000, cut to a whole
// number and kept within 0 to 1000.
void tst_ControlPanel::setPositionTruncates_data()
{
    QTest::addColumn<float>("position");
    QTest::addColumn<int>("value");
    QTest::newRow("start") << 0.0f << 0;
    QTest::newRow("half") << 0.5f << 500;
    // 0.9999 * 1000 is 999.9, which gives 999; rounding would show the end before it is reached.
    QTest::newRow("truncated, not rounded") << 0.9999f << 999;
    QTest::newRow("end") << 1.0f << 1000;
    QTest::newRow("below the range") << -1.0f << 0;
    // 1e12 * 1000 does not fit an int, so the range has to be applied before the conversion and
    // not after it.
    QTest::newRow("far above the range") << 1e12f << 1000;
}

void tst_ControlPanel::setPositionTruncates()
{
    QFETCH(float, position);
    QFETCH(int, value);
    panel->setPosition(position);
    QCOMPARE(panel->getSegmentTimeline()->value(), value);
}

// A position reported during a drag must not pull the handle away from the pointer. Once the
// handle is let go, reported positions count again.
void tst_ControlPanel::setPositionIgnoredWhileHandleHeld()
{
    PositionStrip *strip = panel->getSegmentTimeline();
    panel->setPosition(0.25f);
    // Measured after the position is set, so the press lands on the handle itself and leaves the
    // value at 250.
    const QPoint handle = handleCentre(strip);

    QTest::mousePress(strip, Qt::LeftButton, {}, handle);
    QVERIFY(strip->isSliderDown());
    panel->setPosition(0.8f);
    // Still 250: the 0.8 that came while the handle was down is dropped, not kept for later.
    QCOMPARE(strip->value(), 250);

    QTest::mouseRelease(strip, Qt::LeftButton, {}, handle);
    // The same call as before now gives 800, so it was the held handle that blocked it.
    panel->setPosition(0.8f);
    QCOMPARE(strip->value(), 800);
}

// A seek is reported once per release, as a fraction from 0 to 1, and not for the values passed on
// the way.
void tst_ControlPanel::releasingHandleEmitsFraction()
{
    PositionStrip *strip = panel->getSegmentTimeline();
    QSignalSpy seeks(panel, &ControlPanel::positionChanged);
    panel->setPosition(0.25f);

    // Held still and released: the position it was grabbed at.
    QTest::mouseClick(strip, Qt::LeftButton, {}, handleCentre(strip));
    QCOMPARE(seeks.count(), 1);
    // takeFirst() also empties the spy, so the counts for the drag below start from zero.
    QCOMPARE(seeks.takeFirst().first().toFloat(), 0.25f);

    // Dragged: nothing until the release, then the value it was dropped at.
    const QPoint from = handleCentre(strip);
    // Same height as the grab point, so the drag is purely horizontal.
    const QPoint to(strip->width() * 3 / 4, from.y());
    QTest::mousePress(strip, Qt::LeftButton, {}, from);
    QTest::mouseMove(strip, (from + to) / 2);
    QTest::mouseMove(strip, to);
    QCOMPARE(seeks.count(), 0);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
    QCOMPARE(seeks.count(), 1);
    const int dropped = strip->value();
    // Near 750 but not exactly: pixels and steps do not match one to one, and the handle's own
    // width shifts the mapping.
    QVERIFY2(dropped > 700 && dropped < 800, qPrintable(QString::number(dropped)));
    // The signal carries the value divided by 1000, so a handle dropped at 750 reports 0.75.
    QCOMPARE(seeks.first().first().toFloat(), float(dropped / 1000.0));
}

// Both columns are fractions of the video's length. At 120000 ms, 0.75 means a press at the pixel
// for 90000 ms and a strip value of about 750.
void tst_ControlPanel::pressBesideTheHandleSeeksThere_data()
{
    QTest::addColumn<double>("pressAt");
    QTest::addColumn<double>("releaseAt");
    QTest::newRow("click at 3/4") << 0.75 << 0.75;
    QTest::newRow("click at 1/10") << 0.1 << 0.1;
    QTest::newRow("pressed at 1/4, dragged to 3/4") << 0.25 << 0.75;
}

// A page step would leave the handle short of the click and seek nowhere.
void tst_ControlPanel::pressBesideTheHandleSeeksThere()
{
    QFETCH(double, pressAt);
    QFETCH(double, releaseAt);
    PositionStrip *strip = panel->getSegmentTimeline();
    // The duration comes first because the pixels below are looked up by time.
    panel->setVideoDuration(120000);
    // Starts at the middle, away from each row's press point, so no press lands on the handle by
    // chance.
    panel->setPosition(0.5f);
    QSignalSpy seeks(panel, &ControlPanel::positionChanged);
    const int y = handleCentre(strip).y();
    const QPoint press(stripPixelFor(strip, qint64(pressAt * 120000)), y);
    const QPoint release(stripPixelFor(strip, qint64(releaseAt * 120000)), y);

    QTest::mousePress(strip, Qt::LeftButton, {}, press);
    // The press itself takes hold of the handle, which lets the same press continue as a drag.
    QVERIFY(strip->isSliderDown());
    // A margin of 10 steps in 1000 allows for the width of a pixel.
    QVERIFY2(qAbs(strip->value() - pressAt * 1000) <= 10,
             qPrintable(QString::number(strip->value())));
    if (release != press)
        QTest::mouseMove(strip, release);
    // Neither the jump to the pressed place nor the drag seeks yet; the release does that once.
    QCOMPARE(seeks.count(), 0);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, release);

    QCOMPARE(seeks.count(), 1);
    const float sought = seeks.first().first().toFloat();
    // The same one percent margin as above, now measured on the fraction.
    QVERIFY2(qAbs(sought - releaseAt) <= 0.01, qPrintable(QString::number(sought)));
}

// Milliseconds are cut, not rounded: 999 shows as 00:00. Hours appear from 3600000 ms on, and each
// side decides that for itself: 754 seconds give 12:34 beside 6300 seconds as 01:45:00.
void tst_ControlPanel::setTimeFormatsBothTimes_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << qint64(999) << QStringLiteral("00:00 / 00:00");
    QTest::newRow("around the hour")
        << qint64(3599999) << qint64(3600000) << QStringLiteral("59:59 / 01:00:00");
    QTest::newRow("each formatted alone")
        << qint64(754000) << qint64(6300000) << QStringLiteral("12:34 / 01:45:00");
}

void tst_ControlPanel::setTimeFormatsBothTimes()
{
    QFETCH(qint64, current);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    auto *label = control<QLabel>(QStringLiteral("timeLabel"));
    // Before the first setTime() both sides show hours, unlike the formatted zero, which is 00:00.
    QCOMPARE(label->text(), QStringLiteral("00:00:00 / 00:00:00"));
    panel->setTime(current, total);
    QCOMPARE(label->text(), text);
}

// The setter moves the slider without emitting volumeChanged, so code that answers that signal by
// setting the volume is not called back for a change it made itself.
void tst_ControlPanel::setVolumeDoesNotEcho()
{
    auto *slider = control<QSlider>(QStringLiteral("volumeSlider"));
    QCOMPARE(slider->value(), 50);
    QSignalSpy volumes(panel, &ControlPanel::volumeChanged);
    panel->setVolume(30);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(volumes.count(), 0);
}

// Unlike the position, the volume is reported during the drag, for each value the slider takes.
void tst_ControlPanel::draggingVolumeReportsEveryValue()
{
    auto *slider = control<QSlider>(QStringLiteral("volumeSlider"));
    QSignalSpy volumes(panel, &ControlPanel::volumeChanged);
    // Records what the slider itself passes through, to be compared one by one with what the panel
    // reports.
    QList<int> passed;
    connect(slider, &QSlider::valueChanged, this, [&passed](int value) { passed << value; });

    const QPoint from = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    // Moves one pixel at a time and ends just past the right edge, so the slider is certain to
    // reach its maximum.
    for (int x = from.x() + 1; x <= slider->width(); ++x)
        QTest::mouseMove(slider, QPoint(x, from.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width(), from.y()));

    QCOMPARE(slider->value(), 100);
    // Without this, two empty lists would compare equal and the test would pass with nothing
    // dragged.
    QVERIFY(passed.size() > 10);
    QCOMPARE(volumes.count(), passed.size());
    for (int i = 0; i < passed.size(); ++i)
        QCOMPARE(volumes.at(i).first().toInt(), passed.at(i));
}

// The panel is given all three segments, and only the two enabled ones can be clicked on the strip
// or have an edge dragged.
void tst_ControlPanel::disabledSegmentsNeverReachStrip()
{
    PositionStrip *strip = panel->getSegmentTimeline();
    panel->setVideoDuration(60000);
    Segment first(5000, 15000, QStringLiteral("first"));
    Segment disabled(25000, 35000, QStringLiteral("disabled"));
    disabled.enabled = false;
    Segment last(45000, 55000, QStringLiteral("last"));
    // A muting segment is shown and clickable like a skipping one; only `enabled` keeps a segment
    // off the strip.
    last.muteAudio = true;
    panel->updateSegmentDisplay({ first, disabled, last });

    QSignalSpy clicked(strip, &PositionStrip::segmentClicked);
    const int y = strip->height() / 2;
    // The middle of each segment in turn: 10000 lies in 5000 to 15000, 30000 in the disabled one
    // and 50000 in the last.
    for (qint64 ms : { 10000, 30000, 50000 })
        QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(stripPixelFor(strip, ms), y));
    // Three clicks, two signals: the click on the disabled segment's span reports nothing, not
    // even an empty id.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).first().toString(), first.id);
    QCOMPARE(clicked.at(1).first().toString(), last.id);

    // Selected by id, the disabled one still offers no edge to drag.
    strip->setSelectedSegmentId(disabled.id);
    QVERIFY(!strip->detectEdgeAtPosition(stripPixelFor(strip, 25000), y).found);
    strip->setSelectedSegmentId(first.id);
    // The same probe finds the edge of an enabled segment, so the failed search above is due to
    // the disabled state and not to a wrong pixel.
    QVERIFY(strip->detectEdgeAtPosition(stripPixelFor(strip, 5000), y).found);
}

// `steps` are words that enabledStates() replays in order on a new panel; an empty list checks the
// panel as built.
void tst_ControlPanel::enabledStates_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("jumpEnabled");
    QTest::addColumn<bool>("segmentEnabled");
    QTest::newRow("constructed") << QStringList() << false << false;
    QTest::newRow("paused right after construction")
        << QStringList({ QStringLiteral("paused") }) << false << true;
    QTest::newRow("video loaded") << QStringList({ QStringLiteral("loaded") }) << true << true;
    QTest::newRow("video unloaded")
        << QStringList({ QStringLiteral("loaded"), QStringLiteral("unloaded") }) << false << false;
    // Unloading disables both groups, and the play state that follows brings back only the segment
    // buttons.
    QTest::newRow("playing after unloading") << QStringList(
        { QStringLiteral("loaded"), QStringLiteral("unloaded"), QStringLiteral("playing") })
                                             << false << true;
}

void tst_ControlPanel::enabledStates()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, jumpEnabled);
    QFETCH(bool, segmentEnabled);
    // std::as_const keeps the range loop from detaching the shared list.
    for (const QString &step : std::as_const(steps)) {
        // Two words set the play state, the rest set the loaded state, where a word other than
        // "loaded" means unloaded.
        if (step == QLatin1String("paused") || step == QLatin1String("playing"))
            panel->setPlayPauseState(step == QLatin1String("playing"));
        else
            panel->setVideoLoaded(step == QLatin1String("loaded"));
    }
    for (const QString &name : jumpButtons)
        QVERIFY2(control(name)->isEnabled() == jumpEnabled, qPrintable(name));
    for (const QString &name : segmentButtons)
        QVERIFY2(control(name)->isEnabled() == segmentEnabled, qPrintable(name));
    for (const QString &name : alwaysEnabledControls)
        QVERIFY2(control<QWidget>(name)->isEnabled(), qPrintable(name));
}

// The jump is 10 seconds while playing and 0.25 while paused. A new panel shows 10 too, but its
// tooltips name no length until a state has been set.
void tst_ControlPanel::jumpLabels_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("backward");
    QTest::addColumn<QString>("backwardTip");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("forwardTip");
    QTest::newRow("constructed") << QStringList() << QStringLiteral("-10s")
                                 << QStringLiteral("Quick jump backward (← key)")
                                 << QStringLiteral("+10s")
                                 << QStringLiteral("Quick jump forward (→ key)");
    // Loading without a play state counts as paused, so the fine step appears at once.
    QTest::newRow("loaded, paused")
        << QStringList({ QStringLiteral("loaded") }) << QStringLiteral("-0.25s")
        << QStringLiteral("Fine rewind 0.25 seconds (← key while paused)")
        << QStringLiteral("+0.25s")
        << QStringLiteral("Fine advance 0.25 seconds (→ key while paused)");
    QTest::newRow("loaded, playing")
        << QStringList({ QStringLiteral("loaded"), QStringLiteral("playing") })
        << QStringLiteral("-10s") << QStringLiteral("Quick jump backward 10 seconds (← key)")
        << QStringLiteral("+10s") << QStringLiteral("Quick jump forward 10 seconds (→ key)");
    // No video is loaded here: the labels follow the play state alone.
    QTest::newRow("playing, then paused")
        << QStringList({ QStringLiteral("playing"), QStringLiteral("paused") })
        << QStringLiteral("-0.25s")
        << QStringLiteral("Fine rewind 0.25 seconds (← key while paused)")
        << QStringLiteral("+0.25s")
        << QStringLiteral("Fine advance 0.25 seconds (→ key while paused)");
}

void tst_ControlPanel::jumpLabels()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, backward);
    QFETCH(QString, backwardTip);
    QFETCH(QString, forward);
    QFETCH(QString, forwardTip);
    for (const QString &step : std::as_const(steps)) {
        // Words other than "loaded" and "playing" are taken as paused, so "unloaded" cannot be
        // used as a step in this table.
        if (step == QLatin1String("loaded"))
            panel->setVideoLoaded(true);
        else
            panel->setPlayPauseState(step == QLatin1String("playing"));
    }
    QCOMPARE(control(QStringLiteral("jumpBackwardButton"))->text(), backward);
    QCOMPARE(control(QStringLiteral("jumpBackwardButton"))->toolTip(), backwardTip);
    QCOMPARE(control(QStringLiteral("jumpForwardButton"))->text(), forward);
    QCOMPARE(control(QStringLiteral("jumpForwardButton"))->toolTip(), forwardTip);
}

// The plain literals are stored as QString by QTestData, read as UTF-8, so they fit the columns
// and the arrow survives.
void tst_ControlPanel::toolTipsNameTheKeysGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("withPlayerKeys");
    QTest::addColumn<QString>("withoutKeys");
    QTest::newRow("previous") << "previousButton"
                              << "Previous (P)"
                              << "Previous";
    QTest::newRow("next") << "nextButton"
                          << "Next (N)"
                          << "Next";
    QTest::newRow("stop") << "stopButton"
                          << "Stop (S)"
                          << "Stop";
    QTest::newRow("mute") << "muteButton"
                          << "Mute/Unmute (M)"
                          << "Mute/Unmute";
    QTest::newRow("mark start") << "markStartButton"
                                << "Mark segment start (Ctrl+[)"
                                << "Mark segment start";
    QTest::newRow("mark end") << "markEndButton"
                              << "Mark segment end (Ctrl+])"
                              << "Mark segment end";
    QTest::newRow("mark mute") << "markMuteButton"
                               << "Mark segment end as a mute (Ctrl+M)"
                               << "Mark segment end as a mute";
    QTest::newRow("segments") << "segmentManagerButton"
                              << "Manage skip segments (Ctrl+S)"
                              << "Manage skip segments";
    QTest::newRow("fullscreen") << "fullscreenButton"
                                << "Toggle Fullscreen (F key)"
                                << "Toggle Fullscreen";
    // No play state has been set in this test, so the text is the one without a number of seconds.
    QTest::newRow("jump backward") << "jumpBackwardButton"
                                   << "Quick jump backward (← key)"
                                   << "Quick jump backward";
}

// The tooltips name the keys the commands have, and no key when a command has none.
void tst_ControlPanel::toolTipsNameTheKeysGiven()
{
    QFETCH(QString, name);
    QFETCH(QString, withPlayerKeys);
    QFETCH(QString, withoutKeys);
    QCOMPARE(control(name)->toolTip(), withPlayerKeys);

    // Keys can be changed on a live panel: the tooltips are rewritten at once, and an empty key
    // drops the brackets along with the key.
    panel->setKeys({});

    QCOMPARE(control(name)->toolTip(), withoutKeys);
}

void tst_ControlPanel::playPauseLook_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("playing") << true << int(QStyle::SP_MediaPause)
                             << QStringLiteral("Pause (Space)");
    QTest::newRow("paused") << false << int(QStyle::SP_MediaPlay) << QStringLiteral("Play (Space)");
}

void tst_ControlPanel::playPauseLook()
{
    QFETCH(bool, playing);
    QFETCH(int, icon);
    QFETCH(QString, toolTip);
    QPushButton *button = control(QStringLiteral("playPauseButton"));
    // Until a state is set the tooltip names both actions.
    QCOMPARE(button->toolTip(), QStringLiteral("Play/Pause (Space)"));
    // Going through the opposite state first makes the final look the result of a change, not
    // something left from construction.
    panel->setPlayPauseState(!playing);
    panel->setPlayPauseState(playing);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(iconImage(button), standardIconImage(button, QStyle::StandardPixmap(icon)));
}

void tst_ControlPanel::muteIcon_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("icon");
    QTest::newRow("muted") << true << int(QStyle::SP_MediaVolumeMuted);
    QTest::newRow("unmuted") << false << int(QStyle::SP_MediaVolume);
}

void tst_ControlPanel::muteIcon()
{
    QFETCH(bool, muted);
    QFETCH(int, icon);
    QPushButton *button = control(QStringLiteral("muteButton"));
    // A new panel shows the unmuted icon.
    QCOMPARE(iconImage(button), standardIconImage(button, QStyle::SP_MediaVolume));
    // If the style drew both icons alike, the comparisons below would pass whatever the panel
    // showed.
    QVERIFY(standardIconImage(button, QStyle::SP_MediaVolume)
            != standardIconImage(button, QStyle::SP_MediaVolumeMuted));
    // The opposite state first, so that the "unmuted" row does not merely find the initial icon
    // again.
    panel->setMuteState(!muted);
    panel->setMuteState(muted);
    QCOMPARE(iconImage(button), standardIconImage(button, QStyle::StandardPixmap(icon)));
}

void tst_ControlPanel::fullscreenTexts_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("fullscreen") << true << QStringLiteral("EXIT FULLSCREEN")
                                << QStringLiteral("Exit Fullscreen (F key)");
    QTest::newRow("windowed") << false << QStringLiteral("FULLSCREEN")
                              << QStringLiteral("Toggle Fullscreen (F key)");
}

void tst_ControlPanel::fullscreenTexts()
{
    QFETCH(bool, fullscreen);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QPushButton *button = control(QStringLiteral("fullscreenButton"));
    // Kept to show that switching there and back changes text and tooltip but leaves the button's
    // styling alone.
    const QString styleSheet = button->styleSheet();
    panel->setFullscreenState(!fullscreen);
    panel->setFullscreenState(fullscreen);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->styleSheet(), styleSheet);
}

// The signatures must match QMetaMethod's normalized form, without spaces. Renaming a signal
// breaks its row at run time, not when compiling.
void tst_ControlPanel::buttonsEmitTheirSignals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("play/pause") << QStringLiteral("playPauseButton")
                                << QByteArray("playPauseClicked()");
    QTest::newRow("stop") << QStringLiteral("stopButton") << QByteArray("stopClicked()");
    QTest::newRow("previous") << QStringLiteral("previousButton")
                              << QByteArray("previousClicked()");
    QTest::newRow("next") << QStringLiteral("nextButton") << QByteArray("nextClicked()");
    QTest::newRow("jump backward")
        << QStringLiteral("jumpBackwardButton") << QByteArray("jumpBackwardClicked()");
    QTest::newRow("jump forward") << QStringLiteral("jumpForwardButton")
                                  << QByteArray("jumpForwardClicked()");
    QTest::newRow("mute") << QStringLiteral("muteButton") << QByteArray("muteClicked()");
    QTest::newRow("fullscreen") << QStringLiteral("fullscreenButton")
                                << QByteArray("fullscreenClicked()");
    QTest::newRow("mark start") << QStringLiteral("markStartButton")
                                << QByteArray("markStartClicked()");
    QTest::newRow("mark end") << QStringLiteral("markEndButton") << QByteArray("markEndClicked()");
    QTest::newRow("mark mute") << QStringLiteral("markMuteButton")
                               << QByteArray("markMuteClicked()");
    QTest::newRow("segments") << QStringLiteral("segmentManagerButton")
                              << QByteArray("segmentManagerClicked()");
    QTest::newRow("export") << QStringLiteral("exportButton")
                            << QByteArray("exportSegmentsClicked()");
    QTest::newRow("import") << QStringLiteral("importButton")
                            << QByteArray("importSegmentsClicked()");
}

void tst_ControlPanel::buttonsEmitTheirSignals()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    // The jump and segment buttons start disabled, and a disabled button ignores clicks.
    panel->setVideoLoaded(true);

    // Every signal of the panel, to see that the click emits its own and nothing else.
    const QMetaObject *meta = panel->metaObject();
    // Held through shared pointers because a QSignalSpy is a QObject and cannot be copied into a
    // list.
    QList<QSharedPointer<QSignalSpy>> spies;
    QSharedPointer<QSignalSpy> expected;
    // Starting at methodOffset() leaves out the signals inherited from QWidget and QObject, which
    // a click may raise for reasons of its own.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        auto spy = QSharedPointer<QSignalSpy>::create(panel, method);
        if (method.methodSignature() == signal)
            expected = spy;
        spies << spy;
    }
    // Fails here when no signal has the row's signature, before a null `expected` could confuse
    // the counts below.
    QVERIFY(expected);

    QTest::mouseClick(control(button), Qt::LeftButton);

    // One emission from the expected signal and none from the others, which also catches a button
    // connected twice.
    for (const auto &spy : std::as_const(spies))
        QCOMPARE(spy->count(), spy == expected ? 1 : 0);
}

void tst_ControlPanel::controlsNeverTakeFocus()
{
    const auto buttons = panel->findChildren<QAbstractButton *>();
    const auto sliders = panel->findChildren<QAbstractSlider *>();
    // Two jump buttons, six segment buttons and six of the always enabled controls. A new button
    // has to be counted here, which brings it under the focus check.
    QCOMPARE(buttons.size(), 14);
    QCOMPARE(sliders.size(), 2);
    for (const QAbstractButton *button : buttons)
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // The position and the volume only by Tab, for a parent without a mouse.
    for (const QAbstractSlider *slider : sliders)
        QCOMPARE(slider->focusPolicy(), Qt::TabFocus);

    // A click leaves the keyboard focus where it was.
    auto *keyTaker = new QWidget(window);
    keyTaker->setFocusPolicy(Qt::StrongFocus);
    // A child added after its window was shown stays hidden until shown itself, and a hidden
    // widget cannot hold the focus.
    keyTaker->show();
    panel->setVideoLoaded(true);
    // Focus takes effect only in the active window, so the test waits for that before setting it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    keyTaker->setFocus();
    for (QAbstractButton *button : buttons)
        QTest::mouseClick(button, Qt::LeftButton);
    for (QAbstractSlider *slider : sliders)
        QTest::mouseClick(slider, Qt::LeftButton);
    // Checked after all the clicks: a control that took the focus would still have it, or have
    // passed it to something other than `keyTaker`.
    QCOMPARE(QApplication::focusWidget(), keyTaker);
}

// Tab moves into the strip; Page Up and End seek there as a drag would, and Tab leads on to
// the volume.
void tst_ControlPanel::tabReachesThePositionWhichPageKeysMove()
{
    // Gives Tab a known starting point outside the panel.
    auto *before = new QWidget(window);
    before->setFocusPolicy(Qt::StrongFocus);
    before->show();
    panel->setVideoLoaded(true);
    panel->setVideoDuration(600000);
    QVERIFY(QTest::qWaitForWindowActive(window));
    before->setFocus();
    auto *strip = panel->findChild<QAbstractSlider *>(QStringLiteral("segmentTimeline"));
    QVERIFY(strip);
    QSignalSpy seeks(panel, &ControlPanel::positionChanged);
    // Each Tab goes to whichever widget has the focus by then. The limit of ten turns a broken tab
    // order into a failure instead of an endless loop.
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != strip; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), strip);

    QTest::keyClick(strip, Qt::Key_PageUp);
    // One key press is one complete seek, with no release to wait for. It starts from value 0, so
    // a page up must give more than 0.
    QCOMPARE(seeks.count(), 1);
    QVERIFY(seeks.last().at(0).toFloat() > 0.0f);
    QTest::keyClick(strip, Qt::Key_End);
    // End moves to the strip's maximum of 1000, reported as exactly 1.
    QCOMPARE(seeks.last().at(0).toFloat(), 1.0f);
}

// The strip's value is the video's time, not its per-mille steps.
void tst_ControlPanel::screenReaderHearsThePositionAsATime()
{
    panel->setVideoLoaded(true);
    panel->setVideoDuration(600000);
    // A quarter of 600000 ms is 150 seconds, read out as 02:30 and given as the number 150 against
    // a maximum of 600.
    panel->setPosition(0.25f);
    auto *strip = panel->findChild<QAbstractSlider *>(QStringLiteral("segmentTimeline"));
    // Qt caches the interface and owns it, so it is not deleted here.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(strip);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Slider);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Position"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("02:30 of 10:00"));
    QAccessibleValueInterface *value = reader->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 150.0);
    QCOMPARE(value->maximumValue().toDouble(), 600.0);
}

void tst_ControlPanel::narrowBarPutsSegmentButtonsOnASecondRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("wide") << 1400 << true;
    QTest::newRow("1024 px laptop") << 1000 << false;
    QTest::newRow("the smallest") << -1 << false; // the panel's minimum
}

// However narrow, within its minimum, every control is whole and inside the bar.
void tst_ControlPanel::narrowBarPutsSegmentButtonsOnASecondRow()
{
    QFETCH(int, width);
    if (width < 0)
        width = panel->minimumSizeHint().width();
    // The bar has to fit into the 1000 pixel row; a larger minimum would make that row test a
    // width the panel does not allow.
    QVERIFY2(panel->minimumSizeHint().width() <= 1000,
             qPrintable(QString::number(panel->minimumSizeHint().width())));
    // heightForWidth() gives no positive value when the height does not depend on the width; 200
    // is used then.
    window->resize(width, panel->heightForWidth(width) > 0 ? panel->heightForWidth(width) : 200);
    panel->resize(width, 200);
    // QTEST compares with the named column of the current row, so the value need not be fetched
    // first.
    QTEST(panel->isInOneRow(), "oneRow");
    // Applies a pending layout at once; otherwise the positions read below could still be those
    // from before the resize.
    panel->layout()->activate();
    const QRect bar = panel->rect();
    const auto controls = panel->findChildren<QAbstractButton *>();
    for (const QAbstractButton *control : controls) {
        // Mapped into the panel's coordinates, since a button may sit inside another widget and
        // its own position is relative to that parent.
        const QRect inBar(control->mapTo(panel, QPoint()), control->size());
        QVERIFY2(bar.contains(inBar), qPrintable(control->objectName() + QDebug::toString(inBar)));
        // A button counts as whole at its minimum hint or wider. One of fixed size, with equal
        // minimum and maximum, is exempt, as its size was chosen regardless of the hint.
        QVERIFY2(control->width() >= control->minimumSizeHint().width()
                     || control->minimumSize() == control->maximumSize(),
                 qPrintable(control->objectName()));
    }
    // On two rows the segment buttons lie below the transport buttons.
    const int markY = panel->findChild<QWidget *>(QStringLiteral("markStartButton"))
                          ->mapTo(panel, QPoint())
                          .y();
    const int playY = panel->findChild<QWidget *>(QStringLiteral("playPauseButton"))
                          ->mapTo(panel, QPoint())
                          .y();
    QFETCH(bool, oneRow);
    // The 30 pixels tell a second row from buttons of different heights centred in one row. The
    // check works both ways: in one row the segment button must not lie that far below.
    QCOMPARE(markY > playY + 30, !oneRow);
}

// Written out instead of QTEST_MAIN because the platform has to be chosen before QApplication is
// constructed, which is when Qt loads it.
int main(int argc, char *argv[])
{
    // Pure widget tests: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_ControlPanel test;
    // The number of failed tests becomes the exit code, so zero means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ControlPanel.moc"
