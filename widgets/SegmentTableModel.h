#pragma once

#include "Segment.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

// The columns of the segment table, left to right.
namespace SegmentTable {
enum Column {
    SelectColumn,
    SwitchColumn,
    StartColumn,
    EndColumn,
    DurationColumn,
    LabelColumn,
    KindColumn,
    CategoryColumn,
    SeverityColumn,
    EditColumn,
    DeleteColumn,
    ColumnCount
};
// Every cell of a row answers this role with its segment's identifier.
constexpr int SegmentIdRole = Qt::UserRole;
} // namespace SegmentTable

// The rows of the segment manager: a copy of each segment as last shown, and which rows the adult
// has ticked. The on/off switch is not changed here: a toggle is asked for through
// switchRequested, and the list it goes into hands the rows back.
class SegmentTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows the list and leaves every row unticked, quietly: the owner decides what a rebuild
    // shows. Rows that exist stay, so the view keeps its place.
    void setSegments(const QList<Segment> &segments);
    const Segment &segmentAt(int row) const { return rows.at(row); }

    QStringList tickedSegmentIds() const;
    qsizetype tickedCount() const { return ticked; }
    void setAllTicked(bool tick);
    // The rows chosen in the view: exactly these are ticked.
    void setTickedRows(const QList<int> &rowsToTick);
    QList<int> tickedRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static QString formatDuration(qint64 ms);

signals:
    void tickedChanged();
    void switchRequested(int row, bool enabled);
    // The label was edited in its cell; the list it goes into hands the rows back.
    void labelEditRequested(int row, const QString &label);

private:
    QVariant display(const Segment &segment, int column) const;
    QVariant checkState(int row, int column) const;

    QList<Segment> rows;
    std::vector<bool> rowTicked;
    qsizetype ticked = 0;
};
