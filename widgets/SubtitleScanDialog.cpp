#include "SubtitleScanDialog.h"

#include "DefaultMuteWords.h"
#include "MuteProposer.h"
#include "Settings.h"
#include "Styles.h"
#include "TimeFormat.h"
#include "WordMatcher.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Subtitles are seldom more than a few seconds off; a minute either way is plenty.
constexpr int maximumOffsetMs = 60000;
constexpr int offsetStepMs = 100;
// How many malformed cues the tooltip lists before it only counts the rest.
constexpr int listedProblems = 20;

QString cueTime(qint64 ms)
{
    return QStringLiteral("%1.%2")
        .arg(TimeFormat::format(ms))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString problemList(const QList<SubtitleProblem> &problems)
{
    QStringList lines;
    for (const SubtitleProblem &problem : problems.mid(0, listedProblems))
        lines << (problem.line > 0
                      ? QCoreApplication::translate("SubtitleScanDialog", "Line %1: %2")
                            .arg(problem.line)
                            .arg(problem.reason)
                      : problem.reason);
    if (problems.size() > listedProblems)
        lines << QCoreApplication::translate("SubtitleScanDialog", "… and %n more", nullptr,
                                             int(problems.size() - listedProblems));
    return lines.join(QLatin1Char('\n'));
}

QPushButton *flatButton(const QString &name, const QString &text, Styles::FlatColor color)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setStyleSheet(Styles::flatButton(color));
    return button;
}

} // namespace

SubtitleScanDialog::SubtitleScanDialog(const QString &subtitlePath, QWidget *parent)
    : QDialog(parent)
    , subtitlePath(subtitlePath)
    , subtitleFile(SubtitleFile::read(subtitlePath))
{
    setObjectName(QStringLiteral("subtitleScanDialog"));
    setWindowTitle(tr("Scan Subtitles"));
    setMinimumSize(640, 520);
    setStyleSheet(Styles::darkDialog());
    setupUI();
    showFileState();
    scan();
}

QString SubtitleScanDialog::chooseSubtitleFile(const QString &videoPath, QWidget *parent)
{
    const QStringList beside = SubtitleFile::filesBeside(videoPath);
    if (beside.size() == 1)
        return beside.first();
    return QFileDialog::getOpenFileName(
        parent, tr("Choose Subtitle File"), QFileInfo(videoPath).absolutePath(),
        tr("Subtitle Files (*.srt *.ass *.ssa *.vtt);;All Files (*.*)"));
}

QList<Segment> SubtitleScanDialog::checkedSegments() const
{
    QList<Segment> checked;
    for (int row = 0; row < proposalList->count(); ++row) {
        if (proposalList->item(row)->checkState() == Qt::Checked)
            checked << proposals.at(row).segment;
    }
    return checked;
}

void SubtitleScanDialog::setupUI()
{
    auto *layout = new QVBoxLayout(this);

    fileLabel = new QLabel;
    fileLabel->setObjectName(QStringLiteral("subtitleFileLabel"));
    fileLabel->setWordWrap(true);
    layout->addWidget(fileLabel);

    problemsLabel = new QLabel;
    problemsLabel->setObjectName(QStringLiteral("problemsLabel"));
    problemsLabel->setWordWrap(true);
    problemsLabel->setStyleSheet(QStringLiteral("color: #ffb74d;"));
    layout->addWidget(problemsLabel);

    layout->addWidget(createWordListBox());

    auto *offsetRow = new QHBoxLayout;
    auto *offsetLabel = new QLabel(tr("Shift subtitle times by:"));
    offsetRow->addWidget(offsetLabel);
    offsetSpinBox = new QSpinBox;
    offsetLabel->setBuddy(offsetSpinBox);
    offsetSpinBox->setObjectName(QStringLiteral("offsetSpinBox"));
    offsetSpinBox->setRange(-maximumOffsetMs, maximumOffsetMs);
    offsetSpinBox->setSingleStep(offsetStepMs);
    offsetSpinBox->setSuffix(tr(" ms"));
    offsetSpinBox->setToolTip(
        tr("Negative values move the mute segments earlier, positive ones later."));
    offsetRow->addWidget(offsetSpinBox);
    offsetRow->addStretch();
    layout->addLayout(offsetRow);

    proposalList = new QListWidget;
    proposalList->setObjectName(QStringLiteral("proposalList"));
    layout->addWidget(proposalList, 1);

    summaryLabel = new QLabel;
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    layout->addWidget(summaryLabel);

    layout->addWidget(createButtonRow());

    connect(offsetSpinBox, &QSpinBox::valueChanged, this, &SubtitleScanDialog::showProposals);
    connect(proposalList, &QListWidget::itemChanged, this, &SubtitleScanDialog::onItemChanged);
}

QWidget *SubtitleScanDialog::createWordListBox()
{
    auto *box = new QGroupBox(tr("Words to mute (one a line, * for any letters)"));
    box->setObjectName(QStringLiteral("wordListBox"));
    auto *layout = new QVBoxLayout(box);
    wordListEdit = new QPlainTextEdit;
    wordListEdit->setObjectName(QStringLiteral("wordListEdit"));
    wordListEdit->setPlainText(Settings::instance()->subtitleMuteWords().join(QLatin1Char('\n')));
    wordListEdit->setMaximumHeight(120);
    layout->addWidget(wordListEdit);

    auto *row = new QHBoxLayout;
    resetWordsButton = flatButton(QStringLiteral("resetWordsButton"), tr("Built-in List"),
                                  Styles::FlatColor::Grey);
    scanButton
        = flatButton(QStringLiteral("scanButton"), tr("Scan Again"), Styles::FlatColor::Blue);
    row->addWidget(resetWordsButton);
    row->addStretch();
    row->addWidget(scanButton);
    layout->addLayout(row);

    connect(resetWordsButton, &QPushButton::clicked, this, &SubtitleScanDialog::resetWords);
    connect(scanButton, &QPushButton::clicked, this, &SubtitleScanDialog::scan);
    return box;
}

QWidget *SubtitleScanDialog::createButtonRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    addButton = flatButton(QStringLiteral("addCheckedButton"), tr("Add Checked"),
                           Styles::FlatColor::Green);
    cancelButton
        = flatButton(QStringLiteral("cancelButton"), tr("Cancel"), Styles::FlatColor::Grey);
    layout->addStretch();
    layout->addWidget(addButton);
    layout->addWidget(cancelButton);
    connect(addButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void SubtitleScanDialog::showFileState()
{
    const QString name = QFileInfo(subtitlePath).fileName();
    if (!subtitleFile.readable) {
        fileLabel->setText(tr("Could not read %1.").arg(name));
        problemsLabel->setText(problemList(subtitleFile.parsed.problems));
        return;
    }
    fileLabel->setText(tr("%1 (%2): %n cue(s)", nullptr, int(subtitleFile.parsed.cues.size()))
                           .arg(name, SubtitleDecoder::encodingName(subtitleFile.encoding)));
    const QList<SubtitleProblem> &problems = subtitleFile.parsed.problems;
    problemsLabel->setVisible(!problems.isEmpty());
    problemsLabel->setText(tr("%n malformed cue(s) skipped.", nullptr, int(problems.size())));
    problemsLabel->setToolTip(problemList(problems));
}

// The words are stored only when they differ, so that an untouched list keeps following the
// built-in one.
void SubtitleScanDialog::scan()
{
    scannedWords = editedWords();
    if (scannedWords != Settings::instance()->subtitleMuteWords())
        Settings::instance()->setSubtitleMuteWords(scannedWords);
    showProposals();
}

void SubtitleScanDialog::showProposals()
{
    proposals = MuteProposer::propose(subtitleFile.parsed.cues, WordMatcher(scannedWords),
                                      offsetSpinBox->value());
    const QSignalBlocker blocker(proposalList);
    proposalList->clear();
    for (const MuteProposal &proposal : proposals) {
        const QString text
            = QString(proposal.maskedText).replace(QLatin1Char('\n'), QStringLiteral(" / "));
        auto *item = new QListWidgetItem(
            QStringLiteral("%1 – %2   %3")
                .arg(cueTime(proposal.segment.startTime), cueTime(proposal.segment.endTime), text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(uncheckedCues.contains(proposal.cue.line) ? Qt::Unchecked
                                                                      : Qt::Checked);
        item->setToolTip(proposal.maskedText);
        proposalList->addItem(item);
    }
    updateSummary();
}

void SubtitleScanDialog::onItemChanged(QListWidgetItem *item)
{
    const int line = proposals.at(proposalList->row(item)).cue.line;
    if (item->checkState() == Qt::Checked)
        uncheckedCues.remove(line);
    else
        uncheckedCues.insert(line);
    updateSummary();
}

void SubtitleScanDialog::resetWords()
{
    wordListEdit->setPlainText(DefaultMuteWords::words().join(QLatin1Char('\n')));
    scan();
}

QStringList SubtitleScanDialog::editedWords() const
{
    QStringList words;
    for (const QString &line : wordListEdit->toPlainText().split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

void SubtitleScanDialog::updateSummary()
{
    const qsizetype checked = checkedSegments().size();
    summaryLabel->setText(
        tr("%1 of %n proposal(s) checked.", nullptr, int(proposals.size())).arg(checked));
    addButton->setEnabled(checked > 0);
}
