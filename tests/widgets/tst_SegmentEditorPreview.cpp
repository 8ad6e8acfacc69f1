#include "SegmentEditorProbe.h"

#include "TestMedia.h"
#include "TimeFormat.h"
#include "VLCManager.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

// The editor wired to its preview, on the real engine: clip.mp4 is 120 s at 25 frames a second.
// The preview's own behaviour is tested in tst_SegmentPreview.
namespace {

constexpr qint64 clipLength = 120000;
constexpr int startUpTimeout = 10000;

} // namespace

class tst_SegmentEditorPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startStepSeeksExactTimeOnce();
    void timelineDragSeeksAndWritesField();
    void closingDuringStartUpIsSafe_data();
    void closingDuringStartUpIsSafe();

private:
    // An editor on [10 s, 12 s) whose preview has come up paused.
    void openEditor(qint64 start = 10000, qint64 end = 12000);

    // Members are destroyed in reverse order, so the probe, declared after the dialog it was built
    // on, goes first here as well.
    std::unique_ptr<SegmentEditorDialog> dialog;
    std::unique_ptr<SegmentEditorProbe> editor;
    VLCManager *player = nullptr;
};

void tst_SegmentEditorPreview::initTestCase()
{
    // Test mode redirects the standard locations to separate directories, which keeps the tests
    // off the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SegmentEditorPreview::init()
{
    // Qt Test calls this before each test function and data row, and skips that run if the check
    // fails.
    QVERIFY(TestMedia::path(QStringLiteral("clip.mp4")).size() > 0);
}

void tst_SegmentEditorPreview::cleanup()
{
    // The probe was built from the dialog, so it goes first. Deleting the dialog also deletes its
    // child player, hence the pointer is cleared too.
    editor.reset();
    dialog.reset();
    player = nullptr;
}

void tst_SegmentEditorPreview::openEditor(qint64 start, qint64 end)
{
    dialog = std::make_unique<SegmentEditorDialog>(TestMedia::path(QStringLiteral("clip.mp4")),
                                                   Segment(start, end, QString()), clipLength);
    editor = std::make_unique<SegmentEditorProbe>(*dialog);
    player = dialog->findChild<VLCManager *>();
    QVERIFY(player);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTRY_VERIFY_WITH_TIMEOUT(player->isPaused(), startUpTimeout);
    // The button is awaited separately from the player, so that a test's first click meets a
    // button that already offers Play.
    QTRY_COMPARE(editor->playButton()->toolTip(), QStringLiteral("Play Preview"));
}

void tst_SegmentEditorPreview::startStepSeeksExactTimeOnce()
{
    openEditor(10000, 20000);
    editor->button("startPointButton")->click();
    QPushButton *frameForward = editor->button("frameForwardButton");
    QPushButton *later = editor->button("startLaterButton");
    later->click();
    later->click();
    frameForward->click();
    QCOMPARE(editor->startEdit->text(), QStringLiteral("00:12.04"));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(12040), startUpTimeout);
    QVERIFY(player->isPaused());
}

// A handle dragged on the preview's timeline writes the field and shows the dragged frame.
void tst_SegmentEditorPreview::timelineDragSeeksAndWritesField()
{
    openEditor(10000, 50000);
    EditorTimeline *timeline = editor->timeline;
    const int span = timeline->width() - 26;
    const auto xOf = [span](qint64 ms) {
        return 13 + int(span * (double(ms) / clipLength));
    };
    QTest::mousePress(timeline, Qt::LeftButton, {}, QPoint(xOf(50000), 23));
    QTest::mouseMove(timeline, QPoint(xOf(70000), 23));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, QPoint(xOf(70000), 23));

    const qint64 dragged = timeline->getEndTime();
    QVERIFY2(qAbs(dragged - 70000) < 400, qPrintable(QString::number(dragged)));
    QCOMPARE(editor->endEdit->text(), TimeFormat::formatPrecise(dragged));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->getTime() - dragged) < 500, startUpTimeout);
    QVERIFY(player->isPaused());
}

void tst_SegmentEditorPreview::closingDuringStartUpIsSafe_data()
{
    QTest::addColumn<int>("closeAfter");
    QTest::newRow("before the surface") << 50;
    QTest::newRow("before the media") << 150;
    QTest::newRow("before play") << 350;
    QTest::newRow("before the start seek") << 900;
    QTest::newRow("before the pause") << 1400;
}

void tst_SegmentEditorPreview::closingDuringStartUpIsSafe()
{
    QFETCH(int, closeAfter);
    auto *closing = new SegmentEditorDialog(TestMedia::path(QStringLiteral("clip.mp4")),
                                            Segment(30000, 40000, QString()), clipLength);
    // The preview's start-up steps run one at a time on its own timer, and the engine's reports
    // reach the preview: both go with the dialog, so no step or report comes after it.
    const QPointer<QTimer> startUp
        = closing->findChild<QTimer *>(QStringLiteral("previewStartUpTimer"));
    const QPointer<VLCManager> engine = closing->findChild<VLCManager *>();
    QVERIFY(startUp && engine);
    QTimer::singleShot(closeAfter, closing, &QDialog::reject);
    QCOMPARE(closing->exec(), int(QDialog::Rejected));
    delete closing;
    QVERIFY(!startUp);
    QVERIFY(!engine);
    QCoreApplication::sendPostedEvents();
}

QTEST_MAIN(tst_SegmentEditorPreview)
#include "tst_SegmentEditorPreview.moc"
