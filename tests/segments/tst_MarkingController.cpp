/*
 * Drives a MarkingController on top of a real SegmentManager and checks marking, selecting,
 * dragging and nudging. init() gives each test a new pair; the tests act through the controller
 * and read the outcome from the manager's segments and undo history. A selection runs on a timer,
 * which the tests reach by its object name to shorten, stop or watch it. Tables cover the choice
 * of a neighbour, which goes round at both ends, and the nudges, which are refused when they would
 * make bad times.
 */
#include "MarkingController.h"
#include "SegmentManager.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Start and end as one value, so that one comparison checks both and a failure shows both.
struct Times
{
    qint64 start, end;
    bool operator==(const Times &other) const { return start == other.start && end == other.end; }
};

Times timesOf(const Segment &segment)
{
    return { segment.startTime, segment.endTime };
}

} // namespace

Q_DECLARE_METATYPE(Times)

namespace QTest {
// QCOMPARE picks this up to print a mismatch, as in "5000..8000". It has to stand in this
// namespace and ahead of the first comparison of Times.
template<> inline char *toString(const Times &times)
{
    // Qt Test frees the text with delete[], so it must be a copy made by qstrdup and not a pointer
    // into the temporary byte array.
    return qstrdup(QByteArray::number(times.start) + ".." + QByteArray::number(times.end));
}
} // namespace QTest

class tst_MarkingController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of a table, so no row sees
    // the segments of another.
    void init();

    void markNeedsAVideo();
    void markEndNeedsAStart();
    void markEndNotAfterStartKeepsTheStart();
    void markCreatesOneUndoableSkipSegment();

    void selectionTimesOut();
    void clearSelectionStopsTheTimeout();
    void neighbours_data();
    void neighbours();
    void noNeighbourWithoutSegments();

    void dragIsOneStepOfTheHistory();
    void aNewDragIsANewStep();
    void dragOfAGoneSegmentChangesNothing();

    void nudges_data();
    void nudges();
    void nudgeWithoutSelection();

private:
    Segment add(qint64 start, qint64 end);
    Times timesOfId(const QString &id) const;
    QTimer *timer() const;

    // The controller holds a pointer to the manager, so it is declared second and thereby
    // destroyed first.
    std::unique_ptr<SegmentManager> segments;
    std::unique_ptr<MarkingController> marking;
};

void tst_MarkingController::init()
{
    // The old controller goes first; replacing the manager beneath it would leave it with a
    // dangling pointer for a moment.
    marking.reset();
    segments = std::make_unique<SegmentManager>();
    marking = std::make_unique<MarkingController>(segments.get());
}

// Adds a segment as if it had been there from the start: the undo history is emptied, so a later
// undo() reaches only what the controller did. The returned copy has the id by which the stored
// segment is found.
Segment tst_MarkingController::add(qint64 start, qint64 end)
{
    const Segment segment(start, end, QStringLiteral("Scene"));
    segments->addSegment(segment);
    segments->clearUndoHistory();
    return segment;
}

Times tst_MarkingController::timesOfId(const QString &id) const
{
    const Segment *segment = segments->findSegmentById(id);
    // An id that is not found gives times that no valid segment has, so the comparison fails with
    // a readable message instead of a null pointer being followed.
    return segment ? timesOf(*segment) : Times { -1, -1 };
}

QTimer *tst_MarkingController::timer() const
{
    // The timer is private to the controller, so it is looked up by object name; renaming it there
    // breaks these tests.
    return marking->findChild<QTimer *>(QStringLiteral("segmentSelectionTimer"));
}

void tst_MarkingController::markNeedsAVideo()
{
    // The second argument says whether a video is open.
    QCOMPARE(marking->markStart(5000, false), MarkingController::MarkResult::NoVideo);
    QVERIFY(!marking->isMarking());
}

void tst_MarkingController::markEndNeedsAStart()
{
    QCOMPARE(marking->markEnd(5000), MarkingController::MarkResult::NoStart);
    QVERIFY(segments->segments().isEmpty());
}

// An end equal to the start is refused just like one before it. Neither attempt drops the mark, so
// the user can move on and end at 8000 without marking the start again.
void tst_MarkingController::markEndNotAfterStartKeepsTheStart()
{
    marking->markStart(5000, true);

    QCOMPARE(marking->markEnd(5000), MarkingController::MarkResult::EndNotAfterStart);
    QCOMPARE(marking->markEnd(4000), MarkingController::MarkResult::EndNotAfterStart);

    QVERIFY(marking->isMarking());
    QCOMPARE(marking->markStartTime(), 5000);
    QCOMPARE(marking->markEnd(8000), MarkingController::MarkResult::Created);
    // The parentheses are needed: without them the preprocessor takes the comma inside the braces
    // as one between macro arguments.
    QCOMPARE(timesOf(segments->segments().at(0)), (Times { 5000, 8000 }));
}

void tst_MarkingController::markCreatesOneUndoableSkipSegment()
{
    QCOMPARE(marking->markStart(2000, true), MarkingController::MarkResult::Started);
    QCOMPARE(marking->markEnd(7000), MarkingController::MarkResult::Created);

    QCOMPARE(segments->segments().size(), 1);
    const Segment made = segments->segments().at(0);
    QVERIFY(!made.muteAudio);
    QCOMPARE(made.label, QStringLiteral("Skip Segment"));
    QVERIFY(!marking->isMarking());
    // A single undo takes away the whole segment, so creating it must be one step.
    segments->undo();
    QVERIFY(segments->segments().isEmpty());
}

void tst_MarkingController::selectionTimesOut()
{
    const Segment segment = add(1000, 2000);
    QSignalSpy changed(marking.get(), &MarkingController::selectionChanged);
    QSignalSpy timedOut(marking.get(), &MarkingController::selectionTimedOut);
    // The real interval is checked first, then cut to 50 ms so the test need not wait it out. Both
    // come before select(), which starts the timer.
    QCOMPARE(timer()->interval(), MarkingController::SelectionTimeoutMs);
    timer()->setInterval(50);

    marking->select(segment.id);

    QCOMPARE(marking->selectedId(), segment.id);
    // Runs the event loop while it waits, without which the timer could not fire.
    QTRY_COMPARE(timedOut.size(), 1);
    QVERIFY(marking->selectedId().isEmpty());
    // One signal for the selection and one for its end, the second with an empty id.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).toString(), QString());
}

void tst_MarkingController::clearSelectionStopsTheTimeout()
{
    const Segment segment = add(1000, 2000);
    marking->select(segment.id);
    QVERIFY(timer()->isActive());

    marking->clearSelection();

    QVERIFY(!timer()->isActive());
    QVERIFY(marking->selectedId().isEmpty());
}

// The three segments form a ring: after index 2 comes 0, and before 0 comes 2. With none selected,
// next gives the first and previous the last.
void tst_MarkingController::neighbours_data()
{
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("expected");
    QTest::newRow("next from the last goes round") << 2 << true << 0;
    QTest::newRow("next from the first") << 0 << true << 1;
    QTest::newRow("next with none") << -1 << true << 0;
    QTest::newRow("previous with none") << -1 << false << 2;
    QTest::newRow("previous from the first goes round") << 0 << false << 2;
    QTest::newRow("previous from the last") << 2 << false << 1;
}

void tst_MarkingController::neighbours()
{
    QFETCH(int, selected);
    QFETCH(bool, next);
    QFETCH(int, expected);
    // Items in braces are evaluated from left to right, so the segments are added in time order
    // and the indexes in the table match it.
    const QList<Segment> list { add(10000, 12000), add(20000, 22000), add(30000, 32000) };
    if (selected >= 0)
        marking->select(list.at(selected).id);

    const std::optional<Segment> chosen = marking->selectNeighbour(next);

    QVERIFY(chosen);
    QCOMPARE(chosen->id, list.at(expected).id);
    // The neighbour is both returned and made the selection.
    QCOMPARE(marking->selectedId(), list.at(expected).id);
}

void tst_MarkingController::noNeighbourWithoutSegments()
{
    QVERIFY(!marking->selectNeighbour(true));
    QVERIFY(marking->selectedId().isEmpty());
}

void tst_MarkingController::dragIsOneStepOfTheHistory()
{
    const Segment segment = add(20000, 30000);

    // Three moves of one drag merge into one step: a single undo goes back to 30000, not to 34000,
    // and leaves nothing more to undo.
    for (const qint64 end : { 32000, 34000, 36000 })
        QVERIFY(marking->dragEdge(segment.id, 20000, end));

    QCOMPARE(timesOfId(segment.id), (Times { 20000, 36000 }));
    segments->undo();
    QCOMPARE(timesOfId(segment.id), (Times { 20000, 30000 }));
    QVERIFY(!segments->canUndo());
}

void tst_MarkingController::aNewDragIsANewStep()
{
    const Segment segment = add(20000, 30000);
    marking->dragEdge(segment.id, 20000, 32000);
    // Closes the step. Without this call the next move would merge with the first, and undo would
    // go back to 30000 instead of 32000.
    marking->endDrag();

    marking->dragEdge(segment.id, 20000, 34000);

    segments->undo();
    QCOMPARE(timesOfId(segment.id), (Times { 20000, 32000 }));
}

void tst_MarkingController::dragOfAGoneSegmentChangesNothing()
{
    QVERIFY(!marking->dragEdge(QStringLiteral("no-such-id"), 0, 1000));
    // A failed drag must not leave an empty step for the user to undo.
    QVERIFY(!segments->canUndo());
}

void tst_MarkingController::nudges_data()
{
    // False moves the start and true the end; a nudge is 1000 ms either way.
    QTest::addColumn<bool>("endEdge");
    QTest::addColumn<bool>("later");
    QTest::addColumn<Times>("before");
    QTest::addColumn<Times>("after"); // equal to before: refused
    const Times tenTwenty { 10000, 20000 };
    const Times tenEleven { 10000, 11000 };
    QTest::newRow("start earlier") << false << false << tenTwenty << Times { 9000, 20000 };
    QTest::newRow("start later") << false << true << tenTwenty << Times { 11000, 20000 };
    QTest::newRow("end earlier") << true << false << tenTwenty << Times { 10000, 19000 };
    QTest::newRow("end later") << true << true << tenTwenty << Times { 10000, 21000 };
    // 500 - 1000 is below 0, so the nudge is refused; the start is not set to 0 instead.
    QTest::newRow("start below 0")
        << false << false << Times { 500, 20000 } << Times { 500, 20000 };
    // 10000 + 1000 equals the end, which would leave a segment of no length.
    QTest::newRow("start onto the end") << false << true << tenEleven << tenEleven;
    QTest::newRow("end onto the start") << true << false << tenEleven << tenEleven;
}

void tst_MarkingController::nudges()
{
    QFETCH(bool, endEdge);
    QFETCH(bool, later);
    QFETCH(Times, before);
    QFETCH(Times, after);
    const Segment segment = add(before.start, before.end);
    marking->select(segment.id);
    // Stopped by hand, so that a running timer afterwards can only come from the nudge. A nudge
    // that works starts the time-out anew and a refused one does not.
    timer()->stop();

    const std::optional<MarkingController::Nudge> nudge = marking->nudgeSelected(endEdge, later);

    QCOMPARE(timesOfId(segment.id), after);
    QCOMPARE(bool(nudge), !(after == before));
    QCOMPARE(timer()->isActive(), bool(nudge));
    if (nudge)
        QCOMPARE(nudge->edgeTime, endEdge ? after.end : after.start);
}

void tst_MarkingController::nudgeWithoutSelection()
{
    // The segment exists but is not selected, so the nudge has nothing to work on and must not
    // pick one itself.
    const Segment segment = add(10000, 20000);
    QVERIFY(!marking->nudgeSelected(true, true));
    QCOMPARE(timesOfId(segment.id), (Times { 10000, 20000 }));
}

// The selection timer needs an event loop, so a core application is made, but no GUI.
QTEST_GUILESS_MAIN(tst_MarkingController)
#include "tst_MarkingController.moc"
