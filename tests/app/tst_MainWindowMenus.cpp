/*
 * Drives the main window's menus as a user would, by triggering actions and pressing keys, and
 * checks the menu layout, the status bar messages, the engine state and the check marks. A table
 * describes the expected menus, and the first tests compare the window with it while it is still
 * as it started. The later tests act on that same window, so what they change in the player, the
 * playlist, the segments or the skip mode carries over to the next test. Each of them therefore
 * sets its own starting point or puts things back, while cleanup() resets the password state and
 * the scripted dialog answers after every row.
 */
#include "MainWindowHarness.h"
#include "ControlPanel.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace MainWindowHarness;

namespace {

// Upper limit in milliseconds for waits on the engine; a wait ends as soon as its condition holds,
// so a generous value costs time only on failure.
constexpr int PlayTimeout = 15000;

// One line of a menu as the user sees it: a command, a submenu (no id) or a separator (no text).
struct MenuItem
{
    const char *menu; // the menu's object name
    // Null for submenus and separators. It becomes a null QString in menuItem_data(), which
    // compares equal to the empty object name expected of a submenu's action.
    const char *id;
    // Null here is what marks a separator; menuItem() then skips the remaining fields. The
    // ampersands belong to the text, since QAction::text() returns them too.
    const char *text;
    // In Qt's portable notation, or an empty string where the item must have no shortcut. It is
    // not null, so separators carry "" as well.
    const char *shortcut;
    bool checkable;
    // The state right after the window has started, not a state that holds throughout the run.
    bool checked;
};

// The rows of one menu must stand in their order on screen, because menuItem_data() counts them to
// get each position. An item added to a menu needs a row here at the same place, or the rows after
// it and the menu's length fail. Submenus get rows under their own object name, as speedMenu does,
// besides the row for their entry in the parent menu.
constexpr MenuItem menuTree[] = {
    { "fileMenu", ActionId::OpenVideo, "&Open Video...", "Ctrl+O", false, false },
    { "fileMenu", ActionId::OpenFolder, "Open &Folder...", "Ctrl+F", false, false },
    { "fileMenu", nullptr, "Open &Recent", "", false, false },
    { "fileMenu", nullptr, nullptr, "", false, false },
    { "fileMenu", ActionId::Preferences, "&Preferences...", "Ctrl+,", false, false },
    { "fileMenu", nullptr, nullptr, "", false, false },
    { "fileMenu", ActionId::Quit, "&Quit", "Ctrl+Q", false, false },
    { "playbackMenu", ActionId::PlayPause, "Play/Pause", "Space", false, false },
    { "playbackMenu", ActionId::Stop, "Stop", "S", false, false },
    { "playbackMenu", ActionId::Previous, "Previous", "P", false, false },
    { "playbackMenu", ActionId::Next, "Next", "N", false, false },
    { "playbackMenu", nullptr, nullptr, "", false, false },
    { "playbackMenu", ActionId::JumpForward, "Jump Forward 10s", "Right", false, false },
    { "playbackMenu", ActionId::JumpBackward, "Jump Backward 10s", "Left", false, false },
    { "videoMenu", ActionId::Fullscreen, "&Fullscreen", "F", true, false },
    { "videoMenu", nullptr, nullptr, "", false, false },
    { "videoMenu", ActionId::AlwaysOnTop, "Always on Top", "", true, false },
    { "videoMenu", nullptr, nullptr, "", false, false },
    { "videoMenu", nullptr, "Playback Speed", "", false, false },
    { "speedMenu", "speedAction0.5", "0.5x (Slow)", "", false, false },
    { "speedMenu", "speedAction0.75", "0.75x", "", false, false },
    { "speedMenu", ActionId::NormalSpeed, "1.0x (Normal)", "Ctrl+1", false, false },
    { "speedMenu", "speedAction1.25", "1.25x", "", false, false },
    { "speedMenu", "speedAction1.5", "1.5x", "", false, false },
    { "speedMenu", "speedAction1.75", "1.75x", "", false, false },
    { "speedMenu", "speedAction2.0", "2.0x (Fast)", "", false, false },
    { "subtitlesMenu", ActionId::OpenSubtitleFile, "Open Subtitle File...", "", false, false },
    { "subtitlesMenu", ActionId::ShowSubtitles, "Show Subtitles", "V", true, true },
    { "segmentsMenu", ActionId::MarkStart, "Mark Start", "Ctrl+[", false, false },
    { "segmentsMenu", ActionId::MarkEnd, "Mark End", "Ctrl+]", false, false },
    { "segmentsMenu", ActionId::MarkMuteEnd, "Mark End as Mute", "Ctrl+M", false, false },
    { "segmentsMenu", nullptr, nullptr, "", false, false },
    { "segmentsMenu", ActionId::ManageSegments, "Manage Segments...", "Ctrl+S", false, false },
    { "segmentsMenu", ActionId::ShowLibraryFolder, "Show Library Folder", "", false, false },
    { "segmentsMenu", nullptr, nullptr, "", false, false },
    { "segmentsMenu", ActionId::FindSkipListsOnline, "Find Skip Lists Online…", "", false, false },
    { "segmentsMenu", ActionId::ShareSkipList, "Share This List…", "", false, false },
    { "segmentsMenu", ActionId::CatalogAccount, "Catalog Account…", "", false, false },
    { "segmentsMenu", nullptr, nullptr, "", false, false },
    { "segmentsMenu", ActionId::AutoSkip, "Enable Auto-Skip", "Ctrl+Shift+K", true, true },
    { "segmentsMenu", ActionId::ViewerProfile, "Viewer Profile...", "", false, false },
    { "supportMenu", ActionId::SupportMission, "About This Mission", "", false, false },
    { "supportMenu", nullptr, nullptr, "", false, false },
    { "supportMenu", ActionId::Portfolio, "Portfolio (korvalen.example)", "", false, false },
    { "supportMenu", ActionId::SupportDevelopment, "Support Development", "", false, false },
    { "supportMenu", nullptr, nullptr, "", false, false },
    { "supportMenu", ActionId::OfflineSupport, "Offline Support Info", "", false, false },
    { "helpMenu", ActionId::QuickStartGuide, "📖 Quick Start Guide", "F1", false, false },
    { "helpMenu", ActionId::KeyboardShortcuts, "⌨️ Keyboard Shortcuts", "?", false, false },
    { "helpMenu", nullptr, nullptr, "", false, false },
    { "helpMenu", ActionId::About, "About Korvalen Player", "", false, false },
};

// The search covers all descendants of the window, so a nested menu such as speedMenu is found
// just like those of the menu bar. Null when no menu has that name, which callers check.
QMenu *menuAt(const MainWindow &window, const QString &name)
{
    return window.findChild<QMenu *>(name);
}

// Shortcuts fire only in the active window, so tests call this before they send a key that a menu
// item or the window should handle.
void activate(MainWindow &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. menuItem() compares check marks
// with the startup state, so it has to stay ahead of the tests that trigger checkable items. A
// test with a _data() partner runs once per row, with cleanup() after each row.
class tst_MainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menuBarOrder();
    void menuItem_data();
    void menuItem();
    void menuLength_data();
    void menuLength();

    void playlistLetters_data();
    void playlistLetters();
    void fullscreenKeysOutsideFullscreen_data();
    void fullscreenKeysOutsideFullscreen();

    void playbackSpeed_data();
    void playbackSpeed();
    void subtitlesWithoutTracks_data();
    void subtitlesWithoutTracks();
    void subtitlesOffAndOn();
    void subtitleFile();
    void subtitlesHeldOffByMute();

    void alwaysOnTop();

    void preferencesBehindGate_data();
    void preferencesBehindGate();
    void autoSkipMarkFollowsSkipMode_data();
    void autoSkipMarkFollowsSkipMode();
    void autoSkipMarkFollowsTheWindowsCommand();

private:
    // Plays the video in the window, unless it plays already.
    bool play(const QString &path);

    // One window for all: each engine start costs the machine a burst of work.
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowMenus::initTestCase()
{
    // Redirects the standard locations to test directories, so it must come before the window
    // starts and reads or writes there; the user's own files stay out of the run.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    // Keeps file dialogs as Qt widgets. ModalAnswerer works on QWidget objects, and a dialog of
    // the platform would offer none to answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    window = startedWindow();
    QVERIFY(window);
}

// Skips loading only if the engine reports exactly this path and is playing; a clip that has ended
// or is paused is loaded again. When loading is skipped, the rate, subtitle track and position
// left by an earlier test remain, so callers set those they depend on. Returns false if playback
// has not begun within PlayTimeout.
bool tst_MainWindowMenus::play(const QString &path)
{
    VLCManager *engine = player(*window);
    if (engine->getCurrentMediaPath() == path && engine->isPlaying())
        return true;
    window->loadVideo(path);
    // Both conditions are needed: playing alone could still be true of the previous video, and the
    // path alone does not show that playback has begun.
    return QTest::qWaitFor(
        [&] { return engine->getCurrentMediaPath() == path && engine->isPlaying(); }, PlayTimeout);
}

void tst_MainWindowMenus::cleanup()
{
    // Answers can be left over, for instance the closing answer that preferencesBehindGate()
    // appends when the gate refuses. Such an answer must not meet a dialog of the next row, and
    // that one also refers to a local variable of a test that has returned.
    ModalAnswerer::cancelPending();
    // Rows with an empty password rely on none being set, since they only skip setPassword() and
    // do not clear an earlier one.
    PasswordManager::instance()->clearPassword();
    // Each row asks the gate afresh, as after the parent locked up again.
    window->adminGate().endSession();
}

void tst_MainWindowMenus::menuBarOrder()
{
    QStringList titles;
    const auto actions = window->menuBar()->actions();
    for (const QAction *action : actions)
        titles << action->text();

    // Comparing the whole list catches a missing, additional or moved menu at once.
    QCOMPARE(titles,
             QStringList({ "&File", "&Playback", "&Video", "&Subtitles", "Skip &Segments",
                           "&Support", "&Help" }));
}

void tst_MainWindowMenus::menuItem_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    // operator[] creates a missing entry as 0 and the post-increment hands out the old value, so
    // each menu is numbered from 0 by itself. In fileMenu, "&Open Video..." gets 0, "Open
    // &Folder..." 1, "Open &Recent" 2 and the first separator 3.
    QHash<QString, int> positions;
    for (const MenuItem &item : menuTree) {
        const QString menu = QString::fromUtf8(item.menu);
        const int position = positions[menu]++;
        // fromUtf8() because some texts hold an ellipsis character or emoji. A separator gets a
        // null string, not just an empty one, as menuItem() tests isNull().
        const QString text = item.text ? QString::fromUtf8(item.text) : QString();
        // The position keeps row names apart where the text repeats: the separators of fileMenu
        // become "fileMenu 3 separator" and "fileMenu 5 separator".
        QTest::addRow("%s %d %s", item.menu, position, item.text ? item.text : "separator")
            << menu << position << QString::fromLatin1(item.id) << text
            << QString::fromLatin1(item.shortcut) << item.checkable << item.checked;
    }
}

void tst_MainWindowMenus::menuItem()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    QMenu *found = menuAt(*window, menu);
    QVERIFY(found);
    const auto actions = found->actions();
    // A menu that is too short fails here instead of reading past the end of the list. Items
    // beyond the table's last row go unnoticed in this test; menuLength() finds those.
    QVERIFY(position < actions.size());
    const QAction *action = actions.at(position);
    // Checked in both directions: a command where a separator belongs fails, and so does a
    // separator in place of a command.
    QCOMPARE(action->isSeparator(), text.isNull());
    if (text.isNull())
        return;
    QCOMPARE(action->objectName(), id);
    QCOMPARE(action->text(), text);
    // PortableText gives the same spelling on every platform and in every language, so the table
    // needs only one form.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
}

// The expected lengths are counted from the table, so they cannot drift from it: fileMenu has five
// items and two separators, which makes 7.
void tst_MainWindowMenus::menuLength_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("length");
    QMap<QString, int> lengths;
    for (const MenuItem &item : menuTree)
        ++lengths[QString::fromUtf8(item.menu)];
    // QMap iterates in key order, so the rows come sorted by menu name and not in table order.
    for (auto it = lengths.cbegin(); it != lengths.cend(); ++it)
        QTest::addRow("%s", qPrintable(it.key())) << it.key() << it.value();
}

void tst_MainWindowMenus::menuLength()
{
    QFETCH(QString, menu);
    QFETCH(int, length);
    QMenu *found = menuAt(*window, menu);
    QVERIFY(found);
    QCOMPARE(found->actions().size(), length);
}

// An empty id stands for pressing the key; otherwise the action with that id is triggered. The key
// is given in both cases because the test derives the direction from it.
void tst_MainWindowMenus::playlistLetters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("id");
    QTest::newRow("P") << int(Qt::Key_P) << QString();
    QTest::newRow("N") << int(Qt::Key_N) << QString();
    QTest::newRow("menu previous") << int(Qt::Key_P) << QString::fromLatin1(ActionId::Previous);
    QTest::newRow("menu next") << int(Qt::Key_N) << QString::fromLatin1(ActionId::Next);
}

// P and N step through the playlist, as the menu items with those keys do.
void tst_MainWindowMenus::playlistLetters()
{
    QFETCH(int, key);
    QFETCH(QString, id);
    QTemporaryDir dir;
    QStringList videos;
    // Three copies, so that the middle one has a neighbour on either side and both directions can
    // be tested from the same start.
    for (const char *name : { "a.mp4", "b.mp4", "c.mp4" }) {
        videos << dir.filePath(QString::fromLatin1(name));
        QVERIFY(QFile::copy(TestMedia::path(QStringLiteral("silent.mp4")), videos.last()));
    }
    // The playlist belongs to the shared window; entries left from an earlier row would shift the
    // indexes expected below.
    playlist(*window)->clear();
    playlist(*window)->addFolder(dir.path());
    // Index 1 is b.mp4. From there N must lead to 2, c.mp4, and P to 0, a.mp4.
    playlist(*window)->setCurrentIndex(1);
    QVERIFY(play(videos.at(1)));
    activate(*window);

    if (id.isEmpty())
        QTest::keyClick(window.get(), Qt::Key(key));
    else
        command(*window, qPrintable(id))->trigger();

    const bool forward = key == Qt::Key_N;
    QCOMPARE(playlist(*window)->currentIndex(), forward ? 2 : 0);
    // Playing before the folder goes away with this test.
    const QString stepped = videos.at(forward ? 2 : 0);
    // The index changes at once, but the engine needs time to open the next file, so this is a
    // wait and not a single check.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getCurrentMediaPath() == stepped
                                 && player(*window)->isPlaying(),
                             PlayTimeout);
}

void tst_MainWindowMenus::fullscreenKeysOutsideFullscreen_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("C") << int(Qt::Key_C);
}

// Neither key may start fullscreen, hide the control panel or change the cursor while the window
// is in its normal state.
void tst_MainWindowMenus::fullscreenKeysOutsideFullscreen()
{
    QFETCH(int, key);
    activate(*window);
    auto *panel = window->findChild<ControlPanel *>();
    QVERIFY(panel->isVisible());

    QTest::keyClick(window.get(), Qt::Key(key));
    // Lets reactions that were queued by the key run first; otherwise the checks could pass before
    // a late change arrives.
    QCoreApplication::processEvents();

    QVERIFY(!window->isFullScreen());
    QVERIFY(panel->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

// A null item means the keyboard path with Ctrl+1. The messages show two decimals, so the menu's
// 0.5x is reported as 0.50x, with "Slow" below 1 and "Fast" above; a rate of 1 has a message of
// its own.
void tst_MainWindowMenus::playbackSpeed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("message");
    QTest::newRow("0.75x") << "speedAction0.75" << 0.75f << "Speed: 0.75x (Slow)";
    QTest::newRow("0.5x") << "speedAction0.5" << 0.5f << "Speed: 0.50x (Slow)";
    QTest::newRow("1.25x") << "speedAction1.25" << 1.25f << "Speed: 1.25x (Fast)";
    QTest::newRow("2.0x") << "speedAction2.0" << 2.0f << "Speed: 2.00x (Fast)";
    QTest::newRow("1.0x") << "speedAction1.0" << 1.0f << "Normal speed";
    QTest::newRow("Ctrl+1") << QString() << 1.0f << "Normal speed";
}

void tst_MainWindowMenus::playbackSpeed()
{
    QFETCH(QString, item);
    QFETCH(float, rate);
    QFETCH(QString, message);
    QVERIFY(play(TestMedia::path(QStringLiteral("clip.mp4"))));
    // Start away from the rate asked for, so that a rate left unchanged shows.
    player(*window)->setRate(1.5f);
    // No row asks for 1.5, so it differs from every expected rate. Waiting until the engine
    // reports it keeps a late change from overwriting the rate set by the command.
    QTRY_COMPARE(player(*window)->getRate(), 1.5f);

    if (item.isNull()) {
        activate(*window);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
    } else {
        QAction *action = command(*window, qPrintable(item));
        QVERIFY(action);
        action->trigger();
    }

    // The message is checked without waiting, so the command has to set it before trigger() or
    // keyClick() returns; only the engine's rate may lag behind.
    QCOMPARE(statusText(*window), message);
    QTRY_COMPARE(player(*window)->getRate(), rate);
}

void tst_MainWindowMenus::subtitlesWithoutTracks_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("menu") << false;
    QTest::newRow("V key") << true;
}

// With nothing to switch on, both the menu item and its key must explain that in the status bar
// and leave the track at -1, the value for no subtitles.
void tst_MainWindowMenus::subtitlesWithoutTracks()
{
    QFETCH(bool, byKey);
    QVERIFY(play(TestMedia::path(QStringLiteral("silent.mp4"))));

    if (byKey) {
        activate(*window);
        QTest::keyClick(window.get(), Qt::Key_V);
    } else {
        command(*window, ActionId::ShowSubtitles)->trigger();
    }

    QCOMPARE(statusText(*window), QStringLiteral("No subtitle tracks available"));
    QCOMPARE(player(*window)->getSubtitleTrack(), -1);
}

void tst_MainWindowMenus::subtitlesOffAndOn()
{
    QVERIFY(play(TestMedia::path(QStringLiteral("subs.mkv"))));
    VLCManager *engine = player(*window);
    // Tracks become known only some time after playback has begun, so play() returning true is not
    // enough.
    QTRY_VERIFY_WITH_TIMEOUT(engine->getSubtitleTrackCount() > 0, PlayTimeout);
    // Playback may begin with a track already selected. Setting -1 directly at the engine fixes
    // the start, so the first trigger has to switch subtitles on and the second off.
    engine->setSubtitleTrack(-1);
    QAction *show = command(*window, ActionId::ShowSubtitles);

    show->trigger();
    QCOMPARE(statusText(*window), QStringLiteral("Subtitles enabled"));
    QVERIFY(engine->getSubtitleTrack() >= 0);

    show->trigger();
    QCOMPARE(statusText(*window), QStringLiteral("Subtitles disabled"));
    QCOMPARE(engine->getSubtitleTrack(), -1);
}

// The video is drawn into native windows; LibVLC cannot follow them to new ones.
void tst_MainWindowMenus::subtitleFile()
{
    QVERIFY(play(TestMedia::path(QStringLiteral("silent.mp4"))));
    VLCManager *engine = player(*window);
    // Makes sure that a track found at the end comes from the chosen file and not from the video.
    QCOMPARE(engine->getSubtitleTrackCount(), 0);
    // The answer has to be arranged first, because the file dialog is opened and closed within
    // trigger().
    ModalAnswerer::chooseFile(TestMedia::path(QStringLiteral("subs.srt")));

    command(*window, ActionId::OpenSubtitleFile)->trigger();

    // The recorded text begins with the dialog's title on its first line; this shows that the
    // answer went to the expected dialog.
    QCOMPARE(ModalAnswerer::lastDialogText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Open Subtitle File"));
    QCOMPARE(statusText(*window), QStringLiteral("Subtitle file loaded"));
    // The message appears at once, while the engine adds and selects the new track later.
    QTRY_VERIFY_WITH_TIMEOUT(engine->getSubtitleTrack() >= 0, PlayTimeout);
}

// Neither the V key, the menu item nor a new subtitle file shows subtitles that a mute segment
// has switched off; they come back when the segment ends.
void tst_MainWindowMenus::subtitlesHeldOffByMute()
{
    QVERIFY(play(TestMedia::path(QStringLiteral("subs.mkv"))));
    VLCManager *engine = player(*window);
    QTRY_VERIFY_WITH_TIMEOUT(engine->getSubtitleTrackCount() > 0, PlayTimeout);
    engine->setSubtitleEnabled(true);
    // Remembered because the end of the mute must bring back this very track, not just any track.
    const int track = engine->getSubtitleTrack();
    QVERIFY(track >= 0);
    const int trackCount = engine->getSubtitleTrackCount();
    // Covers the first 20 seconds, so playback that has just begun is already inside the segment.
    Segment mute(0, 20000, QStringLiteral("quiet part"));
    mute.muteAudio = true;
    segments(*window)->addSegment(mute);
    // The mute takes effect when playback is next found inside the segment; its message is the
    // sign that the track may now be checked.
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*window),
                              QStringLiteral("🔇 Audio & Subtitles Muted: quiet part"), PlayTimeout);
    QCOMPARE(engine->getSubtitleTrack(), -1);
    const QString held = QStringLiteral("🔇 Subtitles stay off until the muted part ends");

    activate(*window);
    QTest::keyClick(window.get(), Qt::Key_V);
    QCOMPARE(statusText(*window), held);
    QCOMPARE(engine->getSubtitleTrack(), -1);

    // The same message is expected again below. Without clearing it, the text left by the key
    // press would satisfy the next check even if the menu item did nothing.
    window->statusBar()->clearMessage();
    command(*window, ActionId::ShowSubtitles)->trigger();
    QCOMPARE(statusText(*window), held);
    QCOMPARE(engine->getSubtitleTrack(), -1);

    window->statusBar()->clearMessage();
    ModalAnswerer::chooseFile(TestMedia::path(QStringLiteral("subs.srt")));
    command(*window, ActionId::OpenSubtitleFile)->trigger();
    QCOMPARE(statusText(*window), held);
    QCOMPARE(engine->getSubtitleTrack(), -1);
    // An unchanged count shows that the chosen file was not added to the engine, rather than added
    // and merely left unselected.
    QCOMPARE(engine->getSubtitleTrackCount(), trackCount);

    // One second past the segment's end at 20000 ms, which leaves the muted part without waiting
    // it out.
    engine->setTime(21000);
    QTRY_COMPARE_WITH_TIMEOUT(engine->getSubtitleTrack(), track, PlayTimeout);
    // The window is shared, so a mute segment left behind could still act in the tests that
    // follow.
    segments(*window)->clearAllSegments();
}

// Changing window flags through QWidget normally hides the window and may create a new native one,
// which would cut off the video output. The test records the QWindow objects and their native ids
// beforehand and requires the same ones after switching the flag on and off again.
void tst_MainWindowMenus::alwaysOnTop()
{
    QVERIFY(play(TestMedia::path(QStringLiteral("clip.mp4"))));
    QAction *onTop = command(*window, ActionId::AlwaysOnTop);
    QWindow *topLevel = window->windowHandle();
    const WId topLevelId = topLevel->winId();
    QWindow *surface = window->findChild<VideoWidget *>()->windowHandle();
    QVERIFY(surface);
    const WId surfaceId = surface->winId();

    for (const bool on : { true, false }) {
        onTop->trigger();
        // The widget and its QWindow each keep a copy of the flags, so both are checked.
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        QCOMPARE(topLevel->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        QCOMPARE(onTop->isChecked(), on);
        QVERIFY(window->isVisible());
        QVERIFY(window->isMaximized());
        QCOMPARE(window->windowHandle(), topLevel);
        // The same QWindow object can be given a new native window, so comparing the pointer alone
        // would not show a replacement.
        QCOMPARE(topLevel->winId(), topLevelId);
        QCOMPARE(window->findChild<VideoWidget *>()->windowHandle(), surface);
        QCOMPARE(surface->winId(), surfaceId);
    }
    QVERIFY(player(*window)->isPlaying());
}

// One answer is listed for each dialog the gate shows. A wrong entry brings one more dialog,
// answered with OK, while the right one needs nothing after the typing. With no password set,
// declining the setup still opens the preferences.
void tst_MainWindowMenus::preferencesBehindGate_data()
{
    using namespace ModalAnswerer;
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancelled at the gate")
        << "secret" << QList<Answer>({ clicking("Cancel") }) << "Preferences Access" << false;
    QTest::newRow("wrong password")
        << "secret"
        << QList<Answer>({ clicking("Enter Password"), typing("wrong"), clicking("OK") })
        << "Preferences Access" << false;
    QTest::newRow("right password")
        << "secret" << QList<Answer>({ clicking("Enter Password"), typing("secret") })
        << "Preferences Access" << true;
    QTest::newRow("no password, setup declined")
        << QString() << QList<Answer>({ clicking("No") }) << "First Time Setup" << true;
}

void tst_MainWindowMenus::preferencesBehindGate()
{
    QFETCH(QString, password);
    QFETCH(QList<ModalAnswerer::Answer>, answers);
    QFETCH(QString, firstTitle);
    QFETCH(bool, opened);
    if (!password.isEmpty())
        PasswordManager::instance()->setPassword(password);
    QStringList shown;
    // Whatever comes after the gate's dialogs is the preferences, if anything: close it.
    answers << [&shown](QWidget *modal) {
        shown << QString::fromLatin1(modal->metaObject()->className());
        qobject_cast<QDialog *>(modal)->reject();
    };
    // Leaves out the closing answer just added. For the wrong password the list has 4 answers and
    // 3 dialogs are expected; for the right one it has 3 answers and all 3 are used.
    const int gateAnswers = answers.size() - 1;
    QStringList seen;
    ModalAnswerer::answerInTurn(answers, &seen);

    command(*window, ActionId::Preferences)->trigger();

    QCOMPARE(seen.size(), opened ? gateAnswers + 1 : gateAnswers);
    // first() needs a non-empty list. Each row has at least one gate answer, so the size check
    // above has already ended the test if no dialog appeared.
    QVERIFY2(seen.first().startsWith(firstTitle), qPrintable(seen.first()));
    // The class name proves that the last dialog was the preferences and not a further question
    // from the gate.
    QCOMPARE(shown, opened ? QStringList { "PreferencesDialog" } : QStringList());
}

// Switching skipping off asks for the password; a refusal keeps skip mode on, and so its mark.
void tst_MainWindowMenus::autoSkipMarkFollowsSkipMode_data()
{
    using namespace ModalAnswerer;
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("refused at the gate")
        << "secret" << QList<Answer>({ clicking("Cancel") }) << false << false;
    QTest::newRow("wrong password")
        << "secret"
        << QList<Answer>({ clicking("Enter Password"), typing("wrong"), clicking("OK") }) << false
        << false;
    QTest::newRow("right password")
        << "secret" << QList<Answer>({ clicking("Enter Password"), typing("secret") }) << false
        << true;
    QTest::newRow("Ctrl+Shift+K, refused")
        << "secret" << QList<Answer>({ clicking("Cancel") }) << true << false;
    QTest::newRow("Ctrl+Shift+K, right password")
        << "secret" << QList<Answer>({ clicking("Enter Password"), typing("secret") }) << true
        << true;
    QTest::newRow("no password, setup declined")
        << QString() << QList<Answer>({ clicking("No") }) << false << true;
}

void tst_MainWindowMenus::autoSkipMarkFollowsSkipMode()
{
    QFETCH(QString, password);
    QFETCH(QList<ModalAnswerer::Answer>, answers);
    QFETCH(bool, byKey);
    QFETCH(bool, switchedOff);
    if (!password.isEmpty())
        PasswordManager::instance()->setPassword(password);
    QAction *autoSkip = command(*window, ActionId::AutoSkip);
    // Each row starts with skipping on. Rows that switch it off switch it on again at the end, and
    // refused rows never leave that state.
    QVERIFY(autoSkip->isChecked());
    // A refusal must show no message at all, which can only be checked from an empty status bar.
    window->statusBar()->clearMessage();
    QStringList seen;
    ModalAnswerer::answerInTurn(answers, &seen);

    if (byKey) {
        activate(*window);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        autoSkip->trigger();
    }

    // Equal counts mean that every arranged dialog did appear; a gate that let the user through
    // early would leave answers unused.
    QCOMPARE(seen.size(), answers.size());
    QCOMPARE(autoSkip->isChecked(), !switchedOff);
    QCOMPARE(statusText(*window), switchedOff ? QStringLiteral("Skip Mode: OFF") : QString());
    if (!switchedOff)
        return;

    // Switching on asks nothing.
    autoSkip->trigger();
    QVERIFY(autoSkip->isChecked());
    QCOMPARE(statusText(*window), QStringLiteral("⚡ Skip Mode: ON"));
}

// The skip mode has one owner; the mark follows it whoever switches it.
void tst_MainWindowMenus::autoSkipMarkFollowsTheWindowsCommand()
{
    QAction *autoSkip = command(*window, ActionId::AutoSkip);
    QVERIFY(autoSkip->isChecked());
    ModalAnswerer::clickButton(QStringLiteral("No")); // no password yet: none is created

    window->toggleSkipMode();
    QVERIFY(!autoSkip->isChecked());

    window->toggleSkipMode();
    QVERIFY(autoSkip->isChecked());
}

// Supplies main() with an application object and runs the slots. The moc output is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_MainWindowMenus)
#include "tst_MainWindowMenus.moc"
