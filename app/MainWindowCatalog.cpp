// Filter work shared through a skip-list catalog: lists found for the open video by its
// fingerprint or a title and imported as a file would be; the open video's list published.
// All behind the admin password; nothing is sent unless the parent asks.
#include "MainWindow.h"

#include "ActionIds.h"
#include "ActionRegistry.h"
#include "CatalogClient.h"
#include "CatalogSearchDialog.h"
#include "CatalogShareDialog.h"
#include "CatalogTokenStore.h"
#include "ControlPanel.h"
#include "SegmentManager.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "SkipListDocument.h"
#include "SkipListFilesController.h"
#include "StyledMessageBox.h"
#include "VideoFingerprint.h"

#include <QAction>
#include <QFileInfo>
#include <QJsonObject>
#include <QUrl>

namespace {
// These names are the fields of the origin record kept with a skip list. Importing writes address,
// id and version; publishing writes those and the account, and reads them back to recognise its
// own list. Records already stored under a name are no longer matched once its spelling changes
// here.
const QString keyAddress = QStringLiteral("address");
const QString keyId = QStringLiteral("id");
const QString keyVersion = QStringLiteral("version");
const QString keyAccount = QStringLiteral("account");
} // namespace

void MainWindow::registerCatalogCommands()
{
    connect(actions->add(QLatin1String(ActionId::FindSkipListsOnline),
                         tr("Find Skip Lists Online…"),
                         tr("Find skip lists for this video in the catalog")),
            &QAction::triggered, this, &MainWindow::findSkipListsOnline);
    connect(actions->add(QLatin1String(ActionId::ShareSkipList), tr("Share This List…"),
                         tr("Publish this video's skip list to the catalog")),
            &QAction::triggered, this, &MainWindow::shareSkipList);
    connect(actions->add(QLatin1String(ActionId::CatalogAccount), tr("Catalog Account…"),
                         tr("The catalog's address and the account that publishes")),
            &QAction::triggered, this, [this] {
                // The password is asked here and not in openCatalogAccount(), because catalog()
                // and shareSkipList() open the same page after their command has already passed
                // the gate.
                if (gate->requestPassword(this, tr("Catalog Account")))
                    openCatalogAccount();
            });
}

// Client and token store are made together on first need, so testing the client alone covers both.
// The window is their Qt parent and deletes them.
void MainWindow::makeCatalogClient()
{
    if (catalogClient)
        return;
    catalogClient = new CatalogClient(this);
    catalogTokens = new CatalogTokenStore(this);
}

// Sets the address from the preferences on every call, so a changed setting takes effect with the
// next command. The same client is returned each time and stays the window's; callers must not
// delete it.
CatalogClient *MainWindow::catalog()
{
    makeCatalogClient();
    Settings *settings = Settings::instance();
    catalogClient->setAddress(QUrl(settings->get(SettingsTable::catalogAddress)));
    const QString problem = CatalogClient::addressProblem(catalogClient->address());
    if (problem.isEmpty())
        return catalogClient;
    // Asked for once; the parent may set it right here.
    openCatalogAccount();
    // The setting is read again because the page may have changed it. If the address is still
    // unusable the result is null, and the calling command ends without a second prompt.
    catalogClient->setAddress(QUrl(settings->get(SettingsTable::catalogAddress)));
    if (!CatalogClient::addressProblem(catalogClient->address()).isEmpty())
        return nullptr;
    return catalogClient;
}

void MainWindow::openCatalogAccount()
{
    openPreferences(true);
}

void MainWindow::findSkipListsOnline()
{
    clearSegmentSelection();
    // The path is tested first, so with no video open the password is not asked for.
    if (currentVideoPath().isEmpty() || !gate->requestPassword(this, tr("Find Skip Lists Online")))
        return;
    CatalogClient *client = catalog();
    if (!client)
        return;
    const QString videoPath = currentVideoPath();
    const VideoFingerprint fingerprint = VideoFingerprint::ofFile(videoPath);
    CatalogSearchDialog dialog(client, fingerprint, QFileInfo(videoPath).completeBaseName(),
                               segmentStorage->catalogOrigin(videoPath), this);
    // Another video may have opened while the dialog was up.
    if (dialog.exec() != QDialog::Accepted || currentVideoPath() != videoPath)
        return;

    // A document that does not parse, or holds no segments, is turned away before applyImport(),
    // so the list in force stays as it was.
    const SkipListDocument read = SkipListDocument::fromBytes(dialog.document());
    if (!read.isValid() || read.segments.isEmpty()) {
        showMessage(tr("Failed to import segments"), 3000);
        return;
    }
    const QString note = dialog.madeOnThisFile()
        ? QString()
        : tr("This list was made on another copy of the video (another file: a different "
             "encoding, edition or cut). Its times may not fit this copy: check them before a "
             "child watches.");
    // Kept in the skip list, so that a newer version can be offered later.
    const CatalogListing chosen = dialog.chosen();
    // No account goes into this record: an imported list is not thereby marked as published by
    // this household's account.
    skipListFiles->applyImport(read.segments, note,
                               { { keyAddress, client->address().toString() },
                                 { keyId, chosen.id },
                                 { keyVersion, chosen.version } });
}

void MainWindow::shareSkipList()
{
    clearSegmentSelection();
    if (currentVideoPath().isEmpty() || !gate->requestPassword(this, tr("Share This List")))
        return;
    // Tested before catalog(), so that an empty list does not lead the parent to the address page
    // for nothing.
    if (segmentManager->segments().isEmpty()) {
        StyledMessageBox::inform(this, tr("Share This List"),
                                 tr("This video has no segments to share yet."));
        return;
    }
    CatalogClient *client = catalog();
    if (!client)
        return;
    const QString videoPath = currentVideoPath();
    // Connected before load(), so an answer emitted during that call is not missed, and for one
    // shot, so a later share does not run this handler again. The path is captured by value
    // because the handler may run after this function has returned.
    connect(
        catalogTokens, &CatalogTokenStore::loaded, this,
        [this, client, videoPath](const QString &token) {
            client->setToken(token);
            // The client is asked again below, rather than the token argument, so that a token it
            // gains while the account page is open counts.
            if (!client->hasToken())
                openCatalogAccount();
            // Another video may have opened meanwhile.
            if (client->hasToken() && currentVideoPath() == videoPath)
                publishSkipList(client);
        },
        Qt::SingleShotConnection);
    catalogTokens->load();
}

void MainWindow::publishSkipList(CatalogClient *client)
{
    const QString videoPath = currentVideoPath();
    const QJsonObject origin = segmentStorage->catalogOrigin(videoPath);
    // Only the account's own list takes a new version.
    const QString account = Settings::instance()->get(SettingsTable::catalogAccount);
    // Account and address must both match, since an id means something only within one catalog.
    // With id 42 stored for this account at this address, ownList is 42; with another address in
    // the preferences it is 0, as it is when no id is stored.
    const qint64 ownList = origin.value(keyAccount).toString() == account
            && origin.value(keyAddress).toString() == client->address().toString()
        ? origin.value(keyId).toInteger()
        : 0;
    CatalogShareDialog dialog(
        client, segmentStorage->createSkipListJson(videoPath, segmentManager->segments()),
        QFileInfo(videoPath).completeBaseName(), ownList, this);
    // An id of zero or less counts as nothing published, and the stored origin is then left alone.
    if (dialog.exec() != QDialog::Accepted || dialog.publishedId() <= 0
        || currentVideoPath() != videoPath)
        return;
    // The origin is set before the save below, and carries the account so that the next share can
    // find ownList.
    segmentStorage->setCatalogOrigin(videoPath,
                                     { { keyAddress, client->address().toString() },
                                       { keyId, dialog.publishedId() },
                                       { keyVersion, dialog.publishedVersion() },
                                       { keyAccount, account } });
    // The list is already in the catalog here; a failed save withholds only this message and does
    // not undo the publishing.
    if (skipListFiles->saveSegmentsOrWarn())
        showMessage(tr("✓ Published to the catalog"), 3000);
}
