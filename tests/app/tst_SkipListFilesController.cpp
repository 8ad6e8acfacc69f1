// The skip list's files without the player's window: a segment list, a store and a stand-in
// password gate for a video on disk. Export and import round trip, behind the password; a list
// that could not be written keeps its bar and asks before it is given up; the catalog's import
// keeps its origin; the EDL beside a video is offered once; a list that cannot be used is left
// as it is or set aside as the parent says.
#include "ModalAnswerer.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "SkipListFilesController.h"
#include "StandInGate.h"
#include "TestLibrary.h"
#include "TestMedia.h"
#include "UnsavedSegmentsBar.h"
#include "VideoQuestion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using ModalAnswerer::Answer;
using LoadResult = SegmentStorage::LoadResult;

namespace {

QList<Segment> twoSegments()
{
    Segment mute(30000, 35000, QStringLiteral("language"));
    mute.muteAudio = true;
    return { Segment(10000, 20000, QStringLiteral("fight")), mute };
}

QStringList labels(const QList<Segment> &segments)
{
    QStringList names;
    for (const Segment &segment : segments)
        names << segment.label;
    return names;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

Q_DECLARE_METATYPE(std::optional<LoadResult>)

class tst_SkipListFilesController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportThenReplaceRestores();
    void refusedPasswordTouchesNothing_data();
    void refusedPasswordTouchesNothing();
    void failedSaveKeepsTheBarUntilSaved();
    void leavingUnsavedSegmentsAsks_data();
    void leavingUnsavedSegmentsAsks();
    void catalogImportKeepsItsOrigin();
    void edlBesideTheVideoOfferedOnce();
    void unusableListAsTheParentSays_data();
    void unusableListAsTheParentSays();

private:
    // The list now beside the video could not be written: the bar is up.
    void failOneSave();
    QStringList notices() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> window;
    QString video;
    bool allows = true;
    QStringList reasons;
    std::unique_ptr<StandInGate> gate;
    SegmentManager *segments = nullptr;
    SegmentStorage *storage = nullptr;
    SkipListFilesController *files = nullptr;
    UnsavedSegmentsBar *bar = nullptr;
    std::unique_ptr<QSignalSpy> noticeSpy;
};

void tst_SkipListFilesController::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qRegisterMetaType<std::optional<LoadResult>>();
}

void tst_SkipListFilesController::init()
{
    TestLibrary::clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    reasons.clear();
    gate = std::make_unique<StandInGate>(true, &reasons);
    window = std::make_unique<QWidget>();
    segments = new SegmentManager(window.get());
    storage = new SegmentStorage(window.get());
    files = new SkipListFilesController({ window.get(), segments, storage,
                                          [this] {
                                              return video;
                                          } },
                                        gate.get(), window.get());
    auto *layout = new QVBoxLayout(window.get());
    bar = files->saveWarning();
    layout->addWidget(bar);
    noticeSpy = std::make_unique<QSignalSpy>(files, &SkipListFilesController::notice);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_SkipListFilesController::cleanup()
{
    ModalAnswerer::cancelPending();
    noticeSpy.reset();
    window.reset();
    gate.reset();
    dir.reset();
    TestLibrary::clear();
}

QStringList tst_SkipListFilesController::notices() const
{
    QStringList texts;
    for (const QList<QVariant> &notice : *noticeSpy)
        texts << notice.first().toString();
    return texts;
}

void tst_SkipListFilesController::failOneSave()
{
    // A folder where the skip list belongs, and no library: the list can be kept nowhere.
    QVERIFY(QDir().mkpath(storage->getSkipListPath(video)));
    QVERIFY(TestLibrary::block());
    segments->setSegments(twoSegments());
    QVERIFY(!files->saveSegmentsOrWarn());
    QVERIFY(files->hasUnsavedSegments());
}

void tst_SkipListFilesController::exportThenReplaceRestores()
{
    segments->setSegments(twoSegments());
    const QString exported = dir->filePath(QStringLiteral("shared.korvalen.json"));
    ModalAnswerer::answerInTurn({ ModalAnswerer::choosingFile(exported) });

    QVERIFY(files->exportSegments());

    QVERIFY(QFile::exists(exported));
    QCOMPARE(notices().last(), QStringLiteral("✓ Segments exported successfully!"));
    segments->setSegments({ Segment(60000, 61000, QStringLiteral("other")) });
    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::choosingFile(exported),
                                  ModalAnswerer::clicking(QStringLiteral("Replace")) },
                                &seen);

    files->importSegments();

    QCOMPARE(labels(segments->segments()), (QStringList { "fight", "language" }));
    QCOMPARE(labels(storage->loadSegments(video)), (QStringList { "fight", "language" }));
    QCOMPARE(notices().last(), QStringLiteral("✓ Replaced with 2 segment(s)"));
    QCOMPARE(reasons, (QStringList { "Export Segments", "Import Segments" }));
    QCOMPARE(seen.size(), 2);
    QVERIFY(!files->hasUnsavedSegments());
}

void tst_SkipListFilesController::refusedPasswordTouchesNothing_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

void tst_SkipListFilesController::refusedPasswordTouchesNothing()
{
    QFETCH(bool, exporting);
    StandInGate refusing(false, &reasons);
    files->setAdminGate(&refusing);
    segments->setSegments(twoSegments());
    bool asked = false;
    ModalAnswerer::onNextModal(
        [&asked](QWidget *modal) {
            asked = true;
            ModalAnswerer::escaping()(modal);
        },
        1000);

    if (exporting)
        QVERIFY(!files->exportSegments());
    else
        files->importSegments();

    QCOMPARE(reasons.size(), 1);
    QVERIFY(!asked);
    QCOMPARE(labels(segments->segments()), (QStringList { "fight", "language" }));
    files->setAdminGate(gate.get());
}

void tst_SkipListFilesController::failedSaveKeepsTheBarUntilSaved()
{
    failOneSave();
    QVERIFY(bar->isVisible());
    QCOMPARE(notices().last(),
             QStringLiteral("⚠️ Segments NOT saved - could not write %1")
                 .arg(QDir::toNativeSeparators(storage->getSkipListPath(video))));
    auto *saveAgain = bar->findChild<QPushButton *>(QStringLiteral("saveSegmentsAgainButton"));

    saveAgain->click();
    QVERIFY(bar->isVisible()); // still nowhere to write

    QVERIFY(QDir(storage->getSkipListPath(video)).removeRecursively());
    saveAgain->click();
    QVERIFY(!bar->isVisible());
    QCOMPARE(notices().last(), QStringLiteral("✓ Segments saved"));
    QCOMPARE(storage->loadSegments(video).size(), 2);
}

void tst_SkipListFilesController::leavingUnsavedSegmentsAsks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mayLeave");
    QTest::newRow("open anyway") << QStringLiteral("Open Anyway") << true;
    QTest::newRow("cancel") << QStringLiteral("Cancel") << false;
}

void tst_SkipListFilesController::leavingUnsavedSegmentsAsks()
{
    QFETCH(QString, button);
    QFETCH(bool, mayLeave);
    failOneSave();
    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(button) }, &seen);

    QCOMPARE(files->mayOpenAnotherWithUnsavedSegments(), mayLeave);

    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().contains(QStringLiteral("Segments Not Saved")));
    QVERIFY(seen.first().contains(QStringLiteral("If another video opens now, they are lost.")));
    QVERIFY(files->hasUnsavedSegments()); // the answer decides, it does not save
}

void tst_SkipListFilesController::catalogImportKeepsItsOrigin()
{
    const QJsonObject origin { { QStringLiteral("id"), 7 }, { QStringLiteral("version"), 2 } };
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Add")) });

    files->applyImport(twoSegments(), {}, origin);

    QCOMPARE(segments->segments().size(), 2);
    QCOMPARE(storage->catalogOrigin(video), origin);
    QCOMPARE(notices().last(), QStringLiteral("✓ Added 2 segment(s)"));

    // A file's list replacing it is no longer the catalog's.
    const QString exported = dir->filePath(QStringLiteral("mine.korvalen.json"));
    QVERIFY(
        storage->exportSkipList(video, { Segment(1000, 2000, QStringLiteral("mine")) }, exported));
    ModalAnswerer::answerInTurn({ ModalAnswerer::choosingFile(exported),
                                  ModalAnswerer::clicking(QStringLiteral("Replace")) });
    files->importSegments();
    QCOMPARE(labels(segments->segments()), (QStringList { "mine" }));
    QVERIFY(storage->catalogOrigin(video).isEmpty());
}

void tst_SkipListFilesController::edlBesideTheVideoOfferedOnce()
{
    write(dir->filePath(QStringLiteral("clip.edl")), "10 11 0\n11.5 12.5 1\n");
    bool ticked = false;
    ModalAnswerer::answerInTurn({ [&ticked](QWidget *modal) {
        ticked = modal->findChild<QCheckBox *>(QStringLiteral("dontAskAgainCheckBox"));
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("Import"));
    } });

    files->offerEdlBesideVideo(video, {});

    QVERIFY(ticked);
    QCOMPARE(segments->segments().size(), 2);
    QCOMPARE(storage->loadSegments(video).size(), 2);
    QCOMPARE(reasons, QStringList { "Import Segments" });
    QCOMPARE(notices().last(), QStringLiteral("✓ Added 2 segment(s)"));

    // Once a video: no box comes again, even without a skip list.
    QVERIFY(QFile::remove(storage->getSkipListPath(video)));
    segments->setSegments({});
    bool askedAgain = false;
    ModalAnswerer::onNextModal(
        [&askedAgain](QWidget *modal) {
            askedAgain = true;
            ModalAnswerer::escaping()(modal);
        },
        1000);
    files->offerEdlBesideVideo(video, {});
    QVERIFY(!askedAgain);
    QVERIFY(segments->segments().isEmpty());
}

void tst_SkipListFilesController::unusableListAsTheParentSays_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("allows");
    QTest::addColumn<std::optional<LoadResult>>("resolved");
    QTest::addColumn<bool>("setAside");

    QTest::newRow("set aside") << QStringLiteral("Set It Aside") << true
                               << std::optional(LoadResult::Loaded) << true;
    QTest::newRow("set aside, password refused")
        << QStringLiteral("Set It Aside") << false << std::optional<LoadResult>() << false;
    QTest::newRow("play unfiltered")
        << QStringLiteral("Play Unfiltered") << true << std::optional(LoadResult::Damaged) << false;
    QTest::newRow("play unfiltered, password refused")
        << QStringLiteral("Play Unfiltered") << false << std::optional<LoadResult>() << false;
}

void tst_SkipListFilesController::unusableListAsTheParentSays()
{
    QFETCH(QString, button);
    QFETCH(bool, allows);
    QFETCH(std::optional<LoadResult>, resolved);
    QFETCH(bool, setAside);
    const QString list = storage->getSkipListPath(video);
    write(list, "{ not a skip list");
    QList<Segment> stored;
    SegmentStorage::Found found = storage->findSegments(video, stored);
    QCOMPARE(found.result, LoadResult::Damaged);
    StandInGate answering(allows, &reasons);
    files->setAdminGate(&answering);
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(button) });
    const VideoQuestion question;

    const std::optional<LoadResult> result
        = files->resolveUnusableSkipList(video, found.result, found, stored, question);

    files->setAdminGate(gate.get());
    QCOMPARE(result, resolved);
    QCOMPARE(reasons.size(), 1);
    QCOMPARE(QFile::exists(list), !setAside);
    QVERIFY(stored.isEmpty());
    if (setAside)
        QVERIFY(notices().last().startsWith(QStringLiteral("The unusable skip list is kept as ")));
}

QTEST_MAIN(tst_SkipListFilesController)
#include "tst_SkipListFilesController.moc"
