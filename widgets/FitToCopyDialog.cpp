/*
 * Runs the sound comparison behind a two-page dialog, first progress and then the result. The
 * constructor builds both pages, wires the job's signals and starts it last. Progress reports move
 * the bar, and the finished signal leads to showResult, which fills the table, words the verdict
 * and reveals Apply if the fit did not fail. The job is a child of the dialog and holds the
 * result, so what fit() returns lives no longer than the dialog.
 */
#include "FitToCopyDialog.h"

#include "ListFitJob.h"
#include "Styles.h"
#include "TimeFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in the constructor. ColumnCount comes last and so
// equals the number of columns, 4.
enum Column { OldTime, NewTime, Confidence, Label, ColumnCount };

// Both ends are shown with the full fraction, so that small shifts between old and new times
// remain visible.
QString range(const Segment &segment)
{
    return QStringLiteral("%1 – %2").arg(
        TimeFormat::formatPrecise(segment.startTime, TimeFormat::Fraction::Full),
        TimeFormat::formatPrecise(segment.endTime, TimeFormat::Fraction::Full));
}

} // namespace

// The job and the widgets get a parent inside the dialog, so Qt deletes them with it and the
// destructor has nothing to do by hand.
FitToCopyDialog::FitToCopyDialog(const QList<Segment> &segments, const Soundprint &listPrint,
                                 const QString &originalVideo, const QString &copyVideo,
                                 QWidget *parent)
    : QDialog(parent)
    , job(new ListFitJob(segments, listPrint, originalVideo, copyVideo, this))
    , pages(new QStackedWidget(this))
    , stepLabel(new QLabel(tr("Listening to the sound…"), this))
    , progressBar(new QProgressBar(this))
    , verdictLabel(new QLabel(this))
    , table(new QTableWidget(this))
    , applyButton(new QPushButton(tr("Apply"), this))
    , cancelButton(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Fit to This Copy"));
    setObjectName(QStringLiteral("fitToCopyDialog"));
    setStyleSheet(Styles::darkDialog());
    resize(720, 480);

    auto *progressPage = new QWidget(pages);
    auto *progressLayout = new QVBoxLayout(progressPage);
    stepLabel->setObjectName(QStringLiteral("fitStep"));
    stepLabel->setWordWrap(true);
    progressBar->setObjectName(QStringLiteral("fitProgress"));
    // The job reports thousandths, so a progress of 437 fills 43.7 percent of the bar.
    progressBar->setRange(0, 1000);
    progressBar->setTextVisible(false);
    progressLayout->addStretch();
    progressLayout->addWidget(stepLabel);
    progressLayout->addWidget(progressBar);
    progressLayout->addStretch();
    pages->addWidget(progressPage);

    auto *resultPage = new QWidget(pages);
    auto *resultLayout = new QVBoxLayout(resultPage);
    verdictLabel->setObjectName(QStringLiteral("fitVerdict"));
    verdictLabel->setWordWrap(true);
    table->setObjectName(QStringLiteral("fitTable"));
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(
        { tr("Old time"), tr("New time"), tr("Confidence"), tr("Label") });
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setStyleSheet(
        QStringLiteral("QTableWidget { background: #1e1e1e; color: white; gridline-color: #3f3f46; "
                       "border: 1px solid #3f3f46; }"
                       "QHeaderView::section { background: #3f3f46; color: white; border: none; "
                       "padding: 4px; }"));
    resultLayout->addWidget(verdictLabel);
    resultLayout->addWidget(table);
    pages->addWidget(resultPage);

    applyButton->setObjectName(QStringLiteral("fitApply"));
    applyButton->setStyleSheet(Styles::confirmButton());
    // Apply stays hidden until showResult has a usable fit. Its click is what accepts the dialog,
    // so a running or failed comparison leaves the user with Cancel.
    applyButton->hide();
    cancelButton->setObjectName(QStringLiteral("fitCancel"));
    cancelButton->setStyleSheet(Styles::cancelButton());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // rejected is emitted for the Cancel button, Esc and closing the window alike, so each of
    // these stops the job.
    connect(this, &QDialog::rejected, job, &ListFitJob::cancel);
    connect(job, &ListFitJob::progress, this, [this](int permille, const QString &step) {
        progressBar->setValue(permille);
        stepLabel->setText(step);
    });
    connect(job, &ListFitJob::finished, this, &FitToCopyDialog::showResult);
    // Started after the connections above, so that no early signal from the job is missed.
    job->start();
}

FitToCopyDialog::~FitToCopyDialog() = default;

// Returns a reference to the job's own result, not a copy; a caller that needs it after the dialog
// is gone must copy it first.
const ListFit &FitToCopyDialog::fit() const
{
    return job->result();
}

// Turns the job's result into one of three outcomes: an error with no Apply, a confident fit with
// Apply as the default, or a doubtful one where Apply has to be picked on purpose.
void FitToCopyDialog::showResult()
{
    // finished may still arrive for a cancelled job; the dialog has been rejected by then and its
    // result is of no use.
    if (job->isCancelled())
        return;
    const ListFit &result = job->result();
    pages->setCurrentIndex(1);
    // Returning here leaves Apply hidden, so a failed fit cannot be accepted, and the empty table
    // is put away.
    if (result.failed()) {
        verdictLabel->setText(tr("The list could not be fitted: %1").arg(result.error));
        table->hide();
        return;
    }
    fillTable(result);
    // Segments without a match: with 12 in the list and 10 matched, this is 2.
    const qsizetype missing = result.segments.size() - result.matchedCount();
    QString verdict;
    if (result.isConfident()) {
        // %n takes the total so that the plural follows it, and %1 the matched count: 10 and 12
        // read as "10 of 12".
        verdict = tr("The sound of this copy matches the list's: %1 of %n segment(s) found.",
                     nullptr, int(result.segments.size()))
                      .arg(result.matchedCount());
        if (missing > 0)
            verdict += QLatin1Char(' ')
                + tr("%n segment(s) lie in parts this copy does not have and are left out.",
                     nullptr, int(missing));
        applyButton->setText(tr("Apply"));
        applyButton->setDefault(true);
    } else {
        // Nothing is applied on a guess: the parent must choose it knowingly.
        verdict = tr("Low confidence: the sound of this copy does not surely match the copy the "
                     "list was made on, so its segments could land in the wrong places. Nothing "
                     "is applied unless you choose Apply Anyway.");
        applyButton->setText(tr("Apply Anyway"));
        applyButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Orange));
        // With no match at all there is nothing to apply, so the button is shown but cannot be
        // pressed.
        applyButton->setEnabled(result.matchedCount() > 0);
        // Enter should cancel here. The focus moves as well, because a focused push button in a
        // dialog takes over as the default.
        cancelButton->setDefault(true);
        cancelButton->setFocus();
    }
    verdictLabel->setText(verdict);
    applyButton->show();
}

// Gives each segment one row, matched or not, in the order of the fit. Confidence is a fraction
// shown as a rounded percentage: 0.876 becomes "88 %". An unmatched segment shows a dash and a
// note in place of its new time.
void FitToCopyDialog::fillTable(const ListFit &fit)
{
    table->setRowCount(static_cast<int>(fit.segments.size()));
    for (int row = 0; row < fit.segments.size(); ++row) {
        const SegmentFit &segment = fit.segments[row];
        // The table takes ownership of each item set.
        const auto set = [&](int column, const QString &text) {
            table->setItem(row, column, new QTableWidgetItem(text));
        };
        set(OldTime, range(segment.original));
        set(NewTime, segment.matched ? range(segment.fitted) : tr("not in this copy"));
        set(Confidence,
            segment.matched ? QStringLiteral("%1 %").arg(std::lround(segment.confidence * 100))
                            : QStringLiteral("—"));
        set(Label, segment.original.label);
        // Rows that are unmatched or below the confident level are coloured. This has to follow
        // the four set calls, since item() returns null for a cell that was not yet filled.
        if (!segment.matched || segment.confidence < ListFit::confidentLevel)
            for (int column = 0; column < ColumnCount; ++column)
                table->item(row, column)->setForeground(QColor(QStringLiteral("#FF9800")));
    }
    table->resizeColumnsToContents();
}
