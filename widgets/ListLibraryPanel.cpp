/*
 * Shows how much the skip list library holds and lets the user clear out lists whose videos have
 * not been seen for a year. The panel keeps just the folder path; showSize and removeOldLists each
 * open a ListLibrary on it, so their figures are read at that moment. Removal counts first, asks,
 * removes, and then refreshes the label.
 */
#include "ListLibraryPanel.h"

#include "ListLibrary.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// Inside the constructor the name folder means the argument, which may be empty; the member holds
// the resolved path, and that is what showSize reads.
ListLibraryPanel::ListLibraryPanel(QWidget *parent, const QString &folder)
    : QGroupBox(tr("Skip List Library"), parent)
    , folder(folder.isEmpty() ? ListLibrary::defaultFolder() : folder)
    , sizeLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("listLibraryPanel"));
    sizeLabel->setObjectName(QStringLiteral("librarySizeLabel"));
    sizeLabel->setWordWrap(true);
    sizeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *remove = new QPushButton(tr("Remove lists of videos not seen for a year…"), this);
    remove->setObjectName(QStringLiteral("removeOldListsButton"));
    remove->setStyleSheet(Styles::flatButton(Styles::FlatColor::Red));
    connect(remove, &QPushButton::clicked, this, &ListLibraryPanel::removeOldLists);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sizeLabel);
    layout->addWidget(remove, 0, Qt::AlignLeft);
    // The label is filled here and again after a removal; other changes to the library do not
    // update it while the panel is open.
    showSize();
}

void ListLibraryPanel::showSize()
{
    ListLibrary library(folder);
    const int count = library.count();
    sizeLabel->setText(tr("Every skip list is also kept here, found by the video's content: "
                          "%n list(s), %1.\n%2",
                          nullptr, count)
                           .arg(QLocale().formattedDataSize(library.totalBytes()),
                                QDir::toNativeSeparators(folder)));
}

void ListLibraryPanel::removeOldLists()
{
    ListLibrary library(folder);
    // Worked out once and used for both the count and the removal, so the number in the question
    // and the lists removed rest on the same moment even if the user takes long to answer.
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-unseenDays);
    const int old = library.countNotSeenSince(cutoff);
    // With nothing old enough the user is told so and no question is asked.
    if (old == 0) {
        StyledMessageBox::inform(this, tr("Skip List Library"),
                                 tr("Every list in your library belongs to a video seen within "
                                    "the last year."));
        return;
    }
    if (!StyledMessageBox::askYesNo(this, tr("Skip List Library"),
                                    tr("Remove %n list(s) of videos not seen for a year from your "
                                       "library?\n\nSkip lists beside the videos stay as they are.",
                                       nullptr, old),
                                    QMessageBox::Warning))
        return;
    const int removed = library.removeNotSeenSince(cutoff);
    showSize();
    // Fewer removed than counted is reported as a difference: 5 counted and 3 removed gives 2 that
    // could not be removed.
    if (removed < old)
        StyledMessageBox::inform(this, tr("Skip List Library"),
                                 tr("%n list(s) could not be removed.", nullptr, old - removed),
                                 QMessageBox::Warning);
}
