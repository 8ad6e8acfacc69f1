/*
 * Drives the export and import of segment lists through a real main window, from the password
 * prompt and the file dialog to the choice of replacing or adding, and then what happens when a
 * list cannot be written. A test queues its answers to the coming dialogs before it sets off the
 * action, because the prompts of a transfer run inside that call. Results are read from the
 * segments in memory, the skip list on disk and the notices shown. The tests at the end share a
 * setup that blocks saving and then imports three segments, which leaves them in memory only.
 */
#include "MainWindowHarness.h"
#include "TestLibrary.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "SegmentStorage.h"
#include "Styles.h"
#include "TestMedia.h"
#include "UnsavedSegmentsBar.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using ModalAnswerer::Answer;

namespace {

constexpr int PlayTimeout = 15000;
const QString Password = QStringLiteral("kids-never-guess");

// One segment that skips, one that mutes and one that is disabled and locked, so that each flag
// differs from the others somewhere in the list. The times are whole seconds, since the file keeps
// no finer ones.
QList<Segment> threeSegments()
{
    Segment skip(10000, 20000, QStringLiteral("fight"));
    Segment mute(30000, 35000, QStringLiteral("language"));
    mute.muteAudio = true;
    Segment off(50000, 52000, QStringLiteral("maybe"));
    off.enabled = false;
    off.locked = true;
    return { skip, mute, off };
}

// Every field the file carries (times to the second, as stored), so a round trip shows what
// it kept.
QStringList described(const QList<Segment> &segments)
{
    QStringList lines;
    // One line per segment in list order, so comparing two results also checks their number and
    // order, and a mismatch prints readable text.
    for (const Segment &s : segments) {
        lines << QStringLiteral("%1 %2-%3 %4 enabled=%5 mute=%6 locked=%7 %8")
                     .arg(s.id)
                     .arg(s.startTime)
                     .arg(s.endTime)
                     .arg(s.label)
                     .arg(s.enabled)
                     .arg(s.muteAudio)
                     .arg(s.locked)
                     .arg(s.created.toIsoText());
    }
    return lines;
}

// Puts the two answers that pass the password gate in front of the rest. Tests that count the
// dialogs seen have to add these two: a file and a choice make four.
QList<Answer> grantedThen(const QList<Answer> &rest)
{
    return QList<Answer> { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                           ModalAnswerer::typing(Password) }
    + rest;
}

// A file that cannot be opened reads as empty, so the result does not tell a missing file from an
// empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Needed for the data columns that hold an Answer or a list of them.
Q_DECLARE_METATYPE(ModalAnswerer::Answer)

class tst_MainWindowImportExport : public QObject, private ClipWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportThenReplaceRestores();
    void addTwiceGivesCopiesNewIdentifiers();
    void allInvalidImportsNothing();
    void choiceDeclined_data();
    void choiceDeclined();
    void refusedPasswordStopsBeforeTheFile_data();
    void refusedPasswordStopsBeforeTheFile();
    void nothingWithoutVideo_data();
    void nothingWithoutVideo();
    void failedSaveAfterImportWarns();
    void unreadableFileFails();
    void otherVideosList_data();
    void otherVideosList();
    void unsavedWarningStaysUntilSaved();
    void unsavedWarningOffersExport();
    void closingOffersExport();
    void closingWithUnsavedSegmentsAsks_data();
    void closingWithUnsavedSegmentsAsks();
    void openingAnotherWithUnsavedSegmentsAsks_data();
    void openingAnotherWithUnsavedSegmentsAsks();

private:
    void playClip();
    void addSegments(const QList<Segment> &segments);
    void exportTo(const QString &path);
    // The choice answers the fourth dialog, after the two of the gate and the file dialog. If a
    // list is given in seen, it collects the text of each dialog answered.
    void importFrom(const QString &path, const Answer &choice, QStringList *seen = nullptr);
    // Plays the clip with three segments that could not be written beside it.
    QString playWithUnsavedSegments();
};

void tst_MainWindowImportExport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    // Qt's own dialogs are widgets inside this process, which the queued answers can find and
    // operate; native ones are not. Set before the first dialog is created.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

// Opens a window but no video. nothingWithoutVideo() relies on that, and the other tests call
// playClip() themselves.
void tst_MainWindowImportExport::init()
{
    QVERIFY(startClipWindow());
}

void tst_MainWindowImportExport::cleanup()
{
    stopClipWindow();
}

// Loading returns before the clip plays, so this waits. The segments that a test adds next then
// belong to this video.
void tst_MainWindowImportExport::playClip()
{
    window->loadVideo(video);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
}

void tst_MainWindowImportExport::addSegments(const QList<Segment> &segments)
{
    // The qualified name is needed because the parameter hides the harness function of the same
    // name.
    for (const Segment &segment : segments)
        MainWindowHarness::segments(*window)->addSegment(segment);
}

// Each transfer meets the gate afresh, as after the parent locked up again: a password given
// for the one before would otherwise hold.
void tst_MainWindowImportExport::exportTo(const QString &path)
{
    window->adminGate().endSession();
    // Queued before the signal: the dialogs run inside the emit, so by the next line the export is
    // over and its notice can be checked.
    ModalAnswerer::answerInTurn(grantedThen({ ModalAnswerer::choosingFile(path) }));
    emit controls(*window)->exportSegmentsClicked();
    QCOMPARE(notices().last(), QStringLiteral("✓ Segments exported successfully!"));
}

void tst_MainWindowImportExport::importFrom(const QString &path, const Answer &choice,
                                            QStringList *seen)
{
    // Unlike exportTo(), this leaves the outcome to the caller, as it may be a success, a warning,
    // a failure or nothing at all.
    window->adminGate().endSession();
    ModalAnswerer::answerInTurn(grantedThen({ ModalAnswerer::choosingFile(path), choice }), seen);
    emit controls(*window)->importSegmentsClicked();
}

void tst_MainWindowImportExport::exportThenReplaceRestores()
{
    playClip();
    addSegments(threeSegments());
    // Taken before the export, with identifiers and creation times, so that the later comparison
    // shows a true restore and not merely similar segments.
    const QStringList original = described(segments(*window)->segments());
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    exportTo(file);
    segments(*window)->clearAllSegments();
    // A segment that is not in the file, so that Replace has something to remove. With Add it
    // would still be there at the end.
    addSegments({ Segment(70000, 80000, QStringLiteral("other")) });

    QString boxText;
    QStringList buttonSheets;
    // Runs while the choice box is open, so it reads the box first and closes it with the last
    // line. A failed check in here returns from the lambda only; the comparisons after the import
    // then see an empty text or list.
    importFrom(file, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        boxText = box->text();
        QCOMPARE(box->icon(), QMessageBox::Question);
        // The sheets are collected in the order of these names, not in the order on screen: red
        // for Replace, green for Add, grey for Cancel. A missing button would make the list too
        // short.
        for (const char *text : { "Replace", "Add", "Cancel" }) {
            const auto buttons = box->findChildren<QPushButton *>();
            for (const QPushButton *button : buttons) {
                if (button->text() == QLatin1String(text))
                    buttonSheets << button->styleSheet();
            }
        }
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("Replace"));
    });

    QCOMPARE(boxText,
             QStringLiteral("Found 3 segment(s) to import.\n\nWhat would you like to do?"));
    QCOMPARE(buttonSheets,
             QStringList({ Styles::flatButton(Styles::FlatColor::Red),
                           Styles::flatButton(Styles::FlatColor::Green),
                           Styles::flatButton(Styles::FlatColor::Grey) }));
    QCOMPARE(described(segments(*window)->segments()), original);
    // Read back from storage as well: the import has to save what it put in memory.
    QCOMPARE(described(SegmentStorage().loadSegments(video)), original);
    QCOMPARE(notices().last(), QStringLiteral("✓ Replaced with 3 segment(s)"));
    // Undoable in two steps: the additions, then the clear.
    QCOMPARE(segments(*window)->undoDescription(), QStringLiteral("Add 3 Segment(s)"));
    // A single undo takes back all three additions at once. What remains on top is the clearing of
    // the one segment that Replace removed, hence the 1 in its description.
    segments(*window)->undo();
    QVERIFY(segments(*window)->segments().isEmpty());
    QCOMPARE(segments(*window)->undoDescription(), QStringLiteral("Clear All Segments (1)"));
}

void tst_MainWindowImportExport::addTwiceGivesCopiesNewIdentifiers()
{
    playClip();
    // Two segments exported and then added twice to themselves: 2 + 2 + 2 makes the 6 expected
    // below.
    const QList<Segment> shared = threeSegments().mid(0, 2);
    addSegments(shared);
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    exportTo(file);

    importFrom(file, ModalAnswerer::clicking(QStringLiteral("Add")));
    QCOMPARE(notices().last(), QStringLiteral("✓ Added 2 segment(s)"));
    importFrom(file, ModalAnswerer::clicking(QStringLiteral("Add")));

    // The copies get identifiers of their own, so that a change by identifier hits one segment.
    const QList<Segment> result = segments(*window)->segments();
    QCOMPARE(result.size(), 6);
    QSet<QString> ids;
    for (const Segment &segment : result)
        ids.insert(segment.id);
    // A set drops duplicates, so 6 identifiers among 6 segments means that no two share one.
    QCOMPARE(ids.size(), 6);
    // The originals keep their identifiers: each is found once, unchanged, and no copy compares
    // equal to it.
    for (const Segment &segment : shared)
        QCOMPARE(result.count(segment), 1);
    QCOMPARE(SegmentStorage().loadSegments(video).size(), 6);
}

void tst_MainWindowImportExport::allInvalidImportsNothing()
{
    playClip();
    addSegments(threeSegments());
    QJsonArray invalid;
    // An empty span, one that ends before it starts and one with a negative start. Only the first
    // pair names its type; the others are deduced from it.
    for (const auto &[start, end] : { std::pair { 5000, 5000 }, { 9000, 4000 }, { -10, 100 } })
        invalid.append(QJsonObject { { "startTime", start }, { "endTime", end } });
    const QString file = dir->filePath(QStringLiteral("invalid.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Written by hand because the file has to hold segments that are not valid. The path names a
    // different video, which brings up the extra question.
    out.write(
        QJsonDocument(QJsonObject { { "videoFile", QJsonObject { { "path", "/elsewhere.mp4" } } },
                                    { "segments", invalid } })
            .toJson());
    out.close();
    QStringList seen;

    // Made for another video: asked first.
    window->adminGate().endSession();
    ModalAnswerer::answerInTurn(
        grantedThen({ ModalAnswerer::choosingFile(file),
                      ModalAnswerer::clicking(QStringLiteral("Import anyway")),
                      ModalAnswerer::clicking(QStringLiteral("Replace")) }),
        &seen);
    emit controls(*window)->importSegmentsClicked();

    // Five dialogs: two for the gate, the file, the question about the other video and the choice.
    QTRY_COMPARE(seen.size(), 5);
    QVERIFY(seen.last().contains(QLatin1String("Found 0 segment(s) to import.")));
    // Replace with nothing still replaces: the three segments from before are gone from memory and
    // disk. The skip list itself stays as a file without segments.
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY(SegmentStorage().loadSegments(video).isEmpty());
    QVERIFY(SegmentStorage().skipListExists(video));
    QCOMPARE(notices().last(), QStringLiteral("✓ Replaced with 0 segment(s)"));
}

void tst_MainWindowImportExport::choiceDeclined_data()
{
    QTest::addColumn<Answer>("choice");
    QTest::newRow("Cancel") << ModalAnswerer::clicking(QStringLiteral("Cancel"));
    QTest::newRow("Escape") << ModalAnswerer::escaping();
}

void tst_MainWindowImportExport::choiceDeclined()
{
    // Both ways of declining have to leave no trace, whether by the button or by the Escape key.
    QFETCH(Answer, choice);
    playClip();
    addSegments(threeSegments().mid(0, 1));
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    exportTo(file);
    // Puts a list on disk that the import must not touch, while memory gets other segments than
    // the file to import.
    QVERIFY(SegmentStorage().saveSegments(video, threeSegments()));
    segments(*window)->clearAllSegments();
    addSegments(threeSegments().mid(1));
    // Memory and disk are recorded after the last change made here, so that a difference later can
    // only come from the import.
    const QStringList before = described(segments(*window)->segments());
    const QString skipList = SegmentStorage().getSkipListPath(video);
    const QByteArray stored = contentsOf(skipList);
    // Drops the notice of the export above, so that an empty log afterwards means that declining
    // says nothing, not even that the import failed.
    noticeLog->clear();
    QStringList seen;

    importFrom(file, choice, &seen);

    QCOMPARE(seen.size(), 4);
    QCOMPARE(described(segments(*window)->segments()), before);
    QCOMPARE(contentsOf(skipList), stored);
    QCOMPARE(notices(), QStringList());
}

void tst_MainWindowImportExport::refusedPasswordStopsBeforeTheFile_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QList<Answer>>("refusal");
    const QList<Answer> cancelled { ModalAnswerer::clicking(QStringLiteral("Cancel")) };
    // A wrong password takes three answers, the last one closing the message that follows it.
    // Cancelling takes one.
    const QList<Answer> wrong { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                ModalAnswerer::typing(QStringLiteral("guess")),
                                ModalAnswerer::clicking(QStringLiteral("OK")) };
    QTest::newRow("export, cancelled") << true << cancelled;
    QTest::newRow("export, wrong password") << true << wrong;
    QTest::newRow("import, cancelled") << false << cancelled;
    QTest::newRow("import, wrong password") << false << wrong;
}

void tst_MainWindowImportExport::refusedPasswordStopsBeforeTheFile()
{
    QFETCH(bool, exporting);
    QFETCH(QList<Answer>, refusal);
    playClip();
    addSegments(threeSegments());
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    // The file holds one segment and the window three, so an export that went through would change
    // the file, and an import the list.
    SegmentStorage().exportSkipList(video, threeSegments().mid(0, 1), file);
    const QByteArray fileBefore = contentsOf(file);
    QStringList seen;
    // Should a file dialog follow the refusal, this answer takes it and the test fails.
    bool fileDialogShown = false;
    window->adminGate().endSession();
    ModalAnswerer::answerInTurn(refusal + QList<Answer> { [&fileDialogShown](QWidget *modal) {
                                    fileDialogShown = true;
                                    ModalAnswerer::escaping()(modal);
                                } },
                                &seen, 2000);

    if (exporting)
        emit controls(*window)->exportSegmentsClicked();
    else
        emit controls(*window)->importSegmentsClicked();

    // Only the answers of the refusal were used, 1 or 3 of them. The extra one for a file dialog
    // stays unused.
    QCOMPARE(seen.size(), refusal.size());
    QVERIFY(seen.first().startsWith(exporting ? QLatin1String("Export Segments")
                                              : QLatin1String("Import Segments")));
    QVERIFY(!fileDialogShown); // it would have run inside the emit
    QCOMPARE(segments(*window)->segments().size(), 3);
    QCOMPARE(contentsOf(file), fileBefore);
}

void tst_MainWindowImportExport::nothingWithoutVideo_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

void tst_MainWindowImportExport::nothingWithoutVideo()
{
    QFETCH(bool, exporting);
    // Stays empty unless a dialog opens, in which case the handler notes its title and escapes, so
    // that the test fails instead of hanging.
    QString asked;
    ModalAnswerer::onNextModal(
        [&asked](QWidget *modal) {
            asked = modal->windowTitle();
            ModalAnswerer::escaping()(modal);
        },
        1000);

    if (exporting)
        emit controls(*window)->exportSegmentsClicked();
    else
        emit controls(*window)->importSegmentsClicked();

    QCOMPARE(asked, QString()); // had a prompt come, it would have run inside the emit
    QCOMPARE(notices(), QStringList());
}

void tst_MainWindowImportExport::failedSaveAfterImportWarns()
{
    playClip();
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    // Exported straight from storage, so the window's own list is still empty and the 3 segments
    // found later can only come from the import.
    QVERIFY(SegmentStorage().exportSkipList(video, threeSegments(), file));
    // A folder where the skip list belongs: no one, not even root, can write the file there.
    const QString skipList = SegmentStorage().getSkipListPath(video);
    QVERIFY(QDir().mkpath(skipList));
    QVERIFY(TestLibrary::block()); // nor can the library keep it

    importFrom(file, ModalAnswerer::clicking(QStringLiteral("Add")));

    QCOMPARE(segments(*window)->segments().size(), 3); // kept in memory
    // No success notice at all, not even one that the warning then covers: an import that could
    // not be saved must not be reported as done.
    QCOMPARE(notices().filter(QStringLiteral("✓")), QStringList());
    QCOMPARE(notices().last(),
             QStringLiteral("⚠️ Segments NOT saved - could not write %1")
                 .arg(QDir::toNativeSeparators(skipList)));
}

void tst_MainWindowImportExport::unreadableFileFails()
{
    playClip();
    addSegments(threeSegments());
    const QString file = dir->filePath(QStringLiteral("broken.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("{ not json");
    out.close();
    QStringList seen;

    // No choice box comes: the last answer is never used.
    importFrom(file, ModalAnswerer::clicking(QStringLiteral("Replace")), &seen);

    // Two dialogs for the gate and one for the file. The file is opened and rejected before any
    // choice is offered, so the list in memory stays as it was.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(notices().last(), QStringLiteral("Failed to import segments"));
    QCOMPARE(segments(*window)->segments().size(), 3);
}

void tst_MainWindowImportExport::otherVideosList_data()
{
    QTest::addColumn<bool>("importAnyway");
    QTest::newRow("import anyway") << true;
    QTest::newRow("cancel") << false;
}

// A list made for another video says whose it is and asks; what starts past this video's end
// stays out, and what runs past it ends there.
void tst_MainWindowImportExport::otherVideosList()
{
    QFETCH(bool, importAnyway);
    playClip();
    // The length may be known only after playback has begun, and the times below are built from
    // it.
    QTRY_VERIFY(player(*window)->getLength() > 0);
    const qint64 length = player(*window)->getLength();
    const QString other = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                            QStringLiteral("holiday.mp4"));
    const QString file = dir->filePath(QStringLiteral("holiday.json"));
    // With a length of 120000 ms the second segment runs from 115000 to 125000 and is cut to end
    // at 120000. The last two start at 121000 and 130000, past the end, and are left out. The
    // first fits, so two remain.
    QVERIFY(SegmentStorage().exportSkipList(
        other,
        { Segment(10000, 20000, QStringLiteral("fits")),
          Segment(length - 5000, length + 5000, QStringLiteral("runs past")),
          Segment(length + 1000, length + 6000, QStringLiteral("past")),
          Segment(length + 10000, length + 20000, QStringLiteral("later")) },
        file));
    QString question;
    QString details;
    QStringList seen;
    // Notes the question and its details before answering, because the box is gone afterwards.
    const Answer whose = [&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            details = box->informativeText();
        }
        ModalAnswerer::clickButtonIn(
            modal, importAnyway ? QStringLiteral("Import anyway") : QStringLiteral("Cancel"));
    };
    window->adminGate().endSession();
    ModalAnswerer::answerInTurn(grantedThen({ ModalAnswerer::choosingFile(file), whose,
                                              ModalAnswerer::clicking(QStringLiteral("Add")) }),
                                &seen, 3000);

    emit controls(*window)->importSegmentsClicked();

    QCOMPARE(question,
             QStringLiteral("This skip list was made for another video: “holiday.mp4”, not "
                            "“clip.mp4”."));
    QVERIFY2(details.contains(QStringLiteral(
                 "2 segment(s) start after this video ends (02:00) and are left out.")),
             qPrintable(details));
    QVERIFY(details.contains(QStringLiteral("1 segment(s) run past its end and are cut there.")));
    if (!importAnyway) {
        // Cancelling ends the import at the fourth dialog, so the queued answer for Add is not
        // used, and no skip list is written for this video.
        QCOMPARE(seen.size(), 4);
        QVERIFY(segments(*window)->segments().isEmpty());
        QVERIFY(!SegmentStorage().skipListExists(video));
        return;
    }
    QCOMPARE(seen.size(), 5);
    const QList<Segment> result = segments(*window)->segments();
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(1).label, QStringLiteral("runs past"));
    QCOMPARE(result.at(1).endTime, length);
    QCOMPARE(notices().last(), QStringLiteral("✓ Added 2 segment(s)"));
}

// Returns the path of the blocked skip list, or an empty string if the setup failed, which callers
// check. QVERIFY does not fit here, as it returns without a value.
QString tst_MainWindowImportExport::playWithUnsavedSegments()
{
    playClip();
    const QString file = dir->filePath(QStringLiteral("shared.json"));
    if (!SegmentStorage().exportSkipList(video, threeSegments(), file))
        return {};
    // A folder where the skip list belongs: no one, not even root, can write the file there.
    const QString skipList = SegmentStorage().getSkipListPath(video);
    // Nor can the library keep it.
    if (!QDir().mkpath(skipList) || !TestLibrary::block())
        return {};
    // Importing instead of adding directly makes the window try to save at once. That attempt
    // fails, and the warning the tests look at comes up.
    importFrom(file, ModalAnswerer::clicking(QStringLiteral("Add")));
    return skipList;
}

void tst_MainWindowImportExport::unsavedWarningStaysUntilSaved()
{
    const QString skipList = playWithUnsavedSegments();
    QVERIFY(!skipList.isEmpty());
    auto *bar = window->findChild<UnsavedSegmentsBar *>(QStringLiteral("unsavedSegmentsWarning"));
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    auto *message = bar->findChild<QLabel *>(QStringLiteral("unsavedSegmentsMessage"));
    QVERIFY(message->text().contains(QDir::toNativeSeparators(skipList)));

    // Still there once the passing notice has gone, and after a save that fails again.
    window->statusBar()->clearMessage();
    auto *saveAgain = bar->findChild<QPushButton *>(QStringLiteral("saveSegmentsAgainButton"));
    // The folder is still in the way, so this save fails again and the warning must stay.
    saveAgain->click();
    QVERIFY(bar->isVisible());

    // Clearing the folder away is enough. Nothing here undoes the block on the library, so the
    // save that follows has to succeed beside the video.
    QVERIFY(QDir(skipList).removeRecursively());
    saveAgain->click();
    QVERIFY(!bar->isVisible());
    QCOMPARE(SegmentStorage().loadSegments(video).size(), 3);
    QCOMPARE(notices().last(), QStringLiteral("✓ Segments saved"));
}

// The parent can put the list somewhere writable from the warning itself.
void tst_MainWindowImportExport::unsavedWarningOffersExport()
{
    QVERIFY(!playWithUnsavedSegments().isEmpty());
    auto *bar = window->findChild<UnsavedSegmentsBar *>(QStringLiteral("unsavedSegmentsWarning"));
    const QString exported = dir->filePath(QStringLiteral("rescued.json"));
    QStringList seen;
    // The import in the setup already gave the password, so the session has to end here for the
    // gate to ask again. That makes three dialogs: two for the gate, one for the file.
    window->adminGate().endSession();
    ModalAnswerer::answerInTurn(grantedThen({ ModalAnswerer::choosingFile(exported) }), &seen);

    bar->findChild<QPushButton *>(QStringLiteral("exportUnsavedSegmentsButton"))->click();

    QCOMPARE(seen.size(), 3);
    QString source;
    QList<Segment> rescued;
    // Reads the exported file back through storage, which shows that it can be imported again and
    // holds the whole list.
    QVERIFY(SegmentStorage().importSkipList(exported, source, rescued));
    QCOMPARE(rescued.size(), 3);
    QVERIFY(bar->isVisible()); // the list beside the video is still not written
}

void tst_MainWindowImportExport::closingOffersExport()
{
    QVERIFY(!playWithUnsavedSegments().isEmpty());
    const QString exported = dir->filePath(QStringLiteral("rescued.json"));
    QStringList seen;
    window->adminGate().endSession();
    // The question on closing comes first and the gate only after Export is chosen, so four
    // dialogs are seen in all.
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Export…")),
                                  ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                  ModalAnswerer::typing(Password),
                                  ModalAnswerer::choosingFile(exported) },
                                &seen);

    window->close();

    // The export counts as rescue enough: the window closes although the list beside the video is
    // still not written.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
    QCOMPARE(seen.size(), 4);
    QString source;
    QList<Segment> rescued;
    QVERIFY(SegmentStorage().importSkipList(exported, source, rescued));
    QCOMPARE(rescued.size(), 3);
}

void tst_MainWindowImportExport::closingWithUnsavedSegmentsAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    // Cancel keeps the window open, the other two let it close. Of those, only Save Again has to
    // leave the list on disk.
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("quit anyway") << "Quit Anyway" << true;
    QTest::newRow("save again, now writable") << "Save Again" << true;
}

void tst_MainWindowImportExport::closingWithUnsavedSegmentsAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    const QString skipList = playWithUnsavedSegments();
    QVERIFY(!skipList.isEmpty());
    // Has to happen before the window is closed, so that the save chosen in the dialog finds the
    // place free. The other rows keep the folder there.
    if (answer == QLatin1String("Save Again"))
        QVERIFY(QDir(skipList).removeRecursively());
    const QList<Answer> answers { ModalAnswerer::clicking(answer) };
    QStringList seen;
    ModalAnswerer::answerInTurn(answers, &seen);

    window->close();

    QTRY_COMPARE(seen.size(), answers.size());
    // For Cancel the window is still visible and this passes at once; for the others it waits
    // until the window has gone.
    QTRY_COMPARE(window->isVisible(), !closes);

    QVERIFY2(seen.value(0).contains(QStringLiteral("The segments of clip.mp4 could not be saved")),
             qPrintable(seen.value(0)));
    if (answer == QLatin1String("Save Again"))
        QCOMPARE(SegmentStorage().loadSegments(video).size(), 3);
}

// Opening another video drops the list in memory as quitting does: the same question first.
void tst_MainWindowImportExport::openingAnotherWithUnsavedSegmentsAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("open anyway") << "Open Anyway" << true;
}

void tst_MainWindowImportExport::openingAnotherWithUnsavedSegmentsAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, opens);
    QVERIFY(!playWithUnsavedSegments().isEmpty());
    const QString other = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path());
    auto *bar = window->findChild<UnsavedSegmentsBar *>(QStringLiteral("unsavedSegmentsWarning"));
    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(answer) }, &seen);

    // Asks before the switch, while the clip and its three segments are still loaded, so that
    // Cancel can keep both.
    window->loadVideo(other);

    QTRY_COMPARE(seen.size(), 1);
    QVERIFY2(seen.first().contains(QStringLiteral("If another video opens now, they are lost.")),
             qPrintable(seen.first()));
    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(window->windowTitle().contains(QStringLiteral("silent.mp4")),
                                 20000);
        // The list that the warning was about has been dropped with the old video, so the bar goes
        // too.
        QVERIFY(!bar->isVisible());
    } else {
        // Cancel leaves everything in place: the three segments, the warning about them and the
        // old video in the title.
        QCOMPARE(segments(*window)->segments().size(), 3);
        QVERIFY(bar->isVisible());
        QVERIFY(window->windowTitle().contains(QStringLiteral("clip.mp4")));
    }
}

QTEST_MAIN(tst_MainWindowImportExport)
#include "tst_MainWindowImportExport.moc"
