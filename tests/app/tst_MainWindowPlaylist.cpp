// The folder playlist's commands as a user gives them: open a folder, walk it with previous and
// next up to its ends, and nothing while a video is still loading.
#include "ControlPanel.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// Picks the folder in the Open Video Folder dialog.
ModalAnswerer::Answer choosingFolder(const QString &folder)
{
    return [folder](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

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
    void refusedWhileLoading_data();
    void refusedWhileLoading();

private:
    // b.mp4, A.MKV, c.txt and notes.srt, and a video in a subfolder.
    QString mixedFolder();
    bool openFolderAndWait(const QString &folder);
    bool waitUntilPlaying(const QString &fileName);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPlaylist::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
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
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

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
    QCOMPARE(statusText(*window), QStringLiteral("Loaded folder with 2 video(s)"));
    Playlist *list = playlist(*window);
    QCOMPARE(list->count(), 2);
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
    ModalAnswerer::answerInTurn(
        { choosingFolder(folder), ModalAnswerer::clicking(QStringLiteral("OK")) }, &seen);

    window->openFolder();

    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(1).section(QLatin1Char('\n'), 0, 0), QStringLiteral("No Videos"));
    QVERIFY(seen.at(1).contains(QLatin1String("No video files found in the selected folder.")));
    QCOMPARE(playlist(*window)->count(), 0);
    QVERIFY(!player(*window)->isPlaying());
}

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

void tst_MainWindowPlaylist::refusedWhileLoading_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("debugLine");
    QTest::newRow("open folder") << QStringLiteral(
        "openFolder") << QStringLiteral("Cannot open folder - video is currently loading");
    QTest::newRow("previous")
        << QStringLiteral("previous")
        << QStringLiteral("Cannot switch to previous video - video is currently loading");
    QTest::newRow("next") << QStringLiteral(
        "next") << QStringLiteral("Cannot switch to next video - video is currently loading");
}

void tst_MainWindowPlaylist::refusedWhileLoading()
{
    QFETCH(QString, command);
    QFETCH(QString, debugLine);
    const QString folder = mixedFolder();
    QVERIFY(openFolderAndWait(folder));
    window->next();
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QStringList seen;
    // Answers a dialog that should not come, rather than hang on it; cleanup() drops it.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &seen, 60000);

    // A load is in progress from here until the event loop hears from the loader.
    window->loadVideo(folder + QStringLiteral("/b.mp4"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(command)));

    QCOMPARE(playlist(*window)->currentIndex(), 1);
    QCOMPARE(playlist(*window)->count(), 2);
    QVERIFY(seen.isEmpty());
    QVERIFY(waitUntilPlaying(QStringLiteral("b.mp4")));
    QCOMPARE(playlist(*window)->currentIndex(), 1);
}

QTEST_MAIN(tst_MainWindowPlaylist)
#include "tst_MainWindowPlaylist.moc"
