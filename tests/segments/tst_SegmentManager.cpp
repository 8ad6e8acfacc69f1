/*
 * Drives a segment manager through its public calls and checks the list it keeps, the signals it
 * sends and the undo steps it records. Segments go in singly, as a batch, as an import or as a
 * whole stored list, and come out sorted by start time; the questions about a playback time are
 * then answered from that order. Changes to the list are announced by a general signal, which
 * follows the specific ones where there are any. Each test has its own manager, so nothing carries
 * over between tests.
 */
#include "SegmentManager.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// Without a label the segment is called "Custom", the name the undo text shows in
// unknownIdentifiersAreIgnored(). The times are not checked, so tests can make invalid segments
// with it.
Segment makeSegment(qint64 start, qint64 end, bool mute = false, const QString &label = {})
{
    Segment segment(start, end, label);
    segment.muteAudio = mute;
    return segment;
}

// Keeps the manager's order and any repeated starts, so a comparison checks sorting and number
// together.
QList<qint64> starts(const SegmentManager &manager)
{
    QList<qint64> result;
    for (const Segment &segment : manager.segments())
        result.append(segment.startTime);
    return result;
}

// Records the change signals of a manager in the order they arrive.
class SignalLog final : public QObject
{
public:
    explicit SignalLog(SegmentManager *manager)
    {
        // The log is the context of each connection, so the connections end with it. It needs no
        // Q_OBJECT, as it declares no signals or slots of its own.
        connect(manager, &SegmentManager::segmentAdded, this,
                [this](const Segment &segment) { entries << "added " + segment.label; });
        connect(manager, &SegmentManager::segmentUpdated, this,
                [this](const Segment &segment) { entries << "updated " + segment.label; });
        // A removal passes on the identifier and not the segment, so these entries carry the id
        // where the others carry the label.
        connect(manager, &SegmentManager::segmentRemoved, this,
                [this](const QString &id) { entries << "removed " + id; });
        connect(manager, &SegmentManager::segmentsChanged, this,
                [this] { entries << QStringLiteral("changed"); });
    }

    QStringList entries;
};

} // namespace

class tst_SegmentManager : public QObject
{
    Q_OBJECT

private slots:
    void additionsKeepStartOrder();
    void updateMovesSegmentToItsNewPlace();
    void invalidSegmentIsRefused_data();
    void invalidSegmentIsRefused();
    void specificSignalPrecedesSegmentsChanged();
    void timeQueries_data();
    void timeQueries();
    void firstContainingSegmentInListOrderWins();
    void disabledSkipAnswersNothingButKeepsStatistics();
    void disabledSegmentIsInvisible();
    void percentageSkipped_data();
    void percentageSkipped();
    void totalSkipDurationSaturates();
    void clearAllOnEmptyManager();
    void storedListArrivesInOneStep();
    void importGivesTakenIdentifiersNewOnes();
    void batchIsOneChangeInInsertionOrder();
    void batchRemovalTakesFirstOfSharedIdentifier();
    void sharedIdentifierFindsFirst();
    void unknownIdentifiersAreIgnored();
    void undoRedoStateIsRelayed();
};

void tst_SegmentManager::additionsKeepStartOrder()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(5000, 9000));
    manager.addSegment(makeSegment(1000, 2000));
    QCOMPARE(starts(manager), (QList<qint64> { 1000, 5000 }));

    // Covers a place at the front (0), in the middle (3000), at the end (9000) and beside an equal
    // start (5000).
    for (qint64 start : { 7000, 0, 3000, 9000, 5000, 100 })
        manager.addSegment(makeSegment(start, start + 10));
    QCOMPARE(starts(manager), (QList<qint64> { 0, 100, 1000, 3000, 5000, 5000, 7000, 9000 }));
}

void tst_SegmentManager::updateMovesSegmentToItsNewPlace()
{
    SegmentManager manager;
    for (qint64 start : { 1000, 2000, 3000 })
        manager.addSegment(makeSegment(start, start + 500));
    // A copy that keeps its identifier, by which updateSegment() finds the entry to replace. The
    // manager's list is untouched until that call.
    Segment changed = manager.segments().first();
    changed.startTime = 3500;
    changed.endTime = 4000;
    changed.label = QStringLiteral("Moved");
    QSignalSpy updated(&manager, &SegmentManager::segmentUpdated);

    manager.updateSegment(changed.id, changed);

    // The start moves from 1000 to 3500, past 3000, so the segment goes from first to last.
    // Replacing it in place would break the order the time queries rely on.
    QCOMPARE(starts(manager), (QList<qint64> { 2000, 3000, 3500 }));
    QCOMPARE(manager.segments().last().label, QStringLiteral("Moved"));
    QCOMPARE(updated.count(), 1);
    // The signal carries the new values, so a listener need not look the segment up.
    QCOMPARE(updated.first().first().value<Segment>().startTime, 3500);
}

void tst_SegmentManager::invalidSegmentIsRefused_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::newRow("zero length") << qint64(5000) << qint64(5000);
    QTest::newRow("negative start") << qint64(-1) << qint64(10);
    QTest::newRow("end before start") << qint64(10) << qint64(5);
}

void tst_SegmentManager::invalidSegmentIsRefused()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    SegmentManager manager;
    // A refusal leaves no trace: no change signal, no history signal and nothing to undo.
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);
    QSignalSpy history(&manager, &SegmentManager::undoRedoStateChanged);

    manager.addSegment(makeSegment(start, end));

    QVERIFY(manager.segments().isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(history.count(), 0);
    QVERIFY(!manager.canUndo());
}

void tst_SegmentManager::specificSignalPrecedesSegmentsChanged()
{
    SegmentManager manager;
    SignalLog log(&manager);
    const Segment segment = makeSegment(0, 1000, false, QStringLiteral("A"));
    manager.addSegment(segment);
    Segment renamed = segment;
    renamed.label = QStringLiteral("B");
    manager.updateSegment(segment.id, renamed);
    manager.removeSegment(segment.id);
    // A removed segment may come back under the same identifier.
    manager.addSegment(segment);
    manager.clearAllSegments();

    QCOMPARE(log.entries,
             (QStringList { "added A", "changed", "updated B", "changed", "removed " + segment.id,
                            "changed", "added A", "changed", "changed" }));
}

void tst_SegmentManager::timeQueries_data()
{
    QTest::addColumn<bool>("mute");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("skip");
    // When there is nothing to skip, getSkipToTime() gives back the time it was asked about, so
    // skipTo equals time in those rows.
    QTest::addColumn<qint64>("skipTo");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("found");

    QTest::newRow("skip: at start")
        << false << qint64(1000) << true << qint64(2000) << false << true;
    QTest::newRow("skip: inside") << false << qint64(1500) << true << qint64(2000) << false << true;
    // The end is not part of the segment. Otherwise a jump to 2000 would land on a time that asks
    // to be skipped again.
    QTest::newRow("skip: at end") << false << qint64(2000) << false << qint64(2000) << false
                                  << false;
    QTest::newRow("skip: after") << false << qint64(2500) << false << qint64(2500) << false
                                 << false;
    QTest::newRow("skip: before") << false << qint64(999) << false << qint64(999) << false << false;
    // A mute segment is found by the general search but does not ask for a skip.
    QTest::newRow("mute: inside") << true << qint64(1500) << false << qint64(1500) << true << true;
    QTest::newRow("mute: at end") << true << qint64(2000) << false << qint64(2000) << false
                                  << false;
}

void tst_SegmentManager::timeQueries()
{
    QFETCH(bool, mute);
    QFETCH(qint64, time);
    QFETCH(bool, muted);
    SegmentManager manager;
    manager.addSegment(makeSegment(1000, 2000, mute));

    // QTEST compares with the named column directly, so these columns need no QFETCH.
    QTEST(manager.shouldSkip(time), "skip");
    QTEST(manager.getSkipToTime(time), "skipTo");
    QCOMPARE(manager.shouldMuteAudio(time), muted);
    QCOMPARE(manager.findMuteSegmentAtTime(time) != nullptr, muted);
    QTEST(manager.findSegmentAtTime(time) != nullptr, "found");
}

void tst_SegmentManager::firstContainingSegmentInListOrderWins()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 10000, true, QStringLiteral("long mute")));
    manager.addSegment(makeSegment(2000, 3000, false, QStringLiteral("short skip")));
    manager.addSegment(makeSegment(2500, 8000, false, QStringLiteral("long skip")));

    // All three segments contain 2700. They are looked at by start time, so the mute from 0 is
    // found first.
    QCOMPARE(manager.findSegmentAtTime(2700)->label, QStringLiteral("long mute"));
    // The mute does not hide the skips behind it. Of the two that contain 2700, the one starting
    // at 2000 comes first, so the jump goes to 3000 and not to 8000.
    QCOMPARE(manager.getSkipToTime(2700), 3000);
    // A segment that began long before still contains a time past later starts.
    QCOMPARE(manager.getSkipToTime(5000), 8000);
    QCOMPARE(manager.findMuteSegmentAtTime(9000)->label, QStringLiteral("long mute"));
    // Only the mute, 0 to 10000, still contains 9000.
    QVERIFY(!manager.shouldSkip(9000));
}

void tst_SegmentManager::disabledSkipAnswersNothingButKeepsStatistics()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(1000, 2000));
    manager.addSegment(makeSegment(3000, 4000, true));
    manager.setSkipEnabled(false);

    // 1500 lies in the skip and 3500 in the mute, so both kinds must fall silent.
    for (qint64 time : { 1500, 3500 }) {
        QVERIFY(!manager.shouldSkip(time));
        QCOMPARE(manager.getSkipToTime(time), time);
        QVERIFY(!manager.shouldMuteAudio(time));
        QVERIFY(!manager.findSegmentAtTime(time));
        QVERIFY(!manager.findMuteSegmentAtTime(time));
    }
    // 1000 + 1000: the switch stops answers about playback, but the totals describe the list
    // itself.
    QCOMPARE(manager.totalSkipDuration(), 2000);

    manager.setSkipEnabled(true);
    QVERIFY(manager.shouldSkip(1500));
}

void tst_SegmentManager::disabledSegmentIsInvisible()
{
    SegmentManager manager;
    Segment hidden = makeSegment(1000, 5000);
    hidden.enabled = false;
    manager.addSegment(hidden);
    manager.addSegment(makeSegment(2000, 3000, true));

    QVERIFY(!manager.shouldSkip(1500));
    QVERIFY(!manager.findSegmentAtTime(1500));
    // Both segments contain 2500 and the disabled one starts earlier, so the search has to pass
    // over it and go on.
    QCOMPARE(manager.findSegmentAtTime(2500)->startTime, 2000);
    // Only the enabled 1000 count; the 4000 of the disabled segment are left out.
    QCOMPARE(manager.totalSkipDuration(), 1000);
    // Looking up by identifier ignores the flag, so a disabled segment can still be edited or
    // enabled again.
    QVERIFY(manager.findSegmentById(hidden.id));
}

void tst_SegmentManager::percentageSkipped_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<double>("percentage");
    // Without a positive duration there is nothing to divide by, and the answer is 0.
    QTest::newRow("zero duration") << qint64(0) << 0.0;
    QTest::newRow("negative duration") << qint64(-5) << 0.0;
    // The two segments last 6000 each. The 2000 they share count twice and the mute counts like
    // the skip, so 12000 of 10000 gives 120 percent, with no cap at 100. Over 60000 the same sum
    // gives 20.
    QTest::newRow("overlapping beyond the video") << qint64(10000) << 120.0;
    QTest::newRow("a minute") << qint64(60000) << 20.0;
}

void tst_SegmentManager::percentageSkipped()
{
    QFETCH(qint64, duration);
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 6000));
    manager.addSegment(makeSegment(4000, 10000, true));
    QTEST(manager.percentageSkipped(duration), "percentage");
}

void tst_SegmentManager::totalSkipDurationSaturates()
{
    SegmentManager manager;
    // Each length fits in qint64, but their sum, 1.8e19, exceeds its limit of about 9.22e18. The
    // total must stop at that limit, as signed overflow is undefined and could turn it negative.
    manager.addSegment(makeSegment(0, 9'000'000'000'000'000'000));
    manager.addSegment(makeSegment(0, 9'000'000'000'000'000'000, true));

    QCOMPARE(manager.totalSkipDuration(), std::numeric_limits<qint64>::max());
    QVERIFY(manager.percentageSkipped(60000) > 0.0);
}

void tst_SegmentManager::importGivesTakenIdentifiersNewOnes()
{
    SegmentManager manager;
    const Segment present = makeSegment(0, 1000, false, "present");
    manager.addSegment(present);
    // Holds the identifier of a segment already in the manager, while twin below repeats one from
    // the same import. Both clashes have to be resolved.
    Segment copy = present;
    copy.label = "copy";
    const Segment fresh = makeSegment(2000, 3000, false, "fresh");
    Segment twin = fresh;
    twin.label = "twin";

    const QList<Segment> added = manager.importSegments({ copy, fresh, twin, Segment(5, 5, {}) });

    // Segment(5, 5) has zero length and is left out, so three of the four are added and the undo
    // text says 3.
    QCOMPARE(added.size(), 3);
    QCOMPARE(manager.segments().size(), 4);
    QSet<QString> ids;
    for (const Segment &segment : manager.segments())
        ids.insert(segment.id);
    // A set drops repeats, so four entries mean four different identifiers.
    QCOMPARE(ids.size(), 4);
    // The segment that had the identifier first keeps it, whether it was in the manager or came
    // earlier in the import; the later one gets a new one.
    QCOMPARE(manager.findSegmentById(present.id)->label, "present");
    QCOMPARE(manager.findSegmentById(fresh.id)->label, "fresh");
    // One step of the history.
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add 3 Segment(s)"));
    manager.undo();
    QCOMPARE(manager.segments().size(), 1);
}

void tst_SegmentManager::batchIsOneChangeInInsertionOrder()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(1000, 2000, false, QStringLiteral("present")));
    // Attached after the first addition, so the log holds only what the batch does.
    SignalLog log(&manager);

    manager.batchAddSegments({ makeSegment(3000, 4000, false, QStringLiteral("c")),
                               makeSegment(1000, 1500, false, QStringLiteral("a1")),
                               makeSegment(0, 500, false, QStringLiteral("z")),
                               makeSegment(1000, 1200, false, QStringLiteral("a2")) });

    // Equal starts stay behind those already there and in the order they came, as added one by
    // one.
    QStringList labels;
    for (const Segment &segment : manager.segments())
        labels << segment.label;
    QCOMPARE(labels, (QStringList { "z", "present", "a1", "a2", "c" }));
    // The additions are announced in the order given, not the sorted order, and "changed" comes
    // once, after the last.
    QCOMPARE(log.entries,
             (QStringList { "added c", "added a1", "added z", "added a2", "changed" }));

    log.entries.clear();
    manager.undo();
    // Four removals and one "changed": undoing the batch is a single change too.
    QCOMPARE(log.entries.size(), 5);
    QCOMPARE(log.entries.last(), QStringLiteral("changed"));
    QCOMPARE(manager.segments().size(), 1);
}

void tst_SegmentManager::batchRemovalTakesFirstOfSharedIdentifier()
{
    SegmentManager manager;
    Segment late = makeSegment(5000, 6000, false, QStringLiteral("late"));
    Segment early = makeSegment(1000, 2000, false, QStringLiteral("early"));
    Segment middle = makeSegment(3000, 4000, false, QStringLiteral("middle"));
    // In start order early comes before late, though it stands after it in the batch.
    early.id = late.id;
    manager.batchAddSegments({ late, middle, early });
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);

    manager.batchRemoveSegments({ late, middle });

    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager.segments().size(), 1);
    // Removal goes by identifier and takes the first match in the list, which is early, even
    // though late was passed in. Each entry passed removes one segment, so late remains.
    QCOMPARE(manager.segments().first().label, QStringLiteral("late"));
    manager.undo();
    QCOMPARE(manager.segments().size(), 3);
}

void tst_SegmentManager::storedListArrivesInOneStep()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(500, 600, false, QStringLiteral("previous video")));
    SignalLog log(&manager);

    // The second segment ends before it starts and is dropped; the others are sorted by start.
    manager.setSegments({ makeSegment(3000, 4000), makeSegment(9000, 8000),
                          makeSegment(1000, 2000, true), makeSegment(1000, 1500) });

    QCOMPARE(starts(manager), (QList<qint64> { 1000, 1000, 3000 }));
    QCOMPARE(manager.segments().at(0).muteAudio, true); // equal starts keep the file's order
    // No signal for each segment: a listener has to read the whole list again on "changed".
    QCOMPARE(log.entries, QStringList { QStringLiteral("changed") });
    // Undo must not bring the previous video's segments into this one.
    QVERIFY(!manager.canUndo());
}

void tst_SegmentManager::clearAllOnEmptyManager()
{
    SegmentManager manager;
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);

    manager.clearAllSegments();
    // With nothing to clear, no undo step is recorded, so the user never meets an undo that does
    // nothing.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!manager.canUndo());

    // The internal call skips that check and announces a change even when the list is empty.
    manager.clearAllSegmentsInternal();
    QCOMPARE(changed.count(), 1);
}

void tst_SegmentManager::sharedIdentifierFindsFirst()
{
    SegmentManager manager;
    Segment late = makeSegment(5000, 6000, false, QStringLiteral("late"));
    Segment early = makeSegment(1000, 2000, false, QStringLiteral("early"));
    early.id = late.id;
    // Added singly, so a shared identifier is accepted here; only importSegments() hands out new
    // ones.
    manager.addSegment(late);
    manager.addSegment(early);

    QCOMPARE(manager.findSegmentById(late.id)->label, QStringLiteral("early"));
    // Removal picks the same segment that findSegmentById() returns, so looking up and then
    // removing act on one entry.
    manager.removeSegment(late.id);
    QCOMPARE(manager.segments().size(), 1);
    QCOMPARE(manager.segments().first().label, QStringLiteral("late"));
}

void tst_SegmentManager::unknownIdentifiersAreIgnored()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 1000));
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);
    const Segment stranger = makeSegment(0, 500);

    manager.updateSegment(stranger.id, stranger);
    manager.removeSegment(stranger.id);
    // The internal forms do not go through the history, and they too must pass over an unknown
    // identifier without a signal.
    manager.updateSegmentInternal(stranger.id, stranger);
    manager.removeSegmentInternal(stranger.id);
    manager.batchRemoveSegments({});

    QCOMPARE(changed.count(), 0);
    QCOMPARE(manager.segments().size(), 1);
    // The latest step is still the first addition, so none of the calls above recorded anything.
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add Segment: Custom"));
    QVERIFY(!manager.findSegmentById(stranger.id));
    // Identifiers are lower case and matched exactly; the same one in upper case is unknown.
    QVERIFY(!manager.findSegmentById(manager.segments().first().id.toString().toUpper()));
}

void tst_SegmentManager::undoRedoStateIsRelayed()
{
    SegmentManager manager;
    QSignalSpy history(&manager, &SegmentManager::undoRedoStateChanged);
    manager.addSegment(makeSegment(0, 1000));
    // The counts are running totals: the addition, the undo and the clearing send two signals
    // each, giving 2, 4 and 6. Listeners should expect repeats and read canUndo() and canRedo()
    // afresh each time.
    QCOMPARE(history.count(), 2);
    manager.undo();
    QCOMPARE(history.count(), 4);
    QVERIFY(manager.canRedo());
    // Done while a redo is waiting, so the check below shows that clearing drops undone steps as
    // well.
    manager.clearUndoHistory();
    QCOMPARE(history.count(), 6);
    QVERIFY(!manager.canUndo());
    QVERIFY(!manager.canRedo());
}

QTEST_GUILESS_MAIN(tst_SegmentManager)
#include "tst_SegmentManager.moc"
