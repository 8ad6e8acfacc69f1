/*
 * Lets the user set the catalog's address and account and sign in. A sign-in first stores both
 * through keepAddress(), then asks the client. Its answer arrives in onSignedIn(), which gives the
 * token to the client and to the token store, and the store's answer in onSaved() tells where the
 * token is kept. The status label carries the outcome of each step.
 */
#include "CatalogAccountPage.h"

#include "CatalogClient.h"
#include "CatalogTokenStore.h"
#include "Settings.h"
#include "Styles.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// A client or store made here has the page as its parent and is deleted with it. In the body the
// plain names mean the parameters, which may be null, so the connections below go through this->.
CatalogAccountPage::CatalogAccountPage(CatalogClient *client, CatalogTokenStore *tokens,
                                       QWidget *parent)
    : QWidget(parent)
    , client(client ? client : new CatalogClient(this))
    , tokens(tokens ? tokens : new CatalogTokenStore(this))
{
    Settings *settings = Settings::instance();

    addressEdit = new QLineEdit(settings->get(SettingsTable::catalogAddress), this);
    addressEdit->setObjectName(QStringLiteral("catalogAddressEdit"));
    addressEdit->setPlaceholderText(QStringLiteral("https://catalog.example.org"));
    accountEdit = new QLineEdit(settings->get(SettingsTable::catalogAccount), this);
    accountEdit->setObjectName(QStringLiteral("catalogAccountEdit"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("catalogPasswordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(tr("Catalog address:"), addressEdit);
    form->addRow(tr("Account:"), accountEdit);
    form->addRow(tr("Password:"), passwordEdit);

    // Either place counts: the flag says that the token is in the keyring, otherwise the token
    // itself is in the settings. The keyring is not asked here.
    const bool signedIn = settings->get(SettingsTable::catalogTokenInKeyring)
        || !settings->catalogToken().isEmpty();
    status = new QLabel(
        signedIn ? tr("Signed in as %1.").arg(settings->get(SettingsTable::catalogAccount))
                 : tr("Searching needs no account; publishing does."),
        this);
    status->setObjectName(QStringLiteral("catalogAccountStatus"));
    status->setWordWrap(true);

    signInButton = new QPushButton(tr("Sign In"), this);
    signInButton->setObjectName(QStringLiteral("catalogSignInButton"));
    signInButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Blue));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(signInButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(signInButton, &QPushButton::clicked, this, &CatalogAccountPage::signIn);
    connect(this->client, &CatalogClient::signedIn, this, &CatalogAccountPage::onSignedIn);
    connect(this->tokens, &CatalogTokenStore::saved, this, &CatalogAccountPage::onSaved);
}

bool CatalogAccountPage::keepAddress()
{
    const QUrl address = QUrl::fromUserInput(addressEdit->text().trimmed());
    // An empty field is no error: it skips the check and is stored as an empty address.
    const QString problem = addressEdit->text().trimmed().isEmpty()
        ? QString()
        : CatalogClient::addressProblem(address);
    if (!problem.isEmpty()) {
        status->setText(problem);
        return false;
    }
    Settings *settings = Settings::instance();
    const QString kept = addressEdit->text().trimmed().isEmpty() ? QString() : address.toString();
    // A token belongs to one account on one catalog.
    if (kept != settings->get(SettingsTable::catalogAddress)
        || accountEdit->text().trimmed() != settings->get(SettingsTable::catalogAccount)) {
        tokens->save({});
        client->setToken({});
    }
    settings->set(SettingsTable::catalogAddress, kept);
    settings->set(SettingsTable::catalogAccount, accountEdit->text().trimmed());
    client->setAddress(address);
    return true;
}

void CatalogAccountPage::signIn()
{
    // Checked before keepAddress(), so an incomplete form changes no settings. The password is not
    // trimmed, since spaces may belong to it.
    if (accountEdit->text().trimmed().isEmpty() || passwordEdit->text().isEmpty()) {
        status->setText(tr("Give the account's name and password."));
        return;
    }
    if (!keepAddress())
        return;
    // Stays disabled until onSignedIn(), so that one sign-in runs at a time.
    signInButton->setEnabled(false);
    status->setText(tr("Signing in…"));
    client->signIn(accountEdit->text().trimmed(), passwordEdit->text());
    // text() gave the client its own QString, so clearing the field does not touch it. After a
    // failed sign-in the password has to be typed again.
    passwordEdit->clear();
}

void CatalogAccountPage::onSignedIn(const QString &token, const QString &error)
{
    signInButton->setEnabled(true);
    // An answer with neither error nor token counts as failed too.
    if (!error.isEmpty() || token.isEmpty()) {
        status->setText(error.isEmpty() ? tr("The catalog sent no token.") : error);
        return;
    }
    // The client gets the token before it is saved because onSaved() stays silent while the client
    // has none. The short status is also set first, so that the fuller one from onSaved() replaces
    // it and not the other way round.
    client->setToken(token);
    status->setText(tr("✓ Signed in as %1.").arg(accountEdit->text().trimmed()));
    tokens->save(token);
}

void CatalogAccountPage::onSaved(bool inKeyring)
{
    // Clearing a token goes through save() too; without a token in the client there is no sign-in
    // to report.
    if (!client->hasToken())
        return;
    // In the settings file case both values go into one arg() call, which fills the places in a
    // single pass: a "%2" within the account name is not taken for the path's place.
    if (inKeyring)
        status->setText(tr("✓ Signed in as %1. The sign-in is kept in the system keyring; the "
                           "password is not kept.")
                            .arg(accountEdit->text().trimmed()));
    else
        status->setText(tr("✓ Signed in as %1. No system keyring answered: the sign-in is kept "
                           "in the settings file %2, which only you may read; the password is "
                           "not kept.")
                            .arg(accountEdit->text().trimmed(),
                                 QDir::toNativeSeparators(Settings::settingsFilePath())));
}
