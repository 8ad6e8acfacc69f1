#pragma once

#include "CatalogListing.h"
#include "VideoFingerprint.h"

#include <QByteArray>
#include <QDialog>
#include <QJsonObject>
#include <QList>

class CatalogClient;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Find Skip Lists Online…": the catalog's lists for the open video, found by its fingerprint
// first and then by a title the parent types; the chosen list is fetched before the dialog
// closes. Says when a newer version of the video's own catalog list is there.
class CatalogSearchDialog final : public QDialog
{
    Q_OBJECT

public:
    // origin: the "catalog" member of the video's skip list, empty when it came from elsewhere.
    CatalogSearchDialog(CatalogClient *client, const VideoFingerprint &fingerprint,
                        const QString &titleGuess, const QJsonObject &origin,
                        QWidget *parent = nullptr);

    // After Accepted: the list chosen and its document as the catalog sent it.
    CatalogListing chosen() const { return chosenListing; }
    QByteArray document() const { return fetchedDocument; }
    // Whether the chosen list was made on this very file.
    bool madeOnThisFile() const;

private:
    void searchByTitle();
    void showLists(const QList<CatalogListing> &lists, const QString &error);
    void importSelected();
    void onVersionFetched(qint64 listId, int version, const QByteArray &document,
                          const QString &error);
    void onListingFetched(const CatalogListing &listing, const QString &error);

    CatalogClient *client;
    VideoFingerprint fingerprint;
    QJsonObject origin;
    QList<CatalogListing> shown;
    CatalogListing chosenListing;
    CatalogListing newer;
    QByteArray fetchedDocument;
    bool searchingFingerprint = true;

    QLabel *status = nullptr;
    QLabel *updateNotice = nullptr;
    QLineEdit *titleEdit = nullptr;
    QPushButton *titleButton = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *importButton = nullptr;
};
