#include "MainWindowHarness.h"
#include "ControlPanel.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "PositionStrip.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// Whether the strip offers an edge of a selected segment anywhere.
bool hasSelection(const PositionStrip &strip)
{
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.detectEdgeAtPosition(x, y).found)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_MainWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void jumps_data();
    void jumps();
    void playbackKeys_data();
    void playbackKeys();
    void markingShortcuts();
    void shortcutsReachTheirDialogs_data();
    void shortcutsReachTheirDialogs();
    void mousePressClearsSelection_data();
    void mousePressClearsSelection();

    void fullscreenKeys();
    void fullscreenMarkFollowsTheWindow();
    void muteKey();
    void muteKeyCannotUnmuteAMuteSegment();
    void mouseMoveOverVideoRevealsControls();
    // Last: it leaves the window's commands unwired.
    void everyShortcutTriggersItsCommand();

private:
    // Plays clip.mp4 in the window, from where it is, and gives the window the keyboard.
    bool playClip();

    // One window for all: each engine start costs the machine a burst of work.
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowKeys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowKeys::cleanup()
{
    ModalAnswerer::cancelPending();
    PasswordManager::instance()->clearPassword();
}

bool tst_MainWindowKeys::playClip()
{
    VLCManager *engine = player(*window);
    const QString clip = TestMedia::path(QStringLiteral("clip.mp4"));
    if (engine->getCurrentMediaPath() != clip)
        window->loadVideo(clip);
    else if (!engine->isPlaying())
        engine->play();
    if (!QTest::qWaitFor([&] { return engine->isPlaying(); }, PlayTimeout))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

void tst_MainWindowKeys::jumps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item"); // a command's id, to trigger it instead of a key
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("notice");

    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << QString() << qint64(10000) << "→ +10s";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << QString() << qint64(-10000) << "← -10s";
    // With the lock on, the window's own handling ignores the modifier.
    QTest::newRow("Ctrl+Right, locked")
        << int(Qt::Key_Right) << int(Qt::ControlModifier) << QString() << qint64(10000) << "→ +10s";
    QTest::newRow("Ctrl+Shift+Left, locked")
        << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString()
        << qint64(-10000) << "← -10s";
    QTest::newRow("menu forward") << 0 << 0 << ActionId::JumpForward << qint64(10000) << "→ +10s";
    QTest::newRow("menu backward")
        << 0 << 0 << ActionId::JumpBackward << qint64(-10000) << "← -10s";
}

void tst_MainWindowKeys::jumps()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    QFETCH(qint64, step);
    QFETCH(QString, notice);
    QVERIFY(playClip());
    VLCManager *engine = player(*window);
    // Played on for a moment after the seek: the previous row's jump is out of the throttle.
    engine->setTime(60000);
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() >= 60300 && engine->getTime() < 62000, PlayTimeout);
    const qint64 before = engine->getTime();

    if (item.isEmpty())
        QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        command(*window, qPrintable(item))->trigger();

    QVERIFY2(statusText(*window).startsWith(notice), qPrintable(statusText(*window)));
    // The clip plays on meanwhile: the new time is at least the step away, and not much more.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->getTime() - (before + step)) < 3000, PlayTimeout);
}

void tst_MainWindowKeys::playbackKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("paused");
    QTest::newRow("Space") << int(Qt::Key_Space) << QString() << true;
    QTest::newRow("S") << int(Qt::Key_S) << QString() << false;
    QTest::newRow("menu play/pause") << 0 << ActionId::PlayPause << true;
    QTest::newRow("menu stop") << 0 << ActionId::Stop << false;
}

void tst_MainWindowKeys::playbackKeys()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(bool, paused);
    QVERIFY(playClip());
    VLCManager *engine = player(*window);

    if (item.isEmpty())
        QTest::keyClick(window.get(), Qt::Key(key));
    else
        command(*window, qPrintable(item))->trigger();

    QTRY_VERIFY_WITH_TIMEOUT(!engine->isPlaying(), PlayTimeout);
    QCOMPARE(engine->isPaused(), paused);
}

void tst_MainWindowKeys::markingShortcuts()
{
    QVERIFY(playClip());

    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+]")));
    QCOMPARE(statusText(*window), QStringLiteral("Please mark segment start first (Ctrl+[)"));

    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+[")));
    QVERIFY2(statusText(*window).startsWith(QStringLiteral("📍 Segment Start: ")),
             qPrintable(statusText(*window)));
}

// Each shortcut opens its command's first dialog; the guarded ones name themselves in the gate.
void tst_MainWindowKeys::shortcutsReachTheirDialogs_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("title");
    QTest::newRow("Ctrl+O") << QKeySequence(QStringLiteral("Ctrl+O")) << "Open Video File";
    QTest::newRow("Ctrl+,") << QKeySequence(QStringLiteral("Ctrl+,")) << "Preferences Access";
    QTest::newRow("Ctrl+S") << QKeySequence(QStringLiteral("Ctrl+S")) << "Segment Manager Access";
    QTest::newRow("F1") << QKeySequence(QStringLiteral("F1")) << "Quick Start Guide";
    QTest::newRow("?") << QKeySequence(QStringLiteral("?")) << "Keyboard Shortcuts";
}

void tst_MainWindowKeys::shortcutsReachTheirDialogs()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, title);
    QVERIFY(playClip());
    PasswordManager::instance()->setPassword(QStringLiteral("secret"));
    QString seen;
    ModalAnswerer::onNextModal([&seen](QWidget *modal) {
        seen = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    });

    QTest::keySequence(window.get(), keys);

    QTRY_COMPARE(seen, title);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void tst_MainWindowKeys::mousePressClearsSelection_data()
{
    QTest::addColumn<bool>("onVideo");
    QTest::newRow("video") << true;
    QTest::newRow("central widget") << false;
}

void tst_MainWindowKeys::mousePressClearsSelection()
{
    QFETCH(bool, onVideo);
    PositionStrip *strip = controls(*window)->getSegmentTimeline();
    Segment segment;
    segment.startTime = 20000;
    segment.endTime = 60000;
    strip->setVideoDuration(120000);
    strip->setSegments({ segment });
    strip->setSelectedSegmentId(segment.id);
    QVERIFY(hasSelection(*strip));
    QTimer *timer = selectionTimer(*window);
    QVERIFY(timer);
    timer->start();

    QWidget *target = onVideo ? static_cast<QWidget *>(window->findChild<VideoWidget *>())
                              : window->centralWidget();
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));

    QVERIFY(!hasSelection(*strip));
    QVERIFY(!timer->isActive());
}

// F enters and Escape leaves; C hides and shows the controls in between.
void tst_MainWindowKeys::fullscreenKeys()
{
    QVERIFY(playClip());
    ControlPanel *panel = controls(*window);

    QTest::keyClick(window.get(), Qt::Key_F);
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(panel->isVisible());

    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(panel->isHidden());
    QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(panel->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(panel->isVisible());

    // Windowed again: Escape and C leave everything as it is.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(!window->isFullScreen());
    QVERIFY(panel->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// The menu item's mark shows whether the window is in fullscreen, whatever took it there.
void tst_MainWindowKeys::fullscreenMarkFollowsTheWindow()
{
    QVERIFY(playClip());
    QAction *item = command(*window, ActionId::Fullscreen);

    item->trigger();
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(item->isChecked());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(!item->isChecked());

    QTest::keyClick(window.get(), Qt::Key_F);
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(item->isChecked());
    namedButton(*window, "fullscreenButton")->click();
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(!item->isChecked());
}

// M is the mute button's key.
void tst_MainWindowKeys::muteKey()
{
    QVERIFY(playClip());
    VLCManager *engine = player(*window);
    const bool before = engine->isMuted();

    QTest::keyClick(window.get(), Qt::Key_M);
    QTRY_COMPARE(engine->isMuted(), !before);
    QTest::keyClick(window.get(), Qt::Key_M);
    QTRY_COMPARE(engine->isMuted(), before);
}

// Inside a mute segment M keeps the sound off, as the mute button does.
void tst_MainWindowKeys::muteKeyCannotUnmuteAMuteSegment()
{
    QVERIFY(playClip());
    VLCManager *engine = player(*window);
    Segment silenced(0, 110000, QStringLiteral("Quiet"));
    silenced.muteAudio = true;
    segments(*window)->addSegment(silenced);
    // The segment's own mute, not the hold a loss of audio timing in an earlier row may still
    // keep: that mutes the player as well, and M meets the hold's answer.
    QTRY_VERIFY_WITH_TIMEOUT(enforcer(*window)->isMutedBySegment(), PlayTimeout);
    QTRY_VERIFY(engine->isSilenced());

    QTest::keyClick(window.get(), Qt::Key_M);

    QCOMPARE(statusText(*window), QStringLiteral("🔇 Sound stays off until the mute segment ends"));
    QVERIFY(engine->isSilenced());
    segments(*window)->removeSegment(silenced.id);
    QTRY_VERIFY_WITH_TIMEOUT(!engine->isSilenced(), PlayTimeout);
}

void tst_MainWindowKeys::mouseMoveOverVideoRevealsControls()
{
    QVERIFY(playClip());
    ControlPanel *panel = controls(*window);
    QTest::keyClick(window.get(), Qt::Key_F);
    QTRY_VERIFY(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_C);
    QVERIFY(panel->isHidden());

    QTest::mouseMove(window->findChild<VideoWidget *>(), QPoint(40, 40));

    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isFullScreen());
}

// Every key the registry gives a command reaches that command when the window has the keyboard.
// The commands are unwired first, so that their dialogs, fullscreen and quitting stay out of it.
void tst_MainWindowKeys::everyShortcutTriggersItsCommand()
{
    QVERIFY(playClip());
    const auto actions = window->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    QList<QAction *> keyed;
    for (QAction *action : actions) {
        if (action->shortcut().isEmpty())
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        keyed << action;
    }
    QVERIFY(keyed.size() >= 20);

    for (QAction *action : std::as_const(keyed)) {
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(window.get(), action->shortcut());
        QVERIFY2(triggered.count() == 1, qPrintable(action->objectName()));
    }
}

QTEST_MAIN(tst_MainWindowKeys)
#include "tst_MainWindowKeys.moc"
