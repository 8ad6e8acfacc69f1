/*
 * Runs a modal-style flow from a subtitle source to a ticked list of mute segments. chooseSource()
 * settles on a file or text track first; the constructor then builds the widgets and starts
 * scan(), which hands a ScanJob to a worker thread while a timer polls its progress. When the
 * thread ends, onScanFinished() takes over the result, and showSourceState() and showProposals()
 * put it on screen. The unshifted result stays in scanned, so a new offset only rebuilds the list,
 * while new words need another scan. Row n of the list stands for entry n of proposals, and
 * ticking and collecting both rely on that.
 */
#include "SubtitleScanDialog.h"

#include "DefaultMuteWords.h"
#include "EmbeddedSubtitles.h"
#include "MuteProposer.h"
#include "ScreenFit.h"
#include "Settings.h"
#include "Styles.h"
#include "TimeFormat.h"
#include "SubtitleFile.h"
#include "WordMatcher.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Subtitles are seldom more than a few seconds off; a minute either way is plenty.
constexpr int maximumOffsetMs = 60000;
constexpr int offsetStepMs = 100;
// How many malformed cues the tooltip lists before it only counts the rest.
constexpr int listedProblems = 20;

// A cue's text as the list and its tooltip show it: far longer than any spoken line, and a
// cue of megabytes (one unbroken line) would freeze the window while the list lays it out.
constexpr qsizetype shownCueCharacters = 300;
constexpr qsizetype tooltipCueCharacters = 2000;

// The limit counts the text without the ellipsis: 300 characters at a limit of 300 come back
// unchanged, while 301 become the first 300 plus "…".
QString shortened(const QString &text, qsizetype characters)
{
    if (text.size() <= characters)
        return text;
    return text.first(characters) + QStringLiteral("…");
}

// The milliseconds are padded to three digits, so 61005 ms ends in ".005" and not ".5".
QString cueTime(qint64 ms)
{
    return QStringLiteral("%1.%2")
        .arg(TimeFormat::format(ms))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// One problem goes on each line, and a problem whose line is 0 or less is shown without a line
// number. With 25 problems the text has 20 of them and a last line that counts the other 5.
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

// The button has no parent yet; the layout it is added to passes it to the widget that owns the
// layout.
QPushButton *flatButton(const QString &name, const QString &text, Styles::FlatColor color)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setStyleSheet(Styles::flatButton(color));
    return button;
}

// How often the progress bar follows the worker.
constexpr int progressIntervalMs = 100;

// The stream index is filled in first and the remaining texts together in a single arg() call.
// That way a title that itself contains something like "%3" is not taken for a placeholder.
QString trackName(const SubtitleTrack &track)
{
    const QString language
        = track.language.isEmpty() ? SubtitleScanDialog::tr("unknown language") : track.language;
    if (track.title.isEmpty())
        return SubtitleScanDialog::tr("Track %1: %2 (%3)")
            .arg(track.streamIndex)
            .arg(language, track.codec);
    return SubtitleScanDialog::tr("Track %1: %2, %3 (%4)")
        .arg(track.streamIndex)
        .arg(track.title, language, track.codec);
}

// The parent's choice among the sources; none when cancelled. otherFile stands for "another
// file", chosen in a file dialog afterwards.
std::optional<int> askForSource(const QList<SubtitleSource> &sources,
                                const QStringList &pictureTracks, QWidget *parent)
{
    QDialog chooser(parent);
    chooser.setObjectName(QStringLiteral("subtitleSourceDialog"));
    chooser.setWindowTitle(SubtitleScanDialog::tr("Choose Subtitles"));
    chooser.setStyleSheet(Styles::darkDialog());
    auto *layout = new QVBoxLayout(&chooser);
    layout->addWidget(new QLabel(
        sources.isEmpty() && pictureTracks.isEmpty()
            ? SubtitleScanDialog::tr("This video has no subtitle track, and no subtitle file is "
                                     "beside it. Choose a subtitle file:")
            : SubtitleScanDialog::tr("Which subtitles should be scanned?")));
    // The row order carries the meaning of the answer: the sources come first, in the order of the
    // sources list, then the picture tracks, then the entry for another file.
    auto *list = new QListWidget(&chooser);
    list->setObjectName(QStringLiteral("sourceList"));
    for (const SubtitleSource &source : sources)
        list->addItem(source.name);
    // Shown, not hidden: the parent must know why such a track proposes nothing.
    for (const QString &name : pictureTracks) {
        auto *item = new QListWidgetItem(
            SubtitleScanDialog::tr("%1: pictures, cannot be read as text").arg(name), list);
        item->setFlags(Qt::NoItemFlags);
    }
    list->addItem(SubtitleScanDialog::tr("Another subtitle file…"));
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &chooser, &QDialog::accept);
    // No current row counts as a cancel, just like closing the dialog.
    if (chooser.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    // With two sources and one picture track, rows 0 and 1 are returned as they are, and row 3,
    // "Another subtitle file…", becomes -1. Adding a row before the sources would break this
    // mapping.
    const int row = list->currentRow();
    return row < sources.size() ? row : -1;
}

} // namespace

SubtitleScanDialog::SubtitleScanDialog(const SubtitleSource &source, QWidget *parent)
    : QDialog(parent)
    , source(source)
    , progressTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("subtitleScanDialog"));
    setWindowTitle(tr("Scan Subtitles"));
    setMinimumSize(640, 520);
    setStyleSheet(Styles::darkDialog());
    progressTimer->setInterval(progressIntervalMs);
    // The worker only stores an atomic number and this timer fetches it in the window's thread, so
    // the worker has no need to touch a widget.
    connect(progressTimer, &QTimer::timeout, this, [this] {
        if (job)
            progressBar->setValue(job->percent);
    });
    // The widgets must exist before scan(), which reads the word list from its editor and updates
    // the labels, the progress bar and the buttons.
    setupUI();
    ScreenFit::install(this);
    scan();
}

// For a file, -1 takes the place of the stream index, as it does for the files in chooseSource().
SubtitleScanDialog::SubtitleScanDialog(const QString &subtitlePath, QWidget *parent)
    : SubtitleScanDialog(SubtitleSource { subtitlePath, -1, QFileInfo(subtitlePath).fileName() },
                         parent)
{
}

// A scan still running is stopped: the thread must end before the dialog goes.
SubtitleScanDialog::~SubtitleScanDialog()
{
    if (scanThread) {
        // Setting the flag first lets the reading end early, so wait() need not last for a whole
        // scan. Qt aborts the program if a QThread is deleted while it still runs, hence the wait
        // before the delete.
        job->cancel = true;
        scanThread->wait();
        delete scanThread;
    }
}

std::optional<SubtitleSource> SubtitleScanDialog::chooseSource(const QString &videoPath,
                                                               QWidget *parent)
{
    QList<SubtitleSource> sources;
    QStringList pictureTracks;
    for (const SubtitleTrack &track : EmbeddedSubtitles::tracks(videoPath)) {
        if (track.text)
            sources << SubtitleSource { videoPath, track.streamIndex, trackName(track) };
        else
            pictureTracks << trackName(track);
    }
    for (const QString &file : SubtitleFile::filesBeside(videoPath))
        sources << SubtitleSource { file, -1, QFileInfo(file).fileName() };
    // A picture track makes the parent choose even if just one source can be read, so that the
    // track and the reason it is left out are seen.
    if (sources.size() == 1 && pictureTracks.isEmpty())
        return sources.first();
    const std::optional<int> chosen = askForSource(sources, pictureTracks, parent);
    if (!chosen)
        return std::nullopt;
    // A value of 0 or more is an index into sources; -1 goes on to the file dialog below.
    if (*chosen >= 0)
        return sources.at(*chosen);
    const QString file = QFileDialog::getOpenFileName(
        parent, tr("Choose Subtitle File"), QFileInfo(videoPath).absolutePath(),
        tr("Subtitle Files (*.srt *.ass *.ssa *.vtt);;All Files (*.*)"));
    if (file.isEmpty())
        return std::nullopt;
    return SubtitleSource { file, -1, QFileInfo(file).fileName() };
}

// The segments come from proposals, not from scanned, and so already carry the offset chosen in
// the spin box.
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

    // These widgets are created without a parent; adding them to the layout makes them children of
    // the dialog, which then deletes them.
    fileLabel = new QLabel;
    fileLabel->setObjectName(QStringLiteral("subtitleFileLabel"));
    fileLabel->setWordWrap(true);
    layout->addWidget(fileLabel);

    problemsLabel = new QLabel;
    problemsLabel->setObjectName(QStringLiteral("problemsLabel"));
    problemsLabel->setWordWrap(true);
    problemsLabel->setStyleSheet(QStringLiteral("color: #ffb74d;"));
    layout->addWidget(problemsLabel);

    layout->addWidget(createProgressRow());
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
    // The stretch factor gives the list the spare height when the dialog grows.
    layout->addWidget(proposalList, 1);

    summaryLabel = new QLabel;
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    layout->addWidget(summaryLabel);

    layout->addWidget(createButtonRow());

    // A changed offset moves the proposals already found and reads nothing again.
    connect(offsetSpinBox, &QSpinBox::valueChanged, this, &SubtitleScanDialog::showProposals);
    connect(proposalList, &QListWidget::itemChanged, this, &SubtitleScanDialog::onItemChanged);
}

QWidget *SubtitleScanDialog::createProgressRow()
{
    // The bar and its button share one widget so that scan() and onScanFinished() can show or hide
    // both through progressBar->parentWidget().
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("scanProgressBar"));
    progressBar->setRange(0, 100);
    stopButton
        = flatButton(QStringLiteral("stopScanButton"), tr("Stop Reading"), Styles::FlatColor::Red);
    layout->addWidget(progressBar, 1);
    layout->addWidget(stopButton);
    connect(stopButton, &QPushButton::clicked, this, &SubtitleScanDialog::stopScan);
    return row;
}

QWidget *SubtitleScanDialog::createWordListBox()
{
    auto *box = new QGroupBox(tr("Words to mute (one a line, * for any letters)"));
    box->setObjectName(QStringLiteral("wordListBox"));
    auto *layout = new QVBoxLayout(box);
    wordListEdit = new QPlainTextEdit;
    wordListEdit->setObjectName(QStringLiteral("wordListEdit"));
    // The editor is filled from the settings here because the first scan() takes its words from
    // the editor.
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
    // Accepting only closes the dialog; the ticked rows are still there for checkedSegments()
    // afterwards.
    connect(addButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

// The words are stored only when they differ, so that an untouched list keeps following the
// built-in one. Reading and matching run on a thread of their own: a film's subtitles may be
// large, and a track is read from the whole video file.
void SubtitleScanDialog::scan()
{
    // The words are fixed at this point: typing during the scan has no effect on it until scan()
    // is called again.
    scannedWords = editedWords();
    if (scannedWords != Settings::instance()->subtitleMuteWords())
        Settings::instance()->setSubtitleMuteWords(scannedWords);
    // The scan button is disabled during a scan, but the button for the built-in list is not, so a
    // thread may still be running here. It is cancelled and waited for, which blocks the window
    // until it returns.
    if (scanThread) {
        job->cancel = true;
        scanThread->wait();
        delete scanThread;
        scanThread = nullptr;
    }
    // Every run gets a new job, because the cancel flag of the last one may still be set and its
    // percent is not back at 0.
    job = std::make_shared<ScanJob>();
    const std::shared_ptr<ScanJob> running = job;
    // The thread gets its own copies of the source and the words and a share in the job, so it
    // reads no member of the dialog. The job lives as long as either side still holds it.
    scanThread = QThread::create([running, source = source, words = scannedWords] {
        running->result = SubtitleScan::run(source, words, running->cancel, running->percent);
    });
    // Connected before start(), so that even a very short scan is reported. The dialog lives in
    // the window's thread, so the slot is queued there and does not run in the worker.
    connect(scanThread, &QThread::finished, this, &SubtitleScanDialog::onScanFinished);
    fileLabel->setText(tr("Reading %1…").arg(source.name));
    problemsLabel->hide();
    progressBar->setValue(0);
    progressBar->parentWidget()->show();
    scanButton->setEnabled(false);
    addButton->setEnabled(false);
    progressTimer->start();
    scanThread->start();
}

// This only raises the flag and returns at once. The thread ends by itself later, and
// onScanFinished() then puts the buttons and the progress row back.
void SubtitleScanDialog::stopScan()
{
    if (job)
        job->cancel = true;
}

void SubtitleScanDialog::onScanFinished()
{
    // The finished signal of a thread replaced meanwhile comes too late to matter.
    if (!scanThread || !scanThread->isFinished())
        return;
    // The pointer is cleared before showProposals() runs, because updateSummary() keeps the add
    // button disabled as long as isScanning() is true.
    delete scanThread;
    scanThread = nullptr;
    progressTimer->stop();
    progressBar->parentWidget()->hide();
    scanButton->setEnabled(true);
    // The result may be moved without a lock: the check above has made sure that the thread
    // writing it has finished.
    scanned = std::move(job->result);
    showSourceState();
    showProposals();
}

// Never an empty, clean-looking list for subtitles that were not read: the label says why.
void SubtitleScanDialog::showSourceState()
{
    const QList<SubtitleProblem> &problems = scanned.problems;
    // Returning here leaves the problems label hidden, as scan() left it.
    if (scanned.cancelled) {
        fileLabel->setText(tr("Reading %1 was stopped: nothing was checked.").arg(source.name));
        return;
    }
    if (!scanned.readable) {
        fileLabel->setText(tr("Could not read %1.").arg(source.name));
        // An unreadable source has its problems spelled out in the label itself; otherwise the
        // label only counts them and the tooltip lists them.
        problemsLabel->setText(problemList(problems));
        problemsLabel->show();
        return;
    }
    // There is no return in this case, so the notes below can still tell how many cues were
    // malformed.
    if (scanned.cueCount == 0) {
        fileLabel->setText(
            tr("No subtitle in %1 could be read, so nothing was checked.").arg(source.name));
    } else if (source.isTrack()) {
        fileLabel->setText(tr("%1: %n cue(s)", nullptr, scanned.cueCount).arg(source.name));
    } else {
        fileLabel->setText(
            tr("%1 (%2): %n cue(s)", nullptr, scanned.cueCount).arg(source.name, scanned.encoding));
    }
    QStringList notes;
    if (!problems.isEmpty())
        notes << tr("%n malformed cue(s) skipped.", nullptr, int(problems.size()));
    if (scanned.undecidedCount > 0)
        notes << tr("%n cue(s) could not be checked against the word list; they are proposed so "
                    "that you can listen to them.",
                    nullptr, scanned.undecidedCount);
    problemsLabel->setVisible(!notes.isEmpty());
    problemsLabel->setText(notes.join(QLatin1Char(' ')));
    problemsLabel->setToolTip(problemList(problems));
}

void SubtitleScanDialog::showProposals()
{
    // The shift starts from the scanned times each time, so offsets do not add up: going from 100
    // to 200 ms moves the segments by 200 ms, not 300.
    proposals = MuteProposer::shifted(scanned.proposals, offsetSpinBox->value());
    // The list's signals are blocked while it is refilled, so onItemChanged() does not run for
    // these rows and the summary is counted once, at the end.
    const QSignalBlocker blocker(proposalList);
    proposalList->clear();
    for (const MuteProposal &proposal : proposals) {
        // The text is cut before its line breaks are replaced, so a huge cue is not searched as a
        // whole. Each break turns into three characters, so the row may end up slightly longer
        // than the limit.
        const QString text = shortened(proposal.maskedText, shownCueCharacters)
                                 .replace(QLatin1Char('\n'), QStringLiteral(" / "));
        auto *item = new QListWidgetItem(
            QStringLiteral("%1 – %2   %3")
                .arg(cueTime(proposal.segment.startTime), cueTime(proposal.segment.endTime), text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The new rows take their ticks from uncheckedCues, since clear() has deleted the old
        // items with their check states. A cue not in the set starts ticked.
        item->setCheckState(uncheckedCues.contains(proposal.cue.line) ? Qt::Unchecked
                                                                      : Qt::Checked);
        item->setToolTip(shortened(proposal.maskedText, tooltipCueCharacters));
        proposalList->addItem(item);
    }
    updateSummary();
}

// The cue's line is remembered and not its row, because rows change when another word list finds
// other cues. The set is not emptied by scan(), so an unticked cue stays unticked after scanning
// again.
void SubtitleScanDialog::onItemChanged(QListWidgetItem *item)
{
    const int line = proposals.at(proposalList->row(item)).cue.line;
    if (item->checkState() == Qt::Checked)
        uncheckedCues.remove(line);
    else
        uncheckedCues.insert(line);
    updateSummary();
}

// scan() reads the words back from the editor, so the text must be replaced first; scan() also
// stores the list if it differs from the settings.
void SubtitleScanDialog::resetWords()
{
    wordListEdit->setPlainText(DefaultMuteWords::words().join(QLatin1Char('\n')));
    scan();
}

// Blank lines are dropped and spaces around a word removed, so " one ", an empty line and "two"
// give "one" and "two". Order and repeated words are kept.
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
    // Rows can still be ticked while a new scan runs, and the second condition keeps such a click
    // from enabling the button before the scan is over.
    addButton->setEnabled(checked > 0 && !isScanning());
}
