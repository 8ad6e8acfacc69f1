#include "SegmentManagerDialog.h"

#include "SegmentEditorDialog.h"
#include "SegmentFiles.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "StyledMessageBox.h"
#include "Styles.h"
#include "SubtitleScanDialog.h"
#include "TimeFormat.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace SegmentTable;

namespace {

const int widgetColumns[] = { SelectColumn, SwitchColumn, EditColumn, DeleteColumn };

const char *const segmentIdProperty = "segmentId";
const QString skipListSuffix = QStringLiteral(".korvalen.json");

// One sheet on the table serves the widgets of every row: parsed once, not once a widget.
QString rowWidgetStyle()
{
    return QStringLiteral(
               "QSlider#segmentSwitch::groove:horizontal { height: 20px; background: #505050;"
               " border: 1px solid #999999; border-radius: 10px; }"
               "QSlider#segmentSwitch::handle:horizontal { background: white; width: 20px;"
               " height: 20px; border: 1px solid #5c5c5c; border-radius: 10px; margin: 0px; }"
               "QSlider#segmentSwitch::sub-page:horizontal { background: #0e639c;"
               " border-radius: 10px; }")
        + Styles::flatButton(Styles::FlatColor::Blue,
                             { QStringLiteral("QPushButton#editRowButton") })
        + Styles::flatButton(Styles::FlatColor::Red,
                             { QStringLiteral("QPushButton#deleteRowButton") })
        // In 80 x 28 px the flat style's padding would clip "Delete".
        + QStringLiteral("QPushButton#editRowButton, QPushButton#deleteRowButton"
                         " { padding: 2px 6px; }");
}

QColor rowTint(const Segment &segment)
{
    return segment.muteAudio ? QColor(255, 165, 0, 30) : QColor(255, 0, 0, 30);
}

QLabel *legendSwatch(const QColor &color)
{
    auto *swatch = new QLabel;
    swatch->setFixedSize(20, 20);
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
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setStyleSheet(Styles::flatButton(color));
    return button;
}

// A cell widget: the one child centred (or left-aligned) in a layout of its own.
QWidget *cellContainer(QWidget *child, Qt::Alignment alignment, const QMargins &margins)
{
    // The layout is set up before it gets its widget: each change of a layout in place posts a
    // layout request, and with thousands of rows waiting every further post is a long search.
    auto *layout = new QHBoxLayout;
    layout->setAlignment(alignment);
    layout->setContentsMargins(margins);
    layout->addWidget(child);
    auto *container = new QWidget;
    container->setLayout(layout);
    return container;
}

// Places the cell widgets on their cells. The default delegate first lays out an item view cell
// for each (text, icon and check areas), which on a long list is most of the cost of every
// layout pass of the table, and there are several when the dialog is shown.
class CellWidgetDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex & /*index*/) const override
    {
        editor->setGeometry(option.rect);
    }
};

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
    setWindowTitle(QStringLiteral("Manage Skip Segments"));
    setMinimumSize(800, 500);
    setupUI();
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

    layout->addWidget(createLegend());

    selectAllCheckBox = new QCheckBox(QStringLiteral("Select All"));
    selectAllCheckBox->setObjectName(QStringLiteral("selectAllCheckBox"));
    selectAllCheckBox->setToolTip(QStringLiteral("Select/Deselect All"));
    selectAllCheckBox->setTristate(true);
    layout->addWidget(selectAllCheckBox);

    segmentTable = new QTableWidget(0, ColumnCount);
    segmentTable->setObjectName(QStringLiteral("segmentTable"));
    segmentTable->setHorizontalHeaderLabels(
        { QStringLiteral("Select"), QStringLiteral("Enable/Disable"), QStringLiteral("Start Time"),
          QStringLiteral("End Time"), QStringLiteral("Duration"), QStringLiteral("Edit"),
          QStringLiteral("Delete") });
    const int widths[ColumnCount] = { 60, 120, 100, 100, 100, 90, 90 };
    for (int column = 0; column < ColumnCount; ++column)
        segmentTable->setColumnWidth(column, widths[column]);
    segmentTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    segmentTable->setSelectionMode(QAbstractItemView::SingleSelection);
    segmentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segmentTable->horizontalHeader()->setStretchLastSection(true);
    segmentTable->setAlternatingRowColors(true);
    segmentTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    segmentTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    segmentTable->setStyleSheet(rowWidgetStyle());
    auto *cellWidgetDelegate = new CellWidgetDelegate(segmentTable);
    for (int column : widgetColumns)
        segmentTable->setItemDelegateForColumn(column, cellWidgetDelegate);
    layout->addWidget(segmentTable);

    layout->addWidget(createButtonRow());
}

QWidget *SegmentManagerDialog::createLegend()
{
    auto *legend = new QWidget;
    auto *layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(QStringLiteral("Legend:"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(title);
    layout->addWidget(legendSwatch(QColor(255, 0, 0, 100)));
    layout->addWidget(new QLabel(QStringLiteral("Skip Video")));
    layout->addSpacing(20);
    layout->addWidget(legendSwatch(QColor(255, 165, 0, 100)));
    layout->addWidget(new QLabel(QStringLiteral("Mute Audio Only")));
    layout->addStretch();
    return legend;
}

QWidget *SegmentManagerDialog::createButtonRow()
{
    using Styles::FlatColor;
    addButton
        = flatButton(QStringLiteral("addButton"), QStringLiteral("Add Segment"), FlatColor::Green);
    editButton = flatButton(QStringLiteral("editButton"), QStringLiteral("Edit"), FlatColor::Blue);
    editButton->setEnabled(false);
    deleteButton
        = flatButton(QStringLiteral("deleteButton"), QStringLiteral("Delete"), FlatColor::Red);
    deleteButton->setEnabled(false);
    undoButton = flatButton(QStringLiteral("undoButton"), QStringLiteral("Undo"), FlatColor::Blue);
    undoButton->setEnabled(false);
    undoButton->setToolTip(QStringLiteral("Undo last operation (Ctrl+Z)"));
    redoButton = flatButton(QStringLiteral("redoButton"), QStringLiteral("Redo"), FlatColor::Blue);
    redoButton->setEnabled(false);
    redoButton->setToolTip(QStringLiteral("Redo last undone operation (Ctrl+Y)"));
    exportButton = flatButton(QStringLiteral("exportButton"), QStringLiteral("Export..."),
                              FlatColor::Orange);
    exportButton->setMinimumWidth(90);
    importButton = flatButton(QStringLiteral("importButton"), QStringLiteral("Import..."),
                              FlatColor::Orange);
    importButton->setMinimumWidth(90);
    scanSubtitlesButton = flatButton(QStringLiteral("scanSubtitlesButton"),
                                     QStringLiteral("Scan Subtitles…"), FlatColor::Orange);
    closeButton
        = flatButton(QStringLiteral("closeButton"), QStringLiteral("Close"), FlatColor::Grey);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addButton);
    layout->addWidget(editButton);
    layout->addWidget(deleteButton);
    layout->addStretch();
    layout->addWidget(undoButton);
    layout->addWidget(redoButton);
    layout->addStretch();
    layout->addWidget(exportButton);
    layout->addWidget(importButton);
    layout->addWidget(scanSubtitlesButton);
    layout->addStretch();
    layout->addWidget(closeButton);
    return row;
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
    // clicked comes from the user only; showing the rows' state goes through setCheckState.
    connect(selectAllCheckBox, &QCheckBox::clicked, this,
            &SegmentManagerDialog::onSelectAllClicked);
    connect(segmentTable, &QTableWidget::itemSelectionChanged, this,
            &SegmentManagerDialog::onTableSelectionChanged);
    connect(segmentTable, &QTableWidget::cellDoubleClicked, this,
            &SegmentManagerDialog::onSegmentDoubleClicked);
    connect(segmentManager, &SegmentManager::segmentsChanged, this,
            &SegmentManagerDialog::refreshTable);
    connect(segmentManager, &SegmentManager::undoRedoStateChanged, this,
            &SegmentManagerDialog::updateUndoRedoButtons);

    auto *undoShortcut = new QShortcut(QKeySequence::Undo, this);
    undoShortcut->setContext(Qt::WindowShortcut);
    connect(undoShortcut, &QShortcut::activated, this, &SegmentManagerDialog::onUndo);
    auto *redoShortcut = new QShortcut(QKeySequence::Redo, this);
    redoShortcut->setContext(Qt::WindowShortcut);
    connect(redoShortcut, &QShortcut::activated, this, &SegmentManagerDialog::onRedo);

    updateUndoRedoButtons();
}

// Rows that exist are filled again rather than built anew, so that a switch toggle on a long list
// creates no widget at all.
void SegmentManagerDialog::populateTable()
{
    rowSegments = segmentManager->segments();
    const int rows = static_cast<int>(rowSegments.size());
    const int builtRows = std::min(segmentTable->rowCount(), rows);
    // A widget shown in a visible viewport makes Qt look for the widget under the mouse among all
    // the others; many new rows are cheaper built behind a hidden viewport, shown in one go.
    const bool manyNewRows = rows - builtRows > builtRows;
    if (manyNewRows)
        segmentTable->viewport()->hide();

    // Surplus rows go from the end. Their widgets are deleted later, never at once: the button
    // clicked may be one of them, still inside its own signal.
    for (int row = rows; row < segmentTable->rowCount(); ++row) {
        for (int column : widgetColumns)
            segmentTable->cellWidget(row, column)->deleteLater();
    }
    segmentTable->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        if (row >= builtRows)
            buildRow(row);
        showRowSegment(row);
    }

    if (manyNewRows)
        segmentTable->viewport()->show();
}

// A row keeps its place while its widgets live, so the handlers know their row by number.
void SegmentManagerDialog::buildRow(int row)
{
    segmentTable->setCellWidget(row, SelectColumn, createSelectCell());
    segmentTable->setCellWidget(row, SwitchColumn, createSwitchCell(row));
    for (int column = StartColumn; column <= DurationColumn; ++column)
        segmentTable->setItem(row, column, new QTableWidgetItem);
    segmentTable->setCellWidget(row, EditColumn,
                                createButtonCell(QStringLiteral("Edit"),
                                                 QStringLiteral("editRowButton"), row,
                                                 &SegmentManagerDialog::onRowEdit));
    segmentTable->setCellWidget(row, DeleteColumn,
                                createButtonCell(QStringLiteral("Delete"),
                                                 QStringLiteral("deleteRowButton"), row,
                                                 &SegmentManagerDialog::onRowDelete));
}

// Shows the row's segment in its widgets and items, and leaves the row unticked. Signals are
// blocked meanwhile, so that filling the table changes nothing.
void SegmentManagerDialog::showRowSegment(int row)
{
    const Segment &segment = rowSegments.at(row);
    for (int column : widgetColumns)
        cellControl(row, column)->setProperty(segmentIdProperty, segment.id);
    QCheckBox *checkBox = rowCheckBox(row);
    const QSignalBlocker quietBox(checkBox);
    checkBox->setChecked(false);
    auto *toggle = qobject_cast<QSlider *>(cellControl(row, SwitchColumn));
    const QSignalBlocker quietSwitch(toggle);
    toggle->setValue(segment.enabled ? 1 : 0);

    segmentTable->item(row, StartColumn)->setText(formatTime(segment.startTime));
    segmentTable->item(row, StartColumn)->setData(Qt::UserRole, segment.id);
    segmentTable->item(row, EndColumn)->setText(formatTime(segment.endTime));
    segmentTable->item(row, DurationColumn)
        ->setText(formatDuration(segment.endTime - segment.startTime));
    const QColor tint = rowTint(segment);
    for (int column = StartColumn; column <= DurationColumn; ++column)
        segmentTable->item(row, column)->setBackground(tint);
}

QWidget *SegmentManagerDialog::createSelectCell()
{
    auto *checkBox = new QCheckBox;
    connect(checkBox, &QCheckBox::toggled, this, [this] {
        onTableSelectionChanged();
        updateSelectAllState();
    });
    return cellContainer(checkBox, Qt::AlignCenter, {});
}

QWidget *SegmentManagerDialog::createSwitchCell(int row)
{
    auto *toggle = new QSlider(Qt::Horizontal);
    toggle->setObjectName(QStringLiteral("segmentSwitch"));
    toggle->setRange(0, 1);
    toggle->setPageStep(1);
    toggle->setFixedSize(60, 24);
    connect(toggle, &QSlider::valueChanged, this,
            [this, row](int value) { onRowSwitched(row, value); });
    return cellContainer(toggle, Qt::AlignLeft | Qt::AlignVCenter, { 5, 0, 5, 0 });
}

QWidget *SegmentManagerDialog::createButtonCell(const QString &text, const QString &name, int row,
                                                void (SegmentManagerDialog::*handler)(int row))
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setFixedSize(80, 28);
    connect(button, &QPushButton::clicked, this, [this, row, handler] { (this->*handler)(row); });
    return cellContainer(button, Qt::AlignCenter, {});
}

// The one widget inside a cell's container.
QWidget *SegmentManagerDialog::cellControl(int row, int column) const
{
    QWidget *cell = segmentTable->cellWidget(row, column);
    return cell ? cell->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QCheckBox *SegmentManagerDialog::rowCheckBox(int row) const
{
    return qobject_cast<QCheckBox *>(cellControl(row, SelectColumn));
}

QStringList SegmentManagerDialog::tickedSegmentIds() const
{
    QStringList ids;
    for (int row = 0; row < segmentTable->rowCount(); ++row) {
        const QCheckBox *checkBox = rowCheckBox(row);
        if (checkBox && checkBox->isChecked())
            ids << checkBox->property(segmentIdProperty).toString();
    }
    return ids;
}

void SegmentManagerDialog::refreshTable()
{
    if (applyingChange)
        return;
    populateTable();
    updateStatistics();
    updateSelectAllState();
}

void SegmentManagerDialog::updateStatistics()
{
    statisticsLabel->setText(
        QStringLiteral("Total Segments: %1 | Total Skip Duration: %2 | Percentage Skipped: %3%")
            .arg(QString::number(segmentManager->segments().size()),
                 formatDuration(segmentManager->totalSkipDuration()),
                 QString::number(segmentManager->percentageSkipped(videoDuration), 'f', 1)));
}

void SegmentManagerDialog::updateUndoRedoButtons()
{
    const bool canUndo = segmentManager->canUndo();
    undoButton->setEnabled(canUndo);
    undoButton->setToolTip(
        canUndo ? QStringLiteral("Undo: %1 (Ctrl+Z)").arg(segmentManager->undoDescription())
                : QStringLiteral("Undo last operation (Ctrl+Z)"));
    const bool canRedo = segmentManager->canRedo();
    redoButton->setEnabled(canRedo);
    redoButton->setToolTip(
        canRedo ? QStringLiteral("Redo: %1 (Ctrl+Y)").arg(segmentManager->redoDescription())
                : QStringLiteral("Redo last undone operation (Ctrl+Y)"));
}

void SegmentManagerDialog::onTableSelectionChanged()
{
    const qsizetype ticked = tickedSegmentIds().size();
    editButton->setEnabled(ticked == 1);
    deleteButton->setEnabled(ticked >= 1);
}

void SegmentManagerDialog::onSelectAll(bool checked)
{
    // The rows' own toggled handlers would recount every row for each row; count once instead.
    for (int row = 0; row < segmentTable->rowCount(); ++row) {
        if (QCheckBox *checkBox = rowCheckBox(row)) {
            const QSignalBlocker blocker(checkBox);
            checkBox->setChecked(checked);
        }
    }
    onTableSelectionChanged();
    updateSelectAllState();
}

void SegmentManagerDialog::onSelectAllClicked()
{
    const int rows = segmentTable->rowCount();
    const bool allTicked = tickedSegmentIds().size() == rows;
    onSelectAll(!allTicked);
}

void SegmentManagerDialog::updateSelectAllState()
{
    const qsizetype rows = segmentTable->rowCount();
    const qsizetype ticked = tickedSegmentIds().size();
    Qt::CheckState state = Qt::PartiallyChecked;
    if (rows == 0 || ticked == 0)
        state = Qt::Unchecked;
    else if (ticked == rows)
        state = Qt::Checked;
    selectAllCheckBox->setCheckState(state);
}

void SegmentManagerDialog::onSegmentDoubleClicked(int row, int /*column*/)
{
    const QTableWidgetItem *startItem = segmentTable->item(row, StartColumn);
    if (!startItem)
        return;
    const QString id = startItem->data(Qt::UserRole).toString();
    if (const Segment *segment = segmentManager->findSegmentById(id))
        emit segmentSelected(id, segment->startTime);
}

void SegmentManagerDialog::onRowSwitched(int row, int value)
{
    Segment changed = rowSegments.value(row);
    changed.enabled = value == 1;
    applyChange([&] { segmentManager->updateSegment(changed.id, changed); });
    emit segmentsUpdated();
}

void SegmentManagerDialog::onRowEdit(int row)
{
    if (const Segment *stored = segmentManager->findSegmentById(rowSegments.value(row).id))
        editSegment(*stored);
}

void SegmentManagerDialog::onRowDelete(int row)
{
    const QString id = rowSegments.value(row).id;
    if (!StyledMessageBox::askYesNo(
            this, QStringLiteral("Delete Segment"),
            QStringLiteral("Are you sure you want to delete this segment?")))
        return;
    applyChange([&] { segmentManager->removeSegment(id); });
}

// The editor leaves the on/off flag alone, so the stored one is carried over.
void SegmentManagerDialog::editSegment(const Segment &stored)
{
    const Segment original = stored; // the list may change while the editor runs
    SegmentEditorDialog editor(videoPath, original, videoDuration, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    Segment edited = editor.getSegment();
    edited.enabled = original.enabled;
    applyChange([&] { segmentManager->updateSegment(original.id, edited); });
}

void SegmentManagerDialog::onAddSegment()
{
    SegmentEditorDialog editor(videoPath, videoDuration, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    const Segment added = editor.getSegment();
    applyChange([&] { segmentManager->addSegment(added); });
}

void SegmentManagerDialog::onEditSegment()
{
    const QStringList ticked = tickedSegmentIds();
    const QString id = ticked.isEmpty() ? QString() : ticked.first();
    if (id.isEmpty()) {
        StyledMessageBox::inform(
            this, QStringLiteral("No Selection"),
            QStringLiteral("No segment selected. Please check a segment checkbox."),
            QMessageBox::Warning);
        return;
    }
    const Segment *stored = segmentManager->findSegmentById(id);
    if (!stored) {
        StyledMessageBox::inform(this, QStringLiteral("Error"),
                                 QStringLiteral("Segment with ID '%1' not found!").arg(id),
                                 QMessageBox::Critical);
        return;
    }
    editSegment(*stored);
}

void SegmentManagerDialog::onDeleteSegment()
{
    QList<Segment> doomed;
    for (const QString &id : tickedSegmentIds()) {
        if (const Segment *segment = segmentManager->findSegmentById(id))
            doomed << *segment;
    }
    if (doomed.isEmpty())
        return;
    const QString question = doomed.size() == 1
        ? QStringLiteral("Are you sure you want to delete this segment?")
        : QStringLiteral("Are you sure you want to delete %1 segments?").arg(doomed.size());
    if (!StyledMessageBox::askYesNo(this, QStringLiteral("Delete Segment(s)"), question))
        return;
    applyChange([&] { segmentManager->batchRemoveSegments(doomed); });
}

// The shortcuts reach these while the buttons are disabled; saving and rebuilding then is harmless.
void SegmentManagerDialog::onUndo()
{
    applyChange([this] { segmentManager->undo(); });
}

void SegmentManagerDialog::onRedo()
{
    applyChange([this] { segmentManager->redo(); });
}

void SegmentManagerDialog::onExportSkipList()
{
    QString filter;
    QString fileName
        = QFileDialog::getSaveFileName(this, QStringLiteral("Export Skip List"), QDir::homePath(),
                                       SegmentFiles::forExport(), &filter);
    if (fileName.isEmpty())
        return;
    if (const auto format = SegmentFiles::exportFormat(fileName, filter)) {
        exportEdl(fileName, *format);
        return;
    }
    if (!fileName.endsWith(skipListSuffix, Qt::CaseSensitive))
        fileName += skipListSuffix;
    if (segmentStorage->exportSkipList(videoPath, segmentManager->segments(), fileName))
        StyledMessageBox::inform(this, QStringLiteral("Success"),
                                 QStringLiteral("Skip list exported successfully!"));
    else
        StyledMessageBox::inform(this, QStringLiteral("Error"),
                                 QStringLiteral("Failed to export skip list."),
                                 QMessageBox::Critical);
}

void SegmentManagerDialog::onImportSkipList()
{
    QString filter = SegmentFiles::allSupported();
    const QString fileName
        = QFileDialog::getOpenFileName(this, QStringLiteral("Import Skip List"), QDir::homePath(),
                                       SegmentFiles::forImport(), &filter);
    if (fileName.isEmpty())
        return;
    QString sourceVideoPath;
    QList<Segment> imported;
    QString note;
    const bool read = SegmentFiles::isEdl(fileName)
        ? SegmentFiles::readEdl(fileName, videoFrameRate, videoDuration, imported, note)
        : segmentStorage->importSkipList(fileName, sourceVideoPath, imported);
    if (!read) {
        StyledMessageBox::inform(this, QStringLiteral("Error"),
                                 QStringLiteral("Failed to import skip list."),
                                 QMessageBox::Critical);
        return;
    }
    if (!StyledMessageBox::askYesNo(
            this, QStringLiteral("Import Skip List"),
            QStringLiteral("Found %1 segment(s).\n\nAdd to current video?").arg(imported.size())
                + (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note)))
        return;

    applyChange([&] { segmentManager->importSegments(imported); });
    StyledMessageBox::inform(this, QStringLiteral("Success"),
                             QStringLiteral("Imported %1 segment(s)!").arg(imported.size()));
}

// The proposals the parent keeps become segments in one undo step.
void SegmentManagerDialog::onScanSubtitles()
{
    const QString subtitlePath = SubtitleScanDialog::chooseSubtitleFile(videoPath, this);
    if (subtitlePath.isEmpty())
        return;
    SubtitleScanDialog scan(subtitlePath, this);
    if (scan.exec() != QDialog::Accepted)
        return;
    const QList<Segment> proposed = scan.checkedSegments();
    applyChange([&] { segmentManager->batchAddSegments(proposed); });
}

void SegmentManagerDialog::exportEdl(const QString &fileName, EdlFormat format)
{
    QString note;
    if (!SegmentFiles::writeEdl(fileName, segmentManager->segments(), format, note)) {
        StyledMessageBox::inform(this, QStringLiteral("Error"),
                                 QStringLiteral("Failed to export skip list."),
                                 QMessageBox::Critical);
        return;
    }
    StyledMessageBox::inform(this, QStringLiteral("Success"),
                             QStringLiteral("Skip list exported successfully!")
                                 + (note.isEmpty() ? QString() : QStringLiteral("\n\n") + note));
}

// Every change of the dialog's own: applied with the rebuilds of each step held back, written
// to the skip list, then shown once.
void SegmentManagerDialog::applyChange(const std::function<void()> &change)
{
    {
        const QScopedValueRollback<bool> holding(applyingChange, true);
        change();
    }
    saveSegments();
    refreshTable();
}

// A failed save is told once per dialog: the parent keeps working on the list in memory, but must
// know it is not on disk (a read-only folder, a full disk).
void SegmentManagerDialog::saveSegments()
{
    if (segmentStorage->saveSegments(videoPath, segmentManager->segments()) || saveFailureReported)
        return;
    saveFailureReported = true;
    StyledMessageBox::exec(
        this, QMessageBox::Warning, QStringLiteral("Skip List Not Saved"),
        QStringLiteral("The skip list could not be saved to:\n%1")
            .arg(segmentStorage->skipListLocationForUser(videoPath)),
        { { QStringLiteral("OK"), QMessageBox::AcceptRole, Styles::confirmButton() } }, true, 0,
        QStringLiteral("Your changes still apply while this video stays open, but they may not "
                       "be on disk. Check that the folder can be written to and that the disk is "
                       "not full. Further save errors in this window are not reported."));
}

QString SegmentManagerDialog::formatTime(qint64 ms) const
{
    return TimeFormat::format(ms);
}

QString SegmentManagerDialog::formatDuration(qint64 ms) const
{
    const qint64 minutes = ms / 60000;
    const qint64 seconds = ms / 1000 - minutes * 60;
    if (minutes <= 0)
        return QStringLiteral("%1s").arg(seconds);
    return QStringLiteral("%1m %2s").arg(minutes).arg(seconds);
}
