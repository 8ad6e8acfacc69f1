// The folder playlist's commands as a user gives them: open a folder, walk it with previous and
// next up to its ends, and nothing while a video is still loading.
#include "ControlPanel.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "TestMedia.h"
#include "TestSegments.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

// In milliseconds, and an upper bound only: the waits end as soon as their condition holds.
constexpr int PlayTimeout = 15000;

// Picks the folder in the Open Video Folder dialog.
ModalAnswerer::Answer choosingFolder(const QString &folder)
{
    // The folder is captured by value, since the answer runs later, when the dialog is up and the
    // caller's string may be gone.
    return [folder](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // The folder has to be set before accepting. accept() is protected in QFileDialog but
        // public in QDialog, so it is called through the base class, and being virtual it still
        // runs the file dialog's own version.
        dialog->setDirectory(folder);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Open button
    };
}

// False when the file cannot be opened or nothing was written. The text content does not matter to
// the callers, which want a file whose name is not that of a video.
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("not a video\n") > 0;
}

} // namespace

class tst_MainWindowPlaylist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openFolder();
    void folderWithoutVideos();
    void walksToTheEnds();
    void panelButtons();
    void positionStaysBesideTheNotices();
    void refusedWhileLoading_data();
    void refusedWhileLoading();
    void endOfVideoGoesOn_data();
    void endOfVideoGoesOn();
    void playAtTheEndStartsAgain_data();
    void playAtTheEndStartsAgain();

private:
    // b.mp4, A.MKV, c.txt and notes.srt, and a video in a subfolder.
    QString mixedFolder();
    // Works only for a folder whose first video is A.MKV, as that is the title it waits for.
    bool openFolderAndWait(const QString &folder);
    bool waitUntilPlaying(const QString &fileName);
    // Plays on from just before the end of the current 10 s video.
    bool playToTheEnd();

    // Declared before the window so that, should cleanup() not have run, the window is still
    // destroyed before its folder.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPlaylist::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Some tests expect the window's note on a refused or cancelled load.
    QLoggingCategory::setFilterRules(QStringLiteral("korvalen.loading.debug=true"));
    // The folder dialog must be one of ours, which the test can answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_MainWindowPlaylist::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowPlaylist::cleanup()
{
    // The settings outlive the window, so a row that chose RepeatAll would otherwise change what
    // the next test finds at the end of the list.
    Settings::instance()->setLastPlaylistRepeatMode(QStringLiteral("NoRepeat"));
    // Drops answers no dialog has used, so that they cannot answer a dialog of the next test.
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

// Two of the five files should be listed, A.MKV and b.mp4. The upper-case extension has to count
// as a video, the two text files must not, and d.mp4 must stay out because subfolders are not
// searched.
QString tst_MainWindowPlaylist::mixedFolder()
{
    const QString folder = dir->filePath(QStringLiteral("videos"));
    QDir().mkpath(folder + QStringLiteral("/more"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), folder, QStringLiteral("b.mp4"));
    TestMedia::copyTo(QStringLiteral("subs.mkv"), folder, QStringLiteral("A.MKV"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), folder + QStringLiteral("/more"),
                      QStringLiteral("d.mp4"));
    writeFile(folder + QStringLiteral("/c.txt"));
    writeFile(folder + QStringLiteral("/notes.srt"));
    return folder;
}

// Both conditions are needed: playing alone may still be true of the video before, and the title
// alone says nothing about playback. Returns false after PlayTimeout, and true at once if the
// named video already plays.
bool tst_MainWindowPlaylist::waitUntilPlaying(const QString &fileName)
{
    return QTest::qWaitFor(
        [this, &fileName] {
            return window->windowTitle() == titleFor(fileName) && player(*window)->isPlaying();
        },
        PlayTimeout);
}

bool tst_MainWindowPlaylist::openFolderAndWait(const QString &folder)
{
    // The answer has to be waiting before the command runs, because openFolder() does not return
    // until its dialog has been closed.
    ModalAnswerer::onNextModal(choosingFolder(folder));
    window->openFolder();
    return waitUntilPlaying(QStringLiteral("A.MKV"));
}

void tst_MainWindowPlaylist::openFolder()
{
    const QString folder = mixedFolder();
    ModalAnswerer::onNextModal(choosingFolder(folder));

    window->openFolder();

    QCOMPARE(ModalAnswerer::lastDialogText().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Open Video Folder"));
    // Read before any wait, as the notices that come with a video's loading would replace it.
    QCOMPARE(statusText(*window), QStringLiteral("Loaded folder with 2 video(s)"));
    Playlist *list = playlist(*window);
    QCOMPARE(list->count(), 2);
    // Comparing QFileInfo objects asks whether both name the same file, so a different spelling of
    // the path does not matter.
    QCOMPARE(QFileInfo(list->fileAt(0)), QFileInfo(folder + QStringLiteral("/A.MKV")));
    QCOMPARE(QFileInfo(list->fileAt(1)), QFileInfo(folder + QStringLiteral("/b.mp4")));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(waitUntilPlaying(QStringLiteral("A.MKV")));
}

void tst_MainWindowPlaylist::folderWithoutVideos()
{
    const QString folder = dir->filePath(QStringLiteral("texts"));
    QDir().mkpath(folder);
    QVERIFY(writeFile(folder + QStringLiteral("/c.txt")));
    QStringList seen;
    // Two dialogs come up within the one openFolder() call, the folder dialog and then the message
    // box, so both answers are queued beforehand. Each dialog's text is added to seen, its title
    // on the first line.
    ModalAnswerer::answerInTurn(
        { choosingFolder(folder), ModalAnswerer::clicking(QStringLiteral("OK")) }, &seen);

    window->openFolder();

    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).section(QLatin1Char('\n'), 0, 0), QStringLiteral("No Videos"));
    QVERIFY(seen.at(1).contains(QLatin1String("No video files found in the selected folder.")));
    QCOMPARE(playlist(*window)->count(), 0);
    QVERIFY(!player(*window)->isPlaying());
}

// With two videos the walk is 0, refused, 1, refused, 0. The refusals are checked without waiting
// because they happen within the call, while each real step waits for the other video to play.
void tst_MainWindowPlaylist::walksToTheEnds()
{
    QVERIFY(openFolderAndWait(mixedFolder()));

    window->previous();
    QCOMPARE(statusText(*window), QStringLiteral("Already at first video"));
    QCOMPARE(playlist(*window)->currentIndex(), 0);

    window->next();
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QCOMPARE(playlist(*window)->currentIndex(), 1);

    window->next();
    QCOMPARE(statusText(*window), QStringLiteral("Already at last video"));
    QCOMPARE(playlist(*window)->currentIndex(), 1);
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("b.mp4")));

    window->previous();
    QVERIFY(waitUntilPlaying(QStringLiteral("A.MKV")));
    QCOMPARE(playlist(*window)->currentIndex(), 0);
}

// Goes through the buttons of the control panel, so it also covers their connection to the
// window's commands.
void tst_MainWindowPlaylist::panelButtons()
{
    QVERIFY(openFolderAndWait(mixedFolder()));
    auto *panel = window->findChild<ControlPanel *>();
    auto *next = panel->findChild<QPushButton *>(QStringLiteral("nextButton"));
    auto *previous = panel->findChild<QPushButton *>(QStringLiteral("previousButton"));
    QVERIFY(next && previous);

    next->click();
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    previous->click();
    QVERIFY(waitUntilPlaying(QStringLiteral("A.MKV")));
}

// The position is no passing notice: it shows the video that plays now, and the notices of that
// video's loading come and go beside it.
void tst_MainWindowPlaylist::positionStaysBesideTheNotices()
{
    const QString folder = mixedFolder();
    // Saved before the folder is opened, so that loading b.mp4 finds a segment and has a notice to
    // show beside the position.
    QVERIFY(SegmentStorage().saveSegments(folder + QStringLiteral("/b.mp4"),
                                          { TestSegments::skip(2000, 3000) }));
    QLabel *position = playlistPosition(*window);
    QVERIFY(position);
    // A single video has no position to show.
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path())));
    QCOMPARE(playlist(*window)->count(), 1);
    QVERIFY(!position->isVisible());

    QVERIFY(openFolderAndWait(folder));
    QVERIFY(position->isVisible());
    QCOMPARE(position->text(), QStringLiteral("Video 1 of 2"));

    window->next();
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QCOMPARE(position->text(), QStringLiteral("Video 2 of 2"));
    QVERIFY(position->isVisible());
    // The loading notice and the position are both present at this point, which shows that neither
    // takes the place of the other.
    QCOMPARE(statusText(*window), QStringLiteral("Loaded 1 skip segment(s)"));
}

void tst_MainWindowPlaylist::refusedWhileLoading_data()
{
    // The row's command is triggered through its menu action, and the debug line is the only
    // outward sign of the refusal.
    QTest::addColumn<QByteArray>("command"); // the id of the command that stands for it
    QTest::addColumn<QString>("debugLine");
    QTest::newRow("open folder") << QByteArray(ActionId::OpenFolder)
                                 << "Cannot open folder - video is currently loading";
    QTest::newRow("previous") << QByteArray(ActionId::Previous)
                              << "Cannot switch to previous video - video is currently loading";
    QTest::newRow("next") << QByteArray(ActionId::Next)
                          << "Cannot switch to next video - video is currently loading";
}

void tst_MainWindowPlaylist::refusedWhileLoading()
{
    // This local hides the harness function of the same name, which is why the call below is
    // written with a leading double colon; the lookup then reaches the function through the using
    // directive.
    QFETCH(QByteArray, command);
    QFETCH(QString, debugLine);
    const QString folder = mixedFolder();
    QVERIFY(openFolderAndWait(folder));
    // Starts from the second video, where going back would be possible, so it is the loading alone
    // that stops the previous command.
    window->next();
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QStringList seen;
    // Answers a dialog that should not come, rather than hang on it; cleanup() drops it.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &seen, 60000);

    // A load is in progress from here until the event loop hears from the loader.
    window->loadVideo(folder + QStringLiteral("/b.mp4"));
    // This is an expectation as well: Qt Test fails the test if the announced message never
    // arrives.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    ::command(*window, command.constData())->trigger();

    QCOMPARE(playlist(*window)->currentIndex(), 1);
    QCOMPARE(playlist(*window)->count(), 2);
    QVERIFY(seen.isEmpty());
    // The load that was under way must still finish, and the refused command must not have moved
    // the index meanwhile.
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QCOMPARE(playlist(*window)->currentIndex(), 1);
}

bool tst_MainWindowPlaylist::playToTheEnd()
{
    // Leaves 1.5 s of the 10 s video, so the end comes soon but not before the caller can wait for
    // it.
    return playFrom(*window, 8500);
}

void tst_MainWindowPlaylist::endOfVideoGoesOn_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("then"); // the video that plays next; empty: none
    QTest::newRow("first, no repeat: the second") << "NoRepeat" << 0 << "b.mp4";
    QTest::newRow("first, repeat all: the second") << "RepeatAll" << 0 << "b.mp4";
    QTest::newRow("last, repeat all: the first") << "RepeatAll" << 1 << "A.MKV";
    QTest::newRow("last, no repeat: the end") << "NoRepeat" << 1 << "";
}

// At the end of a video the next one of the folder starts; at the end of the list only Repeat All
// goes round.
void tst_MainWindowPlaylist::endOfVideoGoesOn()
{
    // The from column is the index of the video that is played to its end. Where the then column
    // is empty, the test expects the finished notice and an unchanged index; otherwise it waits
    // for the named video.
    QFETCH(QString, repeat);
    QFETCH(int, from);
    QFETCH(QString, then);
    Settings::instance()->setLastPlaylistRepeatMode(repeat);
    const QString folder = dir->filePath(QStringLiteral("short"));
    QDir().mkpath(folder);
    // Both entries are the same short clip under different names, so 8500 lies near the end of
    // either one. The A.MKV of mixedFolder() is made from another file.
    TestMedia::copyTo(QStringLiteral("silent.mp4"), folder, QStringLiteral("A.MKV"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), folder, QStringLiteral("b.mp4"));
    QVERIFY(openFolderAndWait(folder));
    if (from == 1) {
        window->next();
        QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    }
    // Created only after the starting video plays, so the states it records belong to that video's
    // end and what follows.
    QSignalSpy states(player(*window), &VLCManager::stateChanged);

    QVERIFY(playToTheEnd());

    if (then.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(statusText(*window), QStringLiteral("Playback finished"),
                                  PlayTimeout);
        QVERIFY(!player(*window)->isPlaying());
        QCOMPARE(playlist(*window)->currentIndex(), from);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(states.contains({ 265 }), PlayTimeout);
    QVERIFY(waitUntilPlaying(then));
    QCOMPARE(playlist(*window)->currentIndex(), then == QLatin1String("b.mp4") ? 1 : 0);
    // The old video was started at 8500, so a time below 5000 shows that the new one began near
    // its start and did not take over the position.
    QVERIFY(player(*window)->getTime() < 5000);
}

void tst_MainWindowPlaylist::playAtTheEndStartsAgain_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Space") << true;
    QTest::newRow("play button") << false;
}

// An ended video plays again from its start, with no Stop first.
void tst_MainWindowPlaylist::playAtTheEndStartsAgain()
{
    QFETCH(bool, byKey);
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path())));
    VLCManager *engine = player(*window);
    QVERIFY(playToTheEnd());
    // The end has to be reached before the key or button is used; on a video that still plays,
    // either would act as pause.
    QTRY_VERIFY_WITH_TIMEOUT(engine->hasEnded(), PlayTimeout);
    QTRY_COMPARE(statusText(*window), QStringLiteral("Playback finished"));

    if (byKey) {
        // Qt matches shortcuts only for the active window, so the key is sent once activation is
        // confirmed.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Space);
    } else {
        namedButton(*window, "playPauseButton")->click();
    }

    // A time above 0 shows that playback moves, and one below 5000 that it left the old position,
    // which was past 8500.
    QTRY_VERIFY_WITH_TIMEOUT(
        engine->isPlaying() && engine->getTime() > 0 && engine->getTime() < 5000, PlayTimeout);
}

QTEST_MAIN(tst_MainWindowPlaylist)
#include "tst_MainWindowPlaylist.moc"
