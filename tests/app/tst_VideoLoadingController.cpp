// The loading of videos without the player's window: a real engine opens real files behind the
// overlay; a newer request supersedes an older one; a file that cannot hold a video is refused
// before the engine with a box naming it; requests wait while a load runs.
#include "ModalAnswerer.h"
#include "RecentFiles.h"
#include "TestMedia.h"
#include "VLCManager.h"
#include "VideoLoader.h"
#include "VideoLoadingController.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// In milliseconds, and an upper bound only: the waits that use it end as soon as their signal or
// condition comes.
constexpr int LoadTimeout = 15000;

} // namespace

class tst_VideoLoadingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadOpensTheFileBehindTheOverlay();
    void playStartsWidescreenAndIsRemembered();
    void newerLoadSupersedesTheOlder();
    void unopenableFileIsRefusedBeforeTheEngine_data();
    void unopenableFileIsRefusedBeforeTheEngine();
    void leaveCheckKeepsTheCurrentVideo();
    void requestsWaitWhileALoadRuns();
    void dropLoadsTheFirstFile();
    void forgottenVideoIsClosedAndNotOffered();
    void nothingLoadsBeforeTheEngine();

private:
    // Looked up by object name on each call, and null as long as the surface has no such child.
    QLabel *overlay() const
    {
        return surface->findChild<QLabel *>(QStringLiteral("loadingOverlay"));
    }
    // Gives the path of the copy; a name in "as" lets a test tell two videos apart by path.
    QString copy(const QString &name, const QString &as = {}) const
    {
        return TestMedia::copyTo(name, dir->path(), as);
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    // These three belong to the window through Qt's parent tree. They dangle once cleanup() has
    // reset it, until init() sets them again.
    QWidget *surface = nullptr;
    VLCManager *engine = nullptr;
    VideoLoadingController *loading = nullptr;
};

void tst_VideoLoadingController::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The refusals and supersessions are told on the debug log.
    QLoggingCategory::setFilterRules(QStringLiteral("korvalen.loading.debug=true"));
}

void tst_VideoLoadingController::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The list is reached through static calls and does not go away with the window, so entries of
    // an earlier test could otherwise still be in it.
    RecentFiles::clear();
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    surface = new QWidget(window.get());
    // Gives the surface a real area, so that comparing the overlay's geometry with it means
    // something.
    surface->setMinimumSize(320, 180);
    layout->addWidget(surface);
    engine = new VLCManager(window.get());
    QVERIFY(engine->initialize());
    loading = new VideoLoadingController(window.get(), surface, window.get());
    loading->setEngine(engine);
    window->show();
    // A child widget counts as visible only while its window is shown, and the overlay checks
    // depend on that.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_VideoLoadingController::cleanup()
{
    ModalAnswerer::cancelPending();
    // Deletes the surface, the engine and the controller too. It comes before the directory is
    // removed, because the engine may still have a video from it open.
    window.reset();
    dir.reset();
}

void tst_VideoLoadingController::loadOpensTheFileBehindTheOverlay()
{
    const QString video = copy(QStringLiteral("clip.mp4"));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);

    loading->load(video, 60000);

    // load() returns while the load is still running, so the state in between can be checked here.
    // The result arrives once wait() runs the event loop.
    QVERIFY(loading->isLoading());
    QVERIFY(loading->loader());
    QVERIFY(overlay() && overlay()->isVisible());
    QVERIFY(overlay()->text().startsWith(QStringLiteral("Loading clip.mp4...")));
    QCOMPARE(overlay()->geometry(), surface->rect());
    QVERIFY(loading->currentVideoPath().isEmpty()); // only once it is open

    QVERIFY(loaded.wait(LoadTimeout));
    // The start position given to load() comes back unchanged with the path, here 60000.
    QCOMPARE(loaded.first(), (QVariantList { video, qint64(60000) }));
    QCOMPARE(loading->currentVideoPath(), video);
    QVERIFY(!loading->isLoading());
    QVERIFY(!loading->loader());
    QVERIFY(!overlay()->isVisible());
    QVERIFY(!engine->isPlaying()); // the window decides when it plays
}

void tst_VideoLoadingController::playStartsWidescreenAndIsRemembered()
{
    const QString video = copy(QStringLiteral("clip.mp4"));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    loading->load(video, 0);
    QVERIFY(loaded.wait(LoadTimeout));
    QVERIFY(loading->isCurrentVideoUnplayable()); // nothing reported yet

    loading->play(5000);

    QTRY_VERIFY_WITH_TIMEOUT(engine->isPlaying(), LoadTimeout);
    // Playback moves on between two polls, so the time may already be past 5000 when it is read.
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() >= 5000, LoadTimeout);
    // The flag is true from loading until some time after playback starts, so it is polled. Until
    // then, true does not mean that the file is broken.
    QTRY_VERIFY(!loading->isCurrentVideoUnplayable());
    QTRY_COMPARE(engine->getAspectRatio(), QStringLiteral("16:9"));
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of reading out of range.
    QCOMPARE(RecentFiles::files().value(0), video);
}

void tst_VideoLoadingController::newerLoadSupersedesTheOlder()
{
    const QString first = copy(QStringLiteral("clip.mp4"), QStringLiteral("first.mp4"));
    const QString second = copy(QStringLiteral("silent.mp4"), QStringLiteral("second.mp4"));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    // This is a check as well: QTest fails the test if the announced message never comes.
    QTest::ignoreMessage(QtDebugMsg, "Cancelled previous video load to start new one");

    loading->load(first, 0);
    // Follows with no event loop in between, so the first load is still pending and is the one
    // cancelled.
    loading->load(second, 0);

    QVERIFY(loaded.wait(LoadTimeout));
    QCOMPARE(loaded.first().first().toString(), second);
    QCOMPARE(loading->currentVideoPath(), second);
    // The older loader, had it finished, is not acted on either: both loaders are gone and
    // whatever they reported has been delivered.
    QTRY_VERIFY(!loading->findChild<VideoLoader *>());
    // Queued signal deliveries are MetaCall events. Handing them over now lets a late report from
    // the older loader show up as a second loaded() before the count is taken.
    QCoreApplication::sendPostedEvents(loading, QEvent::MetaCall);
    QCOMPARE(loaded.size(), 1);
}

// The name decides what the test puts at the path: nothing, a file without content or a directory.
// All three end in .mp4, so the extension cannot be what gets them refused.
void tst_VideoLoadingController::unopenableFileIsRefusedBeforeTheEngine_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.mp4");
    QTest::newRow("zero bytes") << QStringLiteral("empty.mp4");
    QTest::newRow("a folder") << QStringLiteral("folder.mp4");
}

void tst_VideoLoadingController::unopenableFileIsRefusedBeforeTheEngine()
{
    QFETCH(QString, name);
    const QString path = dir->filePath(name);
    // Opening for writing creates the file, and the temporary QFile closes it again at once, which
    // leaves it at zero bytes.
    if (name == QLatin1String("empty.mp4"))
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (name == QLatin1String("folder.mp4"))
        QVERIFY(QDir(dir->path()).mkdir(name));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    QString text;
    QString details;
    // Set up before load(), so that the box finds its answer waiting. The texts are copied out
    // before accept(), because the comparisons come after the box has been closed.
    ModalAnswerer::onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("fileErrorBox"));
        text = box->text();
        details = box->informativeText();
        box->accept();
    });

    loading->load(path, 0);

    QVERIFY(!loading->isLoading());
    // The box may open only after load() has returned, so its text is waited for, while the
    // refusal itself already shows in isLoading().
    QTRY_VERIFY(!text.isEmpty());
    QCOMPARE(text, QStringLiteral("Failed to open video file."));
    QVERIFY(details.startsWith(name + QStringLiteral("\n\nFull path: ")));
    QVERIFY(details.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(loaded.size(), 0);
    QVERIFY(loading->currentVideoPath().isEmpty());
}

void tst_VideoLoadingController::leaveCheckKeepsTheCurrentVideo()
{
    const QString first = copy(QStringLiteral("clip.mp4"), QStringLiteral("first.mp4"));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    loading->load(first, 0);
    QVERIFY(loaded.wait(LoadTimeout));
    int asked = 0;
    loading->setLeaveCheck([&asked] {
        ++asked;
        return false;
    });

    // load() asks the check once, and its false ends the request before any loading begins, so
    // there is no signal to wait for.
    loading->load(copy(QStringLiteral("silent.mp4"), QStringLiteral("second.mp4")), 0);

    QCOMPARE(asked, 1);
    QVERIFY(!loading->isLoading());
    QCOMPARE(loading->currentVideoPath(), first);
}

void tst_VideoLoadingController::requestsWaitWhileALoadRuns()
{
    loading->load(copy(QStringLiteral("clip.mp4")), 0);
    QVERIFY(loading->isLoading());
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(copy(QStringLiteral("silent.mp4"))) });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file - video is currently loading");

    loading->dragEnter(&enter);
    loading->drop(&drop);
    loading->openFile(); // no dialog comes: the test would hang on it

    QVERIFY(!enter.isAccepted());
    QVERIFY(!drop.isAccepted());
    // Even this late the spy misses nothing, because the test has not gone back to the event loop
    // since load().
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    QVERIFY(loaded.wait(LoadTimeout));
    // The running load ends undisturbed: clip.mp4 is opened, not the dropped silent.mp4.
    QCOMPARE(QFileInfo(loading->currentVideoPath()).fileName(), QStringLiteral("clip.mp4"));
}

void tst_VideoLoadingController::dropLoadsTheFirstFile()
{
    const QString first = copy(QStringLiteral("silent.mp4"));
    QMimeData data;
    // The order matters: silent.mp4 comes first and must be the one opened, while clip.mp4 is
    // passed over.
    data.setUrls(
        { QUrl::fromLocalFile(first), QUrl::fromLocalFile(copy(QStringLiteral("clip.mp4"))) });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);

    loading->dragEnter(&enter);
    loading->drop(&drop);

    QVERIFY(enter.isAccepted());
    QVERIFY(drop.isAccepted());
    QVERIFY(loaded.wait(LoadTimeout));
    QCOMPARE(loading->currentVideoPath(), first);
}

void tst_VideoLoadingController::forgottenVideoIsClosedAndNotOffered()
{
    const QString video = copy(QStringLiteral("clip.mp4"));
    QSignalSpy loaded(loading, &VideoLoadingController::loaded);
    loading->load(video, 0);
    QVERIFY(loaded.wait(LoadTimeout));
    loading->play(0);
    // The entry must exist at this point, or its absence at the end would prove nothing.
    QVERIFY(RecentFiles::files().contains(video));
    QSignalSpy closed(loading, &VideoLoadingController::videoClosed);

    loading->forgetCurrentVideo();

    // The signal is emitted before forgetCurrentVideo() returns, so no wait is needed.
    QCOMPARE(closed.size(), 1);
    QVERIFY(loading->currentVideoPath().isEmpty());
    // With no video open the flag is false, unlike just after a load, when it is true until
    // playback is reported.
    QVERIFY(!loading->isCurrentVideoUnplayable());
    QVERIFY(!RecentFiles::files().contains(video));
}

void tst_VideoLoadingController::nothingLoadsBeforeTheEngine()
{
    // A second controller that never gets setEngine(). It has no parent and lives on the stack, so
    // it is gone before cleanup() deletes the surface it was given.
    VideoLoadingController early(window.get(), surface);
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file - video player engine is not ready");

    early.load(copy(QStringLiteral("clip.mp4")), 0);

    QVERIFY(!early.isLoading());
    QVERIFY(!early.loader());
}

QTEST_MAIN(tst_VideoLoadingController)
#include "tst_VideoLoadingController.moc"
