/*
 * Imports skip lists made on one copy of a film into another copy, and checks that the segments
 * are moved to where the same sound is. initTestCase() makes the media once: a film, a copy with
 * 3.3 s of noise before it, an unrelated video, and a list that carries the film's sound
 * fingerprint. Each test then opens a copy, queues answers for the import, the fit dialog and what
 * follows, and triggers the import. A fitted time should be the listed one plus addedMs, give or
 * take toleranceMs. Results are checked in the segments, in the list saved for the copy and by
 * undoing one step.
 */
#include "Fingerprinter.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SpeechFilm.h"
#include "StandInGate.h"
#include "TestMedia.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using ModalAnswerer::Answer;

namespace {

const QString Password = QStringLiteral("kids-never-guess");
// The copy opened in the player has 3.3 s of other sound before the film.
constexpr qint64 addedMs = 3300;
// Allowed for each start and end by itself: a segment listed at 6700 is due at 10000 and passes
// from 9980 to 10020.
constexpr qint64 toleranceMs = 20;

// Waits in the fit dialog until the fit is done, then clicks its Apply or Cancel.
Answer finishingFit(const char *buttonName, QString *verdict = nullptr)
{
    return [buttonName, verdict](QWidget *modal) {
        auto *apply = modal->findChild<QPushButton *>(QStringLiteral("fitApply"));
        // qWaitFor keeps events running, so the fit can go on while this waits, for two minutes at
        // most. The Apply button becoming visible is the sign that it is done; without that,
        // nothing is clicked.
        if (!apply || !QTest::qWaitFor([apply] { return apply->isVisible(); }, 120000))
            return;
        // Read before the click, since the label belongs to the dialog that the click is about to
        // finish with.
        if (verdict)
            *verdict = modal->findChild<QLabel *>(QStringLiteral("fitVerdict"))->text();
        modal->findChild<QPushButton *>(QLatin1String(buttonName))->click();
    };
}

// Finds the button by its object name, so the test does not depend on its caption. If the dialog
// has no such button, nothing is pressed.
Answer clickingNamed(const QString &objectName)
{
    return [objectName](QWidget *modal) {
        if (auto *button = modal->findChild<QPushButton *>(objectName))
            button->click();
    };
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The import of a list made on another copy, fitted to the open one by its sound: the segments
// come in at this copy's times, as one step of the history; an unrelated copy applies nothing.
class tst_MainWindowFitToCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fitAppliedAsOneUndoStep();
    void lowConfidenceSaysSoAndAppliesNothing();
    void listBesideTheCopyFittedWhenItOpens();
    void exportCarriesTheCopysSoundprint();
    void managerImportFitsAsOneUndoStep_data();
    void managerImportFitsAsOneUndoStep();

private:
    // Lives as long as the test object and not one test, as the media in it take long to make.
    // Tests that place or look for files beside the copy use a folder of their own.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString list;
    // Times on the original film, in milliseconds. On the copy they become 10000 to 13200 and
    // 28400 to 30700.
    const QList<Segment> listed { Segment(6700, 9900, QStringLiteral("one")),
                                  Segment(25100, 27400, QStringLiteral("two")) };

    QString media(const QString &name) const { return dir.filePath(name); }
    bool makeCopy(const QString &name, const QString &before);
    void importList(const QList<Answer> &answers, QStringList *seen = nullptr);
};

// Joins the generated sound named by before and the film's sound into one track, and puts a test
// picture under it. The picture runs 40 s, so -shortest ends the copy with the sound. Both sounds
// are made mono first, because concat joins only streams of matching format. The result is false
// if ffmpeg fails to make it.
bool tst_MainWindowFitToCopy::makeCopy(const QString &name, const QString &before)
{
    return TestMedia::makeWithFfmpeg(
        { QStringLiteral("-f"),
          QStringLiteral("lavfi"),
          QStringLiteral("-i"),
          before,
          QStringLiteral("-i"),
          media(QStringLiteral("original.mkv")),
          QStringLiteral("-f"),
          QStringLiteral("lavfi"),
          QStringLiteral("-i"),
          QStringLiteral("testsrc=size=160x90:rate=25:duration=40"),
          QStringLiteral("-filter_complex"),
          QStringLiteral("[0:a]aformat=channel_layouts=mono:sample_rates=48000[n];[1:a]aformat="
                         "channel_layouts=mono[o];[n][o]concat=n=2:v=0:a=1[out]"),
          QStringLiteral("-map"),
          QStringLiteral("2:v"),
          QStringLiteral("-map"),
          QStringLiteral("[out]"),
          QStringLiteral("-shortest"),
          QStringLiteral("-c:v"),
          QStringLiteral("libx264"),
          QStringLiteral("-preset"),
          QStringLiteral("ultrafast"),
          QStringLiteral("-c:a"),
          QStringLiteral("aac"),
          media(name) });
}

void tst_MainWindowFitToCopy::initTestCase()
{
    // Has to come before the password is set, so that it is stored in the test locations.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(PasswordManager::instance()->setPassword(Password));
    QVERIFY(dir.isValid());
    QVERIFY(SpeechFilm::make(media(QStringLiteral("original.mkv"))));
    // The duration of 3.3 s is the same shift as addedMs; the two have to change together.
    QVERIFY(makeCopy(QStringLiteral("copy.mp4"),
                     QStringLiteral("anoisesrc=color=pink:amplitude=0.3:duration=3.3")));
    // Noise where the film's sound was: another film altogether.
    QVERIFY(TestMedia::makeWithFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("testsrc=size=160x90:rate=25:duration=40"), QStringLiteral("-f"),
          QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("anoisesrc=color=pink:amplitude=0.3:duration=40"), QStringLiteral("-c:v"),
          QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
          QStringLiteral("-c:a"), QStringLiteral("aac"), media(QStringLiteral("other.mp4")) }));

    QString error;
    // An empty result means failure, with the reason in error.
    const std::vector<Soundprint> prints
        = Fingerprinter::ofFile(media(QStringLiteral("original.mkv")), { 1.0 }, {}, nullptr, error);
    QVERIFY2(!prints.empty(), qPrintable(error));
    list = media(QStringLiteral("list.json"));
    // The film's fingerprint goes into the list along with the segments. It is what lets the
    // import compare the list with another copy without having the original at hand.
    QVERIFY(SegmentStorage().exportSkipList(media(QStringLiteral("original.mkv")), listed, list,
                                            prints.front().toJson()));
}

// Each test gets a new window, while the media and the list stay as initTestCase() made them.
void tst_MainWindowFitToCopy::init()
{
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowFitToCopy::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
}

// Queues the answers every import by command begins with, the password and the file, and then the
// caller's own. The long limit leaves time for the fit, which runs while its dialog is open.
void tst_MainWindowFitToCopy::importList(const QList<Answer> &answers, QStringList *seen)
{
    ModalAnswerer::answerInTurn(
        QList<Answer> { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                        ModalAnswerer::typing(Password), ModalAnswerer::choosingFile(list) }
            + answers,
        seen, 120000);
    emit controls(*window)->importSegmentsClicked();
}

void tst_MainWindowFitToCopy::fitAppliedAsOneUndoStep()
{
    const QString copy = media(QStringLiteral("copy.mp4"));
    QVERIFY(playVideo(*window, copy));
    // Present before the import, so that Replace has something to remove and undo something to
    // bring back.
    const Segment own(1000, 2000, QStringLiteral("own"));
    segments(*window)->addSegment(own);

    QStringList seen;
    importList({ ModalAnswerer::clicking(QStringLiteral("Fit to This Copy…")),
                 finishingFit("fitApply"), ModalAnswerer::clicking(QStringLiteral("Replace")) },
               &seen);
    // One segment was there before, so a count of two means that the replacement has taken place.
    QTRY_COMPARE_WITH_TIMEOUT(segments(*window)->segments().size(), listed.size(), 120000);
    const QList<Segment> fitted = segments(*window)->segments();
    // Paired by index, which works because listed is in order of time and the shift keeps that
    // order.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        QVERIFY(std::abs(fitted[i].startTime - listed[i].startTime - addedMs) <= toleranceMs);
        QVERIFY(std::abs(fitted[i].endTime - listed[i].endTime - addedMs) <= toleranceMs);
        QCOMPARE(fitted[i].label, listed[i].label);
    }
    QCOMPARE(SegmentStorage().loadSegments(copy).size(), listed.size());
    SkipListImport saved;
    QVERIFY(SegmentStorage().readImport(SegmentStorage().getSkipListPath(copy), copy, saved));
    // The saved list has to carry a fingerprint too, so that it can in turn be fitted to another
    // copy.
    QVERIFY(!Soundprint::fromJson(saved.soundprint).isEmpty());

    // One step back brings the list as it was before the import.
    segments(*window)->undo();
    QCOMPARE(segments(*window)->segments().size(), 1);
    QCOMPARE(segments(*window)->segments().front().label, own.label);
}

// The unrelated video has noise all through, so the fit finds no good match. The user is told so,
// cancels, and the window keeps its empty list.
void tst_MainWindowFitToCopy::lowConfidenceSaysSoAndAppliesNothing()
{
    QVERIFY(playVideo(*window, media(QStringLiteral("other.mp4"))));
    QString verdict;
    QStringList seen;
    importList({ ModalAnswerer::clicking(QStringLiteral("Fit to This Copy…")),
                 finishingFit("fitCancel", &verdict) },
               &seen);
    QTRY_VERIFY_WITH_TIMEOUT(!verdict.isEmpty(), 120000);
    QVERIFY(verdict.startsWith(QStringLiteral("Low confidence")));
    // Waits until the import has closed its last dialog, so a late change to the segments would
    // still be seen.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(segments(*window)->segments().isEmpty());
}

void tst_MainWindowFitToCopy::listBesideTheCopyFittedWhenItOpens()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.mp4"));
    QVERIFY(QFile::copy(media(QStringLiteral("copy.mp4")), copy));
    const QString skipList = SegmentStorage().getSkipListPath(copy);
    // Stored under the name the program looks for beside this copy, so opening the video finds a
    // list whose times belong to the original. It has to be in place before loadVideo().
    QVERIFY(QFile::copy(list, skipList));
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(true, &reasons));
    ModalAnswerer::answerInTurn(
        { clickingNamed(QStringLiteral("fitToThisCopyButton")), finishingFit("fitApply") }, nullptr,
        120000);

    window->loadVideo(copy);

    QTRY_COMPARE_WITH_TIMEOUT(segments(*window)->segments().size(), listed.size(), 120000);
    // Permission is asked for once for the whole fit, not again when the result is saved.
    QCOMPARE(reasons.size(), 1);
    const QList<Segment> fitted = segments(*window)->segments();
    for (qsizetype i = 0; i < listed.size(); ++i)
        QVERIFY(std::abs(fitted[i].startTime - listed[i].startTime - addedMs) <= toleranceMs);
    // The list made for the other copy is kept; the fitted one is the copy's own now.
    const QStringList aside = QDir(folder.path()).entryList({ QStringLiteral("*.unused-*") });
    QCOMPARE(aside.size(), 1);
    // Compared byte for byte: the list set aside must not have been rewritten with the fitted
    // times.
    QCOMPARE(contentsOf(folder.filePath(aside.first())), contentsOf(list));
    QCOMPARE(SegmentStorage().loadSegments(copy).size(), listed.size());
}

void tst_MainWindowFitToCopy::exportCarriesTheCopysSoundprint()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.mp4"));
    QVERIFY(QFile::copy(media(QStringLiteral("copy.mp4")), copy));
    QVERIFY(playVideo(*window, copy));
    segments(*window)->addSegment(Segment(1000, 2000, QStringLiteral("own")));
    const QString exported = folder.filePath(QStringLiteral("exported.json"));
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                  ModalAnswerer::typing(Password),
                                  ModalAnswerer::choosingFile(exported) });
    emit controls(*window)->exportSegmentsClicked();

    // Read back as an import would read it, from the exported file alone.
    SkipListImport read;
    QVERIFY(SegmentStorage().readImport(exported, copy, read));
    const Soundprint print = Soundprint::fromJson(read.soundprint);
    // The copy's own: 3.3 s of noise and the 34 s film.
    QVERIFY(std::abs(print.durationSeconds() - 37.0) < 2.0);
}

// The segment manager's own import offers the same fit and adds the fitted segments as one step;
// the list saved beside the copy then carries the copy's own sound fingerprint.
void tst_MainWindowFitToCopy::managerImportFitsAsOneUndoStep_data()
{
    // False takes the skip list, which has a fingerprint; true takes an EDL, which has room for
    // times and actions only.
    QTest::addColumn<bool>("edl");
    QTest::newRow("skip list with its print") << false;
    // No print: the fit listens to the video the parent says it was made on.
    QTest::newRow("MPlayer EDL") << true;
}

void tst_MainWindowFitToCopy::managerImportFitsAsOneUndoStep()
{
    QFETCH(bool, edl);
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.mp4"));
    QVERIFY(QFile::copy(media(QStringLiteral("copy.mp4")), copy));
    SegmentManager manager;
    // A library folder of its own keeps this test's lists apart from those of the other tests.
    SegmentStorage storage(folder.filePath(QStringLiteral("library")), nullptr);
    const Segment own(1000, 2000, QStringLiteral("own"));
    manager.addSegment(own);
    // Declared after the manager and the storage it points to, so it is destroyed before them. The
    // last argument is the length of the copy in milliseconds.
    SegmentManagerDialog dialog(&manager, &storage, copy, 37000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QList<Answer> answers;
    if (edl) {
        const QString edlFile = folder.filePath(QStringLiteral("list.edl"));
        QFile file(edlFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Times go out in seconds with three decimals, so nothing is lost: 6700 to 9900 becomes
        // "6.700 9.900 0", a skip.
        for (const Segment &segment : listed)
            file.write(QStringLiteral("%1 %2 0\n")
                           .arg(segment.startTime / 1000.0, 0, 'f', 3)
                           .arg(segment.endTime / 1000.0, 0, 'f', 3)
                           .toLatin1());
        // Closed here, so the lines are on disk before the dialog reads the file.
        file.close();
        // Two more answers than for the skip list: the parent asks to choose the video the EDL was
        // made on, and then picks the original.
        answers = { ModalAnswerer::choosingFile(edlFile),
                    clickingNamed(QStringLiteral("fitToThisCopyButton")),
                    clickingNamed(QStringLiteral("chooseListVideoButton")),
                    ModalAnswerer::choosingFile(media(QStringLiteral("original.mkv"))) };
    } else {
        answers = { ModalAnswerer::choosingFile(list),
                    ModalAnswerer::clicking(QStringLiteral("Fit to This Copy…")) };
    }
    // From the fit onwards both rows go the same way: apply it, confirm, and close the closing
    // message.
    answers += { finishingFit("fitApply"), ModalAnswerer::clicking(QStringLiteral("Yes")),
                 ModalAnswerer::clicking(QStringLiteral("OK")) };
    ModalAnswerer::answerInTurn(answers, nullptr, 120000);
    dialog.findChild<QPushButton *>(QStringLiteral("importButton"))->click();

    // The manager's import adds to the list and does not replace it, so the segment already there
    // is counted as well.
    QTRY_COMPARE_WITH_TIMEOUT(manager.segments().size(), listed.size() + 1, 120000);
    const QList<Segment> all = manager.segments();
    for (const Segment &expected : listed) {
        // An EDL's segments have labels of their own: each is found by where it starts.
        const auto fitted = std::find_if(all.begin(), all.end(), [&](const Segment &segment) {
            return std::abs(segment.startTime - expected.startTime - addedMs) <= toleranceMs;
        });
        QVERIFY(fitted != all.end());
        QVERIFY(std::abs(fitted->endTime - expected.endTime - addedMs) <= toleranceMs);
    }
    SkipListImport saved;
    QVERIFY(storage.readImport(storage.getSkipListPath(copy), copy, saved));
    // The saved list holds the earlier segment too, as the whole list is stored and not just what
    // was imported.
    QCOMPARE(saved.segments.size(), listed.size() + 1);
    // Near 37 s, so it is the copy's fingerprint; the one that came with the list, of the 34 s
    // film, would fail.
    QVERIFY(std::abs(Soundprint::fromJson(saved.soundprint).durationSeconds() - 37.0) < 2.0);

    // One undo must take away both fitted segments together and leave the earlier one.
    manager.undo();
    QCOMPARE(manager.segments().size(), 1);
    QCOMPARE(manager.segments().front().label, own.label);
}

QTEST_MAIN(tst_MainWindowFitToCopy)
#include "tst_MainWindowFitToCopy.moc"
