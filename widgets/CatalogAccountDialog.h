#pragma once

#include <QDialog>

class CatalogClient;
class CatalogTokenStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The catalog the player asks and the account it publishes with: the address and the account
// are preferences; signing in trades the account's password for an API token, which is kept
// and the password forgotten.
class CatalogAccountDialog final : public QDialog
{
    Q_OBJECT

public:
    CatalogAccountDialog(CatalogClient *client, CatalogTokenStore *tokens,
                         QWidget *parent = nullptr);

private:
    // Stores the address and the account; false, saying why, for an address the player refuses.
    bool keepAddress();
    void signIn();
    void onSignedIn(const QString &token, const QString &error);
    void onSaved(bool inKeyring);

    CatalogClient *client;
    CatalogTokenStore *tokens;
    QLineEdit *addressEdit = nullptr;
    QLineEdit *accountEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QLabel *status = nullptr;
    QPushButton *signInButton = nullptr;
};
