/*
 * Checks undo and redo from two sides: through SegmentManager, whose edits become steps in a
 * history, and directly on CommandManager with commands that write to a log. The first kind
 * compares the segment list, the step descriptions and the change signals after moving back and
 * forth. The second kind pins down the order of calls and signals and when commands are destroyed.
 * Each test builds its own manager, so no history carries over from one to the next.
 */
#include "CommandManager.h"
#include "SegmentManager.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Segment makeSegment(qint64 start, qint64 end, const QString &label = {})
{
    return Segment(start, end, label);
}

// Keeps the manager's own order, so comparing the result checks the sorting as well as which
// segments are present.
QStringList labels(const SegmentManager &manager)
{
    QStringList result;
    for (const Segment &segment : manager.segments())
        result.append(segment.label);
    return result;
}

// A command that only notes what was done with it.
class RecordingCommand final : public SegmentCommand
{
public:
    // The log is borrowed, not owned, and must outlive the command because the destructor still
    // writes to it. Tests therefore declare the log before the CommandManager, which makes it the
    // last of the two to go.
    RecordingCommand(QStringList *log, const QString &name)
        : log(log)
        , name(name)
    {
    }
    ~RecordingCommand() override { *log << "destroyed " + name; }

    // Redo runs this again, so a redone command logs "execute" a second time and not an entry of
    // its own.
    void execute() override { *log << "execute " + name; }
    void undo() override { *log << "undo " + name; }
    QString description() const override { return name; }

private:
    QStringList *const log;
    const QString name;
};

} // namespace

class tst_CommandManager : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoMoveSteps();
    void newChangeEmptiesRedo();
    void historyKeepsTwentySteps();
    void signalsFollowEachStep();
    void emptyHistoryDoesNothing();
    void clearDestroysEveryCommand();
    void descriptions();
    void undoBatchDeleteRestoresStartOrder();
    void batchAddIsOneStepOfTheValidSegments();
    void undoEditRestoresEveryField();
    void undoClearAllRestoresSegments();
    void stepOfVanishedSegmentStillMoves();
};

void tst_CommandManager::undoAndRedoMoveSteps()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 1000, QStringLiteral("one")));
    manager.addSegment(makeSegment(2000, 3000, QStringLiteral("two")));
    manager.addSegment(makeSegment(4000, 5000, QStringLiteral("three")));

    // Takes back "three", then "two". The step undone last is the first to be redone, so
    // redoDescription() names "two" while "three" waits behind it.
    manager.undo();
    manager.undo();
    QCOMPARE(labels(manager), QStringList { "one" });
    QCOMPARE(manager.redoDescription(), QStringLiteral("Add Segment: two"));

    manager.redo();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces; a list of one label does without them.
    QCOMPARE(labels(manager), (QStringList { "one", "two" }));
    QVERIFY(manager.canRedo());
    QCOMPARE(manager.redoDescription(), QStringLiteral("Add Segment: three"));
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add Segment: two"));
    manager.redo();
    QVERIFY(!manager.canRedo());
}

void tst_CommandManager::newChangeEmptiesRedo()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 1000, QStringLiteral("one")));
    manager.undo();
    QVERIFY(manager.canRedo());

    manager.addSegment(makeSegment(2000, 3000, QStringLiteral("two")));
    QVERIFY(!manager.canRedo());
    // isNull() is stricter than isEmpty(): an empty but non-null string would fail here.
    QVERIFY(manager.redoDescription().isNull());
    // Redo with nothing left must do nothing; if the dropped step survived, "one" would come back
    // beside "two".
    manager.redo();
    QCOMPARE(labels(manager), QStringList { "two" });
}

void tst_CommandManager::historyKeepsTwentySteps()
{
    SegmentManager manager;
    for (int i = 0; i < 25; ++i)
        manager.addSegment(makeSegment(i * 1000, i * 1000 + 500, QString::number(i)));

    int undone = 0;
    // 25 additions meet a limit of 20, so the five oldest steps are forgotten. Their segments 0 to
    // 4 remain in the list, out of reach of undo, and one more undo() leaves all five in place.
    while (manager.canUndo()) {
        manager.undo();
        ++undone;
    }
    QCOMPARE(undone, 20);
    QCOMPARE(labels(manager), (QStringList { "0", "1", "2", "3", "4" }));
    manager.undo();
    QCOMPARE(manager.segments().size(), 5);
}

void tst_CommandManager::signalsFollowEachStep()
{
    // The lambdas hold a reference to this log and so does the command, so it is declared ahead of
    // the manager. One shared list shows how calls and signals interleave, which separate spies
    // could not.
    QStringList log;
    CommandManager commands;
    connect(&commands, &CommandManager::commandExecuted, this,
            [&log](const QString &description) { log << "executed " + description; });
    connect(&commands, &CommandManager::undoPerformed, this,
            [&log](const QString &description) { log << "undone " + description; });
    connect(&commands, &CommandManager::redoPerformed, this,
            [&log](const QString &description) { log << "redone " + description; });
    connect(&commands, &CommandManager::canUndoChanged, this,
            [&log](bool can) { log << QStringLiteral("canUndo %1").arg(can); });
    connect(&commands, &CommandManager::canRedoChanged, this,
            [&log](bool can) { log << QStringLiteral("canRedo %1").arg(can); });

    commands.executeCommand(std::make_unique<RecordingCommand>(&log, QStringLiteral("A")));
    commands.undo();
    commands.redo();

    // The command acts first, then its own signal follows, then canUndo and canRedo in that order.
    // "canRedo 0" is expected after the first command too, although nothing could be redone before
    // it. arg(bool) writes 1 or 0.
    QCOMPARE(log,
             (QStringList { "execute A", "executed A", "canUndo 1", "canRedo 0", "undo A",
                            "undone A", "canUndo 0", "canRedo 1", "execute A", "redone A",
                            "canUndo 1", "canRedo 0" }));
}

void tst_CommandManager::emptyHistoryDoesNothing()
{
    CommandManager commands;
    QSignalSpy canUndo(&commands, &CommandManager::canUndoChanged);
    QSignalSpy executed(&commands, &CommandManager::commandExecuted);

    commands.undo();
    commands.redo();
    // A null command is ignored: it reaches neither the history nor the commandExecuted signal.
    commands.executeCommand(nullptr);

    QCOMPARE(canUndo.count(), 0);
    QCOMPARE(executed.count(), 0);
    QVERIFY(commands.undoDescription().isNull());
    QVERIFY(commands.redoDescription().isNull());
}

void tst_CommandManager::clearDestroysEveryCommand()
{
    QStringList log;
    CommandManager commands;
    commands.executeCommand(std::make_unique<RecordingCommand>(&log, QStringLiteral("A")));
    commands.executeCommand(std::make_unique<RecordingCommand>(&log, QStringLiteral("B")));
    // Leaves A waiting for undo and B for redo, so clear() has to empty both sides.
    commands.undo();
    QSignalSpy canUndo(&commands, &CommandManager::canUndoChanged);
    QSignalSpy canRedo(&commands, &CommandManager::canRedoChanged);
    // Drops the execute and undo entries, so that a size of 2 afterwards means one destruction for
    // each command. The order in which the two go is left open.
    log.clear();

    commands.clear();

    QCOMPARE(log.size(), 2);
    QVERIFY(log.contains("destroyed A"));
    QVERIFY(log.contains("destroyed B"));
    // The spies were set up after the undo and hold only what clear() sent. takeFirst() needs at
    // least one entry, so this relies on the signal having been emitted.
    QCOMPARE(canUndo.takeFirst().first().toBool(), false);
    QCOMPARE(canRedo.takeFirst().first().toBool(), false);
    QVERIFY(!commands.canUndo());
    QVERIFY(!commands.canRedo());
}

void tst_CommandManager::descriptions()
{
    SegmentManager manager;
    const Segment intro = makeSegment(0, 1000, QStringLiteral("Intro"));
    const Segment scene = makeSegment(2000, 3000, QStringLiteral("Scene"));
    manager.addSegment(intro);
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add Segment: Intro"));
    manager.addSegment(scene);

    // The copy keeps the id of intro, so the update hits the segment already in the list. The
    // description then shows the new label, not the old one.
    Segment renamed = intro;
    renamed.label = QStringLiteral("Opening");
    manager.updateSegment(intro.id, renamed);
    QCOMPARE(manager.undoDescription(), QStringLiteral("Edit Segment: Opening"));

    manager.removeSegment(scene.id);
    QCOMPARE(manager.undoDescription(), QStringLiteral("Delete Segment: Scene"));
    // Puts "Scene" back, so the batch removal finds two segments. The undo after that does the
    // same for clearAllSegments().
    manager.undo();

    manager.batchRemoveSegments(manager.segments());
    QCOMPARE(manager.undoDescription(), QStringLiteral("Delete 2 Segment(s)"));
    manager.undo();

    manager.clearAllSegments();
    QCOMPARE(manager.undoDescription(), QStringLiteral("Clear All Segments (2)"));
    // A description comes from the command's own copies, not from the list.
    manager.addSegment(makeSegment(0, 10));
    manager.undo();
    QCOMPARE(manager.undoDescription(), QStringLiteral("Clear All Segments (2)"));
}

void tst_CommandManager::undoBatchDeleteRestoresStartOrder()
{
    SegmentManager manager;
    for (qint64 start : { 1000, 2000, 3000, 4000 })
        manager.addSegment(makeSegment(start, start + 500, QString::number(start)));
    // The batch is 4000, 3000, 2000, the reverse of the list. Undo must still bring the segments
    // back by start time, whatever order they were handed over in.
    QList<Segment> batch = manager.segments().mid(1);
    std::reverse(batch.begin(), batch.end());
    QSignalSpy removed(&manager, &SegmentManager::segmentRemoved);
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);

    manager.batchRemoveSegments(batch);
    QCOMPARE(labels(manager), QStringList { "1000" });
    // Each segment gets its own segmentRemoved, while segmentsChanged comes once for the whole
    // batch.
    QCOMPARE(removed.count(), 3);
    QCOMPARE(changed.count(), 1); // a batch is one change

    manager.undo();
    QCOMPARE(labels(manager), (QStringList { "1000", "2000", "3000", "4000" }));
}

void tst_CommandManager::batchAddIsOneStepOfTheValidSegments()
{
    SegmentManager manager;
    manager.addSegment(makeSegment(0, 500, QStringLiteral("kept")));
    // The middle segment has no length, 5000 to 5000, and is dropped, so the step counts 2 and not
    // 3. The other two arrive out of order and end up sorted by start: a at 1000 before b at 3000.
    const QList<Segment> batch { makeSegment(3000, 4000, QStringLiteral("b")),
                                 makeSegment(5000, 5000, QStringLiteral("invalid")),
                                 makeSegment(1000, 2000, QStringLiteral("a")) };
    manager.batchAddSegments(batch);
    QCOMPARE(labels(manager), (QStringList { "kept", "a", "b" }));
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add 2 Segment(s)"));

    manager.undo();
    QCOMPARE(labels(manager), QStringList { "kept" });
    manager.redo();
    QCOMPARE(labels(manager), (QStringList { "kept", "a", "b" }));

    // Nothing valid to add is no step at all.
    manager.batchAddSegments({ makeSegment(9, 1, QStringLiteral("backwards")) });
    // The earlier description is still on top, which shows that no empty step was pushed.
    QCOMPARE(manager.undoDescription(), QStringLiteral("Add 2 Segment(s)"));
}

void tst_CommandManager::undoEditRestoresEveryField()
{
    SegmentManager manager;
    Segment original = makeSegment(1000, 2000, QStringLiteral("Before"));
    // A fixed date in the past cannot coincide with the currentDateTime() given to the edited
    // copy, so a creation time that was not restored would show.
    original.created = QDateTime(QDate(2020, 5, 17), QTime(8, 30, 0));
    manager.addSegment(original);

    // Copying keeps the id, by which updateSegment() finds its target; the fields set below differ
    // from the original's.
    Segment edited = original;
    edited.startTime = 5000;
    edited.endTime = 7000;
    edited.label = QStringLiteral("After");
    edited.enabled = false;
    edited.muteAudio = true;
    edited.locked = true;
    edited.created = QDateTime::currentDateTime();
    manager.updateSegment(original.id, edited);
    QCOMPARE(manager.segments().first().label, QStringLiteral("After"));

    manager.undo();
    const Segment restored = manager.segments().first();
    QCOMPARE(restored.id, original.id);
    QCOMPARE(restored.startTime, 1000);
    QCOMPARE(restored.endTime, 2000);
    QCOMPARE(restored.label, QStringLiteral("Before"));
    QVERIFY(restored.enabled);
    QVERIFY(!restored.muteAudio);
    QVERIFY(!restored.locked);
    QCOMPARE(restored.created, original.created);

    // Redo has to apply the edited values again, so the step needs both states of the segment.
    manager.redo();
    QCOMPARE(manager.segments().first().startTime, 5000);
    QVERIFY(manager.segments().first().muteAudio);
}

void tst_CommandManager::undoClearAllRestoresSegments()
{
    SegmentManager manager;
    // Added as 3000, 1000, 2000, yet expected back as 1000, 2000, 3000: clearing and undoing must
    // keep the list sorted by start.
    for (qint64 start : { 3000, 1000, 2000 })
        manager.addSegment(makeSegment(start, start + 500, QString::number(start)));
    manager.clearAllSegments();
    QVERIFY(manager.segments().isEmpty());
    // Created after the clear, so the counts belong to the undo alone: one segmentAdded for each
    // segment, but a single segmentsChanged.
    QSignalSpy added(&manager, &SegmentManager::segmentAdded);
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);

    manager.undo();

    QCOMPARE(labels(manager), (QStringList { "1000", "2000", "3000" }));
    QCOMPARE(added.count(), 3);
    QCOMPARE(changed.count(), 1);
}

void tst_CommandManager::stepOfVanishedSegmentStillMoves()
{
    SegmentManager manager;
    const Segment segment = makeSegment(0, 1000);
    manager.addSegment(segment);
    // Takes the segment out without recording a step, which leaves the addition as the only one in
    // the history. Its undo then finds nothing to remove.
    manager.removeSegmentInternal(segment.id);
    QSignalSpy changed(&manager, &SegmentManager::segmentsChanged);

    manager.undo();

    // Nothing changed in the list, so no signal is due, but the step still moves over to redo. If
    // it stayed, it would block undo for the steps beneath it.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!manager.canUndo());
    QVERIFY(manager.canRedo());
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(tst_CommandManager)
#include "tst_CommandManager.moc"
