#pragma once

#include "MuteProposal.h"
#include "Segment.h"
#include "SubtitleFile.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Reads a video's subtitle file and proposes a mute segment for every cue that holds a word of
// the word list; the parent checks the ones to keep. The dialog never touches the segment list:
// the caller adds checkedSegments() itself.
class SubtitleScanDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit SubtitleScanDialog(const QString &subtitlePath, QWidget *parent = nullptr);

    // The subtitle file beside the video when there is exactly one; otherwise the one the user
    // picks in a file dialog (empty when cancelled).
    static QString chooseSubtitleFile(const QString &videoPath, QWidget *parent);

    QList<Segment> checkedSegments() const;

private:
    void setupUI();
    QWidget *createWordListBox();
    QWidget *createButtonRow();
    void showFileState();

    void scan();
    void showProposals();
    void onItemChanged(QListWidgetItem *item);
    void resetWords();
    QStringList editedWords() const;
    void updateSummary();

    const QString subtitlePath;
    const SubtitleFile subtitleFile;
    QList<MuteProposal> proposals;
    QStringList scannedWords;
    // Cues (by their line in the file) the user unticked: kept when the offset moves the list.
    QSet<int> uncheckedCues;

    QLabel *fileLabel = nullptr;
    QLabel *problemsLabel = nullptr;
    QPlainTextEdit *wordListEdit = nullptr;
    QPushButton *resetWordsButton = nullptr;
    QPushButton *scanButton = nullptr;
    QSpinBox *offsetSpinBox = nullptr;
    QListWidget *proposalList = nullptr;
    QLabel *summaryLabel = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
