#pragma once

#include "Segment.h"

#include <QDialog>

#include <functional>

class QCheckBox;
enum class EdlFormat;
class QLabel;
class QPushButton;
class QTableWidget;
class SegmentManager;
class SegmentStorage;

// The columns of the segment table, left to right.
namespace SegmentTable {
enum Column {
    SelectColumn,
    SwitchColumn,
    StartColumn,
    EndColumn,
    DurationColumn,
    EditColumn,
    DeleteColumn,
    ColumnCount
};
} // namespace SegmentTable

// The table in which the adult reviews and changes every segment of the open video. Each change
// goes through the segment list (and so into its undo history) and is written to the skip list
// at once.
class SegmentManagerDialog final : public QDialog
{
    Q_OBJECT

public:
    SegmentManagerDialog(SegmentManager *manager, SegmentStorage *storage, const QString &videoPath,
                         qint64 videoDuration, QWidget *parent = nullptr);
    // Frame numbers in an imported Kodi EDL need it; 0 while the engine does not know it.
    void setVideoFrameRate(double framesPerSecond) { videoFrameRate = framesPerSecond; }

signals:
    void segmentSelected(const QString &segmentId, qint64 startTime);
    void segmentsUpdated();

private slots:
    void onAddSegment();
    void onEditSegment();
    void onDeleteSegment();
    void onExportSkipList();
    void onImportSkipList();
    void onScanSubtitles();
    void onUndo();
    void onRedo();
    void onTableSelectionChanged();
    void onSegmentDoubleClicked(int row, int column);
    void onSelectAll(bool checked);
    void refreshTable();
    void updateStatistics();
    void updateUndoRedoButtons();

private:
    void exportEdl(const QString &fileName, EdlFormat format);

    void setupUI();
    QWidget *createLegend();
    QWidget *createButtonRow();
    void setupConnections();

    void populateTable();
    void buildRow(int row);
    void showRowSegment(int row);
    QWidget *createSelectCell();
    QWidget *createSwitchCell(int row);
    QWidget *createButtonCell(const QString &text, const QString &name, int row,
                              void (SegmentManagerDialog::*handler)(int row));
    QWidget *cellControl(int row, int column) const;
    QCheckBox *rowCheckBox(int row) const;
    QStringList tickedSegmentIds() const;
    void updateSelectAllState();
    void onSelectAllClicked();

    void onRowSwitched(int row, int value);
    void onRowEdit(int row);
    void onRowDelete(int row);
    void editSegment(const Segment &stored);

    void applyChange(const std::function<void()> &change);
    void saveSegments();

    QString formatTime(qint64 ms) const;
    QString formatDuration(qint64 ms) const;

    SegmentManager *segmentManager;
    SegmentStorage *segmentStorage;
    QString videoPath;
    qint64 videoDuration;
    double videoFrameRate = 0;
    QTableWidget *segmentTable = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *scanSubtitlesButton = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *statisticsLabel = nullptr;
    QCheckBox *selectAllCheckBox = nullptr;

    // The copy of each row's segment, taken when the row was last filled.
    QList<Segment> rowSegments;

    // While the dialog changes the list itself it rebuilds the table once afterwards, instead of
    // once for every segmentsChanged a batch emits.
    bool applyingChange = false;
    bool saveFailureReported = false;
};
