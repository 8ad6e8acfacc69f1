/*
 * Collects a title, year, edition and note for a skip list and hands them, with the list's
 * document, to CatalogClient as one draft. publish() checks the title and sends the draft; the
 * client's published signal brings the answer to onPublished, which keeps the new id and version
 * or shows the error and lets the user try again. Until a publication succeeds listId stays 0, and
 * that decides whether the lower button closes the dialog as Accepted or Rejected.
 */
#include "CatalogShareDialog.h"

#include "CatalogClient.h"
#include "Styles.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The earliest year a user can give. The year below it, 1869, is the spin box's minimum and stands
// for no year.
constexpr int firstYear = 1870;
} // namespace

CatalogShareDialog::CatalogShareDialog(CatalogClient *client, const QJsonObject &document,
                                       const QString &titleGuess, qint64 ownListId, QWidget *parent)
    : QDialog(parent)
    , client(client)
    , document(document)
    , ownListId(ownListId)
{
    setWindowTitle(tr("Share This List"));
    setStyleSheet(Styles::darkDialog());

    titleEdit = new QLineEdit(titleGuess, this);
    titleEdit->setObjectName(QStringLiteral("shareTitleEdit"));
    // The limit also cuts a longer titleGuess, since it applies to text already in the field.
    titleEdit->setMaxLength(200);
    yearEdit = new QSpinBox(this);
    yearEdit->setObjectName(QStringLiteral("shareYearEdit"));
    // The lowest value is "not given".
    yearEdit->setRange(firstYear - 1, QDate::currentDate().year() + 1);
    yearEdit->setSpecialValueText(tr("not given"));
    yearEdit->setValue(firstYear - 1);
    editionEdit = new QLineEdit(this);
    editionEdit->setObjectName(QStringLiteral("shareEditionEdit"));
    editionEdit->setMaxLength(100);
    editionEdit->setPlaceholderText(tr("e.g. Director's Cut, TV version"));
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setObjectName(QStringLiteral("shareNoteEdit"));
    noteEdit->setPlaceholderText(tr("What the list covers, what to check"));
    newVersion = new QCheckBox(tr("As a new version of my list %1").arg(ownListId), this);
    newVersion->setObjectName(QStringLiteral("shareNewVersion"));
    // Without a list of the account's own (ownListId 0) the box is hidden and unticked, so
    // publish() asks for a new list; otherwise a new version is the default.
    newVersion->setChecked(ownListId > 0);
    newVersion->setVisible(ownListId > 0);

    auto *form = new QFormLayout;
    form->addRow(tr("Title:"), titleEdit);
    form->addRow(tr("Year:"), yearEdit);
    form->addRow(tr("Edition:"), editionEdit);
    form->addRow(tr("Note:"), noteEdit);

    status = new QLabel(tr("The list's segments and the video's size, checksum and file name are "
                           "published; the video's folder is not."),
                        this);
    status->setObjectName(QStringLiteral("shareStatus"));
    status->setWordWrap(true);

    publishButton = new QPushButton(tr("Publish"), this);
    publishButton->setObjectName(QStringLiteral("sharePublishButton"));
    publishButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    closeButton = new QPushButton(tr("Cancel"), this);
    closeButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Grey));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(publishButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(newVersion);
    layout->addWidget(status);
    layout->addLayout(buttons);

    connect(publishButton, &QPushButton::clicked, this, &CatalogShareDialog::publish);
    // The same button is Cancel before a publication and Close after it, so the result is read
    // from listId at the moment of the click.
    connect(closeButton, &QPushButton::clicked, this,
            [this] { done(listId > 0 ? Accepted : Rejected); });
    connect(client, &CatalogClient::published, this, &CatalogShareDialog::onPublished);
}

void CatalogShareDialog::publish()
{
    if (titleEdit->text().trimmed().isEmpty()) {
        status->setText(tr("A title is needed: it is how other families find the list."));
        return;
    }
    CatalogClient::Draft draft;
    draft.title = titleEdit->text().trimmed();
    // 1869, shown as "not given", goes out as 0; 1870 and later go out as they are.
    draft.year = yearEdit->value() >= firstYear ? yearEdit->value() : 0;
    draft.edition = editionEdit->text().trimmed();
    draft.note = noteEdit->toPlainText().trimmed();
    draft.document = document;
    draft.newVersionOf = newVersion->isChecked() ? ownListId : 0;
    // The button is disabled before the call so that a second click cannot send the draft twice.
    // Both lines come before client->publish() so that they could not overwrite an answer that
    // arrived during the call.
    publishButton->setEnabled(false);
    status->setText(tr("Publishing…"));
    client->publish(draft);
}

void CatalogShareDialog::onPublished(qint64 id, int newVersion, const QString &error)
{
    // A failure leaves listId and version as they were and keeps the fields filled in, so the user
    // can correct them and press Publish again.
    if (!error.isEmpty()) {
        status->setText(error);
        publishButton->setEnabled(true);
        return;
    }
    listId = id;
    version = newVersion;
    status->setText(tr("✓ Published: list %1, version %2. Other families find it by the video's "
                       "fingerprint or its title.")
                        .arg(id)
                        .arg(newVersion));
    // A published list cannot be sent again from this dialog; only the closing button is left, and
    // it now returns Accepted.
    publishButton->hide();
    closeButton->setText(tr("Close"));
}
