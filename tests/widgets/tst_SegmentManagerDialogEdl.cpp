/*
 * Clicks a dialog's import and export buttons and checks the message shown, the segments held and
 * stored, and the text written. Each test queues its answers to the modal windows before the click
 * that opens them, and the list it passes along collects their texts in order. The temporary
 * folder, clip copy, manager and dialog are rebuilt for each test, while the storage object lasts
 * the whole run.
 */
#include "TestSegments.h"
#include "SegmentFiles.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"

#include "ModalAnswerer.h"
#include "TestMedia.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ModalAnswerer;
using namespace TestSegments;

namespace {

constexpr qint64 clipLength = 120000;

// A file that can't be opened gives an empty array, so a missing export fails the caller's
// comparison.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The segment manager's own Import and Export with EDL files.
class tst_SegmentManagerDialogEdl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void importsKodiFrames();
    void exportsKodi();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SegmentManager> manager;
    SegmentStorage storage;
    QString video;
    // Declared last so that it is destroyed first, before the storage and manager it points to.
    std::unique_ptr<SegmentManagerDialog> dialog;
};

void tst_SegmentManagerDialogEdl::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own dialogs are widgets that the queued answers can reach; a native one could not be
    // driven this way.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_SegmentManagerDialogEdl::init()
{
    dir = std::make_unique<QTemporaryDir>();
    video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    manager = std::make_unique<SegmentManager>();
    dialog = std::make_unique<SegmentManagerDialog>(manager.get(), &storage, video, clipLength);
    // Fixes the frame conversion: at 25 frames a second, #250 is 250 * 1000 / 25 = 10000 ms.
    dialog->setVideoFrameRate(25);
}

void tst_SegmentManagerDialogEdl::cleanup()
{
    cancelPending();
    // The dialog holds a plain pointer to the manager, so it has to go first.
    dialog.reset();
    manager.reset();
    dir.reset();
}

void tst_SegmentManagerDialogEdl::importsKodiFrames()
{
    const QString edl = dir->filePath(QStringLiteral("kodi.edl"));
    {
        // The inner scope closes the file, flushing its text to disk before the import reads it.
        QFile file(edl);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#250 #275 0\n#300 #310 2\n");
    }
    QStringList seen;
    answerInTurn(
        { choosingFile(edl), clicking(QStringLiteral("Yes")), clicking(QStringLiteral("OK")) },
        &seen);

    dialog->findChild<QPushButton *>(QStringLiteral("importButton"))->click();

    // An EDL carries no print: the question also offers to fit it, and says why.
    QCOMPARE(
        seen.value(1),
        QStringLiteral(
            "Import Skip List\n\nFound 1 segment(s).\n\nAdd to current video?\n\n1 line(s) not "
            "imported:\nline 2: scene marker (action 2), not a segment\n")
            + SegmentFiles::edlFitNote());
    QCOMPARE(manager->segments().size(), 1);
    QCOMPARE(manager->segments().first().label, QStringLiteral("EDL 1"));
    QCOMPARE(manager->segments().first().startTime, qint64(10000));
    QCOMPARE(manager->segments().first().endTime, qint64(11000));
    // Read back by video path, which shows the import was saved and not just held by the manager.
    QCOMPARE(storage.loadSegments(video).size(), 1);
}

void tst_SegmentManagerDialogEdl::exportsKodi()
{
    for (const Segment &segment :
         { skip(1000, 2000), mute(1500, 2500), disabled(skip(3000, 4000)) })
        manager->addSegment(segment);
    // Given without a suffix; the export adds .edl.
    const QString target = dir->filePath(QStringLiteral("shared"));
    QStringList seen;
    answerInTurn({ [target](QWidget *modal) {
                      // The filter must be picked before choosingFile answers the dialog.
                      if (auto *files = qobject_cast<QFileDialog *>(modal))
                          files->selectNameFilter(QStringLiteral("Kodi EDL (*.edl)"));
                      choosingFile(target)(modal);
                  },
                   clicking(QStringLiteral("OK")) },
                 &seen);

    dialog->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();

    // Index 0 is the file dialog, 1 the result box; value() gives an empty string if no second
    // window came.
    QCOMPARE(seen.value(1),
             QStringLiteral(
                 "Success\n\nSkip list exported successfully!\n\n1 disabled segment(s) left out"));
    // Milliseconds become seconds with three decimals, 1500 to 1.500; skip is action 0, mute 1,
    // and their overlap stays unmerged.
    QCOMPARE(contentsOf(target + QStringLiteral(".edl")),
             QByteArray("1.000 2.000 0\n1.500 2.500 1\n"));
}

QTEST_MAIN(tst_SegmentManagerDialogEdl)
#include "tst_SegmentManagerDialogEdl.moc"
