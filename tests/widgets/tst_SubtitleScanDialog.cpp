/*
 * Drives the subtitle scan dialog the way a user does: child widgets are found by object name,
 * clicked or edited, and the resulting segments are compared as short texts. Every test builds its
 * own ScanFixture, so film.mp4 and film.srt lie fresh in a temporary folder. A call that opens a
 * modal dialog does not return until that dialog closes, so the answer is queued before the call.
 * The word list lives in the settings file, which all tests share; init() empties it before each
 * one.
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ModalAnswerer;

namespace {

// Three cues the built-in list flags, one clean cue and one without a timing line.
const QByteArray subtitles("1\n00:00:01,000 --> 00:00:02,000\nOh, damn.\n\n"
                           "2\n00:00:03,000 --> 00:00:04,500\nWhat the hell\n\n"
                           "3\n00:00:05,000 --> 00:00:06,000\nShut up,\n<i>you bastard</i>\n\n"
                           "4\n00:00:07,000 00:00:08,000\nbroken\n\n"
                           "5\n00:00:09,000 --> 00:00:10,000\nThis is bullshit!\n");

// Turns each segment into one string, so that a failed comparison prints readable values: 1000 to
// 2000 with muted audio gives "1000-2000 mute". Labels are left out, so a test that cares about
// them compares them separately.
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

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// A clip copied into a temporary folder with a subtitle file of the same name beside it.
struct ScanFixture
{
    ScanFixture()
    {
        video
            = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path(), QStringLiteral("film.mp4"));
        subtitlePath = writeFile(QStringLiteral("film.srt"), subtitles);
    }

    // Replaces an existing file of that name. Returns the full path, or an empty string when
    // opening fails or fewer bytes than given were written; the file is closed on return, so the
    // next reader finds it complete.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    // Deletes the folder with everything in it when the fixture is destroyed, so the two paths
    // below are good only as long as the fixture lives.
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
    void unreadableFileProposesNothing();
};

void tst_SubtitleScanDialog::initTestCase()
{
    // Test mode moves the standard paths to separate locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own dialogs are widgets in this process, which the queued answers can find and operate;
    // a native file dialog would offer no such widget.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_SubtitleScanDialog::init()
{
    QSettings settings(Settings::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    // Writes the emptied settings to disk now, so that whoever reads the file next does not find
    // the word list of an earlier test.
    settings.sync();
}

void tst_SubtitleScanDialog::cleanup()
{
    // Qt Test calls this after a failed test too, so an answer queued for a dialog that never
    // opened does not linger into the next test.
    cancelPending();
}

void tst_SubtitleScanDialog::acceptingAddsCheckedProposalsInOneUndoStep()
{
    ScanFixture fixture;
    SegmentManager manager;
    SegmentStorage storage;
    // Starts at 60000, long after the last cue ends at 10000, so it overlaps no proposal.
    Segment existing(60000, 70000, QStringLiteral("Fight"));
    manager.addSegment(existing);
    // Forgets the addition above, so that the only step left to undo later is the one made by the
    // scan.
    manager.clearUndoHistory();
    SegmentManagerDialog dialog(&manager, &storage, fixture.video, 120000);
    dialog.show();

    int proposalsSeen = 0;
    // Has to be queued before the click below, which blocks while the scan dialog is open.
    // Capturing by reference works because the handler runs during that click, while the locals
    // still exist.
    onNextModal([&](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("proposalList"));
        proposalsSeen = list->count();
        // Row 1 is the cue at 5000-6000, which is why that range is missing from the result.
        list->item(1)->setCheckState(Qt::Unchecked);
        modal->findChild<QPushButton *>(QStringLiteral("addCheckedButton"))->click();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("scanSubtitlesButton"))->click();

    QCOMPARE(proposalsSeen, 3);
    QCOMPARE(ranges(manager.segments()),
             (QStringList { "1000-2000 mute", "9000-10000 mute", "60000-70000" }));
    // The accepted segments must have reached the storage as well, with no separate save step in
    // this test.
    QCOMPARE(ranges(storage.loadSegments(fixture.video)), ranges(manager.segments()));
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add 2 Segment(s)"));

    // One undo has to remove both new segments. That nothing is left to undo afterwards shows they
    // were added as a single step.
    manager.undo();
    QCOMPARE(ranges(manager.segments()), QStringList { "60000-70000" });
    QVERIFY(!manager.canUndo());
}

void tst_SubtitleScanDialog::proposalsShowMaskedTextAndMalformedCues()
{
    ScanFixture fixture;
    const SubtitleScanDialog dialog(fixture.subtitlePath);
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    // A masked word keeps its first letter and gets a star for each further one: "bastard" has
    // seven letters and becomes b plus six stars. Formatting tags are dropped, and a line break
    // inside a cue shows as " / ".
    QCOMPARE(itemTexts(list),
             (QStringList { "00:01.000 – 00:02.000   Oh, d***.",
                            "00:05.000 – 00:06.000   Shut up, / you b******",
                            "00:09.000 – 00:10.000   This is b*******!" }));
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Checked);
    const auto *problems = dialog.findChild<QLabel *>(QStringLiteral("problemsLabel"));
    QCOMPARE(problems->text(), QStringLiteral("1 malformed cue(s) skipped."));
    QVERIFY2(problems->toolTip().startsWith(QStringLiteral("Line 15: ")),
             qPrintable(problems->toolTip()));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))
                ->text()
                .contains(QStringLiteral("UTF-8")));
    const QList<Segment> segments = dialog.checkedSegments();
    QCOMPARE(segments.size(), 3);
    // The label is the masked word alone, not the text of the whole cue.
    QCOMPARE(segments.first().label, QStringLiteral("d***"));
}

void tst_SubtitleScanDialog::editedWordListIsSavedAndUsed()
{
    ScanFixture fixture;
    {
        SubtitleScanDialog dialog(fixture.subtitlePath);
        // The blank line and the spaces around "what" must be gone from the saved list, which is
        // checked below as exactly two entries.
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("wordListEdit"))
            ->setPlainText(QStringLiteral("hel*\n\n  what  \n"));
        dialog.findChild<QPushButton *>(QStringLiteral("scanButton"))->click();
        // The prefix pattern "hel*" covers "hell" and "what" is in the same cue, yet the cue is
        // proposed once.
        QCOMPARE(ranges(dialog.checkedSegments()), QStringList { "3000-4500 mute" });
    }
    QCOMPARE(Settings::instance()->subtitleMuteWords(), (QStringList { "hel*", "what" }));

    // The next scan starts from the saved list; the built-in one comes back at a click.
    SubtitleScanDialog again(fixture.subtitlePath);
    QCOMPARE(ranges(again.checkedSegments()), QStringList { "3000-4500 mute" });
    // Resetting also scans again by itself: the three built-in matches are back without a click on
    // the scan button.
    again.findChild<QPushButton *>(QStringLiteral("resetWordsButton"))->click();
    QCOMPARE(again.checkedSegments().size(), 3);
}

void tst_SubtitleScanDialog::offsetShiftsProposalsAndKeepsTicks()
{
    ScanFixture fixture;
    SubtitleScanDialog dialog(fixture.subtitlePath);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("proposalList"));
    list->item(2)->setCheckState(Qt::Unchecked);
    auto *addButton = dialog.findChild<QPushButton *>(QStringLiteral("addCheckedButton"));

    // Moves 1000-2000 to -500-500, whose start is cut off at 0, and 5000-6000 to 3500-4500. The
    // third proposal stays unticked and therefore out of the result.
    dialog.findChild<QSpinBox *>(QStringLiteral("offsetSpinBox"))->setValue(-1500);
    QCOMPARE(ranges(dialog.checkedSegments()), (QStringList { "0-500 mute", "3500-4500 mute" }));
    QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);

    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Unchecked);
    // With no proposal ticked there is nothing to add, so the button must be disabled.
    QVERIFY(!addButton->isEnabled());
}

void tst_SubtitleScanDialog::severalOrNoSubtitleFilesAskWhichOne()
{
    ScanFixture fixture;
    const QString vtt = fixture.writeFile(QStringLiteral("film.vtt"), "WEBVTT\n");
    // Two subtitle files now share the video's name, so the choice goes to a file dialog, which
    // this answer settles.
    answerInTurn({ choosingFile(vtt) });
    QCOMPARE(SubtitleScanDialog::chooseSubtitleFile(fixture.video, nullptr), vtt);

    QFile::remove(vtt);
    // With a single candidate left no dialog may open; none is answered here, and the path must
    // come back directly.
    QCOMPARE(SubtitleScanDialog::chooseSubtitleFile(fixture.video, nullptr), fixture.subtitlePath);

    // None beside the video: the file dialog again, and cancelling it scans nothing.
    QFile::remove(fixture.subtitlePath);
    answerInTurn({ escaping() });
    QVERIFY(SubtitleScanDialog::chooseSubtitleFile(fixture.video, nullptr).isEmpty());
}

void tst_SubtitleScanDialog::unreadableFileProposesNothing()
{
    ScanFixture fixture;
    // This file was never written, so the constructor itself has to cope with a failed read and
    // still leave a usable, empty dialog.
    const SubtitleScanDialog dialog(fixture.dir.filePath(QStringLiteral("gone.srt")));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("subtitleFileLabel"))
                ->text()
                .startsWith(QStringLiteral("Could not read gone.srt")));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("proposalList"))->count(), 0);
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("addCheckedButton"))->isEnabled());
}

QTEST_MAIN(tst_SubtitleScanDialog)
#include "tst_SubtitleScanDialog.moc"
