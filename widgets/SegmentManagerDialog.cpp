/*
 * Lists a video's segments in a table and lets the parent add, edit, switch, delete, import, fit
 * and export them. The segment manager holds the real list; the table model shows copies, perhaps
 * filtered by category, so handlers go back to the manager by segment id and not by row. The
 * dialog's own changes run through applyChange, which holds back the rebuilds, saves the list and
 * refreshes the view once. Changes made elsewhere arrive by the manager's signal and refresh it
 * directly. Ticked rows and selected rows are kept the same in both directions, with
 * syncingSelection stopping the echo.
 */
#include "SegmentManagerDialog.h"

#include "CategoryStatistics.h"
#include "FitToCopy.h"
#include "ScreenFit.h"
#include "SegmentColors.h"
#include "SegmentEditorDialog.h"
#include "SegmentFiles.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "SegmentTableDelegate.h"
#include "SegmentTotals.h"
#include "SoundprintCache.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "SubtitleScanDialog.h"
#include "TimeFormat.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSet>
#include <QSlider>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

using namespace SegmentTable;

namespace {

const QString skipListSuffix = QStringLiteral(".korvalen.json");

QLabel *legendSwatch(const QColor &color)
{
    auto *swatch = new QLabel;
    swatch->setFixedSize(20, 20);
    // Each arg() fills the lowest marker left, so the four calls must keep the order red, green,
    // blue, alpha.
    swatch->setStyleSheet(QStringLiteral("background-color: rgba(%1, %2, %3, %4);"
                                         " border: 1px solid #555;")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue())
                              .arg(color.alpha()));
    return swatch;
}

QPushButton *flatButton(const QString &name, const QString &text, Styles::FlatColor color)
{
    // Made without a parent; the layout of the row it is put in gives it one.
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setStyleSheet(Styles::flatButton(color));
    return button;
}

// No more segments than this are named in a delete question; the count says how many there are.
constexpr int maxNamedSegments = 10;

QString kindWord(Segment::Action action)
{
    // Skip leaves the switch and shares the final return, so the function has an answer for
    // whatever value comes in. The free functions here have no tr() of their own and name the
    // dialog's translation context instead.
    switch (action) {
    case Segment::Action::Mute:
        return QCoreApplication::translate("SegmentManagerDialog", "mute");
    case Segment::Action::Blank:
        return QCoreApplication::translate("SegmentManagerDialog", "hide picture");
    case Segment::Action::Skip:
        break;
    }
    return QCoreApplication::translate("SegmentManagerDialog", "skip");
}

// "“fight” (00:10 – 00:20, skip)": which segment a question is about.
QString describe(const Segment &segment)
{
    // All four texts go into one arg() call, which replaces the markers in a single pass: a label
    // that itself contains "%2" is left as it is.
    return QCoreApplication::translate("SegmentManagerDialog", "“%1” (%2 – %3, %4)")
        .arg(segment.label, TimeFormat::format(segment.startTime),
             TimeFormat::format(segment.endTime), kindWord(segment.action()));
}

// The delete question, naming the segments.
QString deleteQuestion(const QList<Segment> &doomed)
{
    // Expects at least one segment; the callers see to that. For 12 segments the question says 12,
    // names the first 10 and ends with "…".
    QString question = doomed.size() == 1
        ? QCoreApplication::translate("SegmentManagerDialog",
                                      "Are you sure you want to delete this segment?")
        : QCoreApplication::translate("SegmentManagerDialog",
                                      "Are you sure you want to delete %n segments?", nullptr,
                                      int(doomed.size()));
    question += QLatin1Char('\n');
    // mid() stops at the end of a shorter list, so fewer than ten segments are simply all named.
    for (const Segment &segment : doomed.mid(0, maxNamedSegments))
        question += QLatin1Char('\n') + describe(segment);
    if (doomed.size() > maxNamedSegments)
        question += QCoreApplication::translate("SegmentManagerDialog", "\n…");
    return question;
}

// The platform's redo keys and Ctrl+Y, which the buttons name, whatever the platform.
QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    // Where the platform already has Ctrl+Y for redo, it is not listed twice.
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

} // namespace

SegmentManagerDialog::SegmentManagerDialog(SegmentManager *manager, SegmentStorage *storage,
                                           const QString &videoPath, qint64 videoDuration,
                                           QWidget *parent)
    : QDialog(parent)
    , segmentManager(manager)
    , segmentStorage(storage)
    , videoPath(videoPath)
    , videoDuration(videoDuration)
{
    setWindowTitle(tr("Manage Skip Segments"));
    // The order counts: the connections need the widgets and the table's selection model, and
    // filling the table last lets the model's signals reach their handlers.
    setupUI();
    // A size to start from, not a minimum: the layout's minimum, which grows with the buttons
    // added later and with the style's padding, stays in charge.
    resize(800, 500);
    ScreenFit::install(this);
    setupConnections();
    populateTable();
    updateStatistics();
}

void SegmentManagerDialog::setupUI()
{
    auto *layout = new QVBoxLayout(this);

    statisticsLabel = new QLabel;
    statisticsLabel->setObjectName(QStringLiteral("statisticsLabel"));
    statisticsLabel->setStyleSheet(
        QStringLiteral("font-weight: bold; padding: 10px; background-color: #2d2d30;"));
    layout->addWidget(statisticsLabel);

    categoryStatisticsLabel = new QLabel;
    categoryStatisticsLabel->setObjectName(QStringLiteral("categoryStatisticsLabel"));
    categoryStatisticsLabel->setWordWrap(true);
    categoryStatisticsLabel->setStyleSheet(QStringLiteral("padding: 0 10px; color: #bbb;"));
    layout->addWidget(categoryStatisticsLabel);

    layout->addWidget(createLegend());
    layout->addWidget(createFilterRow());

    tableModel = new SegmentTableModel(this);
    segmentTable = new QTableView;
    segmentTable->setObjectName(QStringLiteral("segmentTable"));
    // The selection model comes into being here, and setupConnections connects to it. Setting
    // another model later would bring a new selection model without that connection.
    segmentTable->setModel(tableModel);
    auto *delegate = new SegmentTableDelegate(segmentTable);
    segmentTable->setItemDelegate(delegate);
    // In column order. A column added to ColumnCount without a width here would get 0.
    const int widths[ColumnCount] = { 60, 120, 100, 100, 100, 160, 60, 130, 100, 90, 90 };
    for (int column = 0; column < ColumnCount; ++column)
        segmentTable->setColumnWidth(column, widths[column]);
    // One height for every row: the view never measures a hundred thousand of them.
    segmentTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    segmentTable->verticalHeader()->setDefaultSectionSize(34);
    // Rows are chosen as in any list (click, Shift and Ctrl, the keys); the chosen rows are the
    // ticked ones. Only the label is edited in place (F2).
    segmentTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    segmentTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click is not among the triggers, so onSegmentDoubleClicked can choose between
    // renaming in place and opening the editor.
    segmentTable->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Makes the table send customContextMenuRequested, which showRowMenu answers.
    segmentTable->setContextMenuPolicy(Qt::CustomContextMenu);
    segmentTable->horizontalHeader()->setStretchLastSection(true);
    segmentTable->setAlternatingRowColors(true);
    segmentTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    segmentTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(segmentTable);

    layout->addWidget(createButtonRow());
}

QWidget *SegmentManagerDialog::createLegend()
{
    auto *legend = new QWidget;
    auto *layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Legend:"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(title);
    // Taken from the shared colour table, so the legend follows a change of colour made there.
    layout->addWidget(legendSwatch(SegmentColors::of(Segment::Action::Skip, 100)));
    layout->addWidget(new QLabel(tr("Skip Video")));
    layout->addSpacing(20);
    layout->addWidget(legendSwatch(SegmentColors::of(Segment::Action::Mute, 100)));
    layout->addWidget(new QLabel(tr("Mute Audio Only")));
    layout->addSpacing(20);
    layout->addWidget(legendSwatch(SegmentColors::of(Segment::Action::Blank, 100)));
    layout->addWidget(new QLabel(tr("Hide Picture Only")));
    layout->addStretch();
    return legend;
}

QWidget *SegmentManagerDialog::createFilterRow()
{
    selectAllCheckBox = new QCheckBox(tr("Select All"));
    selectAllCheckBox->setObjectName(QStringLiteral("selectAllCheckBox"));
    selectAllCheckBox->setToolTip(tr("Select/Deselect All"));
    // Three states let the box show that some rows are ticked. A click would also step through the
    // third state, which is why onSelectAllClicked goes by the rows and not by the box.
    selectAllCheckBox->setTristate(true);

    categoryFilter = new QComboBox;
    categoryFilter->setObjectName(QStringLiteral("categoryFilter"));
    // The -1 is what populateTable reads as no filter. As the first entry it is also the one
    // chosen at the start.
    categoryFilter->addItem(tr("All categories"), -1);
    for (const SegmentCategory category : SegmentCategories::all())
        categoryFilter->addItem(SegmentCategories::displayName(category), int(category));

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(selectAllCheckBox);
    layout->addStretch();
    layout->addWidget(new QLabel(tr("Show:")));
    layout->addWidget(categoryFilter);
    return row;
}

QWidget *SegmentManagerDialog::createButtonRow()
{
    using Styles::FlatColor;
    addButton = flatButton(QStringLiteral("addButton"), tr("Add Segment"), FlatColor::Green);
    editButton = flatButton(QStringLiteral("editButton"), tr("Edit"), FlatColor::Blue);
    // Edit and Delete wait for ticked rows; onTableSelectionChanged switches them on.
    editButton->setEnabled(false);
    deleteButton = flatButton(QStringLiteral("deleteButton"), tr("Delete"), FlatColor::Red);
    deleteButton->setEnabled(false);
    undoButton = flatButton(QStringLiteral("undoButton"), tr("Undo"), FlatColor::Blue);
    undoButton->setEnabled(false);
    undoButton->setToolTip(tr("Undo last operation (Ctrl+Z)"));
    redoButton = flatButton(QStringLiteral("redoButton"), tr("Redo"), FlatColor::Blue);
    redoButton->setEnabled(false);
    redoButton->setToolTip(tr("Redo last undone operation (Ctrl+Y)"));
    exportButton = flatButton(QStringLiteral("exportButton"), tr("Export..."), FlatColor::Orange);
    exportButton->setMinimumWidth(90);
    importButton = flatButton(QStringLiteral("importButton"), tr("Import..."), FlatColor::Orange);
    importButton->setMinimumWidth(90);
    scanSubtitlesButton = flatButton(QStringLiteral("scanSubtitlesButton"), tr("Scan Subtitles…"),
                                     FlatColor::Orange);
    closeButton = flatButton(QStringLiteral("closeButton"), tr("Close"), FlatColor::Grey);

    // Two rows, each button as wide as its text: the editing commands, then the files.
    for (QPushButton *button : { addButton, editButton, deleteButton, undoButton, redoButton,
                                 exportButton, importButton, scanSubtitlesButton, closeButton })
        button->setMinimumWidth(button->sizeHint().width());
    auto *editing = new QHBoxLayout;
    editing->addWidget(addButton);
    editing->addWidget(editButton);
    editing->addWidget(deleteButton);
    editing->addStretch();
    editing->addWidget(undoButton);
    editing->addWidget(redoButton);
    auto *files = new QHBoxLayout;
    files->addWidget(exportButton);
    files->addWidget(importButton);
    files->addWidget(scanSubtitlesButton);
    files->addStretch();
    files->addWidget(closeButton);
    // Kept so that addCommandButton can put more buttons into this row later.
    fileButtons = files;

    auto *rows = new QWidget;
    auto *layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(editing);
    layout->addLayout(files);
    return rows;
}

void SegmentManagerDialog::addCommandButton(QAction *action)
{
    // A null action adds nothing, so a caller may pass one for a command that is not there.
    if (!action)
        return;
    QPushButton *button = flatButton(action->objectName() + QStringLiteral("Button"),
                                     action->text(), Styles::FlatColor::Orange);
    // As wide as its text, as the others: the dialog grows to the row rather than cut it.
    button->setMinimumWidth(button->sizeHint().width());
    // The click goes through the action, so its own handlers run; a disabled action ignores the
    // trigger.
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Placed right after Scan Subtitles, so a later command stands before an earlier one: adding A
    // and then B gives Scan, B, A.
    fileButtons->insertWidget(fileButtons->indexOf(scanSubtitlesButton) + 1, button);
}

void SegmentManagerDialog::setupConnections()
{
    connect(addButton, &QPushButton::clicked, this, &SegmentManagerDialog::onAddSegment);
    connect(editButton, &QPushButton::clicked, this, &SegmentManagerDialog::onEditSegment);
    connect(deleteButton, &QPushButton::clicked, this, &SegmentManagerDialog::onDeleteSegment);
    connect(undoButton, &QPushButton::clicked, this, &SegmentManagerDialog::onUndo);
    connect(redoButton, &QPushButton::clicked, this, &SegmentManagerDialog::onRedo);
    connect(exportButton, &QPushButton::clicked, this, &SegmentManagerDialog::onExportSkipList);
    connect(importButton, &QPushButton::clicked, this, &SegmentManagerDialog::onImportSkipList);
    connect(scanSubtitlesButton, &QPushButton::clicked, this,
            &SegmentManagerDialog::onScanSubtitles);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after setupUI has filled the list, so the entries added there did not set off a
    // rebuild.
    connect(categoryFilter, &QComboBox::currentIndexChanged, this, [this] {
        populateTable();
        updateSelectAllState();
    });
    // clicked comes from the user only; showing the rows' state goes through setCheckState.
    connect(selectAllCheckBox, &QCheckBox::clicked, this,
            &SegmentManagerDialog::onSelectAllClicked);
    // The model's ticks lead: the selection, the Edit and Delete buttons and the Select All box
    // are all brought into line from here.
    connect(tableModel, &SegmentTableModel::tickedChanged, this, [this] {
        selectTickedRows();
        onTableSelectionChanged();
        updateSelectAllState();
    });
    connect(tableModel, &SegmentTableModel::switchRequested, this,
            [this](int row, bool enabled) { onRowSwitched(row, enabled ? 1 : 0); });
    // The cast relies on setupUI having installed exactly this delegate class.
    auto *delegate = static_cast<SegmentTableDelegate *>(segmentTable->itemDelegate());
    connect(delegate, &SegmentTableDelegate::editClicked, this, &SegmentManagerDialog::onRowEdit);
    connect(delegate, &SegmentTableDelegate::deleteClicked, this,
            &SegmentManagerDialog::onRowDelete);
    connect(segmentTable, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        onSegmentDoubleClicked(index.row(), index.column());
    });
    // The way back: rows selected by mouse or keys become the ticked ones.
    connect(segmentTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SegmentManagerDialog::tickSelectedRows);
    connect(tableModel, &SegmentTableModel::labelEditRequested, this,
            &SegmentManagerDialog::onLabelEdited);
    connect(segmentTable, &QWidget::customContextMenuRequested, this,
            &SegmentManagerDialog::showRowMenu);
    setupRowKeys();
    // Reports changes from outside the dialog as well. Those made through applyChange are ignored
    // by refreshTable until they are complete.
    connect(segmentManager, &SegmentManager::segmentsChanged, this,
            &SegmentManagerDialog::refreshTable);
    connect(segmentManager, &SegmentManager::undoRedoStateChanged, this,
            &SegmentManagerDialog::updateUndoRedoButtons);

    auto *undoAction = new QAction(tr("Undo"), this);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcuts(QKeySequence::Undo);
    // Belonging to the dialog, the action gives the shortcut wherever the focus is in this window.
    addAction(undoAction);
    connect(undoAction, &QAction::triggered, this, &SegmentManagerDialog::onUndo);
    auto *redoAction = new QAction(tr("Redo"), this);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcuts(redoKeys());
    addAction(redoAction);
    connect(redoAction, &QAction::triggered, this, &SegmentManagerDialog::onRedo);

    // The manager comes from outside and may already have steps to undo, so the buttons ask for
    // its state now instead of waiting for the next signal.
    updateUndoRedoButtons();
}

void SegmentManagerDialog::populateTable()
{
    const int chosen = categoryFilter->currentData().toInt();
    // No filter: the model gets the whole list.
    if (chosen < 0) {
        tableModel->setSegments(segmentManager->segments());
        return;
    }
    // With a filter, row 2 of the table need not be segment 2 of the manager's list, so a row
    // number must not be used as an index into that list.
    QList<Segment> shown;
    for (const Segment &segment : segmentManager->segments()) {
        if (int(segment.category) == chosen)
            shown.append(segment);
    }
    tableModel->setSegments(shown);
}

QStringList SegmentManagerDialog::tickedSegmentIds() const
{
    return tableModel->tickedSegmentIds();
}

void SegmentManagerDialog::refreshTable()
{
    // In the middle of an own change the list may still go through several steps; applyChange
    // calls this again when it is done.
    if (applyingChange)
        return;
    populateTable();
    updateStatistics();
    updateSelectAllState();
}

void SegmentManagerDialog::updateStatistics()
{
    // The figures cover the manager's whole list, whatever the category filter shows.
    const QList<Segment> &segments = segmentManager->segments();
    const SegmentTotals totals = SegmentTotals::of(segments);
    const auto percent = [this](qint64 ms) {
        return QLocale().toString(SegmentTotals::percentOf(ms, videoDuration), 'f', 1);
    };
    // Skipped and muted apart: a muted scene is still seen.
    QString text = tr("Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%)")
                       .arg(QString::number(segments.size()), formatDuration(totals.skippedMs),
                            percent(totals.skippedMs), formatDuration(totals.mutedMs),
                            percent(totals.mutedMs));
    // The hidden part appears only when there is some, so that a list without such segments keeps
    // the shorter line.
    if (totals.hiddenMs > 0)
        text = tr("Total Segments: %1 | Skipped: %2 (%3%) | Muted: %4 (%5%) | Picture hidden: %6 "
                  "(%7%)")
                   .arg(QString::number(segments.size()), formatDuration(totals.skippedMs),
                        percent(totals.skippedMs), formatDuration(totals.mutedMs),
                        percent(totals.mutedMs), formatDuration(totals.hiddenMs),
                        percent(totals.hiddenMs));
    statisticsLabel->setText(text);
    QStringList perCategory;
    // One entry for each category in the result; with none, the label is simply empty.
    const auto figures = CategoryStatistics::of(segments);
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        perCategory << QStringLiteral("%1: %2 (%3)")
                           .arg(SegmentCategories::displayName(it.key()),
                                QString::number(it->count), formatDuration(it->durationMs));
    categoryStatisticsLabel->setText(perCategory.join(QStringLiteral(" · ")));
}

void SegmentManagerDialog::updateUndoRedoButtons()
{
    const bool canUndo = segmentManager->canUndo();
    undoButton->setEnabled(canUndo);
    // The description is asked for only when there is a step to describe; otherwise the general
    // tip returns.
    undoButton->setToolTip(canUndo ? tr("Undo: %1 (Ctrl+Z)").arg(segmentManager->undoDescription())
                                   : tr("Undo last operation (Ctrl+Z)"));
    const bool canRedo = segmentManager->canRedo();
    redoButton->setEnabled(canRedo);
    redoButton->setToolTip(canRedo ? tr("Redo: %1 (Ctrl+Y)").arg(segmentManager->redoDescription())
                                   : tr("Redo last undone operation (Ctrl+Y)"));
}

void SegmentManagerDialog::onTableSelectionChanged()
{
    const qsizetype ticked = tableModel->tickedCount();
    // The editor takes one segment at a time, while deleting works on as many as are ticked.
    editButton->setEnabled(ticked == 1);
    deleteButton->setEnabled(ticked >= 1);
}

void SegmentManagerDialog::onSelectAll(bool checked)
{
    tableModel->setAllTicked(checked);
}

void SegmentManagerDialog::onSelectAllClicked()
{
    // Decided by the rows, since the click has already changed the box: with 3 of 5 ticked all
    // become ticked, with 5 of 5 none.
    const bool allTicked = tableModel->tickedCount() == tableModel->rowCount();
    onSelectAll(!allTicked);
}

void SegmentManagerDialog::updateSelectAllState()
{
    const qsizetype rows = tableModel->rowCount();
    const qsizetype ticked = tableModel->tickedCount();
    Qt::CheckState state = Qt::PartiallyChecked;
    // An empty table is tested first; otherwise 0 ticked of 0 rows would count as all and show a
    // full tick.
    if (rows == 0 || ticked == 0)
        state = Qt::Unchecked;
    else if (ticked == rows)
        state = Qt::Checked;
    selectAllCheckBox->setCheckState(state);
}

// A double click on the label renames the segment there; elsewhere it opens the editor.
void SegmentManagerDialog::onSegmentDoubleClicked(int row, int column)
{
    // Guards the row lookups below against an index outside the table.
    if (row < 0 || row >= tableModel->rowCount())
        return;
    if (column == LabelColumn)
        segmentTable->edit(tableModel->index(row, LabelColumn));
    else
        onRowEdit(row);
}

void SegmentManagerDialog::jumpToRow(int row)
{
    const QString id = tableModel->segmentAt(row).id;
    // The start is read from the manager's segment, not from the row's copy. If the segment has
    // gone meanwhile, nothing is sent.
    if (const Segment *segment = segmentManager->findSegmentById(id))
        emit segmentSelected(id, segment->startTime);
}

void SegmentManagerDialog::tickSelectedRows()
{
    // Setting ticks signals tickedChanged, whose handler selects the ticked rows, which would lead
    // back here. Both directions test the same flag, so the first one to start does the work.
    if (syncingSelection)
        return;
    // The flag is put back on leaving the function, whichever way that happens.
    const QScopedValueRollback<bool> syncing(syncingSelection, true);
    QList<int> rows;
    for (const QModelIndex &index : segmentTable->selectionModel()->selectedRows())
        rows << index.row();
    tableModel->setTickedRows(rows);
}

void SegmentManagerDialog::selectTickedRows()
{
    if (syncingSelection)
        return;
    const QScopedValueRollback<bool> syncing(syncingSelection, true);
    // Gathered into one selection and applied in one call, so that many ticked rows do not each
    // send a change of selection.
    QItemSelection rows;
    // The range spans all columns, because selectedRows() in tickSelectedRows counts a row only
    // when it is selected as a whole.
    for (const int row : tableModel->tickedRows())
        rows.select(tableModel->index(row, 0), tableModel->index(row, ColumnCount - 1));
    segmentTable->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

// The keys of a list, on the table itself (not on a label being typed): Enter edits the current
// row, Delete deletes the chosen ones, F2 renames.
void SegmentManagerDialog::setupRowKeys()
{
    segmentTable->installEventFilter(this);
}

bool SegmentManagerDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Keys that a label editor leaves alone travel up to the table, so the focus is tested too;
    // only keys pressed with the table itself focused are taken.
    if (watched != segmentTable || event->type() != QEvent::KeyPress
        || QApplication::focusWidget() != segmentTable)
        return QDialog::eventFilter(watched, event);
    const QModelIndex current = segmentTable->currentIndex();
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid())
            onRowEdit(current.row());
        // Taken even without a current row. Passed on, Enter would reach the dialog and could
        // press one of its buttons.
        return true;
    case Qt::Key_Delete:
        // Works on the ticked rows, not on the current one, and asks first.
        onDeleteSegment();
        return true;
    case Qt::Key_F2:
        // Taken here so that F2 goes to the label from any column; the table's own handling would
        // try the current cell.
        if (current.isValid())
            segmentTable->edit(tableModel->index(current.row(), LabelColumn));
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void SegmentManagerDialog::showRowMenu(const QPoint &position)
{
    const QModelIndex index = segmentTable->indexAt(position);
    // A click below the last row has no segment to offer commands for.
    if (!index.isValid())
        return;
    const int row = index.row();
    // A right click on a row not yet selected selects it first. On a row already in the selection
    // the selection stays, so Delete… then takes all of its rows, since selected rows are ticked
    // ones.
    if (!segmentTable->selectionModel()->isRowSelected(row, {}))
        segmentTable->selectRow(row);
    // A copy, so that the wording of the menu entry and the value it sets come from the same
    // state.
    const Segment shown = tableModel->segmentAt(row);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("rowMenu"));
    connect(menu.addAction(tr("Edit…")), &QAction::triggered, this,
            [this, row] { onRowEdit(row); });
    connect(menu.addAction(tr("Rename")), &QAction::triggered, this,
            [this, row] { segmentTable->edit(tableModel->index(row, LabelColumn)); });
    connect(menu.addAction(tr("Jump to Segment in Player")), &QAction::triggered, this,
            [this, row] { jumpToRow(row); });
    connect(menu.addAction(shown.enabled ? tr("Disable") : tr("Enable")), &QAction::triggered, this,
            [this, row, shown] { onRowSwitched(row, shown.enabled ? 0 : 1); });
    menu.addSeparator();
    connect(menu.addAction(tr("Delete…")), &QAction::triggered, this,
            [this] { onDeleteSegment(); });
    // The position is in the viewport's coordinates, as indexAt above expects, so it is the
    // viewport that maps it. exec() waits, which keeps the menu on the stack alive while its
    // actions run.
    menu.exec(segmentTable->viewport()->mapToGlobal(position));
}

void SegmentManagerDialog::onLabelEdited(int row, const QString &label)
{
    // Starts from the row's copy and writes the whole segment back under its id, with only the
    // label changed.
    Segment renamed = tableModel->segmentAt(row);
    renamed.label = label;
    applyChange([&] { segmentManager->updateSegment(renamed.id, renamed); });
    emit segmentsUpdated();
}

void SegmentManagerDialog::onRowSwitched(int row, int value)
{
    Segment changed = tableModel->segmentAt(row);
    // Here 1 means on; another value switches the segment off.
    changed.enabled = value == 1;
    applyChange([&] { segmentManager->updateSegment(changed.id, changed); });
    emit segmentsUpdated();
}

void SegmentManagerDialog::onRowEdit(int row)
{
    // The row gives only the id; what is edited is the manager's current segment. If that has
    // gone, nothing opens.
    if (const Segment *stored = segmentManager->findSegmentById(tableModel->segmentAt(row).id))
        editSegment(*stored);
}

void SegmentManagerDialog::onRowDelete(int row)
{
    // Copied before the question, because the table may be rebuilt while the box is open and the
    // row number could then mean another segment.
    const Segment shown = tableModel->segmentAt(row);
    const QString id = shown.id;
    if (!StyledMessageBox::askYesNo(this, tr("Delete Segment"), deleteQuestion({ shown })))
        return;
    applyChange([&] { segmentManager->removeSegment(id); });
}

// The editor leaves the on/off flag alone, so the stored one is carried over.
void SegmentManagerDialog::editSegment(const Segment &stored)
{
    const Segment original = stored; // the list may change while the editor runs
    SegmentEditorDialog editor(videoPath, original, videoDuration, this);
    // Cancelling leaves the list untouched: nothing is applied, saved or added to undo.
    if (editor.exec() != QDialog::Accepted)
        return;
    Segment edited = editor.getSegment();
    edited.enabled = original.enabled;
    // Updated under the original id, whatever the editor returned.
    applyChange([&] { segmentManager->updateSegment(original.id, edited); });
}

void SegmentManagerDialog::onAddSegment()
{
    SegmentEditorDialog editor(videoPath, videoDuration, this);
    // Near the end the segment ends with the video and starts earlier.
    qint64 start = std::max<qint64>(playerPosition, 0);
    qint64 end = start + addedSegmentLengthMs;
    // A duration of 0 or less sets no limit here.
    if (videoDuration > 0 && end > videoDuration) {
        end = videoDuration;
        // If the added length were 10 s, a player at 55 s in a 60 s video would give 50 s to 60 s.
        // In a video shorter than that length the inner max keeps the upper bound at 0, so the
        // segment starts at 0 and ends with the video.
        start = std::clamp<qint64>(start, 0, std::max<qint64>(end - addedSegmentLengthMs, 0));
    }
    editor.setTimeRange(start, end);
    if (editor.exec() != QDialog::Accepted)
        return;
    const Segment added = editor.getSegment();
    applyChange([&] { segmentManager->addSegment(added); });
}

void SegmentManagerDialog::onEditSegment()
{
    const QStringList ticked = tickedSegmentIds();
    // The Edit button is enabled for exactly one ticked row, so the first is the one meant.
    const QString id = ticked.isEmpty() ? QString() : ticked.first();
    if (id.isEmpty()) {
        StyledMessageBox::inform(this, tr("No Selection"),
                                 tr("No segment selected. Please check a segment checkbox."),
                                 QMessageBox::Warning);
        return;
    }
    const Segment *stored = segmentManager->findSegmentById(id);
    // A ticked row can outlive its segment if the list changed elsewhere.
    if (!stored) {
        StyledMessageBox::inform(this, tr("Error"), tr("Segment with ID '%1' not found!").arg(id),
                                 QMessageBox::Critical);
        return;
    }
    editSegment(*stored);
}

void SegmentManagerDialog::onDeleteSegment()
{
    QList<Segment> doomed;
    // Copies are gathered, not pointers: the manager's list may change while the question is open.
    // Ids no longer in the list are passed over.
    for (const QString &id : tickedSegmentIds()) {
        if (const Segment *segment = segmentManager->findSegmentById(id))
            doomed << *segment;
    }
    if (doomed.isEmpty())
        return;
    if (!StyledMessageBox::askYesNo(this, tr("Delete Segment(s)"), deleteQuestion(doomed)))
        return;
    // Handed over in one call, not segment by segment.
    applyChange([&] { segmentManager->batchRemoveSegments(doomed); });
}

// The shortcuts reach these while the buttons are disabled; saving and rebuilding then is harmless.
void SegmentManagerDialog::onUndo()
{
    // Goes through applyChange like an edit, so that the list after the step is also what is
    // saved.
    applyChange([this] { segmentManager->undo(); });
}

void SegmentManagerDialog::onRedo()
{
    applyChange([this] { segmentManager->redo(); });
}

void SegmentManagerDialog::onExportSkipList()
{
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(this, tr("Export Skip List"), QDir::homePath(),
                                                    SegmentFiles::forExport(), &filter);
    if (fileName.isEmpty())
        return;
    // A format comes back when the name and the chosen filter ask for an EDL; otherwise the app's
    // own skip list is written.
    if (const auto format = SegmentFiles::exportFormat(fileName, filter)) {
        exportEdl(fileName, *format);
        return;
    }
    // The match is exact: "film.json" becomes "film.json.korvalen.json", and a suffix in capitals
    // is not accepted as the same.
    if (!fileName.endsWith(skipListSuffix, Qt::CaseSensitive))
        fileName += skipListSuffix;
    // The whole list is exported, not just the rows the filter shows. The soundprint known for
    // this video goes with it, which is what fitToThisCopy works from when a list meets another
    // copy.
    if (segmentStorage->exportSkipList(videoPath, segmentManager->segments(), fileName,
                                       SoundprintCache().knownFor(videoPath)))
        StyledMessageBox::inform(this, tr("Success"), tr("Skip list exported successfully!"));
    else
        StyledMessageBox::inform(this, tr("Error"), tr("Failed to export skip list."),
                                 QMessageBox::Critical);
}

void SegmentManagerDialog::onImportSkipList()
{
    QString filter = SegmentFiles::allSupported();
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Import Skip List"), QDir::homePath(), SegmentFiles::forImport(), &filter);
    if (fileName.isEmpty())
        return;
    QList<Segment> imported;
    QString note;
    SkipListImport toFit;
    // Only reads: the segments land in local lists, and the manager is not touched before the
    // parent has agreed.
    const SegmentFiles::ImportRead read = SegmentFiles::readForImport(
        this, tr("Import Skip List"), *segmentStorage, fileName,
        { videoPath, videoDuration, videoFrameRate }, imported, note, &toFit);
    // The list is for another copy, so its times are not used as they stand; it takes the fitting
    // route with its own question.
    if (read == SegmentFiles::ImportRead::Fit) {
        fitToThisCopy(toFit);
        return;
    }
    // The parent has already said no, so no further message follows.
    if (read == SegmentFiles::ImportRead::Declined)
        return;
    if (read == SegmentFiles::ImportRead::Failed) {
        StyledMessageBox::inform(this, tr("Error"), tr("Failed to import skip list."),
                                 QMessageBox::Critical);
        return;
    }
    const QString question
        = tr("Found %n segment(s).\n\nAdd to current video?", nullptr, int(imported.size()))
        + (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note);
    if (SegmentFiles::isEdl(fileName)) {
        // An EDL carries no print: its times may be fitted from the video it was made on.
        const int chosen = StyledMessageBox::exec(
            this, QMessageBox::Question, tr("Import Skip List"), question,
            { { tr("Yes"), QMessageBox::YesRole, Styles::confirmButton(), {} },
              { tr("No"), QMessageBox::NoRole, Styles::cancelButton(), {} },
              { tr("Fit to This Copy…"), QMessageBox::ActionRole,
                Styles::flatButton(Styles::FlatColor::Blue),
                QStringLiteral("fitToThisCopyButton") } },
            true, 0, SegmentFiles::edlFitNote());
        // The answer is the button's place in the list above: 0 is Yes, 1 is No, 2 is fitting.
        // Reordering the buttons would mean changing these numbers.
        if (chosen == 2) {
            SkipListImport asMade;
            // The file is read again for fitting instead of using the segments already imported.
            // Only the segments are filled in; soundprint and source path stay at their defaults.
            if (SegmentFiles::readEdlToFit(fileName, videoFrameRate, asMade.segments))
                fitToThisCopy(asMade);
            return;
        }
        // Anything but Yes imports nothing.
        if (chosen != 0)
            return;
    } else if (!StyledMessageBox::askYesNo(this, tr("Import Skip List"), question)) {
        return;
    }

    applyChange([&] { segmentManager->importSegments(imported); });
    StyledMessageBox::inform(this, tr("Success"),
                             tr("Imported %n segment(s)!", nullptr, int(imported.size())));
}

// A list made for another copy, its segments found in this one by the sound, added in one undo
// step.
void SegmentManagerDialog::fitToThisCopy(const SkipListImport &list)
{
    const std::optional<ListFit> fit
        = FitToCopy::ask(this, list.segments, list.soundprint, list.sourcePath, videoPath);
    // No result means there is nothing to add, and the list stays as it was.
    if (!fit)
        return;
    const qsizetype count = fit->fittedSegments().size();
    if (!StyledMessageBox::askYesNo(
            this, tr("Import Skip List"),
            tr("Fitted %n segment(s) to this copy.\n\nAdd to current video?", nullptr, int(count))))
        return;
    QList<Segment> added;
    applyChange([&] {
        // The final message counts the segments returned here, not those named in the question
        // above.
        added = FitToCopy::apply(*fit, false, *segmentManager, *segmentStorage, videoPath);
    });
    StyledMessageBox::inform(this, tr("Success"),
                             tr("Imported %n segment(s)!", nullptr, int(added.size())));
}

// The proposals the parent keeps become segments in one undo step.
void SegmentManagerDialog::onScanSubtitles()
{
    const std::optional<SubtitleSource> subtitles
        = SubtitleScanDialog::chooseSource(videoPath, this);
    // Without a chosen subtitle source there is nothing to scan, and the scan dialog does not
    // open.
    if (!subtitles)
        return;
    SubtitleScanDialog scan(*subtitles, this);
    if (scan.exec() != QDialog::Accepted)
        return;
    // Read only after the scan dialog was accepted, so it holds the parent's final choice.
    const QList<Segment> proposed = scan.checkedSegments();
    applyChange([&] { segmentManager->batchAddSegments(proposed); });
}

void SegmentManagerDialog::exportEdl(const QString &fileName, EdlFormat format)
{
    QString note;
    // The note filled in during writing is shown with the success message, so the parent learns of
    // it only when the file was written.
    if (!SegmentFiles::writeEdl(fileName, segmentManager->segments(), format, note)) {
        StyledMessageBox::inform(this, tr("Error"), tr("Failed to export skip list."),
                                 QMessageBox::Critical);
        return;
    }
    StyledMessageBox::inform(this, tr("Success"),
                             tr("Skip list exported successfully!")
                                 + (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note));
}

// Every change of the dialog's own: applied with the rebuilds of each step held back, written
// to the skip list, then shown once.
void SegmentManagerDialog::applyChange(const std::function<void()> &change)
{
    {
        // The inner block ends the hold before refreshTable runs, which would otherwise return at
        // once and leave the old rows on screen. The rollback restores the earlier value, so a
        // change made inside another does not end the outer hold.
        const QScopedValueRollback<bool> holding(applyingChange, true);
        change();
    }
    // Saved before the view is rebuilt. The change may have done nothing, in which case the same
    // list is written again.
    saveSegments();
    refreshTable();
}

// A failed save is told once per dialog: the parent keeps working on the list in memory, but must
// know it is not on disk (a read-only folder, a full disk).
void SegmentManagerDialog::saveSegments()
{
    // The save comes first in the condition, so it is tried every time; the flag only keeps the
    // message from being repeated.
    if (segmentStorage->saveSegments(videoPath, segmentManager->segments()) || saveFailureReported)
        return;
    // Set before the box opens, so that another failed save while it is waiting does not open a
    // second one.
    saveFailureReported = true;
    StyledMessageBox::exec(
        this, QMessageBox::Warning, tr("Skip List Not Saved"),
        tr("The skip list could not be saved to:\n%1")
            .arg(segmentStorage->skipListLocationForUser(videoPath)),
        { { tr("OK"), QMessageBox::AcceptRole, Styles::confirmButton() } }, true, 0,
        tr("Your changes still apply while this video stays open, but they may not "
           "be on disk. Check that the folder can be written to and that the disk is "
           "not full. Further save errors in this window are not reported."));
}

QString SegmentManagerDialog::formatTime(qint64 ms) const
{
    return TimeFormat::format(ms);
}

QString SegmentManagerDialog::formatDuration(qint64 ms) const
{
    return SegmentTableModel::formatDuration(ms);
}
