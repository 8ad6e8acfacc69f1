/*
 * Runs the main window with a playing clip against a catalog server started for each test.
 * publish() puts a list on that server through a separate client, and findOnline() then triggers
 * the window's menu action. The dialogs that follow are met by answers queued beforehand, in the
 * order in which they open. What an answer reads inside a dialog is kept in a local of the test
 * and compared once the window's segments, the saved file or the text itself show that the dialogs
 * are done.
 */
#include "CatalogClient.h"
#include "CatalogSearchDialog.h"
#include "CatalogTestServer.h"
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "SegmentStorage.h"
#include "Settings.h"
#include "VideoFingerprint.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

using namespace MainWindowHarness;
using ModalAnswerer::Answer;

namespace {
constexpr int PlayTimeout = 15000;
constexpr int CatalogTimeout = 15000;
const QString Password = QStringLiteral("kids-never-guess");

// Puts the two steps of the password gate in front: first the button that asks for the password,
// then the password itself. With one answer in `rest` the queue therefore holds three.
QList<Answer> grantedThen(const QList<Answer> &rest)
{
    return QList<Answer> { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                           ModalAnswerer::typing(Password) }
    + rest;
}
} // namespace

// "Find Skip Lists Online…" in the window, against a real catalog: the list another family
// published for the clip is found by its fingerprint, imported through the usual choice and
// saved with where it came from; its newer version is offered later.
class tst_MainWindowCatalog : public QObject, private ClipWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findImportAndOfferTheNewerVersion();
    void listOfAnotherCopySaysSo();
    void nothingIsAskedWithoutTheAdminPassword();

private:
    // Publishes the clip's list as another family would; its id.
    qint64 publish(const QList<Segment> &segments, qint64 newVersionOf = 0,
                   const QString &checksum = {});
    void findOnline(const Answer &inDialog, const QList<Answer> &after = {});

    std::unique_ptr<CatalogTestServer> server;
    QString token;
};

void tst_MainWindowCatalog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Comes before setPassword(), so that the count is already in force when the password is
    // stored.
    PasswordStore::setIterationsForTesting(1000);
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

void tst_MainWindowCatalog::init()
{
    server = std::make_unique<CatalogTestServer>();
    // The account is made before the server starts, and its token is kept for publish() to sign in
    // with.
    token = server->addAccountWithToken(QStringLiteral("harbour-family"));
    QVERIFY2(!token.isEmpty(), qPrintable(server->error()));
    QVERIFY2(server->start(), qPrintable(server->error()));
    // The address is read after start() and stored before the window exists, so the window finds
    // this test's server from the beginning.
    Settings::instance()->set(SettingsTable::catalogAddress, server->address());
    QVERIFY(startClipWindow());
    window->loadVideo(video);
    // The search works on the loaded video, so no test starts until the clip is really playing.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
}

void tst_MainWindowCatalog::cleanup()
{
    // The window goes first, so that it is never left running with its server gone.
    stopClipWindow();
    server.reset();
}

// Returns the list's id, or 0 when no answer comes in time or the answer carries an error text. A
// `newVersionOf` of 0 publishes a new list; an id adds a version to that list. An empty `checksum`
// keeps the one computed from the clip, and any other value makes the list look made on a
// different file.
qint64 tst_MainWindowCatalog::publish(const QList<Segment> &segments, qint64 newVersionOf,
                                      const QString &checksum)
{
    CatalogClient client;
    client.setAddress(QUrl(server->address()));
    client.setToken(token);
    QSignalSpy published(&client, &CatalogClient::published);
    QJsonObject document = SegmentStorage().createSkipListJson(video, segments);
    if (!checksum.isEmpty()) {
        // toObject() returns a copy, so the changed object has to be put back into the document
        // below for the new checksum to be sent.
        QJsonObject file = document.value(QStringLiteral("videoFile")).toObject();
        file.insert(QStringLiteral("checksum"), checksum);
        document.insert(QStringLiteral("videoFile"), file);
    }
    client.publish({ QStringLiteral("Clip"), 2020, {}, {}, document, newVersionOf });
    if (!published.wait(CatalogTimeout) || !published[0][2].toString().isEmpty())
        return 0;
    return published[0][0].toLongLong();
}

// Each search meets the gate afresh, as after the parent locked up again: a password given for
// the one before would otherwise hold.
void tst_MainWindowCatalog::findOnline(const Answer &inDialog, const QList<Answer> &after)
{
    window->adminGate().endSession();
    // Queued before the action is triggered, so that the first answer is ready when the password
    // prompt opens.
    ModalAnswerer::answerInTurn(grantedThen(QList<Answer> { inDialog } + after));
    window->findChild<QAction *>(QStringLiteral("findSkipListsOnlineAction"))->trigger();
}

void tst_MainWindowCatalog::findImportAndOfferTheNewerVersion()
{
    Segment mute(3000, 4000, QStringLiteral("Harsh words"));
    mute.muteAudio = true;
    const qint64 id = publish({ Segment(1000, 2000, QStringLiteral("Storm")), mute });
    QVERIFY(id > 0);

    QString madeOn;
    findOnline(
        [&](QWidget *modal) {
            auto *table = modal->findChild<QTableWidget *>(QStringLiteral("catalogResults"));
            QVERIFY(table);
            // No title is typed here: the single row comes from the fingerprint search that the
            // dialog makes by itself. The server is new for each test, so no other list can add a
            // row.
            QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, CatalogTimeout);
            // Taken before the import button is clicked, while the table is certain to exist.
            madeOn = table->item(0, 6)->text();
            table->selectRow(0);
            modal->findChild<QPushButton *>(QStringLiteral("catalogImportButton"))->click();
        },
        { ModalAnswerer::clicking(QStringLiteral("Replace")) });
    // Waits for the whole chain, from the dialog through the "Replace" choice to the imported
    // list: one ordinary and one mute segment.
    QTRY_COMPARE_WITH_TIMEOUT(segments(*window)->segments().size(), 2, CatalogTimeout);
    QCOMPARE(madeOn, QStringLiteral("this file"));
    QCOMPARE(notices().last(), QStringLiteral("✓ Replaced with 2 segment(s)"));

    // Saved as usual, with the catalog's id and version beside the segments.
    SegmentStorage storage;
    QCOMPARE(storage.loadSegments(video).size(), 2);
    QCOMPARE(storage.catalogOrigin(video).value(QStringLiteral("id")).toInteger(), id);
    QCOMPARE(storage.catalogOrigin(video).value(QStringLiteral("version")).toInt(), 1);

    // The storm now ends at 2500 instead of 2000, so the content differs, and the catalog answers
    // with the same id because this is a version and not a new list.
    QCOMPARE(publish({ Segment(1000, 2500, QStringLiteral("Storm")), mute }, id), id);
    QString notice;
    findOnline([&](QWidget *modal) {
        auto *label = modal->findChild<QLabel *>(QStringLiteral("catalogUpdateNotice"));
        // The label exists from the start but is hidden; its appearance is the sign that the saved
        // version 1 was compared with the catalog's newer one.
        QTRY_VERIFY_WITH_TIMEOUT(!label->isHidden(), CatalogTimeout);
        notice = label->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isEmpty(), CatalogTimeout);
    QVERIFY2(notice.startsWith(QStringLiteral("A newer version of this list is in the catalog")),
             qPrintable(notice));
    // Escape changed nothing.
    QCOMPARE(segments(*window)->segments().size(), 2);
}

void tst_MainWindowCatalog::listOfAnotherCopySaysSo()
{
    // "0f" repeated 32 times gives a checksum of 64 characters that stands for another copy, so
    // the search by fingerprint must miss while the title still matches.
    QVERIFY(publish({ Segment(1000, 2000, QStringLiteral("Storm")) }, 0,
                    QStringLiteral("0f").repeated(32))
            > 0);
    QString madeOn;
    QString warning;
    findOnline(
        [&](QWidget *modal) {
            auto *title = modal->findChild<QLineEdit *>(QStringLiteral("catalogTitleEdit"));
            QCOMPARE(title->text(), QStringLiteral("clip"));
            auto *table = modal->findChild<QTableWidget *>(QStringLiteral("catalogResults"));
            // Not made on this file: found by its title only.
            QTRY_VERIFY_WITH_TIMEOUT(
                modal->findChild<QLabel *>(QStringLiteral("catalogStatus"))
                    ->text()
                    .startsWith(QStringLiteral("No list in the catalog was made on this file")),
                CatalogTimeout);
            // Set only after the status text has reported the failed fingerprint search, so the
            // row that appears next can only come from the title search.
            title->setText(QStringLiteral("Clip"));
            modal->findChild<QPushButton *>(QStringLiteral("catalogTitleButton"))->click();
            QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, CatalogTimeout);
            madeOn = table->item(0, 6)->text();
            table->selectRow(0);
            modal->findChild<QPushButton *>(QStringLiteral("catalogImportButton"))->click();
        },
        { [&](QWidget *modal) {
            // The second answer meets the import question; its text has to be read before the
            // click on "Add" closes the box.
            warning = qobject_cast<QMessageBox *>(modal)->informativeText();
            ModalAnswerer::clickButtonIn(modal, QStringLiteral("Add"));
        } });
    // The window had no segments, so adding the one published leaves exactly one.
    QTRY_COMPARE_WITH_TIMEOUT(segments(*window)->segments().size(), 1, CatalogTimeout);
    QCOMPARE(madeOn, QStringLiteral("another copy"));
    QVERIFY2(warning.startsWith(QStringLiteral("This list was made on another copy of the video")),
             qPrintable(warning));
}

void tst_MainWindowCatalog::nothingIsAskedWithoutTheAdminPassword()
{
    QStringList seen;
    // A single Escape, for the password prompt. `seen` records the dialogs met, and its size of 1
    // shows that the prompt did appear, so the empty results below are not due to an action that
    // did nothing.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &seen);
    window->findChild<QAction *>(QStringLiteral("findSkipListsOnlineAction"))->trigger();
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY(!window->findChild<CatalogSearchDialog *>());
    QVERIFY(segments(*window)->segments().isEmpty());
}

QTEST_MAIN(tst_MainWindowCatalog)
#include "tst_MainWindowCatalog.moc"
