#pragma once

#include <QWidget>

class CatalogClient;
class CatalogTokenStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The preferences' page of the catalog the player asks and the account it publishes with:
// signing in trades the account's password for an API token, which is kept and the password
// forgotten. Without a client and a token store of the window's, the page has its own.
class CatalogAccountPage final : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogAccountPage(CatalogClient *client = nullptr,
                                CatalogTokenStore *tokens = nullptr, QWidget *parent = nullptr);

    // Stores the address and the account; false, saying why, for an address the player refuses.
    bool keepAddress();

private:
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
