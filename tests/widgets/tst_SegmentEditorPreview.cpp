#include "SegmentEditorProbe.h"

#include "TestMedia.h"
#include "TimeFormat.h"
#include "VLCManager.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

// The editor's preview on the real engine: clip.mp4 is 120 s at 25 frames a second.
namespace {

constexpr qint64 clipLength = 120000;
constexpr int startUpTimeout = 10000;

// The largest time the engine reported while the spy listened.
qint64 latestTime(const QSignalSpy &times)
{
    qint64 latest = -1;
    for (const QList<QVariant> &arguments : times)
        latest = std::max(latest, arguments.at(0).toLongLong());
    return latest;
}

} // namespace

class tst_SegmentEditorPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comesUpPausedAtSegmentStart();
    void playingFromStartStopsAtEndAndReturns();
    void playingFromEndRunsOn();
    void playAfterStopStartsAtSelectedPoint();
    void playButtonFollowsState();
    void frameAndSecondStepsSeekPreview();
    void startStepSeeksExactTimeOnce();
    void timelineClickSeeks();

    void startUpLeavesUserPauseAlone_data();
    void startUpLeavesUserPauseAlone();
    void closingDuringStartUpIsSafe_data();
    void closingDuringStartUpIsSafe();

private:
    // An editor on [10 s, 12 s) whose preview has come up paused.
    void openEditor(qint64 start = 10000, qint64 end = 12000);

    std::unique_ptr<SegmentEditorDialog> dialog;
    std::unique_ptr<SegmentEditorProbe> editor;
    VLCManager *player = nullptr;
};

void tst_SegmentEditorPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SegmentEditorPreview::init()
{
    QVERIFY(TestMedia::path(QStringLiteral("clip.mp4")).size() > 0);
}

void tst_SegmentEditorPreview::cleanup()
{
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
    QTRY_COMPARE(editor->playButton()->toolTip(), QStringLiteral("Play Preview"));
}

void tst_SegmentEditorPreview::comesUpPausedAtSegmentStart()
{
    openEditor(10000, 12000);
    // LibVLC may report a seek target a few milliseconds early.
    QVERIFY2(player->getTime() >= 9900 && player->getTime() < 10500,
             qPrintable(QString::number(player->getTime())));
    QCOMPARE(editor->previewTimeLabel->text(), QStringLiteral("00:10"));
    QVERIFY(editor->timeline->getCurrentTime() >= 10000);
}

void tst_SegmentEditorPreview::playingFromStartStopsAtEndAndReturns()
{
    openEditor(10000, 12000);
    QSignalSpy times(player, &VLCManager::timeChanged);
    editor->button("startPointButton")->click();
    editor->playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), startUpTimeout);

    // It reaches the end, pauses there and returns to the start, where it stays.
    QTRY_VERIFY_WITH_TIMEOUT(latestTime(times) >= 12000, startUpTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPaused() && player->getTime() < 10500, startUpTimeout);
    QVERIFY2(latestTime(times) < 13000, qPrintable(QString::number(latestTime(times))));
    QVERIFY(player->getTime() >= 10000);
    // Checks that it stays there: no condition to wait for, only time.
    QTest::qWait(500);
    QVERIFY(player->isPaused());
    QVERIFY(player->getTime() < 10500);
}

void tst_SegmentEditorPreview::playingFromEndRunsOn()
{
    openEditor(10000, 12000);
    editor->button("endPointButton")->click();
    editor->playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying() && player->getTime() >= 13500, startUpTimeout);
}

// Stop leaves a player that ignores seeks; Play must still start at the selected point.
void tst_SegmentEditorPreview::playAfterStopStartsAtSelectedPoint()
{
    openEditor(30000, 40000);
    editor->button("previewStopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying() && !player->isPaused(), startUpTimeout);

    editor->button("startPointButton")->click();
    editor->playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying() && player->getTime() >= 30000, startUpTimeout);
    QVERIFY2(player->getTime() < 32000, qPrintable(QString::number(player->getTime())));
}

void tst_SegmentEditorPreview::playButtonFollowsState()
{
    openEditor(10000, 20000);
    QPushButton *play = editor->playButton();
    play->click();
    QTRY_COMPARE_WITH_TIMEOUT(play->toolTip(), QStringLiteral("Pause Preview"), startUpTimeout);
    QTRY_VERIFY(TimeFormat::parse(editor->previewTimeLabel->text()) >= 11000);
    play->click();
    QTRY_COMPARE_WITH_TIMEOUT(play->toolTip(), QStringLiteral("Play Preview"), startUpTimeout);
    QVERIFY(player->isPaused());
}

void tst_SegmentEditorPreview::frameAndSecondStepsSeekPreview()
{
    openEditor(10000, 20000);
    editor->button("scrubberPointButton")->click();
    QPushButton *frameForward = editor->button("frameForwardButton");

    frameForward->click();
    QCOMPARE(editor->timeline->getScrubberTime(), qint64(10040));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(10040), startUpTimeout);

    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_Right);
    QCOMPARE(editor->timeline->getScrubberTime(), qint64(11040));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(11040), startUpTimeout);

    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(), Qt::Key_Left);
    QCOMPARE(editor->timeline->getScrubberTime(), qint64(11000));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(11000), startUpTimeout);
    QVERIFY(player->isPaused());
}

// Steps of the start point show the exact time in the field and seek it, once.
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

void tst_SegmentEditorPreview::timelineClickSeeks()
{
    openEditor(10000, 20000);
    SegmentTimelineWidget *timeline = editor->timeline;
    const int span = timeline->width() - 26;
    const QPoint at60s(13 + span / 2, 40);
    QTest::mouseClick(timeline, Qt::LeftButton, {}, at60s);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->getTime() - 60000) < 500, startUpTimeout);
    QVERIFY(player->isPaused());
}

void tst_SegmentEditorPreview::startUpLeavesUserPauseAlone_data()
{
    QTest::addColumn<qint64>("start");
    QTest::newRow("new segment") << qint64(0);
    QTest::newRow("segment at 30 s") << qint64(30000);
}

// The engine's pause toggles: the start-up's own pause must not resume a preview the user paused.
void tst_SegmentEditorPreview::startUpLeavesUserPauseAlone()
{
    QFETCH(qint64, start);
    dialog = std::make_unique<SegmentEditorDialog>(TestMedia::path(QStringLiteral("clip.mp4")),
                                                   Segment(start, 40000, QString()), clipLength);
    editor = std::make_unique<SegmentEditorProbe>(*dialog);
    player = dialog->findChild<VLCManager *>();
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), startUpTimeout);
    editor->playButton()->click();
    QTRY_VERIFY(player->isPaused());
    QTest::qWait(2000); // past the end of the start-up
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
    QTimer::singleShot(closeAfter, closing, &QDialog::reject);
    QCOMPARE(closing->exec(), int(QDialog::Rejected));
    delete closing;
    QTest::qWait(2000); // the remaining start-up steps would have run by now
}

QTEST_MAIN(tst_SegmentEditorPreview)
#include "tst_SegmentEditorPreview.moc"
