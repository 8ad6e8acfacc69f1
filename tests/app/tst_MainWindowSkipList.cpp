// The skip list of an opened video as a parent meets it: one that cannot be used is said, kept
// byte for byte and never overwritten until the parent decides; the top bar says whenever the
// filter is not doing what the parent set up; and the list is in force from the first frame.
#include "MainWindowHarness.h"
#include "SegmentStorage.h"
#include "SkipListProbe.h"
#include "Settings.h"
#include "StandInGate.h"
#include "TestMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace MainWindowHarness;
using namespace SkipListProbe;

namespace {

constexpr int PlayTimeout = 15000;

// Ways a list can be unusable, as placeSkipList() builds them: a sound list written for another
// video, a file cut in half, a folder under the list's name, and a named pipe there.
enum class ListKind { OtherVideos, Damaged, Unreadable, Fifo };

QList<Segment> twoSegments()
{
    // The first starts at 20 s, so the few seconds the tests play reach neither segment.
    return { Segment(20000, 25000, QStringLiteral("first")),
             Segment(40000, 45000, QStringLiteral("second")) };
}

// Where the top bar says the list in force is kept; empty while it says nothing.
QString skipListHome(const MainWindow &window)
{
    const auto *label = window.findChild<QLabel *>(QStringLiteral("skipListHomeLabel"));
    // A label that is missing and one that is hidden, itself or through a parent, both give an
    // empty string.
    return label && label->isVisible() ? label->text() : QString();
}

// Answers the question about an unusable skip list with the button of that name, and remembers
// that it was asked.
void answerSkipListQuestion(const QString &buttonName, bool *asked)
{
    // Both captures are copies, since the answer runs after this function has returned; the bool
    // behind asked must still exist by then. A box without the button is left unclicked and sets
    // asked to false.
    ModalAnswerer::onNextModal([buttonName, asked](QWidget *box) {
        auto *button = box->findChild<QPushButton *>(buttonName);
        *asked = button != nullptr;
        if (button)
            button->click();
    });
}

} // namespace

// Lets a ListKind travel in a QVariant, which the data tables need. The macro has to stand outside
// any namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(ListKind)

class tst_MainWindowSkipList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row.
    void unusableListIsKeptAndSaid_data();
    void unusableListIsKeptAndSaid();
    void setAsideStartsANewList();
    void choicesNeedTheSetPassword_data();
    void choicesNeedTheSetPassword();
    void topBarSaysWhatIsNotFiltered_data();
    void topBarSaysWhatIsNotFiltered();
    void skipAtTheStartIsNeverShown();
    void muteAtTheStartIsNeverHeard();

private:
    void placeSkipList(const QString &video, ListKind kind);
    bool markSegment();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowSkipList::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowSkipList::init()
{
    // No window yet: each test first puts its skip list and settings in place, then starts the
    // window, so that it meets them as a fresh start would.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_MainWindowSkipList::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
    // The settings object is shared by the whole run and topBarSaysWhatIsNotFiltered() changes
    // both values; without this they would leak into the next row or test.
    Settings::instance()->setSkipModeEnabledByDefault(true);
    Settings::instance()->setShowSkipNotifications(true);
}

void tst_MainWindowSkipList::placeSkipList(const QString &video, ListKind kind)
{
    SegmentStorage storage;
    const QString skipList = storage.getSkipListPath(video);
    switch (kind) {
    case ListKind::OtherVideos: {
        // Written for another video, then put where this video's skip list belongs.
        QTemporaryDir other;
        // The other video gets this video's file name, so the two lists cannot be told apart by
        // name, only by what was written into them.
        const QString source = TestMedia::copyTo(QStringLiteral("silent.mp4"), other.path(),
                                                 QFileInfo(video).fileName());
        QVERIFY(storage.saveSegments(source, twoSegments()));
        // QFile::copy() does not overwrite, so no list may lie there yet. It has to happen inside
        // this block, as the other folder is deleted at its end.
        QVERIFY(QFile::copy(storage.getSkipListPath(source), skipList));
        break;
    }
    case ListKind::Damaged: {
        QVERIFY(storage.saveSegments(video, twoSegments()));
        const QByteArray whole = contents(skipList);
        // Keeps the first half of the bytes, so a list of 400 bytes ends after 200, in the middle
        // of its content.
        QVERIFY(writeContents(skipList, whole.left(whole.size() / 2)));
        break;
    }
    case ListKind::Unreadable:
        // Something exists at the path, yet it cannot be read as a file.
        QVERIFY(QDir().mkpath(skipList));
        break;
    case ListKind::Fifo:
#ifdef Q_OS_UNIX
        // Mode 0600 lets the owner read and write, so permissions are not what makes it unusable.
        // Elsewhere than on Unix this case places nothing, and the table has no row for it.
        QCOMPARE(::mkfifo(QFile::encodeName(skipList).constData(), 0600), 0);
#endif
        break;
    }
}

// Marks 1 s of the playing video; the window saves the list at once.
bool tst_MainWindowSkipList::markSegment()
{
    VLCManager *engine = player(*window);
    // The length is measured on the player's clock, not on wall time: from 400 the end is marked
    // once the time has passed 1400.
    const qint64 from = engine->getTime();
    window->markSegmentStart();
    // qWaitFor() and not a QTRY macro, whose bare return does not fit a function with a result. On
    // a timeout the start stays marked without an end, and the caller's QVERIFY ends the test.
    if (!QTest::qWaitFor([&] { return engine->getTime() > from + 1000; }, PlayTimeout))
        return false;
    window->markSegmentEnd();
    return true;
}

void tst_MainWindowSkipList::unusableListIsKeptAndSaid_data()
{
    QTest::addColumn<ListKind>("kind");
    // The words expected in brackets in the top bar; the folder and the FIFO share one reason.
    QTest::addColumn<QString>("why");
    QTest::newRow("made for another video") << ListKind::OtherVideos << "made for another video";
    QTest::newRow("damaged") << ListKind::Damaged << "damaged";
    QTest::newRow("a folder where it belongs") << ListKind::Unreadable << "unreadable";
#ifdef Q_OS_UNIX
    // Answered at once, not when someone writes to it.
    QTest::newRow("a FIFO where it belongs") << ListKind::Fifo << "unreadable";
#endif
}

void tst_MainWindowSkipList::unusableListIsKeptAndSaid()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, why);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    placeSkipList(video, kind);
    const QString skipList = SegmentStorage().getSkipListPath(video);
    // Opening a FIFO would wait for a writer.
    const bool regular = kind != ListKind::Fifo;
    // Taken before the window starts, so it is the state the parent left. For a FIFO it stays
    // empty and is not compared.
    const QByteArray before = regular ? contents(skipList) : QByteArray();
    window = startedWindow();
    QVERIFY(window);
    bool asked = false;
    // Must be in place before loadVideo(), as the question comes up while the video is being
    // opened.
    answerSkipListQuestion(QStringLiteral("playUnfilteredButton"), &asked);

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QVERIFY(asked);
    // Matters most for the other video's list, which holds two well-formed segments: none of them
    // may be in force.
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY2(filterStatus(*window).contains(QStringLiteral("Skip list not used (%1)").arg(why)),
             qPrintable(filterStatus(*window)));

    // A new segment is not written over the parent's file: the library keeps it.
    QVERIFY(markSegment());
    QCOMPARE(segments(*window)->segments().size(), 1);
    // The notice follows the save, which may end later than markSegment(), so it is waited for.
    QTRY_COMPARE(skipListHome(*window),
                 QStringLiteral("Saved in your library; the skip list beside the video is kept as "
                                "it is"));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("unsavedSegmentsWarning"))->isVisible());
    if (regular)
        QCOMPARE(contents(skipList), before);
    // The file type must be unchanged as well: a folder is still a folder, a damaged list still a
    // regular file, and a FIFO neither, since isFile() is true for regular files alone.
    QCOMPARE(QFileInfo(skipList).isDir(), kind == ListKind::Unreadable);
    QCOMPARE(QFileInfo(skipList).isFile(), regular && kind != ListKind::Unreadable);
    QVERIFY(!SegmentStorage().libraryListPath(video).isEmpty());
}

void tst_MainWindowSkipList::setAsideStartsANewList()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    placeSkipList(video, ListKind::Damaged);
    const QString skipList = SegmentStorage().getSkipListPath(video);
    const QByteArray damaged = contents(skipList);
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    // Takes the place of the password prompt: the first argument is the answer it gives, and what
    // it was asked for is collected in reasons.
    window->setAdminGate(std::make_unique<StandInGate>(true, &reasons));
    bool asked = false;
    answerSkipListQuestion(QStringLiteral("setAsideButton"), &asked);

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QVERIFY(asked);
    QCOMPARE(reasons.size(), 1);
    // The old list must still be in the video's folder under a new name, with the same bytes;
    // exactly one such file shows that it was moved aside once.
    const QStringList aside = QDir(dir->path()).entryList({ QStringLiteral("*.unused-*") });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(dir->filePath(aside.first())), damaged);
    // With the damaged file out of the way the video counts as having no list, not as having one
    // that is not used.
    QVERIFY(filterStatus(*window).contains(QStringLiteral("No skip list")));

    QVERIFY(markSegment());
    // Now the list goes beside the video again, unlike in unusableListIsKeptAndSaid(), where the
    // old file still held that place.
    QTRY_VERIFY(QFileInfo::exists(skipList));
    // Read back through a new SegmentStorage, so the count comes from what was saved and not from
    // the window's own list.
    QCOMPARE(SegmentStorage().loadSegments(video).size(), 1);
    QTRY_COMPARE(filterStatus(*window), QString());
}

void tst_MainWindowSkipList::choicesNeedTheSetPassword_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("passwordGiven");
    // How many segments are active after opening: both of twoSegments() when the other video's
    // list is accepted, otherwise none.
    QTest::addColumn<int>("inForce");
    const QString useAnyway = QStringLiteral("useAnywayButton");
    const QString playUnfiltered = QStringLiteral("playUnfilteredButton");
    QTest::newRow("another video's list, password given")
        << ListKind::OtherVideos << useAnyway << "Use Skip List Anyway" << true << 2;
    QTest::newRow("another video's list, password refused")
        << ListKind::OtherVideos << useAnyway << "Use Skip List Anyway" << false << 0;
    // A damaged list is no way round the password: unfiltered only with it.
    QTest::newRow("damaged, unfiltered with the password")
        << ListKind::Damaged << playUnfiltered << "Play Unfiltered" << true << 0;
    // Both damaged rows expect 0 segments; what sets them apart is whether the video plays.
    QTest::newRow("damaged, unfiltered refused")
        << ListKind::Damaged << playUnfiltered << "Play Unfiltered" << false << 0;
}

// A refused password plays nothing unfiltered.
void tst_MainWindowSkipList::choicesNeedTheSetPassword()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, button);
    QFETCH(bool, passwordGiven);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    placeSkipList(video, kind);
    const QByteArray before = contents(SegmentStorage().getSkipListPath(video));
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(passwordGiven, &reasons));
    bool asked = false;
    answerSkipListQuestion(button, &asked);

    window->loadVideo(video);

    // A refusal brings no playback to wait for, so the status text marks the end of the attempt.
    // Checking isPlaying() before that would also succeed for a video that had merely not started
    // yet.
    if (passwordGiven)
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    else
        QTRY_VERIFY_WITH_TIMEOUT(statusText(*window).contains(QStringLiteral("Not played")),
                                 PlayTimeout);
    QVERIFY(asked);
    // QTEST compares with the named column of the current row, which is why reason and inForce are
    // not fetched above. value(0) yields an empty string if nothing was asked, so the test fails
    // here instead of reading past the end.
    QTEST(reasons.value(0), "reason");
    QCOMPARE(reasons.size(), 1);
    QCOMPARE(player(*window)->isPlaying(), passwordGiven);
    // The cast gives the value the int type of the column, which the comparison needs.
    QTEST(int(segments(*window)->segments().size()), "inForce");
    // Opening it changed nothing on disk either way.
    QCOMPARE(contents(SegmentStorage().getSkipListPath(video)), before);
}

void tst_MainWindowSkipList::topBarSaysWhatIsNotFiltered_data()
{
    QTest::addColumn<bool>("autoSkipByDefault");
    QTest::addColumn<QList<Segment>>("stored");
    // A part of the text is enough; an empty string means that the top bar must say nothing.
    QTest::addColumn<QString>("said");

    Segment disabled(30000, 35000, QStringLiteral("off"));
    disabled.enabled = false;
    QTest::newRow("as set up") << true << twoSegments() << QString();
    QTest::newRow("no skip list") << true << QList<Segment>() << "No skip list";
    QTest::newRow("a segment disabled")
        << true << (twoSegments() << disabled) << "1 segment disabled";
    // Written into the settings file from outside, with the notices off as well.
    QTest::newRow("auto-skip off") << false << twoSegments() << "Auto-skip is off";
    // Edited by hand: moved past the clip's end, or made to end before it starts.
    QTest::newRow("a segment past the end")
        << true << (twoSegments() << Segment(3'600'000, 3'605'000, QStringLiteral("gone")))
        << "1 segment cannot be used";
    Segment backwards(50000, 55000, QStringLiteral("backwards"));
    // Changed after construction, so the segment is stored with its start at 56 000 and its end at
    // 55 000.
    backwards.startTime = 56000;
    QTest::newRow("a segment ending before it starts")
        << true << (twoSegments() << backwards) << "1 segment cannot be used";
}

void tst_MainWindowSkipList::topBarSaysWhatIsNotFiltered()
{
    QFETCH(bool, autoSkipByDefault);
    QFETCH(QList<Segment>, stored);
    QFETCH(QString, said);
    Settings::instance()->setSkipModeEnabledByDefault(autoSkipByDefault);
    // Off in each row: the top bar has to speak up even when skip notices are not wanted.
    Settings::instance()->setShowSkipNotifications(false);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    // An empty list is not saved at all, so that row has no file beside the video.
    if (!stored.isEmpty())
        QVERIFY(SegmentStorage().saveSegments(video, stored));
    window = startedWindow();
    QVERIFY(window);

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    // Compared as a whole here, because contains() is true for an empty string whatever the bar
    // says.
    if (said.isEmpty())
        QCOMPARE(filterStatus(*window), QString());
    else
        QTRY_VERIFY2(filterStatus(*window).contains(said), qPrintable(filterStatus(*window)));
}

void tst_MainWindowSkipList::skipAtTheStartIsNeverShown()
{
    // A long list, so that reading it takes a while: the video must wait for it.
    QList<Segment> stored { Segment(0, 3000, QStringLiteral("opening")) };
    // One-millisecond segments with gaps of one: 10000 to 10001, 10002 to 10003, up to 109998 to
    // 109999. None touch, so none can be merged, and all lie after the 4 s this test plays.
    for (int i = 0; i < 50000; ++i)
        stored.append(Segment(10000 + 2 * i, 10001 + 2 * i, QStringLiteral("crowd")));
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    QVERIFY(SegmentStorage().saveSegments(video, stored));
    window = startedWindow();
    QVERIFY(window);
    // Listens before the video is loaded, so that the first reported time is caught too.
    QSignalSpy ticks(player(*window), &VLCManager::timeChanged);
    QElapsedTimer opening;
    opening.start();

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 4000, PlayTimeout);
    qInfo("50 001 segments: %lld ms from the request to 4 s of playback",
          qint64(opening.elapsed()));
    // All 50 001 are in force, so playback did not begin on a part of the list.
    QCOMPARE(segments(*window)->segments().size(), stored.size());
    // Without a single tick the next check would hold for nothing.
    QVERIFY(!ticks.isEmpty());
    // The range begins at 1, so a reported 0, where the player stands before it moves, does not
    // count as showing the segment.
    QVERIFY2(!anyTickIn(ticks, 1, 3000), "a time inside the opening segment was reported");
}

void tst_MainWindowSkipList::muteAtTheStartIsNeverHeard()
{
    Segment opening(0, 3000, QStringLiteral("opening"));
    opening.muteAudio = true;
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    QVERIFY(SegmentStorage().saveSegments(video, { opening }));
    window = startedWindow();
    QVERIFY(window);
    VLCManager *engine = player(*window);
    QList<bool> mutedAtTicks;
    // The state is sampled at the moment a time is reported; a look after the wait would miss a
    // short burst of sound at the start.
    connect(engine, &VLCManager::timeChanged, this, [&](qint64 time) {
        if (time < 3000)
            mutedAtTicks.append(engine->isSilenced());
    });

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() > 1000, PlayTimeout);
    // At least one sample is needed, otherwise the absence of false below would prove nothing.
    QVERIFY(!mutedAtTicks.isEmpty());
    QVERIFY(!mutedAtTicks.contains(false));
    QTRY_VERIFY_WITH_TIMEOUT(!engine->isSilenced(), PlayTimeout); // back after the segment
}

QTEST_MAIN(tst_MainWindowSkipList)
#include "tst_MainWindowSkipList.moc"
