/*
 * Operates the control bar of a complete main window and compares the result with the player
 * behind it. Each test starts a window of its own, and those about playback then load a copy of
 * the clip from a temporary folder. Clicks and slider moves go in through widgets found by object
 * name; the effects are read from the engine, the segment enforcer, the position strip and the
 * status text. Effects that pass through the engine arrive later and are polled for, while those
 * the window produces itself are checked right after the click.
 */
#include "MainWindowHarness.h"
#include "TestMedia.h"

#include <QApplication>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and compared pixel by
// pixel. The expected one comes from the button's own style, which keeps the check valid under any
// theme.
bool showsIcon(const QPushButton &button, QStyle::StandardPixmap icon)
{
    const QSize size(16, 16);
    return button.icon().pixmap(size).toImage()
        == button.style()->standardIcon(icon).pixmap(size).toImage();
}

QSlider *volumeSlider(const MainWindow &window)
{
    return controls(window)->findChild<QSlider *>(QStringLiteral("volumeSlider"));
}

} // namespace

using Action = std::function<void(MainWindow &)>;
// Lets a std::function travel through the test table, whose cells are QVariants. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class tst_MainWindowControlBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playPauseAndStop();
    void volume();
    void muteButtonFollowsThePlayer();
    void muteButtonCannotUnmuteAMuteSegment();
    void actionsEndTheSelection_data();
    void actionsEndTheSelection();
    void stripShowsTheEnabledSegments();
    void labelsFitAtTheMinimumWidth_data();
    void labelsFitAtTheMinimumWidth();

private:
    void playClip();

    // Declared before the window so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowControlBar::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowControlBar::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowControlBar::cleanup()
{
    // The window may have the clip open, so it has to go before the folder that holds the file is
    // removed.
    window.reset();
    dir.reset();
}

void tst_MainWindowControlBar::playClip()
{
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
}

void tst_MainWindowControlBar::playPauseAndStop()
{
    playClip();
    VLCManager *engine = player(*window);

    QPushButton *playPause = namedButton(*window, "playPauseButton");
    QCOMPARE(playPause->toolTip(), QStringLiteral("Pause (Space)"));

    playPause->click();
    QTRY_VERIFY(engine->isPaused());
    // The tooltip names what the next click will do, so it reads "Play" while paused and "Pause"
    // while playing.
    QTRY_COMPARE(playPause->toolTip(), QStringLiteral("Play (Space)"));
    playPause->click();
    QTRY_VERIFY(engine->isPlaying());
    namedButton(*window, "stopButton")->click();
    // Neither playing nor paused: a button that merely paused would fail here.
    QTRY_VERIFY(!engine->isPlaying() && !engine->isPaused());
}

void tst_MainWindowControlBar::volume()
{
    playClip();
    volumeSlider(*window)->setValue(30);
    QTRY_COMPARE(player(*window)->getVolume(), 30);
    // A second value, so that a player which happened to start at 30 cannot pass without following
    // the slider.
    volumeSlider(*window)->setValue(80);
    QTRY_COMPARE(player(*window)->getVolume(), 80);
}

void tst_MainWindowControlBar::muteButtonFollowsThePlayer()
{
    playClip();
    QPushButton *mute = namedButton(*window, "muteButton");
    QVERIFY(showsIcon(*mute, QStyle::SP_MediaVolume));

    mute->click();
    QTRY_VERIFY(player(*window)->isMuted());
    QVERIFY(showsIcon(*mute, QStyle::SP_MediaVolumeMuted));

    mute->click();
    QTRY_VERIFY(!player(*window)->isMuted());
    QVERIFY(showsIcon(*mute, QStyle::SP_MediaVolume));
}

void tst_MainWindowControlBar::muteButtonCannotUnmuteAMuteSegment()
{
    playClip();
    // From 0 to 60000 ms the segment covers the position the clip has reached by now, so its mute
    // sets in without a seek.
    Segment silenced(0, 60000, QStringLiteral("M"));
    silenced.muteAudio = true;
    segments(*window)->addSegment(silenced);
    QPushButton *mute = namedButton(*window, "muteButton");
    // The segment's own mute, not the hold a loss of audio timing may still keep: that mutes the
    // player as well, and the button meets the hold's answer.
    QTRY_VERIFY_WITH_TIMEOUT(enforcer(*window)->isMutedBySegment(), PlayTimeout);
    QTRY_VERIFY(player(*window)->isSilenced());
    QVERIFY(showsIcon(*mute, QStyle::SP_MediaVolumeMuted));

    mute->click();

    // Read without a retry: the window answers the click itself, before click() returns.
    QCOMPARE(statusText(*window), QStringLiteral("🔇 Sound stays off until the mute segment ends"));
    // The click changed nothing, and only the end of the segment can lift its mute.
    QCoreApplication::processEvents();
    QVERIFY(enforcer(*window)->isMutedBySegment());
    QVERIFY(player(*window)->isSilenced());
    QVERIFY(showsIcon(*mute, QStyle::SP_MediaVolumeMuted));

    // Past the segment the sound and the button come back by themselves.
    QVERIFY(playFrom(*window, 61000));
    QTRY_VERIFY(!player(*window)->isSilenced());
    QTRY_VERIFY(showsIcon(*mute, QStyle::SP_MediaVolume));
}

void tst_MainWindowControlBar::actionsEndTheSelection_data()
{
    QTest::addColumn<Action>("action");
    // Captures the pointer by value; it points to a string literal, which is still there when the
    // action runs long after this function has returned.
    const auto click = [](const char *name) {
        return Action([name](MainWindow &window) { namedButton(window, name)->click(); });
    };
    QTest::newRow("play/pause") << click("playPauseButton");
    QTest::newRow("stop") << click("stopButton");
    QTest::newRow("mute") << click("muteButton");
    QTest::newRow("mark start") << click("markStartButton");
    QTest::newRow("mark end") << click("markEndButton");
    QTest::newRow("volume") << Action(
        [](MainWindow &window) { volumeSlider(window)->setValue(20); });
}

void tst_MainWindowControlBar::actionsEndTheSelection()
{
    QFETCH(Action, action);
    playClip();
    const Segment segment(20000, 30000, QStringLiteral("Scene"));
    segments(*window)->addSegment(segment);
    // Both halves of a selection are set up by hand, the strip's selected id and the running
    // timer. Had the timer not been started, the check that it is inactive would pass for no
    // reason.
    strip(*window)->setSelectedSegmentId(segment.id);
    selectionTimer(*window)->start();

    action(*window);

    // No retry here: each action has to end the selection as part of handling the click or the
    // slider move.
    QVERIFY(strip(*window)->getSelectedSegmentId().isEmpty());
    QVERIFY(!selectionTimer(*window)->isActive());
}

void tst_MainWindowControlBar::stripShowsTheEnabledSegments()
{
    playClip();
    PositionStrip *timeline = strip(*window);
    QSignalSpy clicked(timeline, &PositionStrip::segmentClicked);
    // 25000 ms is the middle of the segment from 20000 to 30000, so rounding to a pixel cannot put
    // the click outside it.
    const QPoint inside = stripPoint(*timeline, 25000);
    Segment segment(20000, 30000, QStringLiteral("Scene"));

    segments(*window)->addSegment(segment);
    QTest::mouseClick(timeline, Qt::RightButton, {}, inside);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.last().at(0).toString(), segment.id);

    segment.enabled = false;
    // The strip must drop a disabled segment: the same click now reports nothing and the count
    // stays at 1.
    segments(*window)->updateSegment(segment.id, segment);
    QTest::mouseClick(timeline, Qt::RightButton, {}, inside);
    QCOMPARE(clicked.size(), 1);

    // Undo takes back only the last change, the disabling. Had it taken back the adding as well,
    // the third click would find nothing and the count would not reach 2.
    segments(*window)->undo();
    QTest::mouseClick(timeline, Qt::RightButton, {}, inside);
    QCOMPARE(clicked.size(), 2);
}

void tst_MainWindowControlBar::labelsFitAtTheMinimumWidth_data()
{
    QTest::addColumn<bool>("fullscreenText");
    QTest::newRow("windowed") << false;
    QTest::newRow("with the exit-fullscreen text") << true;
}

// At the narrowest the window goes, no label of the bar is cut ("MARK ST", "FULLSCRE").
void tst_MainWindowControlBar::labelsFitAtTheMinimumWidth()
{
    QFETCH(bool, fullscreenText);
    // A maximized or fullscreen window would not take the size asked for on the next line.
    window->showNormal();
    window->resize(window->minimumSize());
    QTRY_COMPARE(window->width(), window->minimumWidth());
    // Changes only what the bar shows; the window itself stays windowed and at its minimum width.
    controls(*window)->setFullscreenState(fullscreenText);
    // The new text alters the button's size hint, and the layout reacts through posted events,
    // which must run before anything is measured.
    QApplication::processEvents();

    const auto buttons = controls(*window)->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        // Buttons with only an icon have no label that could be cut.
        if (button->text().isEmpty())
            continue;
        // Whole within itself, and within the window rather than past its edge.
        const QRect place(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        const QString why = QStringLiteral("%1: %2 px for %3 px, at %4 to %5 in %6 px")
                                .arg(button->text())
                                .arg(button->width())
                                .arg(button->sizeHint().width())
                                .arg(place.left())
                                .arg(place.right())
                                .arg(window->width());
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(why));
        // In a window 800 px wide the last column is 799: a button at 700 with a width of 120 ends
        // at 819 and fails, even though its own text fits.
        QVERIFY2(window->rect().contains(place), qPrintable(why));
    }
}

QTEST_MAIN(tst_MainWindowControlBar)
#include "tst_MainWindowControlBar.moc"
