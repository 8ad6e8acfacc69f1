/*
 * Searches the catalog for skip lists, by the video's fingerprint as soon as the dialog is built
 * and by title on request, and fetches the one chosen. Answers come as signals of the client:
 * showLists() fills the table, and onVersionFetched() keeps the document and accepts the dialog.
 * Beside the first search, the list the video already has is looked up by its origin; if the
 * catalog has a later version, that one is put on top. The rows of the table and the entries of
 * shown must stay in the same order, since a row number is used as the index of a listing.
 */
#include "CatalogSearchDialog.h"

#include "CatalogClient.h"
#include "Styles.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The header labels and the cells in showLists() follow this order; a new column has to be added
// in all three places. ColumnCount stays last, as it gives the number of columns.
enum Column { Title, Year, Edition, Segments, Author, Votes, MadeOn, ColumnCount };
} // namespace

CatalogSearchDialog::CatalogSearchDialog(CatalogClient *client, const VideoFingerprint &fingerprint,
                                         const QString &titleGuess, const QJsonObject &origin,
                                         QWidget *parent)
    : QDialog(parent)
    , client(client)
    , fingerprint(fingerprint)
    , origin(origin)
{
    setWindowTitle(tr("Find Skip Lists Online"));
    setStyleSheet(Styles::darkDialog());
    resize(900, 460);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("catalogStatus"));
    status->setWordWrap(true);
    updateNotice = new QLabel(this);
    updateNotice->setObjectName(QStringLiteral("catalogUpdateNotice"));
    updateNotice->hide();

    titleEdit = new QLineEdit(titleGuess, this);
    titleEdit->setObjectName(QStringLiteral("catalogTitleEdit"));
    titleButton = new QPushButton(tr("Search by Title"), this);
    titleButton->setObjectName(QStringLiteral("catalogTitleButton"));
    titleButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Blue));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(titleEdit, 1);
    titleRow->addWidget(titleButton);

    table = new QTableWidget(0, ColumnCount, this);
    table->setObjectName(QStringLiteral("catalogResults"));
    table->setHorizontalHeaderLabels({ tr("Title"), tr("Year"), tr("Edition"), tr("Segments"),
                                       tr("Author"), tr("Votes"), tr("Made on") });
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    table->verticalHeader()->hide();

    importButton = new QPushButton(tr("Import…"), this);
    importButton->setObjectName(QStringLiteral("catalogImportButton"));
    importButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    importButton->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setStyleSheet(Styles::flatButton(Styles::FlatColor::Grey));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(importButton);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addWidget(updateNotice);
    layout->addLayout(titleRow);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);

    connect(titleButton, &QPushButton::clicked, this, &CatalogSearchDialog::searchByTitle);
    connect(titleEdit, &QLineEdit::returnPressed, this, &CatalogSearchDialog::searchByTitle);
    // Also enables the button again after importSelected() disabled it, when another row is chosen
    // during a fetch.
    connect(table, &QTableWidget::itemSelectionChanged, this,
            [this] { importButton->setEnabled(!table->selectedItems().isEmpty()); });
    connect(table, &QTableWidget::cellDoubleClicked, this, &CatalogSearchDialog::importSelected);
    connect(importButton, &QPushButton::clicked, this, &CatalogSearchDialog::importSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first requests below are sent, so that no answer can come too early to
    // be seen.
    connect(client, &CatalogClient::searchFinished, this, &CatalogSearchDialog::showLists);
    connect(client, &CatalogClient::versionFetched, this, &CatalogSearchDialog::onVersionFetched);
    connect(client, &CatalogClient::listingFetched, this, &CatalogSearchDialog::onListingFetched);

    // Only the fingerprint leaves the computer, never the video's name or folder.
    status->setText(tr("Searching the catalog for lists made on this file…"));
    client->searchByFingerprint(fingerprint);
    // A list without a catalog origin has no "id" and gives 0 here, so no listing is asked for.
    const qint64 originId = origin.value(QStringLiteral("id")).toInteger();
    if (originId > 0)
        client->fetchListing(originId);
}

// Compares the listing last taken for import, so it tells something only once importSelected() has
// chosen one.
bool CatalogSearchDialog::madeOnThisFile() const
{
    return chosenListing.fingerprint == fingerprint.key();
}

void CatalogSearchDialog::searchByTitle()
{
    // simplified() also joins inner runs of spaces: "  The   Film " is searched as "The Film". A
    // title of spaces alone sends nothing.
    const QString title = titleEdit->text().simplified();
    if (title.isEmpty())
        return;
    // From here on an empty result is explained by the title, no longer by the fingerprint.
    searchingFingerprint = false;
    status->setText(tr("Searching the catalog for “%1”…").arg(title));
    client->searchByTitle(title);
}

void CatalogSearchDialog::showLists(const QList<CatalogListing> &found, const QString &error)
{
    table->setRowCount(0);
    // A newer version of the video's own list is offered first, above what the search finds.
    QList<CatalogListing> lists = found;
    // The search may find the same list too, so it is taken out before it goes on top: with ids 4,
    // 9 and 12 found and 9 as the newer one, the order becomes 9, 4, 12.
    if (newer.id > 0) {
        lists.removeIf([this](const CatalogListing &list) { return list.id == newer.id; });
        lists.prepend(newer);
    }
    // Set even when there is an error, so that importSelected() never reads the listings of an
    // earlier search. The found parameter may be shown itself, when onListingFetched() calls; the
    // work above is done on a copy for that reason.
    shown = lists;
    if (!error.isEmpty()) {
        status->setText(error);
        return;
    }
    if (lists.isEmpty())
        status->setText(searchingFingerprint
                            ? tr("No list in the catalog was made on this file. Search by title:")
                            : tr("No list in the catalog has that title."));
    else
        status->setText(tr("%n list(s) found. Choose one to import.", nullptr, int(lists.size())));
    for (const CatalogListing &list : lists) {
        const int row = table->rowCount();
        table->insertRow(row);
        QStringList categories;
        for (auto it = list.categories.cbegin(); it != list.categories.cend(); ++it)
            categories << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        // One cell for each column, in the order of Column. A list of 5 segments with categories A
        // (3) and B (2) reads "5 (A 3, B 2)", and a year of 0 is left blank.
        const QStringList cells {
            list.title,
            list.year > 0 ? QString::number(list.year) : QString(),
            list.edition,
            tr("%1 (%2)").arg(list.segments).arg(categories.join(QStringLiteral(", "))),
            list.author,
            QString::number(list.votes),
            list.fingerprint == fingerprint.key() ? tr("this file") : tr("another copy"),
        };
        for (int column = 0; column < ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void CatalogSearchDialog::importSelected()
{
    // The current row is -1 when there is none.
    const int row = table->currentRow();
    if (row < 0 || row >= shown.size())
        return;
    // A copy, because a search or a newer listing can replace shown before the version arrives.
    chosenListing = shown[row];
    importButton->setEnabled(false);
    status->setText(tr("Fetching “%1”…").arg(chosenListing.title));
    client->fetchVersion(chosenListing.id, chosenListing.version);
}

void CatalogSearchDialog::onVersionFetched(qint64 listId, int version, const QByteArray &document,
                                           const QString &error)
{
    // The user may have chosen another row since, so an answer counts only if both list and
    // version match the last choice.
    if (listId != chosenListing.id || version != chosenListing.version)
        return;
    if (!error.isEmpty()) {
        status->setText(error);
        importButton->setEnabled(true);
        return;
    }
    // Stored before accept(), which ends the dialog and lets its caller go on.
    fetchedDocument = document;
    accept();
}

void CatalogSearchDialog::onListingFetched(const CatalogListing &listing, const QString &error)
{
    // A missing "version" reads as 0, so any listing from version 1 up counts as newer. With
    // version 3 imported, a listing of 3 is ignored and one of 4 is offered.
    const int version = origin.value(QStringLiteral("version")).toInt();
    if (!error.isEmpty() || listing.version <= version)
        return;
    updateNotice->setText(tr("A newer version of this list is in the catalog")
                          + tr(": %1, version %2").arg(listing.title).arg(listing.version));
    updateNotice->show();
    // Kept for later searches as well: each showLists() puts it on top again.
    newer = listing;
    // Redraws the present rows with the newer list above them. If the search has not answered yet,
    // that list stands alone until it does.
    showLists(shown, {});
}
