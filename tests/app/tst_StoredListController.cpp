// The skip list in force without the player's window: a segment list, a store and a stand-in
// password gate for a video on disk. The list beside the video is in force before it plays; a
// video without one, a list that cannot be used and auto-skip switched off are said in the top
// bar for as long as they last; a list that cannot be used waits for the parent, whose refusal
// keeps the video from playing; another video opening meanwhile supersedes the question; where
// the list in force is kept follows the disk while the video is open.
#include "FamilyProtection.h"
#include "GuardClient.h"
#include "GuardFixture.h"
#include "ModalAnswerer.h"
#include "PasswordBackend.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "SkipListFilesController.h"
#include "StandInGate.h"
#include "StoredListController.h"
#include "TestLibrary.h"
#include "TestMedia.h"
#include "VideoFingerprint.h"
#include "VideoQuestion.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Outcome = StoredListController::Outcome;

namespace {

QStringList labels(const QList<Segment> &segments)
{
    QStringList names;
    for (const Segment &segment : segments)
        names << segment.label;
    return names;
}

QList<Segment> twoSegments()
{
    Segment mute(30000, 35000, QStringLiteral("language"));
    mute.muteAudio = true;
    return { Segment(10000, 20000, QStringLiteral("fight")), mute };
}

} // namespace

Q_DECLARE_METATYPE(StoredListController::Outcome)

class tst_StoredListController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listBesideTheVideoIsInForce();
    void missingListIsSaid();
    void autoSkipOffIsSaid();
    void unusableListWaitsForTheParent_data();
    void unusableListWaitsForTheParent();
    void anotherVideoSupersedesTheQuestion();
    void listTakenOffTheDiskIsSaid();
    void approvedListRulesUnderProtection();

private:
    QLabel *label(const char *name) const { return bar->findChild<QLabel *>(QLatin1String(name)); }
    // What the top bar's word says, or nothing while it is hidden.
    QString word() const
    {
        return label("filterStatusLabel")->isVisible() ? label("filterStatusLabel")->toolTip()
                                                       : QString();
    }
    void writeDamagedList();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QWidget> bar;
    QString video;
    QString openVideo;
    QStringList reasons;
    std::unique_ptr<StandInGate> gate;
    SegmentManager *segments = nullptr;
    SegmentStorage *storage = nullptr;
    StoredListController *stored = nullptr;
};

void tst_StoredListController::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_StoredListController::init()
{
    TestLibrary::clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    openVideo.clear();
    reasons.clear();
    gate = std::make_unique<StandInGate>(true, &reasons);
    bar = std::make_unique<QWidget>();
    segments = new SegmentManager(bar.get());
    storage = new SegmentStorage(bar.get());
    auto *files = new SkipListFilesController({ bar.get(), segments, storage,
                                                [this] {
                                                    return openVideo;
                                                } },
                                              gate.get(), bar.get());
    stored = new StoredListController({ bar.get(), segments, storage, files,
                                        [this] {
                                            return openVideo;
                                        } },
                                      gate.get(), bar.get());
    stored->addStatusTo(new QHBoxLayout(bar.get()), bar.get(), 35);
    stored->setAutoSkip(true);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
}

void tst_StoredListController::cleanup()
{
    ModalAnswerer::cancelPending();
    bar.reset();
    gate.reset();
    dir.reset();
    TestLibrary::clear();
}

void tst_StoredListController::writeDamagedList()
{
    QFile file(storage->getSkipListPath(video));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not a skip list");
}

void tst_StoredListController::listBesideTheVideoIsInForce()
{
    QVERIFY(SegmentStorage().saveSegments(video, twoSegments()));
    openVideo = video;

    QCOMPARE(stored->load(video), Outcome::InForce);
    stored->updateStatus();

    QCOMPARE(segments->segments().size(), 2);
    QCOMPARE(word(), QString());
    QVERIFY(!label("skipListHomeLabel")->isVisible());
    QCOMPARE(stored->found().place, SegmentStorage::Place::BesideVideo);
    QVERIFY(reasons.isEmpty());
}

void tst_StoredListController::missingListIsSaid()
{
    openVideo = video;

    QCOMPARE(stored->load(video), Outcome::InForce);
    stored->updateStatus();

    QVERIFY(segments->segments().isEmpty());
    QCOMPARE(word(), QStringLiteral("No skip list: this video plays unfiltered"));
    QCOMPARE(label("filterStatusLabel")->text(),
             QStringLiteral("⚠️ No skip list: this video plays unfiltered"));

    // The first save gives the video a list, and the word goes.
    QVERIFY(storage->saveSegments(video, twoSegments()));
    QCOMPARE(word(), QString());
}

void tst_StoredListController::autoSkipOffIsSaid()
{
    QVERIFY(SegmentStorage().saveSegments(video, twoSegments()));
    openVideo = video;
    QCOMPARE(stored->load(video), Outcome::InForce);

    stored->setAutoSkip(false);
    QCOMPARE(word(), QStringLiteral("Auto-skip is off: nothing is skipped or muted"));
    stored->setAutoSkip(true);
    QCOMPARE(word(), QString());
}

void tst_StoredListController::unusableListWaitsForTheParent_data()
{
    QTest::addColumn<bool>("allows");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("password given: plays unfiltered, and says so") << true << Outcome::InForce;
    QTest::newRow("password refused: does not play") << false << Outcome::Refused;
}

void tst_StoredListController::unusableListWaitsForTheParent()
{
    QFETCH(bool, allows);
    QFETCH(Outcome, outcome);
    writeDamagedList();
    openVideo = video;
    StandInGate answering(allows, &reasons);
    stored->setAdminGate(&answering);
    SkipListFilesController *files = bar->findChild<SkipListFilesController *>();
    files->setAdminGate(&answering);
    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Play Unfiltered")) },
                                &seen);

    const Outcome result = stored->load(video);

    QCOMPARE(result, outcome);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().contains(QStringLiteral("Skip List Not Used")));
    QCOMPARE(reasons, QStringList { "Play Unfiltered" });
    QVERIFY(segments->segments().isEmpty());
    QVERIFY(QFile::exists(storage->getSkipListPath(video))); // left as it is
    if (outcome == Outcome::InForce) {
        stored->updateStatus();
        QCOMPARE(word(),
                 QStringLiteral("Skip list not used (damaged): this video plays unfiltered"));
    } else {
        QCOMPARE(stored->refusalText(),
                 QStringLiteral("⛔ Not played: its skip list could not be used"));
    }
    stored->setAdminGate(gate.get());
    files->setAdminGate(gate.get());
}

void tst_StoredListController::anotherVideoSupersedesTheQuestion()
{
    segments->setSegments(twoSegments()); // the last video's
    writeDamagedList();
    openVideo = video;
    ModalAnswerer::onNextModal([](QWidget *modal) {
        // Another video opens while the parent is asked.
        VideoQuestion::cancelAll();
        ModalAnswerer::escaping()(modal);
    });

    QCOMPARE(stored->load(video), Outcome::Superseded);

    QVERIFY(segments->segments().isEmpty());
    QVERIFY(reasons.isEmpty()); // no password asked for what is no longer open
}

void tst_StoredListController::listTakenOffTheDiskIsSaid()
{
    QVERIFY(SegmentStorage().saveSegments(video, twoSegments()));
    openVideo = video;
    QCOMPARE(stored->load(video), Outcome::InForce);
    stored->updateStatus();
    QVERIFY(!label("skipListHomeLabel")->isVisible());

    // The copy in the library is in force once the one beside the video has gone...
    QVERIFY(QFile::remove(storage->getSkipListPath(video)));
    QTRY_COMPARE(label("skipListHomeLabel")->text(),
                 QStringLiteral("Skip list from your library: the video's folder has none"));
    QVERIFY(label("skipListHomeLabel")->isVisible());

    // ...and nothing is on disk once that has gone too.
    TestLibrary::clear();
    QTRY_COMPARE(label("skipListHomeLabel")->text(),
                 QStringLiteral("The skip list in force is no longer on disk: save it again or "
                                "export it"));
    QCOMPARE(segments->segments().size(), 2); // still in force from memory
}

// What the child's account can write beside the video decides nothing: the list the guard
// approved is in force, the change is said, and only the guard can put it in force.
void tst_StoredListController::approvedListRulesUnderProtection()
{
    GuardFixture fixture;
    QString why;
    if (!fixture.start(&why))
        QSKIP(qPrintable(QStringLiteral("no private system bus with the guard: %1").arg(why)));
    const QString parentPassword = QStringLiteral("parent's own");
    QCOMPARE(fixture
                 .protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") },
                          parentPassword.toUtf8() + '\n')
                 .exitCode,
             0);
    GuardClient::setBusAddressForTesting(fixture.busAddress());
    const auto restoreBus = qScopeGuard([] {
        GuardClient::setBusAddressForTesting(
            QStringLiteral("unix:path=/nonexistent/korvalen-no-bus"));
    });
    QVERIFY(FamilyProtection::player().isOn());
    SegmentStorage writer;
    QVERIFY(writer.saveSegments(video, twoSegments()));
    QFile approved(writer.getSkipListPath(video));
    QVERIFY(approved.open(QIODevice::ReadOnly));
    GuardClient parent(fixture.busAddress(), QStringLiteral("parent"));
    const std::optional<GuardClient::Answer> answer = parent.checkPassword(parentPassword);
    QVERIFY(answer && answer->check == PasswordBackend::Check::Accepted);
    QCOMPARE(parent.proposeList(VideoFingerprint::ofFile(video).key(), approved.readAll(),
                                answer->token),
             GuardClient::Proposal::Approved);
    // The child's account keeps only the first second of the fight.
    QVERIFY(writer.saveSegments(video, { Segment(10000, 11000, QStringLiteral("fight")) }));
    openVideo = video;

    QCOMPARE(stored->load(video), Outcome::InForce);
    stored->updateStatus();

    QCOMPARE(labels(segments->segments()), (QStringList { "fight", "language" }));
    QCOMPARE(segments->segments().first().endTime, 20000);
    QVERIFY(word().contains(QStringLiteral("changed outside the player: the approved list is in "
                                           "force")));
    auto *approve = bar->findChild<QPushButton *>(QStringLiteral("approveBesideListButton"));
    QVERIFY(approve->isVisible());

    // The stand-in gate gives no password to the guard: it does not approve a list that lets
    // more through.
    QSignalSpy notices(stored, &StoredListController::notice);
    approve->click();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(
        notices.first().first().toString(),
        QStringLiteral("⚠️ The family guard did not approve the skip list beside this video"));
    QCOMPARE(segments->segments().first().endTime, 20000);
}

QTEST_MAIN(tst_StoredListController)
#include "tst_StoredListController.moc"
