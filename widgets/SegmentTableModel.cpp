/*
 * Serves a list of segments to item views, one row per segment, and keeps a tick for each row
 * beside it. Views read through data, which hands over to display and checkState. Label and switch
 * edits are not stored here: setData emits a request, and the table shows the new value once
 * setSegments brings a list that has it. Ticks are the model's own state, held by row position in
 * rowTicked with their number in ticked, so the two must change together.
 */
#include "SegmentTableModel.h"

#include "SegmentColors.h"
#include "TimeFormat.h"

#include <QCoreApplication>
#include <QColor>

#include <algorithm>

using namespace SegmentTable;

namespace {

QString kindName(Segment::Action action)
{
    switch (action) {
    case Segment::Action::Mute:
        return QCoreApplication::translate("SegmentTableModel", "Mute");
    case Segment::Action::Blank:
        return QCoreApplication::translate("SegmentTableModel", "Blank");
    case Segment::Action::Skip:
        // Shares the return after the switch, so a value outside the enumerators also reads as
        // Skip.
        break;
    }
    return QCoreApplication::translate("SegmentTableModel", "Skip");
}

QColor rowTint(const Segment &segment)
{
    return SegmentColors::of(segment.action(), 30);
}

bool isTintedColumn(int column)
{
    // Depends on the order of the column enum: a column added between these two is tinted as well.
    return column >= StartColumn && column <= KindColumn;
}

} // namespace

// Changes the row count at the tail instead of resetting the model, so views keep their selection
// and scroll position by row number. Going from 5 segments to 3 removes rows 3 to 4; going from 3
// to 5 inserts rows 3 to 4.
void SegmentTableModel::setSegments(const QList<Segment> &segments)
{
    const int before = int(rows.size());
    const int after = int(segments.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows = segments;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows = segments;
        endInsertRows();
    } else {
        rows = segments;
    }
    // Ticks go by position, and a position may now hold another segment, so none carry over.
    rowTicked.assign(size_t(after), false);
    ticked = 0;
    // Any row may hold different content, even when the count is unchanged, so the whole table is
    // repainted.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, ColumnCount - 1));
}

QStringList SegmentTableModel::tickedSegmentIds() const
{
    QStringList ids;
    for (int row = 0; row < int(rows.size()); ++row) {
        if (rowTicked[size_t(row)])
            ids << rows.at(row).id;
    }
    return ids;
}

void SegmentTableModel::setAllTicked(bool tick)
{
    rowTicked.assign(rows.size(), tick);
    ticked = tick ? rows.size() : 0;
    if (!rows.isEmpty())
        emit dataChanged(index(0, SelectColumn), index(int(rows.size()) - 1, SelectColumn),
                         { Qt::CheckStateRole });
    emit tickedChanged();
}

// Replaces the ticks rather than adding to them. Rows out of range are dropped and duplicates
// count once: with 3 rows, {2, 2, 7} ticks only row 2 and leaves ticked at 1.
void SegmentTableModel::setTickedRows(const QList<int> &rowsToTick)
{
    std::vector<bool> wanted(rows.size(), false);
    for (const int row : rowsToTick) {
        if (row >= 0 && row < int(rows.size()))
            wanted[size_t(row)] = true;
    }
    // Also covers an empty table, where the index of the last row below would be invalid.
    if (wanted == rowTicked)
        return;
    rowTicked = wanted;
    ticked = std::count(rowTicked.cbegin(), rowTicked.cend(), true);
    emit dataChanged(index(0, SelectColumn), index(int(rows.size()) - 1, SelectColumn),
                     { Qt::CheckStateRole });
    emit tickedChanged();
}

QList<int> SegmentTableModel::tickedRows() const
{
    QList<int> found;
    for (int row = 0; row < int(rows.size()); ++row) {
        if (rowTicked[size_t(row)])
            found << row;
    }
    return found;
}

int SegmentTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int SegmentTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SegmentTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Segment &segment = rows.at(index.row());
    switch (role) {
    case SegmentIdRole:
        return segment.id.toString();
    case Qt::DisplayRole:
        return display(segment, index.column());
    case Qt::EditRole:
        return index.column() == LabelColumn ? QVariant(segment.label) : QVariant();
    case Qt::CheckStateRole:
        return checkState(index.row(), index.column());
    case Qt::BackgroundRole:
        return isTintedColumn(index.column()) ? QVariant(rowTint(segment)) : QVariant();
    default:
        return {};
    }
}

QVariant SegmentTableModel::display(const Segment &segment, int column) const
{
    switch (column) {
    case StartColumn:
        return TimeFormat::formatPrecise(segment.startTime);
    case EndColumn:
        return TimeFormat::formatPrecise(segment.endTime);
    case DurationColumn:
        return formatDuration(segment.endTime - segment.startTime);
    case LabelColumn:
        return segment.label;
    case KindColumn:
        return kindName(segment.action());
    case CategoryColumn:
        return SegmentCategories::displayName(segment.category);
    case SeverityColumn:
        return SegmentSeverity::displayName(segment.severity);
    case EditColumn:
        return tr("Edit");
    case DeleteColumn:
        return tr("Delete");
    default:
        return {};
    }
}

QVariant SegmentTableModel::checkState(int row, int column) const
{
    if (column == SelectColumn)
        return rowTicked[size_t(row)] ? Qt::Checked : Qt::Unchecked;
    if (column == SwitchColumn)
        return rows.at(row).enabled ? Qt::Checked : Qt::Unchecked;
    // An empty value, unlike Unchecked, tells views that the cell has no check box.
    return {};
}

bool SegmentTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    if (role == Qt::EditRole && index.column() == LabelColumn) {
        const QString label = value.toString().trimmed();
        // An empty or unchanged label asks for nothing: " Intro " typed over "Intro" is equal once
        // trimmed.
        if (!label.isEmpty() && label != rows.at(index.row()).label)
            emit labelEditRequested(index.row(), label);
        return true;
    }
    if (role != Qt::CheckStateRole)
        return false;
    // A partly checked value counts as off.
    const bool on = value.value<Qt::CheckState>() == Qt::Checked;
    const int row = index.row();
    if (index.column() == SwitchColumn) {
        if (on != rows.at(row).enabled)
            emit switchRequested(row, on);
        return true;
    }
    // Past this check the tick really flips, which keeps the step of one in ticked correct.
    if (index.column() != SelectColumn || rowTicked[size_t(row)] == on)
        return false;
    rowTicked[size_t(row)] = on;
    ticked += on ? 1 : -1;
    emit dataChanged(index, index, { Qt::CheckStateRole });
    emit tickedChanged();
    return true;
}

QVariant SegmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Looked up by section number, so the titles must stay in the order of the column enum; a
    // section beyond them gets an empty string.
    static const QStringList titles
        = { tr("Select"),   tr("Enable/Disable"), tr("Start Time"), tr("End Time"),
            tr("Duration"), tr("Label"),          tr("Kind"),       tr("Category"),
            tr("Severity"), tr("Edit"),           tr("Delete") };
    return titles.value(section);
}

Qt::ItemFlags SegmentTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == SelectColumn || index.column() == SwitchColumn)
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == LabelColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QString SegmentTableModel::formatDuration(qint64 ms)
{
    return TimeFormat::formatDuration(ms);
}
