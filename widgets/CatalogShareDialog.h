#pragma once

#include <QDialog>
#include <QJsonObject>

class CatalogClient;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Share This List…": the open video's skip list published to the catalog with a title, a
// year, an edition and a note, as a new list or as a new version of the account's own.
class CatalogShareDialog final : public QDialog
{
    Q_OBJECT

public:
    // ownListId: the catalog list this skip list came from when the account published it.
    CatalogShareDialog(CatalogClient *client, const QJsonObject &document,
                       const QString &titleGuess, qint64 ownListId, QWidget *parent = nullptr);

    // After a publication: the list's id and version.
    qint64 publishedId() const { return listId; }
    int publishedVersion() const { return version; }

private:
    void publish();
    void onPublished(qint64 id, int newVersion, const QString &error);

    CatalogClient *client;
    QJsonObject document;
    qint64 ownListId;
    qint64 listId = 0;
    int version = 0;

    QLineEdit *titleEdit = nullptr;
    QSpinBox *yearEdit = nullptr;
    QLineEdit *editionEdit = nullptr;
    QPlainTextEdit *noteEdit = nullptr;
    QCheckBox *newVersion = nullptr;
    QLabel *status = nullptr;
    QPushButton *publishButton = nullptr;
    QPushButton *closeButton = nullptr;
};
