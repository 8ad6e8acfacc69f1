#include "SegmentPreview.h"

#include "EditorTimeline.h"
#include "EngineState.h"
#include "ResumeRequests.h"
#include "TestMedia.h"
#include "TimeFormat.h"
#include "WheelTurn.h"
#include "VLCManager.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

// The editor's preview on its own, on the real engine: clip.mp4 is 120 s at 25 frames a second.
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

class tst_SegmentPreview : public QObject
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
    void scrubberStepsSeek();
    void timelineClickSeeks();
    void startAndEndStepsAskTheEditor_data();
    void startAndEndStepsAskTheEditor();
    void startUpLeavesUserPauseAlone_data();
    void startUpLeavesUserPauseAlone();

private:
    // A preview of [start, end) on the clip, shown and active.
    void makePreview(qint64 start, qint64 end);
    // A preview of [start, end) whose player has come up paused.
    void openPreview(qint64 start = 10000, qint64 end = 12000);
    QPushButton *button(const char *objectName) const
    {
        return preview->findChild<QPushButton *>(QLatin1String(objectName));
    }
    // Play and pause are one button; its tool tip follows the player's state.
    QPushButton *playButton() const { return button("previewPlayButton"); }
    // Idle once the player's start-up has run its last step.
    QTimer *startUpTimer() const
    {
        return preview->findChild<QTimer *>(QStringLiteral("previewStartUpTimer"));
    }
    QLabel *timeLabel() const
    {
        return preview->findChild<QLabel *>(QStringLiteral("previewTimeLabel"));
    }

    std::unique_ptr<SegmentPreview> preview;
    EditorTimeline *timeline = nullptr;
    VLCManager *player = nullptr;
};

void tst_SegmentPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SegmentPreview::init()
{
    QVERIFY(TestMedia::path(QStringLiteral("clip.mp4")).size() > 0);
}

void tst_SegmentPreview::cleanup()
{
    preview.reset();
    timeline = nullptr;
    player = nullptr;
}

void tst_SegmentPreview::makePreview(qint64 start, qint64 end)
{
    preview
        = std::make_unique<SegmentPreview>(TestMedia::path(QStringLiteral("clip.mp4")), clipLength);
    preview->setStartTime(start);
    preview->setEndTime(end);
    preview->setScrubberTime(start);
    timeline = preview->findChild<EditorTimeline *>();
    player = preview->findChild<VLCManager *>();
    QVERIFY(timeline && player);
    preview->show();
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview.get()));
}

void tst_SegmentPreview::openPreview(qint64 start, qint64 end)
{
    makePreview(start, end);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPaused(), startUpTimeout);
    QTRY_COMPARE(playButton()->toolTip(), QStringLiteral("Play Preview"));
}

void tst_SegmentPreview::comesUpPausedAtSegmentStart()
{
    openPreview(10000, 12000);
    // LibVLC may report a seek target a few milliseconds early.
    QVERIFY2(player->getTime() >= 9900 && player->getTime() < 10500,
             qPrintable(QString::number(player->getTime())));
    QCOMPARE(timeLabel()->text(), QStringLiteral("00:10"));
    QVERIFY(timeline->getCurrentTime() >= 10000);
}

void tst_SegmentPreview::playingFromStartStopsAtEndAndReturns()
{
    openPreview(10000, 12000);
    QSignalSpy times(player, &VLCManager::timeChanged);
    button("startPointButton")->click();
    playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), startUpTimeout);
    const ResumeRequests resumes(player);
    QSignalSpy states(player, &VLCManager::stateChanged);

    // It reaches the end, pauses there and returns to the start, where it stays.
    QTRY_VERIFY_WITH_TIMEOUT(latestTime(times) >= 12000, startUpTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPaused() && player->getTime() < 10500, startUpTimeout);
    QVERIFY2(latestTime(times) < 13000, qPrintable(QString::number(latestTime(times))));
    QVERIFY(player->getTime() >= 10000);
    // The preview has heard the pause and the return, and asked for no playback since.
    QTRY_VERIFY(states.contains({ EngineState::Paused }));
    QCoreApplication::sendPostedEvents(preview.get(), QEvent::MetaCall);
    QCOMPARE(resumes.count(), 0);
    QVERIFY(player->isPaused());
}

void tst_SegmentPreview::playingFromEndRunsOn()
{
    openPreview(10000, 12000);
    button("endPointButton")->click();
    playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying() && player->getTime() >= 13500, startUpTimeout);
}

// Stop leaves a player that ignores seeks; Play must still start at the selected point.
void tst_SegmentPreview::playAfterStopStartsAtSelectedPoint()
{
    openPreview(30000, 40000);
    button("previewStopButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying() && !player->isPaused(), startUpTimeout);

    button("startPointButton")->click();
    playButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying() && player->getTime() >= 30000, startUpTimeout);
    QVERIFY2(player->getTime() < 32000, qPrintable(QString::number(player->getTime())));
}

void tst_SegmentPreview::playButtonFollowsState()
{
    openPreview(10000, 20000);
    QPushButton *play = playButton();
    play->click();
    QTRY_COMPARE_WITH_TIMEOUT(play->toolTip(), QStringLiteral("Pause Preview"), startUpTimeout);
    QTRY_VERIFY(TimeFormat::parse(timeLabel()->text()) >= 11000);
    play->click();
    QTRY_COMPARE_WITH_TIMEOUT(play->toolTip(), QStringLiteral("Play Preview"), startUpTimeout);
    QVERIFY(player->isPaused());
}

// The scrubber is the preview's own: its steps move it and seek the paused player.
void tst_SegmentPreview::scrubberStepsSeek()
{
    openPreview(10000, 20000);
    button("scrubberPointButton")->click();
    QCOMPARE(QApplication::focusWidget(), preview.get());

    button("frameForwardButton")->click();
    QCOMPARE(timeline->getScrubberTime(), qint64(10040));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(10040), startUpTimeout);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(timeline->getScrubberTime(), qint64(11040));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(11040), startUpTimeout);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(timeline->getScrubberTime(), qint64(11000));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(11000), startUpTimeout);

    // Held at the segment's end.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(timeline->getScrubberTime(), qint64(20000));
    QTRY_COMPARE_WITH_TIMEOUT(player->getTime(), qint64(20000), startUpTimeout);
    QVERIFY(player->isPaused());
}

void tst_SegmentPreview::timelineClickSeeks()
{
    openPreview(10000, 20000);
    const int span = timeline->width() - 26;
    const QPoint at60s(13 + span / 2, 40);
    QTest::mouseClick(timeline, Qt::LeftButton, {}, at60s);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->getTime() - 60000) < 500, startUpTimeout);
    QVERIFY(player->isPaused());
}

void tst_SegmentPreview::startAndEndStepsAskTheEditor_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<int>("key"); // 0: the wheel turned one notch towards the user
    QTest::addColumn<qint64>("step");
    for (const char *point : { "startPointButton", "endPointButton" }) {
        const QString name = QLatin1String(point);
        QTest::addRow("%s right", point) << name << int(Qt::Key_Right) << qint64(1000);
        QTest::addRow("%s left", point) << name << int(Qt::Key_Left) << qint64(-40);
        QTest::addRow("%s up", point) << name << int(Qt::Key_Up) << qint64(-5000);
        QTest::addRow("%s down", point) << name << int(Qt::Key_Down) << qint64(5000);
        QTest::addRow("%s wheel", point) << name << 0 << qint64(40);
    }
}

// The segment's start and end are the editor's: a step of either is asked for, never made.
void tst_SegmentPreview::startAndEndStepsAskTheEditor()
{
    QFETCH(QString, point);
    QFETCH(int, key);
    QFETCH(qint64, step);
    makePreview(10000, 20000);
    const bool start = point == QLatin1String("startPointButton");
    QSignalSpy asked(preview.get(),
                     start ? &SegmentPreview::startStepRequested
                           : &SegmentPreview::endStepRequested);
    QSignalSpy other(preview.get(),
                     start ? &SegmentPreview::endStepRequested
                           : &SegmentPreview::startStepRequested);
    button(qPrintable(point))->click();
    if (key != 0)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        turnWheel(preview.get(), -120);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toLongLong(), step);
    QCOMPARE(other.count(), 0);
    QCOMPARE(timeline->getStartTime(), qint64(10000));
    QCOMPARE(timeline->getEndTime(), qint64(20000));

    // Deselected, the keys go on to the window.
    button(qPrintable(point))->click();
    QTest::keyClick(preview.get(), Qt::Key_Right);
    QCOMPARE(asked.count(), 1);
}

void tst_SegmentPreview::startUpLeavesUserPauseAlone_data()
{
    QTest::addColumn<qint64>("start");
    QTest::newRow("new segment") << qint64(0);
    QTest::newRow("segment at 30 s") << qint64(30000);
}

// The engine's pause toggles: the start-up's own pause must not resume a preview the user paused.
void tst_SegmentPreview::startUpLeavesUserPauseAlone()
{
    QFETCH(qint64, start);
    makePreview(start, 40000);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), startUpTimeout);
    playButton()->click();
    const ResumeRequests resumes(player);
    QTRY_VERIFY(player->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(!startUpTimer()->isActive(), startUpTimeout);
    QCOMPARE(resumes.count(), 0);
    QVERIFY(player->isPaused());
}

QTEST_MAIN(tst_SegmentPreview)
#include "tst_SegmentPreview.moc"
