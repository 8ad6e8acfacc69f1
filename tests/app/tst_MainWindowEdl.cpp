/*
 * Runs a main window on clip.mp4 and takes EDL files through it: imported by command, exported,
 * and offered when one lies beside the video. A test queues its answers with ModalAnswerer, then
 * triggers the command or plays the clip, and the queued answers work the dialogs. Results are
 * read back from the window's segments, the notices, a new SegmentStorage and the exported bytes.
 * The answers have to be queued before the trigger, in the order in which the dialogs will ask for
 * them.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "EdlTime.h"
#include "TestSegments.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "TestMedia.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using ModalAnswerer::Answer;

namespace {

constexpr int PlayTimeout = 15000;
const QString Password = QStringLiteral("kids-never-guess");

// Import and export both ask for the password set in initTestCase, so its two answers go ahead of
// the ones the test is about.
QList<Answer> grantedThen(const QList<Answer> &rest)
{
    return QList<Answer> { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                           ModalAnswerer::typing(Password) }
    + rest;
}

// The offer of an EDL beside the video: its box ticked or not, then a button.
Answer answeringOffer(bool dontAskAgain, const QString &button, bool *offered)
{
    // The capture copies the pointer, not the flag, so the caller's bool has to outlive the
    // dialog. It turns true only if the box is found; the button is pressed either way.
    return [=](QWidget *modal) {
        if (auto *tick = modal->findChild<QCheckBox *>(QStringLiteral("dontAskAgainCheckBox"))) {
            *offered = true;
            tick->setChecked(dontAskAgain);
        }
        ModalAnswerer::clickButtonIn(modal, button);
    };
}

// The file dialog's filter chosen first, as a parent picks "Kodi EDL (*.edl)" from the list.
Answer choosingFileUnder(const QString &filter, const QString &path)
{
    // The filter has to be picked before the path, because choosing the file is the last thing
    // done to the dialog.
    return [filter, path](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            dialog->selectNameFilter(filter);
        ModalAnswerer::choosingFile(path)(modal);
    };
}

void write(const QString &path, const QByteArray &bytes)
{
    // The file is closed, and so flushed, when it goes out of scope, so the bytes are on disk
    // before a caller hands the path to the window.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contentsOf(const QString &path)
{
    // A file that can't be opened gives the same empty array as an empty one; a comparison with
    // expected bytes fails on both.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line for each segment, with times in milliseconds, so that a failed comparison prints
// readable text: a skip from 10 s to 11 s labelled "EDL 1" gives "EDL 1 10000-11000 skip".
QStringList described(const QList<Segment> &segments)
{
    QStringList lines;
    for (const Segment &s : segments)
        lines << QStringLiteral("%1 %2-%3 %4")
                     .arg(s.label)
                     .arg(s.startTime)
                     .arg(s.endTime)
                     .arg(s.muteAudio ? QStringLiteral("mute") : QStringLiteral("skip"));
    return lines;
}

} // namespace

class tst_MainWindowEdl : public QObject, private ClipWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importedEdlIsEnforced();
    void leftOutLinesShownWithTheChoice();
    void frameNumbersUseTheVideosRate();
    void exportsEdl_data();
    void exportsEdl();
    void edlBesideVideoOffered();
    void dontAskAgainRemembered();

private:
    void playClip();
    // The Import command with the file chosen and Replace; the choice box's note comes back.
    QString importReplacing(const QString &path);
};

void tst_MainWindowEdl::initTestCase()
{
    // Comes before anything is stored, so that the password below goes to the test locations and
    // not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog is a widget that the answers can find and work; a native one is not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

void tst_MainWindowEdl::init()
{
    QVERIFY(startClipWindow());
}

void tst_MainWindowEdl::cleanup()
{
    stopClipWindow();
}

void tst_MainWindowEdl::playClip()
{
    QVERIFY(playVideo(*window, video));
}

// Returns an empty string when nothing was left out and the fingerprint paragraph was there. If
// that paragraph is absent, a marker text is added instead, so the comparisons made by the tests
// fail.
QString tst_MainWindowEdl::importReplacing(const QString &path)
{
    QString note;
    ModalAnswerer::answerInTurn(grantedThen(
        { ModalAnswerer::choosingFile(path), [&note](QWidget *modal) {
             // The last paragraph says an EDL carries no sound fingerprint and
             // offers the fit; the note of what was left out comes before it.
             if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                 // With "2 line(s) not imported: …" followed by the fingerprint paragraph, the
                 // split gives two parts and the first is returned. With the fingerprint paragraph
                 // alone, nothing remains and the note is empty.
                 QStringList paragraphs = box->informativeText().split(QStringLiteral("\n\n"));
                 if (paragraphs.last().contains(QStringLiteral("no sound fingerprint")))
                     paragraphs.removeLast();
                 else
                     paragraphs << QStringLiteral("(no word of the fingerprint)");
                 note = paragraphs.join(QStringLiteral("\n\n"));
             }
             ModalAnswerer::clickButtonIn(modal, QStringLiteral("Replace"));
         } }));
    // The dialogs are answered while this signal is being handled, so the note is filled in by the
    // time it is returned.
    emit controls(*window)->importSegmentsClicked();
    return note;
}

void tst_MainWindowEdl::importedEdlIsEnforced()
{
    playClip();
    const QString edl = dir->filePath(QStringLiteral("shared.edl"));
    // The line starting with "# " is passed over without a note; 10.0 to 11.0 with action 0
    // becomes a skip, and 11.5 to 12.5 with action 1 a mute.
    write(edl, "# from a friend\n10.0 11.0 0\n11.5 12.5 1\n");

    QCOMPARE(importReplacing(edl), QString());
    QCOMPARE(notices().last(), QStringLiteral("✓ Replaced with 2 segment(s)"));
    const QStringList expected { "EDL 1 10000-11000 skip", "EDL 2 11500-12500 mute" };
    QCOMPARE(described(segments(*window)->segments()), expected);
    // Read through a new storage object, so this checks what was saved for the video and not what
    // the window holds.
    QCOMPARE(described(SegmentStorage().loadSegments(video)), expected);

    QSignalSpy ticks(player(*window), &VLCManager::timeChanged);
    QVERIFY(playFrom(*window, 9500));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isSilenced(), PlayTimeout);
    // 100 ms past the end of the mute, so the sound is due back.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 12600, PlayTimeout);
    QTRY_VERIFY(!player(*window)->isSilenced());

    // The range keeps 200 ms clear of both ends of the skip, since a report just after 10000 may
    // be the one that sets off the jump. The next check shows that the muted stretch was played
    // and not jumped.
    QVERIFY(!anyTickIn(ticks, 10200, 10800));
    QVERIFY(anyTickIn(ticks, 11700, 12300));
    QVERIFY(notices().contains(QStringLiteral("⚡ Skipped: EDL 1")));
    QVERIFY(notices().contains(QStringLiteral("🔇 Audio Muted: EDL 2")));
}

void tst_MainWindowEdl::leftOutLinesShownWithTheChoice()
{
    playClip();
    const QString edl = dir->filePath(QStringLiteral("kodi.edl"));
    write(edl, "00:10 00:11\n00:20 00:21 2\n00:30 00:29 1\n00:40 00:45 3\n");

    QCOMPARE(importReplacing(edl),
             QStringLiteral("2 line(s) not imported:\n"
                            "line 2: scene marker (action 2), not a segment\n"
                            "line 3: starts at 30.000 s, not before its end at 29.000 s"));
    QCOMPARE(described(segments(*window)->segments()),
             (QStringList { "EDL 1 10000-11000 skip", "EDL 2 40000-45000 skip" }));
}

void tst_MainWindowEdl::frameNumbersUseTheVideosRate()
{
    playClip();
    // Frame numbers can't be turned into times until the engine knows the rate. At 25 frames a
    // second #250 is 10 s, #275 is 11 s and #3100 is 124 s.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->frameRate() > 0, PlayTimeout);
    const QString edl = dir->filePath(QStringLiteral("frames.edl"));
    write(edl, "#250 #275 0\n#3000 #3100 0\n");

    // clip.mp4 is 120 s at 25 frames a second: frame 3100 lies past its end.
    QCOMPARE(importReplacing(edl),
             QStringLiteral("1 line(s) not imported:\n"
                            "line 2: ends at 124.000 s, after the video's end at %1 s")
                 .arg(EdlTime::toSeconds(player(*window)->getLength())));
    QCOMPARE(described(segments(*window)->segments()), QStringList { "EDL 1 10000-11000 skip" });
}

// fileName is what is typed and written is the file expected on disk: "list" gains the suffix, and
// a typed ".edl" outweighs the skip-list filter and gives the MPlayer form.
void tst_MainWindowEdl::exportsEdl_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("contents");

    // MPlayer drops a record that starts where the one above it stopped: the two adjoining
    // skips become one; Kodi keeps them.
    QTest::newRow("MPlayer") << "MPlayer EDL (*.edl)"
                             << "list"
                             << "list.edl" << QByteArray("10.000 30.000 0\n40.500 41.000 1\n");
    QTest::newRow("Kodi") << "Kodi EDL (*.edl)"
                          << "list.edl"
                          << "list.edl"
                          << QByteArray("10.000 20.000 0\n20.000 30.000 0\n40.500 41.000 1\n");
    QTest::newRow(".edl under the skip-list filter")
        << "Skip lists (*.json)"
        << "typed.edl"
        << "typed.edl" << QByteArray("10.000 30.000 0\n40.500 41.000 1\n");
}

void tst_MainWindowEdl::exportsEdl()
{
    QFETCH(QString, filter);
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    QFETCH(QByteArray, contents);
    using namespace TestSegments;
    playClip();
    // The first two adjoin at 20000, which tells the two formats apart; the disabled one must show
    // up in the notice's count and not in the file.
    for (const Segment &segment : { skip(10000, 20000), skip(20000, 30000), mute(40500, 41000),
                                    disabled(skip(50000, 60000)) })
        segments(*window)->addSegment(segment);

    ModalAnswerer::answerInTurn(
        grantedThen({ choosingFileUnder(filter, dir->filePath(fileName)) }));
    emit controls(*window)->exportSegmentsClicked();

    QCOMPARE(notices().last(),
             QStringLiteral("✓ Segments exported successfully! (1 disabled segment(s) left out)"));
    QCOMPARE(contentsOf(dir->filePath(written)), contents);
}

void tst_MainWindowEdl::edlBesideVideoOffered()
{
    write(dir->filePath(QStringLiteral("clip.edl")), "10 11 0\n11.5 12.5 1\n");
    bool offered = false;
    // The offer comes before the password here, unlike in the import command, so its answer leads
    // the queue.
    ModalAnswerer::answerInTurn(
        QList<Answer> { answeringOffer(false, QStringLiteral("Import"), &offered) }
        + grantedThen({}));

    playClip();

    QTRY_COMPARE(described(segments(*window)->segments()),
                 (QStringList { "EDL 1 10000-11000 skip", "EDL 2 11500-12500 mute" }));
    QVERIFY(offered);
    QCOMPARE(described(SegmentStorage().loadSegments(video)),
             described(segments(*window)->segments()));
    QTRY_COMPARE(notices().last(), QStringLiteral("✓ Added 2 segment(s)"));
}

void tst_MainWindowEdl::dontAskAgainRemembered()
{
    write(dir->filePath(QStringLiteral("clip.edl")), "10 11 0\n");
    bool offered = false;
    // No password answers are queued, as turning the offer down asks for none.
    ModalAnswerer::answerInTurn({ answeringOffer(true, QStringLiteral("Not now"), &offered) });

    playClip();

    QTRY_VERIFY(offered);
    QTRY_VERIFY(Settings::instance()->edlOfferDeclinedVideos().contains(video));
    QVERIFY(segments(*window)->segments().isEmpty());
    // Declining must leave no trace beside the setting: no segments in the window and no skip list
    // for the video.
    QVERIFY(!SegmentStorage().skipListExists(video));
}

QTEST_MAIN(tst_MainWindowEdl)
#include "tst_MainWindowEdl.moc"
