/*
 * Drives the segment manager dialog as a user would and checks the table, the manager's list and
 * the stored skip list against each other. Tests build a ManagerFixture, open the dialog on it,
 * click cells or buttons and then read the model, the statistics and what the storage loads back.
 * Where an action brings up a modal dialog, its answer is queued before the action, because the
 * click does not return until that dialog is closed. The texts of the answered dialogs are
 * collected in a list, by which the tests check what was asked and how often.
 */
#include "SegmentEditorProbe.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SegmentTableDelegate.h"

#include "ModalAnswerer.h"
#include "TestMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace ModalAnswerer;

using namespace SegmentTable;

namespace {

// The length the statistics take their percentages from: 10 s skipped of 120 s is 8.3%, 15 s muted
// is 12.5%.
constexpr qint64 clipLength = 120000;

// Compared exactly with the colour the model returns, the alpha of 30 included, so a change of
// tint in the model has to be made here too.
const QColor skipTint(255, 0, 0, 30);
const QColor muteTint(255, 165, 0, 30);

// With the defaults this gives an enabled skip. The flags turn it into a mute or switch it off.
Segment makeSegment(qint64 start, qint64 end, const QString &label, bool mute = false,
                    bool enabled = true)
{
    Segment segment(start, end, label);
    segment.muteAudio = mute;
    segment.enabled = enabled;
    return segment;
}

// Three segments of a 120 s clip: a skip, a mute and a switched-off skip.
QList<Segment> threeSegments()
{
    return { makeSegment(10000, 20000, QStringLiteral("Swearing")),
             makeSegment(30000, 45000, QStringLiteral("Shouting"), true),
             makeSegment(60000, 90000, QStringLiteral("Fight"), false, false) };
}

} // namespace

// A video copied into a temporary folder, its segment list and skip-list store, and the dialog
// on them, with the dialog's widgets found the way a user finds them.
struct ManagerFixture
{
    // Fills the manager but stores nothing, so saved() stays empty until the dialog makes its
    // first save. The tests that answer "No" rely on this.
    explicit ManagerFixture(const QList<Segment> &segments = threeSegments(),
                            const QString &videoName = QStringLiteral("clip.mp4"))
    {
        video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path(), videoName);
        for (const Segment &segment : segments)
            manager.addSegment(segment);
        // Adding segments leaves undo steps behind. Without this the Undo button would start
        // enabled, and the tests that count undo steps would be off by the number of segments.
        manager.clearUndoHistory();
    }

    // Has to run before the helpers below, which go through the table. It may be called again: the
    // new dialog replaces the old one, and the widget pointers are looked up anew because the old
    // widgets die with their dialog.
    void open(const QString &path = {})
    {
        dialog = std::make_unique<SegmentManagerDialog>(&manager, &storage,
                                                        path.isEmpty() ? video : path, clipLength);
        table = dialog->findChild<QTableView *>(QStringLiteral("segmentTable"));
        statistics = dialog->findChild<QLabel *>(QStringLiteral("statisticsLabel"));
        selectAll = dialog->findChild<QCheckBox *>(QStringLiteral("selectAllCheckBox"));
    }

    // Needed before a test sends keys, since shortcuts and keyboard focus depend on an active
    // window. Returns false if the window does not become active in time, so callers wrap it in
    // QVERIFY.
    bool showActive()
    {
        dialog->show();
        dialog->activateWindow(); // no window manager under Xvfb to do it
        return QTest::qWaitForWindowActive(dialog.get());
    }

    // Returns null when the dialog has no button of that object name.
    QPushButton *button(const char *name) const
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    QAbstractItemModel *model() const { return table->model(); }
    QModelIndex at(int row, int column) const { return model()->index(row, column); }
    int rowCount() const { return model()->rowCount(); }
    QString text(int row, int column) const { return at(row, column).data().toString(); }
    // Reads the identifier from any given column, so a test can check that a row's controls and
    // its texts stand for the same segment.
    QString idOf(int row, int column) const
    {
        return at(row, column).data(SegmentIdRole).toString();
    }
    QColor tint(int row, int column) const
    {
        return at(row, column).data(Qt::BackgroundRole).value<QColor>();
    }
    // Serves both the tick box and the switch, as the model reports the two through the same
    // check-state role. A cell without a check state counts as off.
    bool isOn(int row, int column) const
    {
        return at(row, column).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    }
    bool isTicked(int row) const { return isOn(row, SelectColumn); }
    int switchValue(int row) const { return isOn(row, SwitchColumn) ? 1 : 0; }
    // Sets the tick through the model and not by a click, for tests that need a given starting
    // state and do not test the clicking itself.
    void setTicked(int row, bool ticked) const
    {
        model()->setData(at(row, SelectColumn), ticked ? Qt::Checked : Qt::Unchecked,
                         Qt::CheckStateRole);
    }
    // Clicks the control a cell shows (tick box, switch, button), as the user does.
    void clickCell(int row, int column) const
    {
        // A row scrolled out of view has a rectangle outside the viewport, and the click would
        // miss it.
        table->scrollTo(at(row, column));
        // Asks the delegate where it places the control inside the cell, so the click follows the
        // layout if that changes.
        const QRect control
            = SegmentTableDelegate::controlRect(table->visualRect(at(row, column)), column);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, control.center());
    }
    QList<bool> ticked() const
    {
        QList<bool> states;
        for (int row = 0; row < rowCount(); ++row)
            states << isTicked(row);
        return states;
    }
    // Reads the list back through the storage, so a test sees what was really saved and not what
    // the manager holds in memory.
    QList<Segment> saved() { return storage.loadSegments(video); }

    // Declared first because the storage's folder is derived from it. Members are destroyed in
    // reverse order, so the folder also outlasts the storage and the dialog.
    QTemporaryDir dir;
    QString video;
    SegmentManager manager;
    // A library of the fixture's own: the same clip is copied for every test.
    SegmentStorage storage { dir.filePath(QStringLiteral("library")), nullptr };
    // Declared after the manager and the storage, whose addresses it was given, so it is destroyed
    // before them.
    std::unique_ptr<SegmentManagerDialog> dialog;
    // This and the two pointers below belong to the dialog. They are null until open() and valid
    // only as long as that dialog lives.
    QTableView *table = nullptr;
    QLabel *statistics = nullptr;
    QCheckBox *selectAll = nullptr;
};

// Keeps no state of its own: the tests build their fixture on the stack, so each starts from a
// fresh folder and list. A slot ending in _data supplies the rows for the test of the same name,
// which runs once per row.
class tst_SegmentManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rowsShowSegmentsInStartOrder();
    void rowCellsCarryTheSegment();
    void timeColumns_data();
    void timeColumns();
    void emptyList();

    void switchOffLowersStatisticsAndCtrlZUndoesIt();
    void redoKeys_data();
    void redoKeys();
    void lastRowGoesThroughItsOwnButton();
    void rowsActOnTheSegmentTheyShowAfterARebuild();
    void changesKeepTheScrollPosition();
    void tickingRowsDrivesSelectAllAndToolbar();
    void clickingSelectAll_data();
    void clickingSelectAll();

    void addRunsTheEditor();
    void rowEditKeepsSegmentDisabled();
    void toolbarEditWithoutTickedRow_data();
    void toolbarEditWithoutTickedRow();
    void rowDeleteAsksFirst_data();
    void rowDeleteAsksFirst();
    void batchDeleteIsOneUndoStep();

    void exportAppendsSuffix_data();
    void exportAppendsSuffix();
    void importingTwiceAddsTwice();
    void importAnsweredNoChangesNothing();
    void importOfUnreadableFileIsReported();
    void importOfAnotherVideosList_data();
    void importOfAnotherVideosList();

    void doubleClickOpensTheEditorAndLabelRenames();
    void rowsChosenByClickAndKeys();
    void failedSaveIsReportedOncePerDialog();
};

void tst_SegmentManagerDialog::initTestCase()
{
    // Points the standard folders at Qt's test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog, whose file-name field a test can fill.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_SegmentManagerDialog::cleanup()
{
    // Runs after each test and each data row, failed ones too. Some tests end with an answer still
    // queued, such as the "No" in emptyList(), and it must not reach a dialog of the next test.
    cancelPending();
}

void tst_SegmentManagerDialog::rowsShowSegmentsInStartOrder()
{
    QList<Segment> reversed = threeSegments();
    // Added last segment first, so the rows come out right only if the list is put in order of
    // start time.
    std::reverse(reversed.begin(), reversed.end());
    ManagerFixture fixture(reversed);
    fixture.open();

    QCOMPARE(fixture.dialog->windowTitle(), QStringLiteral("Manage Skip Segments"));
    QCOMPARE(fixture.model()->columnCount(), int(ColumnCount));
    QCOMPARE(fixture.model()->headerData(SwitchColumn, Qt::Horizontal).toString(),
             QStringLiteral("Enable/Disable"));
    QCOMPARE(fixture.rowCount(), 3);
    const QStringList starts { "00:10", "00:30", "01:00" };
    const QList<QColor> tints { skipTint, muteTint, skipTint }; // switched off: tinted the same
    const QList<int> switches { 1, 1, 0 };
    // The label and the kind in columns of their own.
    const QStringList labels { "Swearing", "Shouting", "Fight" };
    const QStringList kinds { "Skip", "Mute", "Skip" };
    QCOMPARE(fixture.model()->headerData(LabelColumn, Qt::Horizontal).toString(),
             QStringLiteral("Label"));
    QCOMPARE(fixture.model()->headerData(KindColumn, Qt::Horizontal).toString(),
             QStringLiteral("Kind"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(fixture.text(row, StartColumn), starts.at(row));
        QCOMPARE(fixture.text(row, LabelColumn), labels.at(row));
        QCOMPARE(fixture.text(row, KindColumn), kinds.at(row));
        // Relies on the columns from start to duration lying next to each other in the
        // enumeration.
        for (int column = StartColumn; column <= DurationColumn; ++column)
            QCOMPARE(fixture.tint(row, column), tints.at(row));
        QCOMPARE(fixture.switchValue(row), switches.at(row));
        QVERIFY(!fixture.isTicked(row));
    }
    // The switched-off "Fight" counts in the total of 3 but not in the skipped time: its 30 s
    // would make 40.0s instead of 10.0s.
    QCOMPARE(fixture.statistics->text(),
             QStringLiteral("Total Segments: 3 | Skipped: 10.0s (8.3%) | Muted: 15.0s (12.5%)"));
    QCOMPARE(fixture.selectAll->checkState(), Qt::Unchecked);
    // With no row ticked there is nothing to edit or delete, and the fixture has cleared the undo
    // history.
    QVERIFY(!fixture.button("editButton")->isEnabled());
    QVERIFY(!fixture.button("deleteButton")->isEnabled());
    QVERIFY(!fixture.button("undoButton")->isEnabled());
}

void tst_SegmentManagerDialog::rowCellsCarryTheSegment()
{
    ManagerFixture fixture;
    fixture.open();
    // The loop takes the manager's order to be the row order, which holds as both go by start
    // time.
    const QList<Segment> segments = fixture.manager.segments();
    for (int row = 0; row < segments.size(); ++row) {
        const QString id = segments.at(row).id;
        QCOMPARE(fixture.idOf(row, StartColumn), id);
        QCOMPARE(fixture.idOf(row, SelectColumn), id);
        QCOMPARE(fixture.idOf(row, SwitchColumn), id);
        // The button columns carry the identifier as well as the text columns, so a click on a
        // button can be traced to its segment.
        QCOMPARE(fixture.idOf(row, EditColumn), id);
        QCOMPARE(fixture.text(row, DeleteColumn), QStringLiteral("Delete"));
    }
}

void tst_SegmentManagerDialog::timeColumns_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<QString>("durationText");
    // The casts are needed: a QtTest column accepts only values of its declared type, and a plain
    // int is not a qint64. Here 91500 - 1000 = 90500 ms, shown as 1m 30.5s.
    QTest::newRow("minutes and seconds") << qint64(1000) << qint64(91500) << "00:01"
                                         << "01:31.5"
                                         << "1m 30.5s";
    QTest::newRow("seconds only") << qint64(0) << qint64(45000) << "00:00"
                                  << "00:45"
                                  << "45.0s";
    // The time columns keep milliseconds while the duration is rounded to a tenth: 999 ms reads as
    // 1.0s.
    QTest::newRow("under a second") << qint64(59000) << qint64(59999) << "00:59"
                                    << "00:59.999"
                                    << "1.0s";
    // Zeros at the end of a fraction are dropped in the time columns: 62500 ms is 01:02.5, and
    // 65000 ms has no fraction at all.
    QTest::newRow("fractions shown") << qint64(62500) << qint64(65000) << "01:02.5"
                                     << "01:05"
                                     << "2.5s";
    QTest::newRow("a fraction of a second") << qint64(20000) << qint64(22500) << "00:20"
                                            << "00:22.5"
                                            << "2.5s";
    // Hours appear once they are needed: 3725 s is 1 h, 2 min and 5 s. The duration is exactly 60
    // s and still shows its seconds, as 1m 0.0s.
    QTest::newRow("past an hour") << qint64(3725000) << qint64(3785000) << "01:02:05"
                                  << "01:03:05"
                                  << "1m 0.0s";
}

void tst_SegmentManagerDialog::timeColumns()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    ManagerFixture fixture({ makeSegment(start, end, QStringLiteral("One")) });
    fixture.open();
    QFETCH(QString, startText);
    QFETCH(QString, endText);
    QFETCH(QString, durationText);
    QCOMPARE(fixture.text(0, StartColumn), startText);
    QCOMPARE(fixture.text(0, EndColumn), endText);
    QCOMPARE(fixture.text(0, DurationColumn), durationText);
}

void tst_SegmentManagerDialog::emptyList()
{
    // The empty list has to be given, as the default argument would add threeSegments().
    ManagerFixture fixture(QList<Segment> {});
    fixture.open();
    QCOMPARE(fixture.rowCount(), 0);
    QCOMPARE(fixture.statistics->text(),
             QStringLiteral("Total Segments: 0 | Skipped: 0.0s (0.0%) | Muted: 0.0s (0.0%)"));
    // No rows must not pass for "all rows ticked".
    QCOMPARE(fixture.selectAll->checkState(), Qt::Unchecked);

    // The toolbar Delete is disabled; its click, were it to get through, does nothing and asks
    // nothing.
    QPushButton *remove = fixture.button("deleteButton");
    QVERIFY(!remove->isEnabled());
    QStringList seen;
    // Queued so that a question, should one come up, is closed and leaves its text in the list
    // checked below.
    answerInTurn({ clicking(QStringLiteral("No")) }, &seen);
    // The signal is emitted directly because click() does nothing on a disabled button and the
    // handler would not be reached.
    emit remove->clicked();
    QVERIFY(seen.isEmpty());
}

void tst_SegmentManagerDialog::switchOffLowersStatisticsAndCtrlZUndoesIt()
{
    ManagerFixture fixture;
    fixture.open();
    QVERIFY(fixture.showActive());
    QSignalSpy updated(fixture.dialog.get(), &SegmentManagerDialog::segmentsUpdated);

    fixture.clickCell(0, SwitchColumn); // the user moves the switch to off

    // One click on the switch must announce exactly one change.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(fixture.rowCount(), 3);
    QCOMPARE(fixture.switchValue(0), 0);
    // The tint tells the kind of segment, not whether it is on, so it stays.
    QCOMPARE(fixture.tint(0, StartColumn), skipTint);
    QVERIFY(!fixture.manager.segments().at(0).enabled);
    // The change is stored at once, without the dialog being closed.
    QVERIFY(!fixture.saved().at(0).enabled);
    // The total still counts the segment; just its 10 s leave the skipped time.
    QCOMPARE(fixture.statistics->text(),
             QStringLiteral("Total Segments: 3 | Skipped: 0.0s (0.0%) | Muted: 15.0s (12.5%)"));
    QVERIFY(fixture.button("undoButton")->isEnabled());
    QCOMPARE(fixture.button("undoButton")->toolTip(),
             QStringLiteral("Undo: Edit Segment: Swearing (Ctrl+Z)"));

    QTest::keyClick(fixture.dialog.get(), Qt::Key_Z, Qt::ControlModifier);

    QVERIFY(fixture.manager.segments().at(0).enabled);
    // Undoing saves too, so the stored list does not fall behind the one in memory.
    QVERIFY(fixture.saved().at(0).enabled);
    QCOMPARE(fixture.switchValue(0), 1);
    QVERIFY(fixture.statistics->text().contains(QStringLiteral("Skipped: 10.0s (8.3%)")));
    // The switch was the only step in the history, so Undo goes off again and its tooltip returns
    // to the general text.
    QVERIFY(!fixture.button("undoButton")->isEnabled());
    QCOMPARE(fixture.button("undoButton")->toolTip(),
             QStringLiteral("Undo last operation (Ctrl+Z)"));
    QCOMPARE(fixture.button("redoButton")->toolTip(),
             QStringLiteral("Redo: Edit Segment: Swearing (Ctrl+Y)"));
}

void tst_SegmentManagerDialog::redoKeys_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    // Modifiers and key travel as plain int columns and are cast back to their Qt types when the
    // key is sent.
    QTest::newRow("Ctrl+Y, the key the tooltip names")
        << int(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

void tst_SegmentManagerDialog::redoKeys()
{
    QFETCH(int, modifiers);
    QFETCH(int, key);
    ManagerFixture fixture;
    fixture.open();
    QVERIFY(fixture.showActive());
    // Switching off and undoing leaves one step to redo. The check that the segment is on again
    // makes sure the redo has something to change.
    fixture.clickCell(0, SwitchColumn);
    QTest::keyClick(fixture.dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(fixture.manager.segments().at(0).enabled);

    QTest::keyClick(fixture.dialog.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(!fixture.manager.segments().at(0).enabled);
    // Redo has to store its result as the first change did.
    QVERIFY(!fixture.saved().at(0).enabled);
}

void tst_SegmentManagerDialog::lastRowGoesThroughItsOwnButton()
{
    ManagerFixture fixture;
    fixture.open();
    // A copy taken beforehand, since the identifiers are needed after the manager's list has
    // shrunk.
    const QList<Segment> before = fixture.manager.segments();
    // The answer must be waiting before the click, which blocks until the confirmation is closed.
    answerInTurn({ clicking(QStringLiteral("Yes")) });

    fixture.clickCell(2, DeleteColumn);

    QCOMPARE(fixture.rowCount(), 2);
    // The row above the deleted one keeps its segment.
    QCOMPARE(fixture.idOf(1, StartColumn), before.at(1).id);
    QCOMPARE(fixture.saved().size(), 2);
    QVERIFY(!fixture.manager.findSegmentById(before.at(2).id));
}

void tst_SegmentManagerDialog::rowsActOnTheSegmentTheyShowAfterARebuild()
{
    ManagerFixture fixture;
    fixture.open();
    const QList<Segment> before = fixture.manager.segments();
    answerInTurn({ clicking(QStringLiteral("Yes")) });
    fixture.clickCell(0, DeleteColumn); // the others move up a row

    QCOMPARE(fixture.idOf(0, SelectColumn), before.at(1).id);
    QCOMPARE(fixture.tint(0, StartColumn), muteTint);
    // "Fight" has moved from row 2 to row 1. A handler still going by the old row numbers would
    // switch "Shouting" instead, which the second check below would catch.
    fixture.clickCell(1, SwitchColumn); // the switched-off one, now row 1
    QVERIFY(fixture.manager.findSegmentById(before.at(2).id)->enabled);
    QVERIFY(fixture.manager.findSegmentById(before.at(1).id)->enabled);

    QString editedStart;
    // Runs while the click below is still waiting for the editor. It notes which segment was
    // opened and closes the editor with Escape, so that nothing changes.
    onNextModal([&](QWidget *modal) {
        SegmentEditorProbe editor(*qobject_cast<SegmentEditorDialog *>(modal));
        editedStart = editor.startEdit->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    fixture.clickCell(0, EditColumn);
    // Row 0 now holds "Shouting", which starts at 30 s. The deleted segment would have shown
    // 00:10.
    QCOMPARE(editedStart, QStringLiteral("00:30"));
}

void tst_SegmentManagerDialog::changesKeepTheScrollPosition()
{
    QList<Segment> many;
    // Half-second segments one second apart: they do not overlap, their start order is their row
    // order, and 60 of them are enough to make the table scroll.
    for (int i = 0; i < 60; ++i)
        many << makeSegment(i * 1000, i * 1000 + 500, QStringLiteral("Many"));
    ManagerFixture fixture(many);
    fixture.open();
    QVERIFY(fixture.showActive());
    QScrollBar *scrollBar = fixture.table->verticalScrollBar();
    fixture.table->scrollTo(fixture.at(40, StartColumn));
    const int position = scrollBar->value();
    // If the bar were still at 0, a table that jumps back to the top would go unnoticed.
    QVERIFY(position > 0);

    // clickCell() scrolls to the row first, but row 40 is already in view, so that does not move
    // the bar.
    fixture.clickCell(40, SwitchColumn);

    QVERIFY(!fixture.manager.segments().at(40).enabled);
    QCOMPARE(scrollBar->value(), position);
    answerInTurn({ clicking(QStringLiteral("Yes")) });
    fixture.clickCell(40, DeleteColumn);
    QCOMPARE(fixture.rowCount(), 59);
    QCOMPARE(scrollBar->value(), position);
    // Two steps to take back: first the deletion, then the switch.
    fixture.button("undoButton")->click();
    fixture.button("undoButton")->click();
    QCOMPARE(fixture.rowCount(), 60);
    QCOMPARE(scrollBar->value(), position);
}

void tst_SegmentManagerDialog::tickingRowsDrivesSelectAllAndToolbar()
{
    ManagerFixture fixture;
    fixture.open();
    QPushButton *edit = fixture.button("editButton");
    QPushButton *remove = fixture.button("deleteButton");

    fixture.clickCell(1, SelectColumn);
    QCOMPARE(fixture.ticked(), QList<bool>({ false, true, false }));
    QCOMPARE(fixture.selectAll->checkState(), Qt::PartiallyChecked);
    // One ticked row allows both editing and deleting.
    QVERIFY(edit->isEnabled());
    QVERIFY(remove->isEnabled());

    fixture.clickCell(2, SelectColumn);
    QCOMPARE(fixture.selectAll->checkState(), Qt::PartiallyChecked);
    // The editor takes one segment at a time, so a second tick turns Edit off while Delete stays
    // on.
    QVERIFY(!edit->isEnabled());
    QVERIFY(remove->isEnabled());

    fixture.clickCell(0, SelectColumn);
    QCOMPARE(fixture.selectAll->checkState(), Qt::Checked);

    // The ticks are taken away one by one to check that the box and both buttons return to their
    // first state.
    fixture.clickCell(0, SelectColumn);
    fixture.clickCell(1, SelectColumn);
    fixture.clickCell(2, SelectColumn);
    QCOMPARE(fixture.selectAll->checkState(), Qt::Unchecked);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!remove->isEnabled());
}

void tst_SegmentManagerDialog::clickingSelectAll_data()
{
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<QList<bool>>("after");
    QTest::addColumn<Qt::CheckState>("shown");
    QTest::newRow("none ticked") << QList<bool> { false, false, false }
                                 << QList<bool> { true, true, true } << Qt::Checked;
    // A click on the half-ticked box ticks the remaining rows and does not clear the ticked ones.
    QTest::newRow("some ticked") << QList<bool> { true, false, true }
                                 << QList<bool> { true, true, true } << Qt::Checked;
    // Clicking clears the ticks only when all rows had one. In none of the cases does a click
    // leave the box in its partial state.
    QTest::newRow("all ticked") << QList<bool> { true, true, true }
                                << QList<bool> { false, false, false } << Qt::Unchecked;
}

void tst_SegmentManagerDialog::clickingSelectAll()
{
    QFETCH(QList<bool>, before);
    QFETCH(QList<bool>, after);
    QFETCH(Qt::CheckState, shown);
    ManagerFixture fixture;
    fixture.open();
    for (int row = 0; row < before.size(); ++row)
        fixture.setTicked(row, before.at(row));

    fixture.selectAll->click();

    QCOMPARE(fixture.ticked(), after);
    QCOMPARE(fixture.selectAll->checkState(), shown);
    // Delete follows the ticks however they were set: it ends up disabled only in the "all ticked"
    // case.
    QCOMPARE(fixture.button("deleteButton")->isEnabled(), fixture.ticked().contains(true));
}

void tst_SegmentManagerDialog::addRunsTheEditor()
{
    ManagerFixture fixture;
    fixture.open();
    // Fills in the editor once it opens. No label is given, so the one expected below is the name
    // a mute gets by default.
    onNextModal([](QWidget *modal) {
        SegmentEditorProbe editor(*qobject_cast<SegmentEditorDialog *>(modal));
        editor.setTimes(QStringLiteral("00:02"), QStringLiteral("00:05"));
        editor.muteBox->setChecked(true);
        editor.okButton->click();
    });

    fixture.button("addButton")->click();

    QCOMPARE(fixture.rowCount(), 4);
    // A start at 2 s comes before the first segment's 10 s, so the new row is on top.
    QCOMPARE(fixture.text(0, StartColumn), QStringLiteral("00:02"));
    QCOMPARE(fixture.tint(0, StartColumn), muteTint);
    QCOMPARE(fixture.text(0, LabelColumn), QStringLiteral("Mute Segment"));
    QCOMPARE(fixture.text(0, KindColumn), QStringLiteral("Mute"));
    // The save writes the whole list: the three segments of the fixture, never stored before, and
    // the new one.
    QCOMPARE(fixture.saved().size(), 4);
    QCOMPARE(fixture.button("undoButton")->toolTip(),
             QStringLiteral("Undo: Add Segment: Mute Segment (Ctrl+Z)"));
}

void tst_SegmentManagerDialog::rowEditKeepsSegmentDisabled()
{
    ManagerFixture fixture;
    fixture.open();
    // Segment 2 is the switched-off "Fight". Its identifier is kept to find it again after the
    // edit.
    const QString id = fixture.manager.segments().at(2).id;
    onNextModal([](QWidget *modal) {
        SegmentEditorProbe editor(*qobject_cast<SegmentEditorDialog *>(modal));
        // Makes sure the editor was opened on the clicked row before anything is changed.
        QCOMPARE(editor.startEdit->text(), QStringLiteral("01:00"));
        editor.setTimes(QStringLiteral("01:05"), QStringLiteral("01:40"));
        editor.okButton->click();
    });

    fixture.clickCell(2, EditColumn);

    const Segment *edited = fixture.manager.findSegmentById(id);
    QVERIFY(edited);
    QCOMPARE(edited->startTime, qint64(65000));
    QCOMPARE(edited->endTime, qint64(100000));
    // The editor was given new times only, and accepting it must not switch the segment back on.
    QVERIFY(!edited->enabled);
    QCOMPARE(fixture.switchValue(2), 0);
    // 100000 - 65000 = 35000 ms.
    QCOMPARE(fixture.text(2, DurationColumn), QStringLiteral("35.0s"));
    QVERIFY(!fixture.saved().at(2).enabled);
    QCOMPARE(fixture.saved().at(2).startTime, qint64(65000));
}

void tst_SegmentManagerDialog::toolbarEditWithoutTickedRow_data()
{
    QTest::addColumn<bool>("vanished");
    QTest::addColumn<QString>("message");
    QTest::newRow("ticks cleared by a rebuild")
        << false << "No segment selected. Please check a segment checkbox.";
    // The %1 stands for the segment's identifier, which is filled in at run time. The other
    // message has no such mark and is compared as it stands.
    QTest::newRow("ticked segment gone") << true << "Segment with ID '%1' not found!";
}

void tst_SegmentManagerDialog::toolbarEditWithoutTickedRow()
{
    QFETCH(bool, vanished);
    QFETCH(QString, message);
    ManagerFixture fixture;
    fixture.open();
    const QString id = fixture.manager.segments().at(0).id;
    fixture.clickCell(0, SelectColumn);
    QVERIFY(fixture.button("editButton")->isEnabled());
    if (vanished) {
        // Blocks the manager's signals up to the end of this branch, so the table goes on showing
        // a ticked row whose segment no longer exists.
        const QSignalBlocker quiet(&fixture.manager); // gone without the table hearing of it
        fixture.manager.removeSegmentInternal(id);
    } else {
        fixture.clickCell(1, SwitchColumn); // rebuilds, unticking every row
        // The tick is gone but the button is still enabled, so the click below does reach the
        // handler with nothing ticked.
        QVERIFY(fixture.button("editButton")->isEnabled());
    }

    QStringList seen;
    answerInTurn({ clicking(QStringLiteral("OK")) }, &seen);
    fixture.button("editButton")->click();

    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().contains(QString(message).replace(QLatin1String("%1"), id)),
             qPrintable(seen.first()));
}

void tst_SegmentManagerDialog::rowDeleteAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("yes") << "Yes" << 2;
    QTest::newRow("no") << "No" << 3;
}

void tst_SegmentManagerDialog::rowDeleteAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, rowsLeft);
    ManagerFixture fixture;
    fixture.open();
    const QString id = fixture.manager.segments().at(1).id;
    QStringList seen;
    answerInTurn({ clicking(answer) }, &seen);

    fixture.clickCell(1, DeleteColumn);

    // value(0) gives an empty text if no dialog came up, so the check fails in the normal way
    // where first() would not allow an empty list.
    QVERIFY(
        seen.value(0).contains(QStringLiteral("Are you sure you want to delete this segment?")));
    // The question names the segment by label, times and kind, so the user can tell which one is
    // meant.
    QVERIFY2(seen.value(0).contains(QStringLiteral("“Shouting” (00:30 – 00:45, mute)")),
             qPrintable(seen.value(0)));
    QCOMPARE(fixture.rowCount(), rowsLeft);
    QCOMPARE(fixture.manager.findSegmentById(id) == nullptr, rowsLeft == 2);
    // After "No" the store is still empty, not holding 3, because the fixture saved nothing and
    // the dialog had nothing to save.
    QCOMPARE(fixture.saved().size(), answer == QLatin1String("Yes") ? 2 : 0); // no save on "No"
}

void tst_SegmentManagerDialog::batchDeleteIsOneUndoStep()
{
    ManagerFixture fixture;
    fixture.open();
    const QString kept = fixture.manager.segments().at(1).id;
    // Two rows that are not neighbours, so that deleting the first one shifts the second before it
    // is removed.
    fixture.clickCell(0, SelectColumn);
    fixture.clickCell(2, SelectColumn);
    QStringList seen;
    answerInTurn({ clicking(QStringLiteral("Yes")) }, &seen);

    fixture.button("deleteButton")->click();

    QVERIFY(seen.value(0).contains(QStringLiteral("Are you sure you want to delete 2 segments?")));
    // Both named, the one kept not.
    QVERIFY(seen.value(0).contains(QStringLiteral("“Swearing” (00:10 – 00:20, skip)")));
    QVERIFY(seen.value(0).contains(QStringLiteral("“Fight” (01:00 – 01:30, skip)")));
    QVERIFY(!seen.value(0).contains(QStringLiteral("Shouting")));
    QCOMPARE(fixture.rowCount(), 1);
    // The remaining row must be the unticked one, not just any one of the three.
    QCOMPARE(fixture.idOf(0, SelectColumn), kept);
    QCOMPARE(fixture.saved().size(), 1);
    QCOMPARE(fixture.button("undoButton")->toolTip(),
             QStringLiteral("Undo: Delete 2 Segment(s) (Ctrl+Z)"));

    fixture.button("undoButton")->click();

    QCOMPARE(fixture.rowCount(), 3);
    QCOMPARE(fixture.saved().size(), 3);
    // One undo brought back both segments and emptied the history, so the deletion was a single
    // step.
    QVERIFY(!fixture.manager.canUndo());
}

void tst_SegmentManagerDialog::exportAppendsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "shared"
                               << "shared.korvalen.json";
    QTest::newRow("suffix present") << "shared.korvalen.json"
                                    << "shared.korvalen.json";
    // The suffix is compared with its case, so one in capitals is not recognised and the proper
    // one is added after it.
    QTest::newRow("suffix in other case") << "shared.KORVALEN.JSON"
                                          << "shared.KORVALEN.JSON.korvalen.json";
}

void tst_SegmentManagerDialog::exportAppendsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ManagerFixture fixture;
    fixture.open();
    const QDir target(fixture.dir.path());
    QStringList seen;
    // The file dialog takes the first answer and the success message the second, which is why the
    // message is checked at index 1.
    answerInTurn({ choosingFile(target.filePath(typed)), clicking(QStringLiteral("OK")) }, &seen);

    fixture.button("exportButton")->click();

    QVERIFY(seen.value(1).contains(QStringLiteral("Skip list exported successfully!")));
    // Lists everything that begins with "shared", so a second file written under the typed name
    // would show up as well.
    const QStringList files = target.entryList({ QStringLiteral("shared*") }, QDir::Files);
    QCOMPARE(files, QStringList { written });
    QString video;
    QList<Segment> exported;
    // Reading the file back proves it is a usable skip list, with the switched-off segment in it.
    QVERIFY(fixture.storage.importSkipList(target.filePath(files.first()), video, exported));
    QCOMPARE(exported.size(), 3);
}

void tst_SegmentManagerDialog::importingTwiceAddsTwice()
{
    ManagerFixture fixture;
    const QString shared
        = QDir(fixture.dir.path()).filePath(QStringLiteral("shared.korvalen.json"));
    // Exports the first two segments of the fixture's own list, so importing them brings in times
    // the table already has.
    QVERIFY(fixture.storage.exportSkipList(fixture.video, threeSegments().mid(0, 2), shared));
    fixture.open();

    QStringList seen;
    for (int round = 0; round < 2; ++round) {
        // Each round needs three answers: the file dialog, the question whether to add, and the
        // closing message.
        answerInTurn({ choosingFile(shared), clicking(QStringLiteral("Yes")),
                       clicking(QStringLiteral("OK")) },
                     &seen);
        fixture.button("importButton")->click();
    }

    // Three dialogs in each of two rounds. Index 1 is the question of the first round and index 5
    // the closing message of the second.
    QCOMPARE(seen.size(), 6);
    QVERIFY(seen.at(1).contains(QStringLiteral("Found 2 segment(s).\n\nAdd to current video?")));
    QVERIFY(seen.at(5).contains(QStringLiteral("Imported 2 segment(s)!")));
    // 3 + 2 + 2 rows: equal segments are neither merged nor left out.
    QCOMPARE(fixture.rowCount(), 7);
    QCOMPARE(fixture.saved().size(), 7);
    // Every row stays its own: changes made by identifier reach the row they were made on.
    QSet<QString> ids;
    // The set drops repeated identifiers, so 7 entries mean that the imported copies were given
    // new ones.
    for (const Segment &segment : fixture.manager.segments())
        ids.insert(segment.id);
    QCOMPARE(ids.size(), 7);
    fixture.button("undoButton")->click(); // one step per import
    QCOMPARE(fixture.rowCount(), 5);
}

void tst_SegmentManagerDialog::importAnsweredNoChangesNothing()
{
    ManagerFixture fixture;
    const QString shared
        = QDir(fixture.dir.path()).filePath(QStringLiteral("shared.korvalen.json"));
    QVERIFY(fixture.storage.exportSkipList(fixture.video, threeSegments(), shared));
    fixture.open();
    answerInTurn({ choosingFile(shared), clicking(QStringLiteral("No")) });

    fixture.button("importButton")->click();

    QCOMPARE(fixture.rowCount(), 3);
    QVERIFY(!fixture.manager.canUndo());
    // Neither the export above nor the refused import may create a stored list for the video
    // itself.
    QVERIFY(!fixture.storage.skipListExists(fixture.video));
}

void tst_SegmentManagerDialog::importOfAnotherVideosList_data()
{
    QTest::addColumn<bool>("importAnyway");
    QTest::newRow("import anyway") << true;
    QTest::newRow("cancel") << false;
}

// The list names another video and has a segment past this one's end: the parent is told and
// decides; what starts past the end stays out.
void tst_SegmentManagerDialog::importOfAnotherVideosList()
{
    QFETCH(bool, importAnyway);
    // Starts empty, so the rows counted at the end come from the import alone.
    ManagerFixture fixture(QList<Segment> {});
    const QString other = TestMedia::copyTo(QStringLiteral("silent.mp4"), fixture.dir.path(),
                                            QStringLiteral("holiday.mp4"));
    const QString shared = QDir(fixture.dir.path()).filePath(QStringLiteral("holiday.json"));
    // The first segment lies within the 120 s clip. The second starts at 125 s, after its end.
    QVERIFY(fixture.storage.exportSkipList(
        other,
        { makeSegment(5000, 8000, QStringLiteral("fits")),
          makeSegment(clipLength + 5000, clipLength + 9000, QStringLiteral("past the end")) },
        shared));
    fixture.open();
    QStringList seen;
    // All four answers are queued in both cases. After "Cancel" the last two must stay unused,
    // which the count of seen dialogs confirms.
    answerInTurn(
        { choosingFile(shared),
          clicking(importAnyway ? QStringLiteral("Import anyway") : QStringLiteral("Cancel")),
          clicking(QStringLiteral("Yes")), clicking(QStringLiteral("OK")) },
        &seen, 3000);

    fixture.button("importButton")->click();

    QVERIFY2(seen.value(1).contains(
                 QStringLiteral("made for another video: “holiday.mp4”, not “clip.mp4”")),
             qPrintable(seen.value(1)));
    // The warning comes before the decision, so it tells in advance how many segments will be left
    // out.
    QVERIFY(seen.value(1).contains(
        QStringLiteral("1 segment(s) start after this video ends (02:00) and are left out.")));
    if (!importAnyway) {
        QCOMPARE(seen.size(), 2);
        QCOMPARE(fixture.rowCount(), 0);
        QVERIFY(!fixture.storage.skipListExists(fixture.video));
        return;
    }
    // File dialog, warning, question whether to add, closing message.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(fixture.rowCount(), 1);
    QCOMPARE(fixture.text(0, LabelColumn), QStringLiteral("fits"));
    QCOMPARE(fixture.saved().size(), 1);
}

void tst_SegmentManagerDialog::importOfUnreadableFileIsReported()
{
    ManagerFixture fixture;
    fixture.open();
    QStringList seen;
    // The chosen file exists but does not hold a skip list, so it is the reading that fails and
    // not the choosing.
    answerInTurn({ choosingFile(TestMedia::path(QStringLiteral("notmedia.mp4"))),
                   clicking(QStringLiteral("OK")) },
                 &seen);

    fixture.button("importButton")->click();

    // Just the file dialog and the error: the question whether to add must not follow a failed
    // read.
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.at(1).contains(QStringLiteral("Failed to import skip list.")));
    QCOMPARE(fixture.rowCount(), 3);
}

void tst_SegmentManagerDialog::doubleClickOpensTheEditorAndLabelRenames()
{
    ManagerFixture fixture;
    fixture.open();
    QVERIFY(fixture.showActive());
    QWidget *viewport = fixture.table->viewport();
    const auto doubleClick = [&](int row, int column) {
        // Through the window, so that Qt delivers the event sequence of a real double click.
        const QRect cell = fixture.table->visualRect(fixture.at(row, column));
        // The event goes to the window, so the middle of the cell is converted from viewport to
        // window coordinates.
        QTest::mouseDClick(viewport->window()->windowHandle(), Qt::LeftButton, {},
                           viewport->mapTo(viewport->window(), cell.center()));
    };

    QString editorTitle;
    // Records which dialog opened and rejects it, leaving the segment as it was.
    onNextModal([&](QWidget *modal) {
        editorTitle = modal->windowTitle();
        qobject_cast<QDialog *>(modal)->reject();
    });
    doubleClick(1, EndColumn);
    // The editor may open only after the double click has returned, so the check keeps events
    // running until the title is filled.
    QTRY_COMPARE(editorTitle, QStringLiteral("Edit Segment - Video Preview"));
    QVERIFY(fixture.dialog->isVisible());

    // On the label, the name is edited where it stands, as one undo step.
    doubleClick(1, LabelColumn);
    // The field opened in the cell holds the keyboard focus. The cast gives null if something else
    // has it, as when no field opened.
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(field);
    // Selected so that the typed text replaces the old label and is not added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Loud argument"));
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(fixture.text(1, LabelColumn), QStringLiteral("Loud argument"));
    QCOMPARE(fixture.saved().at(1).label, QStringLiteral("Loud argument"));
    // The undo text names the segment by its new label.
    QCOMPARE(fixture.button("undoButton")->toolTip(),
             QStringLiteral("Undo: Edit Segment: Loud argument (Ctrl+Z)"));
    fixture.button("undoButton")->click();
    QCOMPARE(fixture.text(1, LabelColumn), QStringLiteral("Shouting"));
}

// Rows are chosen as in any list; the chosen rows are the ticked ones, and the reverse.
void tst_SegmentManagerDialog::rowsChosenByClickAndKeys()
{
    ManagerFixture fixture;
    fixture.open();
    QVERIFY(fixture.showActive());
    QWidget *viewport = fixture.table->viewport();
    // Clicks on the start time, a plain cell without a control, so this tests choosing a row and
    // not pressing something in it.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers,
                          fixture.table->visualRect(fixture.at(row, StartColumn)).center());
    };
    click(0);
    QCOMPARE(fixture.ticked(), (QList<bool> { true, false, false }));
    QVERIFY(fixture.button("editButton")->isEnabled());
    // Shift extends the choice from the row clicked last, 0, to row 2.
    click(2, Qt::ShiftModifier);
    QCOMPARE(fixture.ticked(), (QList<bool> { true, true, true }));
    // Ctrl takes row 1 out and leaves the other two chosen.
    click(1, Qt::ControlModifier);
    QCOMPARE(fixture.ticked(), (QList<bool> { true, false, true }));
    QVERIFY(!fixture.button("editButton")->isEnabled());
    QCOMPARE(fixture.selectAll->checkState(), Qt::PartiallyChecked);
    // A tick box adds its row to the chosen ones.
    fixture.clickCell(1, SelectColumn);
    // The tick must show in the table's selection as well, since the two are kept alike.
    QCOMPARE(fixture.table->selectionModel()->selectedRows().size(), 3);

    // A plain click drops the earlier choice of three rows. The Down key then moves it from row 0
    // to row 1, and the tick moves along.
    click(0);
    QTest::keyClick(fixture.table, Qt::Key_Down);
    QCOMPARE(fixture.ticked(), (QList<bool> { false, true, false }));

    // Delete asks, then deletes the chosen row.
    QStringList seen;
    answerInTurn({ clicking(QStringLiteral("Yes")) }, &seen);
    QTest::keyClick(fixture.table, Qt::Key_Delete);
    QTRY_COMPARE(fixture.rowCount(), 2);
    // The row asked about is the one reached by key, "Shouting" in row 1, not the one clicked
    // before it.
    QVERIFY(seen.first().contains(QStringLiteral("Shouting")));

    // Enter edits the current row.
    QString editorTitle;
    onNextModal([&](QWidget *modal) {
        editorTitle = modal->windowTitle();
        qobject_cast<QDialog *>(modal)->reject();
    });
    // The deletion has changed the rows, so one is chosen anew before Enter is pressed.
    click(0);
    QTest::keyClick(fixture.table, Qt::Key_Return);
    QTRY_COMPARE(editorTitle, QStringLiteral("Edit Segment - Video Preview"));
}

void tst_SegmentManagerDialog::failedSaveIsReportedOncePerDialog()
{
    ManagerFixture fixture;
    const QDir folder(fixture.dir.path());
    // A folder with the skip list's name stands beside the video, so no file can be written there.
    QVERIFY(folder.mkdir(QStringLiteral("clip.korvalen.json")));
    // Nor can the library keep it.
    QFile blocked(folder.filePath(QStringLiteral("library")));
    // Opening for writing creates an ordinary file where the storage expects its library folder,
    // so the second place to save fails as well.
    QVERIFY(blocked.open(QIODevice::WriteOnly));
    fixture.open(fixture.video);

    QStringList seen;
    answerInTurn({ clicking(QStringLiteral("OK")) }, &seen);
    fixture.clickCell(0, SwitchColumn);

    QCOMPARE(seen.size(), 1);
    // The message has to name the path that could not be written, in the platform's own notation.
    QVERIFY2(seen.first().contains(
                 QDir::toNativeSeparators(folder.filePath(QStringLiteral("clip.korvalen.json")))),
             qPrintable(seen.first()));
    QVERIFY(!fixture.manager.segments().at(0).enabled); // kept in memory

    // Later failures stay quiet, and the work goes on.
    seen.clear();
    // Queued to catch a second message: if one came up, its text would land in the list, which
    // must stay empty.
    answerInTurn({ clicking(QStringLiteral("OK")) }, &seen);
    fixture.clickCell(1, SwitchColumn);
    // Takes back the switch of row 1, which also tries to save and fails without a word. Row 0
    // keeps its earlier change.
    fixture.button("undoButton")->click();
    QVERIFY(seen.isEmpty());
    QCOMPARE(fixture.switchValue(1), 1);
    QVERIFY(!fixture.manager.segments().at(0).enabled);
    // Removes the unused "OK", so that the answer queued for the new dialog is the only one
    // waiting.
    cancelPending();

    // A new dialog tells again.
    fixture.open();
    answerInTurn({ clicking(QStringLiteral("OK")) }, &seen);
    // The undo history belongs to the manager and outlasts the first dialog, so the switch of row
    // 0 can still be taken back. Doing so starts another failing save, this dialog's first.
    fixture.button("undoButton")->click();
    QCOMPARE(seen.size(), 1);
}

// Supplies main() with the application object the widgets need. The include below it brings in the
// meta-object code, which is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_SegmentManagerDialog)
#include "tst_SegmentManagerDialog.moc"
