// Videos handed to the window from outside it (the command line, a second start): the playlist
// they make, and the start-up prompt they replace.
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "ResumeManager.h"
#include "TestMedia.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

} // namespace

class tst_MainWindowDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pathsGivenAtStartTakeThePromptsPlace();
    void severalFilesMakeThePlaylistInTheOrderGiven();
    void aFolderMakesThePlaylist();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowDesktop::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowDesktop::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_MainWindowDesktop::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

void tst_MainWindowDesktop::pathsGivenAtStartTakeThePromptsPlace()
{
    // The last video would be offered at start; the one given is played instead.
    ResumeManager resume;
    resume.saveResumePosition(TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path()), 3000);
    resume.setShouldAskOnStartup(true);
    QStringList seen;
    // Answers a prompt that should not come, rather than hang on it.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &seen, 60000);

    const QString clip = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = std::make_unique<MainWindow>();
    connect(window.get(), &MainWindow::loadingComplete, window.get(),
            [shown = window.get()] { shown->showAsRemembered(); });
    window->openPaths({ clip }); // before the engine is ready, as main() does
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("clip.mp4")), 30000);
    // Well past the moment the prompt would have come.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 1500, PlayTimeout);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1String(", "))));
}

void tst_MainWindowDesktop::severalFilesMakeThePlaylistInTheOrderGiven()
{
    window = startedWindow();
    QVERIFY(window);
    const QString b = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), "b.mp4");
    const QString a = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path(), "a.mp4");
    window->openPaths({ b, a });
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("b.mp4")),
                              PlayTimeout);
    const Playlist *list = playlist(*window);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->fileAt(0), b);
    QCOMPARE(list->fileAt(1), a);
    window->next();
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("a.mp4")),
                              PlayTimeout);
}

void tst_MainWindowDesktop::aFolderMakesThePlaylist()
{
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("films")));
    const QString folder = dir->filePath(QStringLiteral("films"));
    TestMedia::copyTo(QStringLiteral("silent.mp4"), folder, "two.mp4");
    TestMedia::copyTo(QStringLiteral("clip.mp4"), folder, "one.mp4");
    window->openPaths({ folder });
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("one.mp4")),
                              PlayTimeout);
    QCOMPARE(playlist(*window)->count(), 2);
}

QTEST_MAIN(tst_MainWindowDesktop)
#include "tst_MainWindowDesktop.moc"
