#pragma once

#include "Segment.h"
#include "SegmentTableModel.h"
#include "SkipListImport.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
enum class EdlFormat;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QTableView;
class SegmentManager;
class SegmentStorage;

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
    // "Add Segment" starts from where the player is, this long.
    void setPlayerPosition(qint64 ms) { playerPosition = ms; }
    static constexpr qint64 addedSegmentLengthMs = 5000;
    // A button of the row for one of the window's commands (the catalog's, for one).
    void addCommandButton(QAction *action);

signals:
    void segmentSelected(const QString &segmentId, qint64 startTime);
    void segmentsUpdated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void fitToThisCopy(const SkipListImport &list);

    void setupUI();
    QWidget *createLegend();
    QWidget *createFilterRow();
    QWidget *createButtonRow();
    void setupConnections();

    void populateTable();
    QStringList tickedSegmentIds() const;
    void updateSelectAllState();
    void onSelectAllClicked();

    void onRowSwitched(int row, int value);
    void onLabelEdited(int row, const QString &label);
    void jumpToRow(int row);
    void tickSelectedRows();
    void selectTickedRows();
    void setupRowKeys();
    void showRowMenu(const QPoint &position);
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
    qint64 playerPosition = 0;
    SegmentTableModel *tableModel = nullptr;
    QTableView *segmentTable = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *scanSubtitlesButton = nullptr;
    // The row of the file commands, where commands from outside the dialog are added too.
    QHBoxLayout *fileButtons = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *statisticsLabel = nullptr;
    QCheckBox *selectAllCheckBox = nullptr;
    // "All categories" or one: the table shows only its segments.
    QComboBox *categoryFilter = nullptr;
    QLabel *categoryStatisticsLabel = nullptr;

    // While the dialog changes the list itself it rebuilds the table once afterwards, instead of
    // once for every segmentsChanged a batch emits.
    bool applyingChange = false;
    bool saveFailureReported = false;
    // The view's selection and the ticks follow each other; this stops the echo.
    bool syncingSelection = false;
};
