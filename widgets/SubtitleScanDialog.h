#pragma once

#include "MuteProposal.h"
#include "Segment.h"
#include "SubtitleScan.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QThread;
class QTimer;
class QPushButton;
class QSpinBox;

// Reads a video's subtitles (a file beside it or a text track inside it) on a worker thread and
// proposes a mute segment for every cue that holds a word of the word list; the parent checks
// the ones to keep. The dialog never touches the segment list: the caller adds
// checkedSegments() itself.
class SubtitleScanDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit SubtitleScanDialog(const SubtitleSource &source, QWidget *parent = nullptr);
    // A subtitle file.
    explicit SubtitleScanDialog(const QString &subtitlePath, QWidget *parent = nullptr);
    ~SubtitleScanDialog() override;

    // What to scan: the one source when the video has exactly one (its text track or the file
    // beside it); otherwise the parent chooses among its tracks, the files beside it and any
    // other file. Tracks of pictures are listed as unreadable. None when the parent cancels.
    static std::optional<SubtitleSource> chooseSource(const QString &videoPath, QWidget *parent);

    QList<Segment> checkedSegments() const;
    bool isScanning() const { return scanThread != nullptr; }

private:
    // Shared by the dialog and the thread: the thread only writes the result and the percent.
    struct ScanJob
    {
        std::atomic_bool cancel { false };
        std::atomic_int percent { 0 };
        SubtitleScanResult result;
    };

    void setupUI();
    QWidget *createWordListBox();
    QWidget *createProgressRow();
    QWidget *createButtonRow();

    void scan();
    void stopScan();
    void onScanFinished();
    void showSourceState();
    void showProposals();
    void onItemChanged(QListWidgetItem *item);
    void resetWords();
    QStringList editedWords() const;
    void updateSummary();

    const SubtitleSource source;
    SubtitleScanResult scanned;
    // The scanned proposals moved by the offset, as the list shows them.
    QList<MuteProposal> proposals;
    QStringList scannedWords;
    // Cues (by their line in the file) the user unticked: kept when the offset moves the list.
    QSet<int> uncheckedCues;

    std::shared_ptr<ScanJob> job;
    QThread *scanThread = nullptr;
    QTimer *progressTimer = nullptr;

    QLabel *fileLabel = nullptr;
    QLabel *problemsLabel = nullptr;
    QPlainTextEdit *wordListEdit = nullptr;
    QPushButton *resetWordsButton = nullptr;
    QPushButton *scanButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *stopButton = nullptr;
    QSpinBox *offsetSpinBox = nullptr;
    QListWidget *proposalList = nullptr;
    QLabel *summaryLabel = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
