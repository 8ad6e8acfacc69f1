/*
 * Drives CatalogClient through its asynchronous requests and checks what its signals report. Each
 * request's spy is made before the request is sent, and the QTRY macros run the event loop until
 * the answer is in. The main test carries one list from publishing through search, fetch and local
 * storage to the notice of a newer version; the others cover address rules, a closed port and a
 * server that stays silent. The video file written at the start is what the fingerprints and lists
 * are made from.
 */
#include "CatalogClient.h"
#include "CatalogSearchDialog.h"
#include "CatalogTestServer.h"
#include "SegmentStorage.h"
#include "SkipListDocument.h"
#include "VideoFingerprint.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// The player's catalog client against a real korvalen-catalog: a family publishes a list, another
// finds it by the video's fingerprint, fetches and imports it, and is later offered the newer
// version.
class TestCatalogClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, which then run in the order declared;
    // addressRules_data() supplies the rows for addressRules().
    void initTestCase();
    void addressRules_data();
    void addressRules();
    void publishFindFetchImportUpdate();
    void unreachableCatalogSaysSo();
    void silentCatalogTimesOut();

private:
    // Deleted with the test object, and the video in it too.
    QTemporaryDir folder;
    QString video;
};

void TestCatalogClient::initTestCase()
{
    // Points the standard paths at Qt's test locations, so stored lists and settings found through
    // them stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    video = folder.filePath(QStringLiteral("harbour.mp4"));
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 3 MiB is 3145728 bytes, or 786432 whole 32-bit words, so fillRange() leaves no uninitialized
    // byte at the end. The fixed seed gives the same bytes, and so the same fingerprint, in each
    // run.
    QByteArray bytes(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    file.write(bytes);
}

void TestCatalogClient::addressRules_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https") << "https://catalog.example.org" << true;
    QTest::newRow("http to another computer") << "http://catalog.example.org" << false;
    QTest::newRow("http to this one") << "http://127.0.0.1:8470" << true;
    QTest::newRow("http to localhost") << "http://localhost:8470" << true;
    QTest::newRow("http to IPv6 loopback") << "http://[::1]:8470" << true;
    QTest::newRow("http to a LAN address") << "http://192.168.1.20:8470" << false;
    QTest::newRow("another scheme") << "ftp://catalog.example.org" << false;
    QTest::newRow("none") << "" << false;
}

void TestCatalogClient::addressRules()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    // Just the presence of a problem text is compared, not its wording: an empty text means the
    // address is accepted.
    QCOMPARE(CatalogClient::addressProblem(QUrl(address)).isEmpty(), accepted);
}

void TestCatalogClient::publishFindFetchImportUpdate()
{
    CatalogTestServer server;
    const QString token = server.addAccountWithToken(QStringLiteral("harbour-family"));
    QVERIFY2(!token.isEmpty(), qPrintable(server.error()));
    QVERIFY2(server.start(), qPrintable(server.error()));

    SegmentStorage storage;
    // The one segment given the Language category here, which is why the listing found later must
    // count 1 for it.
    Segment language(61000, 65000, QStringLiteral("Harsh words"));
    language.muteAudio = true;
    language.category = SegmentCategory::Language;
    const QList<Segment> segments { Segment(1000, 9000, QStringLiteral("Storm")), language };
    const QJsonObject document = storage.createSkipListJson(video, segments);

    CatalogClient client;
    client.setAddress(QUrl(server.address()));
    client.setToken(token);
    QSignalSpy published(&client, &CatalogClient::published);
    // The closing 0 stands where the second publish passes the list's id: with 0 the catalog makes
    // a new list at version 1, with the id it adds version 2 to that list.
    client.publish({ QStringLiteral("The Quiet Harbour"), 1998, QStringLiteral("DVD"),
                     QStringLiteral("Checked"), document, 0 });
    QTRY_COMPARE_WITH_TIMEOUT(published.size(), 1, 15000);
    // The third argument is the error text. It is checked before the id is used, since a failed
    // publish would still deliver the signal.
    QCOMPARE(published[0][2].toString(), QString());
    const qint64 id = published[0][0].toLongLong();
    QCOMPARE(published[0][1].toInt(), 1);

    // Another family: no token, the same file.
    CatalogClient reader;
    reader.setAddress(QUrl(server.address()));
    QSignalSpy found(&reader, &CatalogClient::searchFinished);
    // Worked out afresh from the file, not taken from the published document, so a match shows
    // that both sides arrive at the same key.
    const VideoFingerprint fingerprint = VideoFingerprint::ofFile(video);
    reader.searchByFingerprint(fingerprint);
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 15000);
    const auto lists = found[0][0].value<QList<CatalogListing>>();
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists[0].id, id);
    QCOMPARE(lists[0].fingerprint, fingerprint.key());
    QCOMPARE(lists[0].categories.value(QStringLiteral("Language")), 1);

    QSignalSpy fetched(&reader, &CatalogClient::versionFetched);
    reader.fetchVersion(id, 1);
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 1, 15000);
    const QByteArray bytes = fetched[0][2].toByteArray();
    // The published list must not reveal where the video lies on the publisher's disk.
    QVERIFY(!bytes.contains(folder.path().toUtf8()));
    const SkipListDocument read = SkipListDocument::fromBytes(bytes);
    QVERIFY2(read.isValid(), qPrintable(read.problem));
    QCOMPARE(read.fingerprint, fingerprint);
    QCOMPARE(read.segments.size(), 2);
    // Index 1 is the muted segment, so order, start time and the mute flag must all survive the
    // round trip.
    QCOMPARE(read.segments[1].startTime, 61000);
    QVERIFY(read.segments[1].muteAudio);

    // Imported and saved as usual, with where it came from; read again by a new store.
    storage.setCatalogOrigin(video,
                             { { "address", server.address() }, { "id", id }, { "version", 1 } });
    // The origin is set before the save, and a second SegmentStorage must then find both the
    // segments and the origin.
    QVERIFY(storage.saveSegments(video, read.segments));
    SegmentStorage reopened;
    QCOMPARE(reopened.loadSegments(video).size(), 2);
    const QJsonObject origin = reopened.catalogOrigin(video);
    QCOMPARE(origin.value("id").toInteger(), id);

    // The publisher's second version is offered to the family that has the first.
    client.publish({ QStringLiteral("The Quiet Harbour"), 1998, QStringLiteral("DVD"),
                     QStringLiteral("A scene more"),
                     storage.createSkipListJson(
                         video, segments + QList<Segment> { Segment(90000, 95000, "Chase") }),
                     id });
    // The spy still holds the first answer, so the second publish brings its size to 2.
    QTRY_COMPARE_WITH_TIMEOUT(published.size(), 2, 15000);
    QCOMPARE(published[1][1].toInt(), 2);

    // The origin read back names version 1 while the catalog now holds version 2; that difference
    // is what the notice reports.
    CatalogSearchDialog dialog(&reader, fingerprint, QStringLiteral("harbour"), origin);
    auto *notice = dialog.findChild<QLabel *>(QStringLiteral("catalogUpdateNotice"));
    // The test never shows the dialog, so isVisible() would stay false for its children;
    // isHidden() tells whether the label itself is hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isHidden(), 15000);
    QVERIFY(notice->text().startsWith(
        QStringLiteral("A newer version of this list is in the catalog")));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("catalogResults"));
    // One row, not two: the second version belongs to the same list.
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 15000);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("this file"));
}

void TestCatalogClient::unreachableCatalogSaysSo()
{
    // A port nobody listens on.
    QTcpServer closed;
    // With no port given, the system picks a free one. It has to be read before close(), after
    // which serverPort() returns 0.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    CatalogClient client;
    client.setAddress(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    QSignalSpy found(&client, &CatalogClient::searchFinished);
    client.searchByTitle(QStringLiteral("The Quiet Harbour"));
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 15000);
    QVERIFY(found[0][1].toString().startsWith(QStringLiteral("The catalog cannot be reached")));

    // A plain-HTTP address of another computer is never even asked.
    client.setAddress(QUrl(QStringLiteral("http://catalog.example.org")));
    client.searchByTitle(QStringLiteral("The Quiet Harbour"));
    // Compared without waiting: the refusal must be signalled from within searchByTitle() itself.
    // The spy holds the earlier failure too, hence 2.
    QCOMPARE(found.size(), 2);
    QVERIFY(found[1][1].toString().contains(QStringLiteral("Plain HTTP is refused")));
}

void TestCatalogClient::silentCatalogTimesOut()
{
    // Takes the connection and never answers.
    QTcpServer silent;
    // The system completes connections to a listening socket by itself, so the client connects and
    // then waits for a reply that no code here sends.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    CatalogClient client;
    // In milliseconds, and well below the 10000 the test waits, so the client's own limit ends the
    // request.
    client.setTimeout(500);
    client.setAddress(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())));
    QSignalSpy fetched(&client, &CatalogClient::versionFetched);
    client.fetchVersion(1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 1, 10000);
    // The 500 ms limit is reported as 1 second, not cut down to 0.
    QCOMPARE(fetched[0][3].toString(),
             QStringLiteral("The catalog did not answer within 1 second(s)."));
}

// The search dialog is a widget and needs a QApplication, so the guiless main would not do.
QTEST_MAIN(TestCatalogClient)
#include "tst_CatalogClient.moc"
