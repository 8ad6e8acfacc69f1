/*
 * Drives the subtitle scan dialog through its own widgets, found by object name, and compares what
 * it proposes with times worked out from small subtitle files. Most tests build a ScanFixture,
 * open a dialog on a path, wait in scanned() for the reading to end and only then look at the list
 * and the labels. Where a modal dialog will open, its answer is queued first, because the call
 * that opens it does not return until it is closed. Edited word lists are kept in the settings, so
 * init() empties the settings file before each test.
 */
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "SubtitleScanDialog.h"

#include "ModalAnswerer.h"
#include "TestMedia.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringEncoder>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ModalAnswerer;

namespace {

// Three cues the built-in list flags, one clean cue and one without a timing line.
const QByteArray subtitles("1\n00:00:01,000 --> 00:00:02,000\nOh, damn.\n\n"
                           "2\n00:00:03,000 --> 00:00:04,500\nWhat the hell\n\n"
                           "3\n00:00:05,000 --> 00:00:06,000\nShut up,\n<i>you bastard</i>\n\n"
                           "4\n00:00:07,000 00:00:08,000\nbroken\n\n"
                           "5\n00:00:09,000 --> 00:00:10,000\nThis is bullshit!\n");

// Writes each segment as text such as "1000-2000 mute", times in milliseconds, so that one
// QCOMPARE checks times, mute flag, number and order together. Labels are left out and need a
// check of their own.
QStringList ranges(const QList<Segment> &segments)
{
    QStringList texts;
    for (const Segment &segment : segments)
        texts << QStringLiteral("%1-%2%3")
                     .arg(segment.startTime)
                     .arg(segment.endTime)
                     .arg(segment.muteAudio ? QStringLiteral(" mute") : QString());
    return texts;
}

// Gives the rows in list order, both for comparing and for naming the available rows when
// choosingSource() finds no match.
QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Reading runs on a worker thread: a test waits for its end as the parent does.
bool scanned(const SubtitleScanDialog &dialog)
{
    // qWaitFor() keeps processing events, so results posted from another thread can still arrive.
    // After 20 seconds it gives up and returns false, which is why callers wrap this in QVERIFY.
    return QTest::qWaitFor([&dialog] { return !dialog.isScanning(); }, 20000);
}

} // namespace

// A clip copied into a temporary folder with a subtitle file of the same name beside it.
struct ScanFixture
{
    // The shared base name "film" matters: chooseSource() is given the video's path alone and has
    // to find the subtitle file from it.
    ScanFixture()
    {
        video
            = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path(), QStringLiteral("film.mp4"));
        subtitlePath = writeFile(QStringLiteral("film.srt"), subtitles);
    }

    // Replaces a file that already has this name, which textEncodingsAndNonTextFiles() uses to
    // swap the contents of film.srt. Returns the full path, or an empty string if the file could
    // not be opened or written whole. The file is closed on return, so its bytes are out of the
    // buffer before a dialog reads it.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // Deletes the folder with everything in it when the fixture goes. Tests declare the fixture
    // before the dialog, so the dialog is destroyed first and the files outlive it.
    QTemporaryDir dir;
    QString video;
    QString subtitlePath;
};

class tst_SubtitleScanDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptingAddsCheckedProposalsInOneUndoStep();
    void proposalsShowMaskedTextAndMalformedCues();
    void editedWordListIsSavedAndUsed();
    void offsetShiftsProposalsAndKeepsTicks();
    void severalOrNoSubtitleFilesAskWhichOne();
    void embeddedTracksScannedAtTheirCueTimes_data();
    void embeddedTracksScannedAtTheirCueTimes();
    void textEncodingsAndNonTextFiles_data();
    void textEncodingsAndNonTextFiles();
#ifdef Q_OS_UNIX
    void fifoIsNotRead();
#endif
    void unreadableFileProposesNothing();
    void stopReadingEndsAFileScanAtOnce();
    void longCueIsShownShortened();
};

void tst_SubtitleScanDialog::initTestCase()
{
    // Sends the locations given out by QStandardPaths to test folders, apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // A native dialog has no Qt child widgets to look up, so the queued answers could not work
    // with it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_SubtitleScanDialog::init()
{
    // A word list saved by one test would otherwise change what the next one proposes: after
    // editedWordListIsSavedAndUsed() only "hel*" and "what" would be flagged.
    QSettings settings(Settings::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}

void tst_SubtitleScanDialog::cleanup()
{
    // An answer left over from a test that ended early must not meet a dialog of the next test.
    cancelPending();
}

void tst_SubtitleScanDialog::acceptingAddsCheckedProposalsInOneUndoStep()
{
    ScanFixture fixture;
    SegmentManager manager;
    SegmentStorage storage;
    Segment existing(60000, 70000, QStringLiteral("Fight"));
    manager.addSegment(existing);
    // Forgets the step that added the existing segment. Without this, canUndo() would still be
    // true after the single undo at the end.
    manager.clearUndoHistory();
    SegmentManagerDialog dialog(&manager, &storage, fixture.video, 120000);
    dialog.show();

    int proposalsSeen = 0;
    // Set before the click below, which opens the scan dialog and returns only once that is
    // closed. The lambda therefore runs while the locals it captures by reference are still alive.
    onNextModal([&](QWidget *modal) {
        QVERIFY(scanned(*qobject_cast<SubtitleScanDialog *>(modal)));
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("proposalList"));
        proposalsSeen = list->count();
        // Row 1 is the cue at 3000-4500, the one missing from the expected segments below.
        list->item(1)->setCheckState(Qt::Unchecked);
        modal->findChild<QPushButton *>(QStringLiteral("addCheckedButton"))->click();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("scanSubtitlesButton"))->click();

    // Five cues in the file, less the fourth, whose timing line has no arrow.
    QCOMPARE(proposalsSeen, 4);
    // The three ticked cues come before the older segment, in order of time, and are muted; the
    // older one stays unmuted.
    QCOMPARE(
        ranges(manager.segments()),
        (QStringList { "1000-2000 mute", "5000-6000 mute", "9000-10000 mute", "60000-70000" }));
    // Accepting has to save as well: the storage is read afresh and must agree with the manager.
    QCOMPARE(ranges(storage.loadSegments(fixture.video)), ranges(manager.segments()));
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add 3 Segment(s)"));

    // One undo takes back all three segments, and nothing is left to undo after it.
    manager.undo();
    QCOMPARE(ranges(manager.segments()), QStringList { "60000-70000" });
    QVERIFY(!manager.canUndo());
}

void tst_SubtitleScanDialog::proposalsShowMaskedTextAndMalformedCues()
{
    ScanFixture fixture;
    const SubtitleScanDialog dialog(fixture.subtitlePath);
    QVERIFY(scanned(dialog));
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    // A masked word keeps its first letter and its length: "bastard" becomes b and six stars,
    // "bullshit" b and seven. Punctuation around the word stays, tags are dropped and a line break
    // in the cue is shown as " / ".
    QCOMPARE(
        itemTexts(list),
        (QStringList { "00:01.000 – 00:02.000   Oh, d***.", "00:03.000 – 00:04.500   What the h***",
                       "00:05.000 – 00:06.000   Shut up, / you b******",
                       "00:09.000 – 00:10.000   This is b*******!" }));
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    const auto *problems = dialog.findChild<QLabel *>(QStringLiteral("problemsLabel"));
    QCOMPARE(problems->text(), QStringLiteral("1 malformed cue(s) skipped."));
    QVERIFY2(problems->toolTip().startsWith(QStringLiteral("Line 15: ")),
             qPrintable(problems->toolTip()));
    // The fixture holds plain ASCII without a byte order mark, which the dialog reports as UTF-8.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))
                ->text()
                .contains(QStringLiteral("UTF-8")));
    const QList<Segment> segments = dialog.checkedSegments();
    QCOMPARE(segments.size(), 4);
    // The label is the masked word alone, not the text of the cue around it.
    QCOMPARE(segments.first().label, QStringLiteral("d***"));
}

void tst_SubtitleScanDialog::editedWordListIsSavedAndUsed()
{
    // The inner block destroys the first dialog, so the second one can know the edited words only
    // from the settings.
    ScanFixture fixture;
    {
        SubtitleScanDialog dialog(fixture.subtitlePath);
        QVERIFY(scanned(dialog));
        // Both entries match the same cue, "What the hell", which must still be proposed only
        // once, and without regard to case. The blank line and the spaces around "what" test the
        // clean-up of the list.
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("wordListEdit"))
            ->setPlainText(QStringLiteral("hel*\n\n  what  \n"));
        dialog.findChild<QPushButton *>(QStringLiteral("scanButton"))->click();
        QVERIFY(scanned(dialog));
        QCOMPARE(ranges(dialog.checkedSegments()), QStringList { "3000-4500 mute" });
    }
    // Entries are trimmed and blank lines dropped, while their order is kept.
    QCOMPARE(Settings::instance()->subtitleMuteWords(), (QStringList { "hel*", "what" }));

    // The next scan starts from the saved list; the built-in one comes back at a click.
    SubtitleScanDialog again(fixture.subtitlePath);
    QVERIFY(scanned(again));
    QCOMPARE(ranges(again.checkedSegments()), QStringList { "3000-4500 mute" });
    // This click alone must bring the full result back: scanButton is not pressed again, yet all
    // four cues are expected.
    again.findChild<QPushButton *>(QStringLiteral("resetWordsButton"))->click();
    QVERIFY(scanned(again));
    QCOMPARE(again.checkedSegments().size(), 4);
}

void tst_SubtitleScanDialog::offsetShiftsProposalsAndKeepsTicks()
{
    ScanFixture fixture;
    SubtitleScanDialog dialog(fixture.subtitlePath);
    QVERIFY(scanned(dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    // Row 3 is the cue at 9000-10000; it has to stay unticked when the offset changes the times.
    list->item(3)->setCheckState(Qt::Unchecked);
    auto *addButton = dialog.findChild<QPushButton *>(QStringLiteral("addCheckedButton"));

    // Shifted by -1500, the first cue would run from -500 to 500 and is cut to begin at 0. The
    // second becomes 1500-3000 and the third 3500-4500. There is no scanned() here, so the shift
    // has to show at once.
    dialog.findChild<QSpinBox *>(QStringLiteral("offsetSpinBox"))->setValue(-1500);
    QCOMPARE(ranges(dialog.checkedSegments()),
             (QStringList { "0-500 mute", "1500-3000 mute", "3500-4500 mute" }));
    QCOMPARE(list->item(3)->checkState(), Qt::Unchecked);

    // With row 3 already unticked, this clears the last ticks, and a dialog with nothing to add
    // must disable its button.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(!addButton->isEnabled());
}

// Chooses the row of the source list that reads text, then OK.
Answer choosingSource(const QString &text)
{
    // The text is captured by value because the answer runs after this function has returned.
    return [text](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("sourceList"));
        QVERIFY(list);
        // Matches the beginning only, so a caller need not know what a row says after the file or
        // track name.
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchStartsWith);
        // On failure the message shows the rows that were there, joined by bars.
        QVERIFY2(!found.isEmpty(), qPrintable(itemTexts(list).join(QLatin1Char('|'))));
        list->setCurrentItem(found.first());
        qobject_cast<QDialog *>(modal)->accept();
    };
}

void tst_SubtitleScanDialog::severalOrNoSubtitleFilesAskWhichOne()
{
    ScanFixture fixture;
    // A second file named after the video makes the choice ambiguous, so the question has to be
    // asked.
    const QString vtt = fixture.writeFile(QStringLiteral("film.vtt"), "WEBVTT\n");
    answerInTurn({ choosingSource(QStringLiteral("film.vtt")) });
    std::optional<SubtitleSource> chosen = SubtitleScanDialog::chooseSource(fixture.video, nullptr);
    QVERIFY(chosen);
    QCOMPARE(chosen->path, vtt);

    // With one candidate left no answer is queued: chooseSource() has to return it without asking.
    QFile::remove(vtt);
    chosen = SubtitleScanDialog::chooseSource(fixture.video, nullptr);
    QVERIFY(chosen);
    QCOMPARE(chosen->path, fixture.subtitlePath);

    // None beside the video: the list says so and offers another file; cancelling scans nothing.
    QFile::remove(fixture.subtitlePath);
    QStringList seen;
    // The first answer asks for another file, the second escapes from the dialog that follows.
    // What the dialogs said is collected in seen, and the result must be empty.
    answerInTurn({ choosingSource(QStringLiteral("Another subtitle file")), escaping() }, &seen);
    QVERIFY(!SubtitleScanDialog::chooseSource(fixture.video, nullptr));
    QVERIFY(seen.first().contains(QStringLiteral("no subtitle track")));
}

// The Matroska file has two tracks to choose from, the MP4 only one. The rows cover three subtitle
// formats that must give the same proposals.
void tst_SubtitleScanDialog::embeddedTracksScannedAtTheirCueTimes_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("track");
    QTest::newRow("SubRip in Matroska") << "swearing.mkv"
                                        << "Track 1: eng (subrip)";
    QTest::newRow("ASS in Matroska") << "swearing.mkv"
                                     << "Track 2: eng (ass)";
    QTest::newRow("mov_text in MP4") << "swearing.mp4"
                                     << "Track 1";
}

// The film's own subtitles, without a file dialog: the two cues with listed words at their times.
void tst_SubtitleScanDialog::embeddedTracksScannedAtTheirCueTimes()
{
    QFETCH(QString, video);
    QFETCH(QString, track);
    QTemporaryDir dir;
    const QString path = TestMedia::copyTo(video, dir.path());
    std::optional<SubtitleSource> chosen;
    // Two tracks raise the question, so its answer is queued before the call; a single track is
    // returned without one.
    if (video.endsWith(QLatin1String(".mkv"))) {
        answerInTurn({ choosingSource(track) });
        chosen = SubtitleScanDialog::chooseSource(path, nullptr);
    } else {
        chosen = SubtitleScanDialog::chooseSource(path, nullptr); // its only track, at once
    }
    QVERIFY(chosen);
    QVERIFY(chosen->isTrack());
    // Compared by its beginning, since the name may say more than the row spells out.
    QVERIFY2(chosen->name.startsWith(track), qPrintable(chosen->name));

    SubtitleScanDialog dialog(*chosen);
    QVERIFY(scanned(dialog));
    // The same times are expected of every format. They are whole hundredths of a second, 2.25 or
    // 21.75 for example, because ASS stores nothing finer.
    QCOMPARE(ranges(dialog.checkedSegments()),
             (QStringList { "2250-4000 mute", "20100-21750 mute" }));
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    QCOMPARE(itemTexts(list),
             (QStringList { "00:02.250 – 00:04.000   What the h*** is this?",
                            "00:20.100 – 00:21.750   Oh, d*** it!" }));
    // Three cues read but two proposed: the count shows that the harmless cue was read as well.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))
                ->text()
                .endsWith(QStringLiteral(": 3 cue(s)")));
}

void tst_SubtitleScanDialog::textEncodingsAndNonTextFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("proposals"); // -1: could not be read
    QTest::addColumn<QString>("label");
    // The fixture is pure ASCII, so reading it as Latin-1 changes nothing.
    const QString text = QString::fromLatin1(subtitles);
    // Encodes the same text for each row, with or without a byte order mark, so that the four rows
    // differ only in how the encoding has to be recognised.
    const auto encoded = [&text](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(
            encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        // encode() returns a lazy object that refers to the encoder. Converting it to QByteArray
        // here does the work while the encoder still exists.
        return QByteArray(encoder.encode(text));
    };
    QTest::newRow("UTF-16 LE with mark")
        << encoded(QStringConverter::Utf16LE, true) << 4 << "film.srt (UTF-16 LE): 4 cue(s)";
    QTest::newRow("UTF-16 BE without mark")
        << encoded(QStringConverter::Utf16BE, false) << 4 << "film.srt (UTF-16 BE): 4 cue(s)";
    QTest::newRow("UTF-32 LE with mark")
        << encoded(QStringConverter::Utf32LE, true) << 4 << "film.srt (UTF-32 LE): 4 cue(s)";
    QTest::newRow("UTF-32 BE without mark")
        << encoded(QStringConverter::Utf32BE, false) << 4 << "film.srt (UTF-32 BE): 4 cue(s)";
    // Mostly zero bytes, with others strewn at every seventh place. As 7 is odd, they fall on even
    // and odd offsets alike and do not form the regular pattern of UTF-16 or UTF-32 text.
    QByteArray picture(4096, '\0');
    for (int i = 0; i < picture.size(); i += 7)
        picture[i] = char(i * 31);
    QTest::newRow("a picture") << picture << -1 << "Could not read film.srt.";
    // This file can be read but holds no cue. It expects 0 rather than -1, and a message that
    // differs both from a failed read and from a film without listed words.
    QTest::newRow("no cue at all") << QByteArray("just some words\nno times\n") << 0
                                   << "No subtitle in film.srt could be read, so nothing was "
                                      "checked.";
}

// Subtitles that cannot be read never look like a clean film.
void tst_SubtitleScanDialog::textEncodingsAndNonTextFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, proposals);
    ScanFixture fixture;
    // Overwrites the film.srt that the fixture has just made.
    QVERIFY(!fixture.writeFile(QStringLiteral("film.srt"), bytes).isEmpty());
    const SubtitleScanDialog dialog(fixture.subtitlePath);
    QVERIFY(scanned(dialog));
    QTEST(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))->text(), "label");
    // A row with -1 stands for a failed read, which must give no segments, so it is compared as 0.
    QCOMPARE(dialog.checkedSegments().size(), std::max(proposals, 0));
}

#ifdef Q_OS_UNIX
// A FIFO would block its reader for good: it is no file to read.
void tst_SubtitleScanDialog::fifoIsNotRead()
{
    ScanFixture fixture;
    const QString fifo = fixture.dir.filePath(QStringLiteral("pipe.srt"));
    // mkfifo() takes a path in the file system's encoding and returns 0 on success. Nobody opens
    // the pipe for writing, so a plain blocking open for reading would outlast the wait in
    // scanned().
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const SubtitleScanDialog dialog(fifo);
    QVERIFY(scanned(dialog));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))->text(),
             QStringLiteral("Could not read pipe.srt."));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("problemsLabel"))->text(),
             QStringLiteral("not a regular file"));
}
#endif

void tst_SubtitleScanDialog::unreadableFileProposesNothing()
{
    ScanFixture fixture;
    // This file was never created, so opening it has to fail.
    const SubtitleScanDialog dialog(fixture.dir.filePath(QStringLiteral("gone.srt")));
    QVERIFY(scanned(dialog));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))
                ->text()
                .startsWith(QStringLiteral("Could not read gone.srt")));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("proposalList"))->count(), 0);
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("addCheckedButton"))->isEnabled());
}

// Stop Reading ends the reading of a file within the piece being read, and the cues read up to
// then propose nothing.
void tst_SubtitleScanDialog::stopReadingEndsAFileScanAtOnce()
{
    ScanFixture fixture;
    // Two million cues, each with a listed word: reading them all takes many seconds.
    QFile file(fixture.dir.filePath(QStringLiteral("long.srt")));
    // 200 blocks of 10000 cues make the two million. At 39 bytes a cue that is 78 MB, of which
    // only one block of 390 KB is built in memory at a time.
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray cue("00:00:01,000 --> 00:00:02,000\nOh damn\n\n");
    for (int block = 0; block < 200; ++block)
        QVERIFY(file.write(cue.repeated(10000)) > 0);
    // Closing writes out what is still buffered, before the dialog opens the same file.
    file.close();

    SubtitleScanDialog dialog(file.fileName());
    dialog.show();
    // Reading must already be under way when the constructor returns, or there would be nothing to
    // stop.
    QVERIFY(dialog.isScanning());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("stopScanButton")),
                      Qt::LeftButton);
    // QTRY_VERIFY gives up after five seconds by default, so a dialog that read on to the end of
    // the file would fail here.
    QTRY_VERIFY(!dialog.isScanning());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))->text(),
             QStringLiteral("Reading long.srt was stopped: nothing was checked."));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("proposalList"))->count(), 0);
    QVERIFY(dialog.checkedSegments().isEmpty());
}

// A cue of one unbroken line of megabytes is proposed, but the list shows its beginning: laying
// it out whole would freeze the window.
void tst_SubtitleScanDialog::longCueIsShownShortened()
{
    ScanFixture fixture;
    // Twelve bytes repeated 100000 times give 1.2 MB on one line, with a listed word in each
    // repetition.
    const QString path = fixture.writeFile(
        QStringLiteral("long.srt"),
        "1\n00:00:01,000 --> 00:00:02,000\n" + QByteArray("damn it all ").repeated(100000) + '\n');
    const SubtitleScanDialog dialog(path);
    QVERIFY(scanned(dialog));
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    // One cue makes one proposal, however many listed words it has.
    QCOMPARE(list->count(), 1);
    const QString text = list->item(0)->text();
    QVERIFY2(text.size() < 400, qPrintable(QString::number(text.size())));
    QVERIFY(text.contains(QStringLiteral("d*** it all")));
    // The ellipsis tells the parent that the row does not show the whole cue.
    QVERIFY(text.endsWith(QStringLiteral("…")));
    // The tooltip may be longer than the row but needs a limit too, since it is also laid out as
    // text.
    QVERIFY(list->item(0)->toolTip().size() < 2100);
    QCOMPARE(dialog.checkedSegments().size(), 1);
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file, so its moc output has to be included below.
QTEST_MAIN(tst_SubtitleScanDialog)
#include "tst_SubtitleScanDialog.moc"
