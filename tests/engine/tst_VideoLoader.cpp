/*
 * Runs VideoLoader threads against a shared VLCManager and checks what they report and which media
 * the manager ends up with. init() gives each test a new engine, and startLoader() connects a
 * loader to a Completion record before starting it. Tests then poll that record, which runs the
 * event loop that delivers the reports. The cases cover a good file, files that cannot be opened,
 * loaders overtaking one another and a loader deleted early.
 */
#include "VideoLoader.h"

#include "TestMedia.h"
#include "VLCManager.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int timeoutMs = 15000;

// The completions of one loader, recorded on the GUI thread.
struct Completion
{
    // Counted rather than flagged, so that a second report from the same loader is noticed.
    int count = 0;
    bool success = false;
    QString errorMessage;
};

} // namespace

class tst_VideoLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void successReportsAfterMediaChanged();
    void failingLoaderReportsOnce_data();
    void failingLoaderReportsOnce();
    void quickSuccessionEndsWithNewest();
    void deletingRunningLoaderWaits();

private:
    VideoLoader *startLoader(const QString &path, Completion &completion);

    std::unique_ptr<VLCManager> manager;
};

void tst_VideoLoader::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VideoLoader::init()
{
    manager = std::make_unique<VLCManager>();
    QVERIFY(manager->initialize());
}

void tst_VideoLoader::cleanup()
{
    manager.reset();
}

// The completion is captured by reference and must outlive the loader's report. The loader deletes
// itself through the event loop once its thread has finished, so the returned pointer must not be
// used after events have run.
VideoLoader *tst_VideoLoader::startLoader(const QString &path, Completion &completion)
{
    auto *loader = new VideoLoader(manager.get(), path, this);
    connect(loader, &VideoLoader::loadingComplete, this,
            [&completion](bool success, const QString &errorMessage) {
                ++completion.count;
                completion.success = success;
                completion.errorMessage = errorMessage;
            });
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    loader->start();
    return loader;
}

void tst_VideoLoader::successReportsAfterMediaChanged()
{
    const QString path = TestMedia::path(QStringLiteral("clip.mp4"));
    QStringList order;
    connect(manager.get(), &VLCManager::mediaChanged, this,
            [&](const QString &filePath) { order.append(filePath); });
    Completion completion;
    startLoader(path, completion);
    QTRY_COMPARE_WITH_TIMEOUT(completion.count, 1, timeoutMs);
    QVERIFY(completion.success);
    QCOMPARE(completion.errorMessage, QString());
    // Read without running events again, so mediaChanged must have arrived by the time the
    // completion was seen. One entry means one emission.
    QCOMPARE(order, QStringList { path });
    QCOMPARE(manager->getCurrentMediaPath(), path);
    // Loading only opens the media; starting playback is left to the caller.
    QVERIFY(!manager->isPlaying());
}

void tst_VideoLoader::failingLoaderReportsOnce_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("missing file") << QStringLiteral("missing.mp4");
    QTest::newRow("folder") << QStringLiteral("folder.mp4");
}

void tst_VideoLoader::failingLoaderReportsOnce()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    // A folder with a video's name exists on disk, so a mere check for existence would not reject
    // it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.mp4")));
    QStringList playerErrors;
    connect(manager.get(), &VLCManager::error, this,
            [&](const QString &message) { playerErrors.append(message); });
    Completion completion;
    startLoader(dir.filePath(fileName), completion);
    QTRY_COMPARE_WITH_TIMEOUT(completion.count, 1, timeoutMs);
    QVERIFY(!completion.success);
    // The loader's message ends with a full stop and the manager's does not, so the two texts are
    // compared separately.
    QCOMPARE(completion.errorMessage, QStringLiteral("Failed to open video file."));
    QCOMPARE(playerErrors, QStringList { QStringLiteral("Failed to open video file") });
    QVERIFY(!manager->hasMedia());
    // Nothing else arrives later.
    QCoreApplication::processEvents();
    QCOMPARE(completion.count, 1);
}

void tst_VideoLoader::quickSuccessionEndsWithNewest()
{
    const QString clip = TestMedia::path(QStringLiteral("clip.mp4"));
    const QString silent = TestMedia::path(QStringLiteral("silent.mp4"));
    QVERIFY(manager->openMedia(clip));
    manager->play();

    for (int round = 0; round < 20; ++round) {
        // Sized once and never grown, because the running loaders hold references to its elements.
        std::vector<Completion> completions(5);
        QString newest;
        for (int i = 0; i < 5; ++i) {
            // Files alternate within a round, and the round number shifts the pattern. Round 0
            // ends with silent (4 + 0 is even), round 1 with clip (4 + 1 is odd), so both files
            // take the place of the newest.
            newest = (i + round) % 2 == 0 ? silent : clip;
            startLoader(newest, completions[i]);
        }
        const auto allReported = [&] {
            return std::all_of(completions.cbegin(), completions.cend(),
                               [](const Completion &c) { return c.count > 0; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allReported(), timeoutMs);
        // Gives a surplus report the chance to arrive before the counts are checked.
        QCoreApplication::processEvents();
        for (const Completion &completion : completions) {
            // Superseded loaders report false without an error: they did not fail.
            QCOMPARE(completion.count, 1);
            QCOMPARE(completion.errorMessage, QString());
        }
        // Only the newest loader has to succeed. An earlier one may have finished before it was
        // superseded, so its result is left open.
        QVERIFY(completions.back().success);
        QCOMPARE(manager->getCurrentMediaPath(), newest);
    }

    // The last round's newest file is the one the player plays.
    const QString expected = manager->getCurrentMediaPath();
    manager->play();
    QTRY_VERIFY_WITH_TIMEOUT(manager->getLength() > 0, timeoutMs);
    // The two files differ in length, 10 seconds against 120, so the length tells which one LibVLC
    // really opened, independently of the stored path.
    QCOMPARE(manager->getLength(), expected == silent ? qint64(10000) : qint64(120000));
}

void tst_VideoLoader::deletingRunningLoaderWaits()
{
    auto *loader = new VideoLoader(manager.get(), TestMedia::path(QStringLiteral("clip.mp4")));
    loader->start();
    // The thread may still be running, and Qt aborts if a running QThread is destroyed, so the
    // destructor has to wait. The manager must remain usable afterwards.
    delete loader;
    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("silent.mp4"))));
}

QTEST_GUILESS_MAIN(tst_VideoLoader)
#include "tst_VideoLoader.moc"
