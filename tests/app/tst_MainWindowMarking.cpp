#include "MainWindowHarness.h"

#include "SegmentStorage.h"
#include "Settings.h"
#include "TestLibrary.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

// Both edges of a segment in milliseconds, so that one comparison covers them and a failure shows
// the two together.
struct Times
{
    qint64 start;
    qint64 end;
};

Times timesOf(const Segment &segment)
{
    return { segment.startTime, segment.endTime };
}

// QCOMPARE() needs this operator, and QList or QVariant are not involved in finding it.
bool operator==(const Times &a, const Times &b)
{
    return a.start == b.start && a.end == b.end;
}

// Found by QCOMPARE() through the argument's namespace and used for failure texts such as
// "20000-30000 ms". The caller frees the returned buffer.
char *toString(const Times &times)
{
    return QTest::toString(QStringLiteral("%1-%2 ms").arg(times.start).arg(times.end));
}

} // namespace

// Needed for the before and after columns of nudges_data(), which are stored in a QVariant.
Q_DECLARE_METATYPE(Times)

class tst_MainWindowMarking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markWithTheButtons();
    void markMuteWithTheKeys();
    void markEndNotAfterStartKeepsTheStart();
    void markEndWithoutStart();
    void markStartWithoutVideo();
    void lockedStripSelectsAndChangesNothing();
    void rightClickSelectsWhenUnlocked();
    void selectionTimesOut();
    void edgeDragIsSavedAndUndoneInOneStep();
    void upDownSelection_data();
    void upDownSelection();
    void upDownNeedTheLockOff();
    void nudges_data();
    void nudges();
    void nudgesNeedTheLockOff();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

private:
    // A failed check inside one of these helpers ends the helper alone, and the calling test runs
    // on, already marked as failed.
    void playClip();
    void pauseAt(qint64 time);
    Segment addSegment(qint64 start, qint64 end, const QString &label);
    void playUnlocked();
    void rightClickAt(qint64 time);
    void dragEdge(qint64 from, const QList<qint64> &steps);
    // Gives -1 for both edges if the id is not on disk, which equals no expected pair.
    Times storedTimes(const QString &id) const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> notices;
    QString video;
};

void tst_MainWindowMarking::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowMarking::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    // Keeps the messages from here on, including those soon replaced by another, which
    // statusText() could no longer show.
    notices = std::make_unique<QSignalSpy>(window->statusBar(), &QStatusBar::messageChanged);
    video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
}

void tst_MainWindowMarking::cleanup()
{
    // An answer left waiting by a failed test would otherwise act on a dialog of the next one.
    ModalAnswerer::cancelPending();
    // Released in reverse order of creation: the spy watches the window's status bar, and the
    // window's player may have the clip in dir open.
    notices.reset();
    window.reset();
    dir.reset();
}

void tst_MainWindowMarking::playClip()
{
    QVERIFY(playVideo(*window, video));
}

void tst_MainWindowMarking::pauseAt(qint64 time)
{
    VLCManager *engine = player(*window);
    // Tests pause repeatedly, so an already paused player is left as it is and only moved.
    if (engine->isPlaying())
        engine->pause();
    QTRY_VERIFY(engine->isPaused());
    engine->setTime(time);
    // The engine may settle up to 100 ms away from the time asked for. Tests that need the exact
    // value read getTime() afterwards.
    QTRY_VERIFY(qAbs(engine->getTime() - time) < 100);
}

Segment tst_MainWindowMarking::addSegment(qint64 start, qint64 end, const QString &label)
{
    // The copy that is returned carries the same id as the one in the list, which lets tests find
    // the segment again after it has changed. Adding this way does not write the skip list.
    const Segment segment(start, end, label);
    segments(*window)->addSegment(segment);
    return segment;
}

// The clip playing with the lock off.
void tst_MainWindowMarking::playUnlocked()
{
    playClip();
    QVERIFY(unlockWithoutPassword(*window));
}

void tst_MainWindowMarking::rightClickAt(qint64 time)
{
    QTest::mouseClick(strip(*window), Qt::RightButton, {}, stripPoint(*strip(*window), time));
}

// Presses on the edge drawn at from, moves through the steps and lets go at the last one.
void tst_MainWindowMarking::dragEdge(qint64 from, const QList<qint64> &steps)
{
    PositionStrip *timeline = strip(*window);
    QTest::mousePress(timeline, Qt::LeftButton, {}, stripPoint(*timeline, from));
    for (const qint64 time : steps)
        QTest::mouseMove(timeline, stripPoint(*timeline, time));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, stripPoint(*timeline, steps.last()));
}

Times tst_MainWindowMarking::storedTimes(const QString &id) const
{
    // Reads the file through a new SegmentStorage, so the result is what was written and not what
    // the window holds in memory.
    const QList<Segment> stored = SegmentStorage().loadSegments(video);
    for (const Segment &segment : stored) {
        if (segment.id == id)
            return timesOf(segment);
    }
    return { -1, -1 };
}

void tst_MainWindowMarking::markWithTheButtons()
{
    playClip();
    pauseAt(10000);
    const qint64 start = player(*window)->getTime();

    namedButton(*window, "markStartButton")->click();
    QCOMPARE(statusText(*window), QStringLiteral("📍 Segment Start: 00:10"));
    pauseAt(12500);
    const qint64 end = player(*window)->getTime();
    namedButton(*window, "markEndButton")->click();

    QCOMPARE(statusText(*window), QStringLiteral("✓ Segment Created: 00:10 to 00:12 (00:02)"));
    const QList<Segment> list = segments(*window)->segments();
    QCOMPARE(list.size(), 1);
    QCOMPARE(timesOf(list.first()), (Times { start, end }));
    QCOMPARE(list.first().label, QStringLiteral("Skip Segment"));
    QVERIFY(list.first().enabled);
    QVERIFY(!list.first().muteAudio);
    QCOMPARE(storedTimes(list.first().id), (Times { start, end }));

    // The new segment is on the strip: a right click there reports it.
    QSignalSpy clicked(strip(*window), &PositionStrip::segmentClicked);
    rightClickAt(11000);
    QCOMPARE(clicked.size(), 1);
}

// The mute key ends the mark as a mute segment, of the category and severity the parent chose.
void tst_MainWindowMarking::markMuteWithTheKeys()
{
    QVERIFY(Settings::instance()->setNewSegmentDefaults(SegmentCategory::Language, 2));
    playClip();
    pauseAt(10000);
    const qint64 start = player(*window)->getTime();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_BracketLeft, Qt::ControlModifier);
    pauseAt(12500);
    const qint64 end = player(*window)->getTime();
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);

    QCOMPARE(statusText(*window), QStringLiteral("🔇 Mute Segment Created: 00:10 to 00:12 (00:02)"));
    const QList<Segment> list = segments(*window)->segments();
    QCOMPARE(list.size(), 1);
    QCOMPARE(timesOf(list.first()), (Times { start, end }));
    QCOMPARE(list.first().action(), Segment::Action::Mute);
    QCOMPARE(list.first().label, QStringLiteral("Mute Segment"));
    QCOMPARE(list.first().category, SegmentCategory::Language);
    QCOMPARE(list.first().severity, 2);
    const QList<Segment> stored = SegmentStorage().loadSegments(video);
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.first().muteAudio);
    QVERIFY(Settings::instance()->setNewSegmentDefaults(Segment::defaultCategory,
                                                        Segment::defaultSeverity));
}

void tst_MainWindowMarking::markEndNotAfterStartKeepsTheStart()
{
    playClip();
    pauseAt(10000);
    const qint64 start = player(*window)->getTime();
    window->markSegmentStart();

    // The player has not moved since the start was marked, so both times are equal: a segment of
    // no length is refused.
    window->markSegmentEnd();
    QCOMPARE(statusText(*window), QStringLiteral("End time must be after start time"));
    QVERIFY(segments(*window)->segments().isEmpty());

    // The start is not marked again, so this works only if the refused attempt kept it.
    pauseAt(12000);
    window->markSegmentEnd();
    QCOMPARE(segments(*window)->segments().size(), 1);
    QCOMPARE(segments(*window)->segments().first().startTime, start);
    QCOMPARE(segments(*window)->segments().first().endTime, player(*window)->getTime());
}

void tst_MainWindowMarking::markEndWithoutStart()
{
    playClip();
    window->markSegmentEnd();
    QCOMPARE(statusText(*window), QStringLiteral("Please mark segment start first (Ctrl+[)"));
    QVERIFY(segments(*window)->segments().isEmpty());
}

void tst_MainWindowMarking::markStartWithoutVideo()
{
    window->markSegmentStart();
    QCOMPARE(statusText(*window), QStringLiteral("Please open a video first"));
    // The refused start must not have been remembered, so marking the end still asks for one.
    window->markSegmentEnd();
    QCOMPARE(statusText(*window), QStringLiteral("Please mark segment start first (Ctrl+[)"));
}

void tst_MainWindowMarking::lockedStripSelectsAndChangesNothing()
{
    playClip();
    const Segment segment = addSegment(20000, 30000, QStringLiteral("Scene"));
    PositionStrip *timeline = strip(*window);

    rightClickAt(25000);
    QVERIFY(timeline->getSelectedSegmentId().isEmpty());

    // What a drag would report, had the strip a selection.
    emit timeline->previewTimeRequested(35000);
    emit timeline->segmentEdgeAdjusted(segment.id, 20000, 35000);
    QCOMPARE(timesOf(*segments(*window)->findSegmentById(segment.id)), (Times { 20000, 30000 }));
    QVERIFY(player(*window)->isPlaying());
    QVERIFY(!QFile::exists(SegmentStorage().getSkipListPath(video)));
}

void tst_MainWindowMarking::rightClickSelectsWhenUnlocked()
{
    playUnlocked();
    const Segment segment = addSegment(20000, 30000, QStringLiteral("Scene"));
    PositionStrip *timeline = strip(*window);

    rightClickAt(25000);

    QCOMPARE(timeline->getSelectedSegmentId(), segment.id);
    QCOMPARE(statusText(*window),
             QStringLiteral("✓ Segment selected - Use Ctrl+Arrows or drag edges to edit"));
    QVERIFY(selectionTimer(*window)->isActive());

    // Play/pause is one of the actions that end a selection.
    namedButton(*window, "playPauseButton")->click();
    QVERIFY(timeline->getSelectedSegmentId().isEmpty());
    QVERIFY(!selectionTimer(*window)->isActive());
}

void tst_MainWindowMarking::selectionTimesOut()
{
    playUnlocked();
    addSegment(20000, 30000, QStringLiteral("Scene"));
    PositionStrip *timeline = strip(*window);
    QTimer *timer = selectionTimer(*window);
    QVERIFY(timer);
    timer->setInterval(200); // instead of 30 s

    rightClickAt(25000);
    QVERIFY(!timeline->getSelectedSegmentId().isEmpty());

    QTRY_VERIFY(timeline->getSelectedSegmentId().isEmpty());
    QCOMPARE(statusText(*window), QStringLiteral("Segment deselected (timeout)"));
}

void tst_MainWindowMarking::edgeDragIsSavedAndUndoneInOneStep()
{
    playUnlocked();
    const Segment segment = addSegment(20000, 30000, QStringLiteral("Scene"));
    PositionStrip *timeline = strip(*window);
    rightClickAt(25000);
    QCOMPARE(timeline->getSelectedSegmentId(), segment.id);

    dragEdge(30000, { 32000, 34000, 36000 });

    const qint64 newEnd = timeline->positionToTime(stripPoint(*timeline, 36000).x());
    QCOMPARE(timesOf(*segments(*window)->findSegmentById(segment.id)), (Times { 20000, newEnd }));
    QCOMPARE(storedTimes(segment.id), (Times { 20000, newEnd }));
    // The video shows the frame at the dragged edge.
    QTRY_VERIFY(player(*window)->isPaused());
    QTRY_VERIFY(qAbs(player(*window)->getTime() - newEnd) < 100);

    QCOMPARE(segments(*window)->undoDescription(), QStringLiteral("Edit Segment: Scene"));
    segments(*window)->undo();
    QCOMPARE(timesOf(*segments(*window)->findSegmentById(segment.id)), (Times { 20000, 30000 }));
}

void tst_MainWindowMarking::upDownSelection_data()
{
    // Both this and expected are indexes into the three segments added by the test.
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Selection wraps around: down from index 2 gives 0, and up from index 0 gives 2. With none
    // selected, down begins at the first and up at the last.
    QTest::newRow("down from the last") << 2 << int(Qt::Key_Down) << 0;
    QTest::newRow("down from the first") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("down with none") << -1 << int(Qt::Key_Down) << 0;
    QTest::newRow("up with none") << -1 << int(Qt::Key_Up) << 2;
    QTest::newRow("up from the first") << 0 << int(Qt::Key_Up) << 2;
    QTest::newRow("up from the last") << 2 << int(Qt::Key_Up) << 1;
}

void tst_MainWindowMarking::upDownSelection()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, expected);
    playUnlocked();
    const QList<Segment> list { addSegment(10000, 12000, QStringLiteral("one")),
                                addSegment(20000, 22000, QStringLiteral("two")),
                                addSegment(30000, 32000, QStringLiteral("three")) };
    // Clicks the middle, 21000 for the segment from 20000 to 22000, well away from both edges.
    // With -1 nothing is clicked.
    if (selected >= 0)
        rightClickAt((list.at(selected).startTime + list.at(selected).endTime) / 2);

    QTest::keyClick(window.get(), Qt::Key(key));

    QCOMPARE(strip(*window)->getSelectedSegmentId(), list.at(expected).id);
    QCOMPARE(statusText(*window), QStringLiteral("Selected: %1").arg(list.at(expected).label));
}

void tst_MainWindowMarking::upDownNeedTheLockOff()
{
    playClip();
    addSegment(10000, 12000, QStringLiteral("one"));
    QTest::keyClick(window.get(), Qt::Key_Down);
    QVERIFY(strip(*window)->getSelectedSegmentId().isEmpty());
}

void tst_MainWindowMarking::nudges_data()
{
    // Left and right move an edge by one second, always together with Ctrl. Without shift it is
    // the start, with shift the end.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Times>("before");
    QTest::addColumn<Times>("after"); // equal to before: refused
    QTest::addColumn<QString>("notice");
    const Times tenTwenty { 10000, 20000 };
    // Exactly one step long, so moving either edge inwards would leave no length.
    const Times tenEleven { 10000, 11000 };
    QTest::newRow("start earlier") << int(Qt::Key_Left) << false << tenTwenty
                                   << Times { 9000, 20000 } << QStringLiteral("◀ Start -1s");
    QTest::newRow("start later") << int(Qt::Key_Right) << false << tenTwenty
                                 << Times { 11000, 20000 } << QStringLiteral("▶ Start +1s");
    QTest::newRow("end earlier") << int(Qt::Key_Left) << true << tenTwenty << Times { 10000, 19000 }
                                 << QStringLiteral("◀ End -1s");
    QTest::newRow("end later") << int(Qt::Key_Right) << true << tenTwenty << Times { 10000, 21000 }
                               << QStringLiteral("▶ End +1s");
    // 500 - 1000 is below 0. The nudge is refused outright and the start is not moved to 0
    // instead.
    QTest::newRow("start below 0")
        << int(Qt::Key_Left) << false << Times { 500, 20000 } << Times { 500, 20000 } << QString();
    // 10000 + 1000 equals the end at 11000, and a segment of no length is refused.
    QTest::newRow("start onto the end")
        << int(Qt::Key_Right) << false << tenEleven << tenEleven << QString();
    // 11000 - 1000 equals the start at 10000, the same case from the other side.
    QTest::newRow("end onto the start")
        << int(Qt::Key_Left) << true << tenEleven << tenEleven << QString();
    QTest::newRow("end later, short segment")
        << int(Qt::Key_Right) << true << tenEleven << Times { 10000, 12000 }
        << QStringLiteral("▶ End +1s");
    // An end is not held to the length of the video: 121000 is stored as it is.
    QTest::newRow("end past the video") << int(Qt::Key_Right) << true << Times { 110000, 120000 }
                                        << Times { 110000, 121000 } << QStringLiteral("▶ End +1s");
}

void tst_MainWindowMarking::nudges()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(Times, before);
    QFETCH(Times, after);
    QFETCH(QString, notice);
    playUnlocked();
    const Segment segment = addSegment(before.start, before.end, QStringLiteral("Scene"));
    rightClickAt((before.start + before.end) / 2);
    QCOMPARE(strip(*window)->getSelectedSegmentId(), segment.id);
    // Only a nudge made keeps the selection for another timeout.
    selectionTimer(*window)->stop();
    const Qt::KeyboardModifiers modifiers
        = shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;

    QTest::keyClick(window.get(), Qt::Key(key), modifiers);

    QCOMPARE(timesOf(*segments(*window)->findSegmentById(segment.id)), after);
    if (notice.isEmpty()) {
        // addSegment() saved nothing, so a missing file shows that the refused nudge did not save
        // either.
        QVERIFY(!QFile::exists(SegmentStorage().getSkipListPath(video)));
        QVERIFY(!selectionTimer(*window)->isActive());
        return;
    }
    QCOMPARE(statusText(*window), notice);
    QCOMPARE(storedTimes(segment.id), after);
    QVERIFY(selectionTimer(*window)->isActive());
    QCOMPARE(segments(*window)->undoDescription(), QStringLiteral("Edit Segment: Scene"));
    const qint64 edge = shift ? after.end : after.start;
    // The player can show the frame at the moved edge only if the edge lies within the video,
    // which leaves out the end-past-the-video row.
    if (edge < player(*window)->getLength()) {
        QTRY_VERIFY(player(*window)->isPaused());
        QTRY_VERIFY(qAbs(player(*window)->getTime() - edge) < 100);
    }
}

void tst_MainWindowMarking::nudgesNeedTheLockOff()
{
    playClip();
    const Segment segment = addSegment(10000, 20000, QStringLiteral("Scene"));
    rightClickAt(15000); // selects nothing while locked
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(timesOf(*segments(*window)->findSegmentById(segment.id)), (Times { 10000, 20000 }));
}

void tst_MainWindowMarking::failedSaveIsReported_data()
{
    // Names the way of changing a segment. All three have to report the failed save alike.
    QTest::addColumn<QString>("change");
    QTest::newRow("mark") << QStringLiteral("mark");
    QTest::newRow("nudge") << QStringLiteral("nudge");
    QTest::newRow("drag") << QStringLiteral("drag");
}

void tst_MainWindowMarking::failedSaveIsReported()
{
    QFETCH(QString, change);
    playUnlocked();
    const Segment segment = addSegment(20000, 30000, QStringLiteral("Scene"));
    // Where the skip list belongs stands a folder: no file can be written there.
    const QString skipList = SegmentStorage().getSkipListPath(video);
    QVERIFY(QDir().mkpath(skipList));
    QVERIFY(TestLibrary::block()); // nor can the library keep it
    pauseAt(40000);
    PositionStrip *timeline = strip(*window);

    if (change == QLatin1String("mark")) {
        window->markSegmentStart();
        pauseAt(42000);
        window->markSegmentEnd();
        QCOMPARE(segments(*window)->segments().size(), 2);
    } else if (change == QLatin1String("nudge")) {
        rightClickAt(25000);
        QCOMPARE(timeline->getSelectedSegmentId(), segment.id);
        QTest::keyClick(window.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(segments(*window)->findSegmentById(segment.id)->startTime, 21000);
    } else {
        rightClickAt(25000);
        QCOMPARE(timeline->getSelectedSegmentId(), segment.id);
        dragEdge(30000, { 35000 });
        QVERIFY(segments(*window)->findSegmentById(segment.id)->endTime > 30000);
    }

    const QString warning = QStringLiteral("⚠️ Segments NOT saved - could not write %1")
                                .arg(QDir::toNativeSeparators(skipList));
    QCOMPARE(statusText(*window), warning);
    for (const QList<QVariant> &arguments : std::as_const(*notices))
        QVERIFY(!arguments.at(0).toString().startsWith(QStringLiteral("✓ Segment Created")));
    // Longer than any ordinary notice (3 s at most): it is still there when they would have gone.
    const auto *messageTimer
        = window->statusBar()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(messageTimer && messageTimer->isActive());
    QVERIFY2(messageTimer->remainingTime() > 3000,
             qPrintable(QString::number(messageTimer->remainingTime())));
}

QTEST_MAIN(tst_MainWindowMarking)
#include "tst_MainWindowMarking.moc"
