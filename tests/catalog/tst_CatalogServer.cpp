/*
 * Tests a running catalog server over HTTP, with its command line and its database as second views
 * of the same state. Each test or data row starts from init(), with a new database, one account
 * with a token, and a server on a new port, so no test depends on another's data. Requests go
 * through get() and post(). Tests of refused requests take snapshot() once their setup is done and
 * compare it afterwards, so accounts, tokens and lists they need must be made before that first
 * snapshot.
 */
#include "CatalogDatabase.h"
#include "CatalogRepository.h"
#include "CatalogTestServer.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {
// 64 hex digits, "ab" 32 times.
const QString checksum = QStringLiteral("ab").repeated(32);
// File size, colon, checksum. The size must equal fileSize in document(), or searches by
// fingerprint would not find what the tests publish.
const QString fingerprint = QStringLiteral("734003200:") + checksum;

// Segment i runs from 10000 * i + 1000 to 10000 * i + 5000. Even ones are Violence, odd ones
// Language with muted audio, so the default two give 1000-5000 and 11000-15000, one of each
// category. Zero segments give an empty array.
QJsonObject document(int segments = 2, const QString &sum = checksum)
{
    QJsonArray list;
    for (int i = 0; i < segments; ++i)
        list.append(QJsonObject { { "id", QStringLiteral("{segment-%1}").arg(i) },
                                  { "startTime", 10000 * i + 1000 },
                                  { "endTime", 10000 * i + 5000 },
                                  { "label", "Scene" },
                                  { "category", i % 2 ? "Language" : "Violence" },
                                  { "muteAudio", i % 2 == 1 } });
    return { { "version", "1.0" },
             { "videoFile",
               QJsonObject { { "path", "/home/parent/Videos/film.mp4" },
                             { "fileName", "film.mp4" },
                             { "fileSize", 734003200 },
                             { "checksum", sum } } },
             { "segments", list } };
}

// Some rows of bad input are made by replacing "1998" and "Checked twice" in this text, so
// changing either value here would leave those rows with a valid body.
QByteArray publishBody(const QString &title = QStringLiteral("The Quiet Harbour"),
                       const QJsonObject &doc = document())
{
    return QJsonDocument(QJsonObject { { "title", title },
                                       { "year", 1998 },
                                       { "edition", "Director's Cut" },
                                       { "note", "Checked twice" },
                                       { "document", doc } })
        .toJson(QJsonDocument::Compact);
}

// Needs a result that holds a response. A body that is not a JSON object gives an empty object, so
// a comparison fails instead of crashing.
QJsonObject json(const httplib::Result &result)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
}
} // namespace

// The catalog server as a family's player and a publisher meet it: the contract's endpoints,
// and every bad request refused with a clear 4xx that leaves the database as it was.
class TestCatalogServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again for every data row. When a check in
    // it fails, the test itself is not run.
    void init();
    void cleanup();

    void healthAndMetrics();
    void publishSearchFetch();
    void newVersionOfOwnListOnly();
    // Qt Test calls the slot with the _data suffix first, then the slot of the plain name once for
    // each row it added.
    void badPublishLeavesDatabaseUnchanged_data();
    void badPublishLeavesDatabaseUnchanged();
    void badSearchIsRefused_data();
    void badSearchIsRefused();
    void titleWithSqlIsOnlyText();
    void titleTypoIsMended_data();
    void titleTypoIsMended();
    void paginationPagesThrough();
    void voteTwiceIsRefused();
    void reportsHideUntilReviewed();
    void accountRateLimit();
    void addressRateLimit();
    void slowClientIsDropped_data();
    void slowClientIsDropped();
    void signInRateLimit();
    void textComesBackAsPublished_data();
    void textComesBackAsPublished();
    void signInGivesAToken();
    void lostDatabaseConnectionsAreOpenedAgain();
    void migrationsRunOnceAndRefuseNewerSchema();

private:
    httplib::Result get(const std::string &path, const httplib::Headers &headers = {});
    httplib::Result post(const std::string &path, const QByteArray &body,
                         const QString &token = {});
    // What bad input must not change: every table's rows, votes, versions and visibility.
    QString snapshot();

    std::unique_ptr<CatalogTestServer> catalog;
    std::unique_ptr<httplib::Client> client;
    // Belongs to the account harbour-family and is replaced by init() for each test.
    QString token;
};

void TestCatalogServer::init()
{
    catalog = std::make_unique<CatalogTestServer>();
    QVERIFY2(!catalog->databaseUrl().isEmpty(), qPrintable(catalog->error()));
    // The account is made by command before the server starts, so its token is already in the
    // database when the first request arrives.
    token = catalog->addAccountWithToken(QStringLiteral("harbour-family"));
    QVERIFY2(!token.isEmpty(), qPrintable(catalog->error()));
    // slowClientIsDropped() relies on the read timeout of one second and accountRateLimit() on the
    // eight writes. Any other test that keeps this server has to stay within eight writes for an
    // account.
    QVERIFY2(catalog->start({ "--read-timeout", "1", "--account-writes-per-hour", "8" }),
             qPrintable(catalog->error()));
    client = std::make_unique<httplib::Client>("127.0.0.1", catalog->port());
    // Longer than the server's own read timeout, so the client is not the first to give up.
    client->set_read_timeout(10, 0);
}

void TestCatalogServer::cleanup()
{
    // The client goes before the server it is connected to. Resetting the catalog then stops the
    // process and removes its database.
    client.reset();
    catalog.reset();
}

httplib::Result TestCatalogServer::get(const std::string &path, const httplib::Headers &headers)
{
    return client->Get(path.c_str(), headers);
}

// The token is passed explicitly, so a test can post as another account. An empty one sends no
// Authorization header at all, which is what the "no token" row needs.
httplib::Result TestCatalogServer::post(const std::string &path, const QByteArray &body,
                                        const QString &bearer)
{
    httplib::Headers headers;
    if (!bearer.isEmpty())
        headers.emplace("Authorization", "Bearer " + bearer.toStdString());
    return client->Post(path.c_str(), headers, body.toStdString(), "application/json");
}

// Reads the database directly, beside the running server, so a change is seen even if no endpoint
// shows it. The result is one line of counts followed by the lists, such as "lists=1
// list_versions=1 votes=0 reports=0 1|The Quiet Harbour|1|0|" and the status. Some tests search
// this text for a count, so its format matters.
QString TestCatalogServer::snapshot()
{
    CatalogDatabase database(DatabaseUrl::parse(catalog->databaseUrl()));
    CatalogRepository repository(database);
    QStringList parts;
    for (const char *table :
         { "accounts", "api_tokens", "lists", "list_versions", "votes", "reports" })
        parts << QStringLiteral("%1=%2").arg(table).arg(
            repository.count(QString::fromLatin1(table)));
    QSqlQuery query(database.connection());
    // Without a fixed order two snapshots of the same rows could differ as text.
    query.exec(QStringLiteral("SELECT id, title, latest_version, votes, status FROM lists "
                              "ORDER BY id"));
    while (query.next())
        parts << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toString(), query.value(3).toString(),
                          query.value(4).toString());
    return parts.join(QLatin1Char(' '));
}

void TestCatalogServer::healthAndMetrics()
{
    const httplib::Result health = get("/v1/health");
    QVERIFY(health);
    QCOMPARE(health->status, 200);
    QCOMPARE(json(health), (QJsonObject { { "status", "ok" } }));

    const httplib::Result metrics = get("/v1/metrics");
    QCOMPARE(metrics->status, 200);
    // The counter is exactly 1 because the server is new for this test and the health route was
    // asked once.
    QVERIFY(metrics->body.find("korvalen_catalog_requests_total{method=\"GET\","
                               "route=\"/v1/health\",status=\"200\"} 1")
            != std::string::npos);
}

void TestCatalogServer::publishSearchFetch()
{
    const httplib::Result published = post("/v1/lists", publishBody(), token);
    QVERIFY(published);
    QCOMPARE(published->status, 201);
    const QJsonObject created = json(published);
    QCOMPARE(created.value("version").toInt(), 1);
    // toInt() gives 0 for a missing or non-numeric id, which the next check catches.
    const int id = created.value("id").toInt();
    QVERIFY(id > 0);

    const httplib::Result byFingerprint = get("/v1/lists?fingerprint=" + fingerprint.toStdString());
    QCOMPARE(byFingerprint->status, 200);
    const QJsonArray lists = json(byFingerprint).value("lists").toArray();
    QCOMPARE(lists.size(), 1);
    const QJsonObject found = lists.first().toObject();
    QCOMPARE(found.value("id").toInt(), id);
    QCOMPARE(found.value("version").toInt(), 1);
    QCOMPARE(found.value("title").toString(), QStringLiteral("The Quiet Harbour"));
    QCOMPARE(found.value("year").toInt(), 1998);
    QCOMPARE(found.value("edition").toString(), QStringLiteral("Director's Cut"));
    QCOMPARE(found.value("segments").toInt(), 2);
    QCOMPARE(found.value("votes").toInt(), 0);
    QCOMPARE(found.value("author").toString(), QStringLiteral("harbour-family"));
    // One each, since document() alternates the two categories over its two segments.
    QCOMPARE(found.value("categories").toObject(),
             (QJsonObject { { "Violence", 1 }, { "Language", 1 } }));

    // Part of the title in lower case is enough to find the list.
    const httplib::Result byTitle = get("/v1/lists?title=quiet%20harbour");
    QCOMPARE(json(byTitle).value("lists").toArray().size(), 1);
    // A search without a match is still a success, with an empty array rather than a missing key
    // or a 404.
    const httplib::Result none = get("/v1/lists?title=submarine");
    QCOMPARE(none->status, 200);
    QCOMPARE(json(none), (QJsonObject { { "lists", QJsonArray() } }));

    const std::string versionPath = QStringLiteral("/v1/lists/%1/versions/1").arg(id).toStdString();
    const httplib::Result fetched = get(versionPath);
    QCOMPARE(fetched->status, 200);
    QCOMPARE(QString::fromStdString(fetched->get_header_value("Content-Type")),
             QStringLiteral("application/json"));
    // The document as published, without the family's folder.
    QJsonObject expected = document();
    // value() returns a copy, so the shortened object has to be put back into the document.
    QJsonObject video = expected.value("videoFile").toObject();
    video.remove("path");
    expected.insert("videoFile", video);
    QCOMPARE(json(fetched), expected);

    const std::string etag = fetched->get_header_value("ETag");
    QVERIFY(!etag.empty());
    // The header may hold one tag or several. The server answers 304 when its own tag is among
    // them, and sends the document again when only a different tag is given.
    const httplib::Result cached = get(versionPath, { { "If-None-Match", etag } });
    QCOMPARE(cached->status, 304);
    QCOMPARE(get(versionPath, { { "If-None-Match", "\"0123\", " + etag } })->status, 304);
    QCOMPARE(get(versionPath, { { "If-None-Match", "\"0123\"" } })->status, 200);
    // Only version 1 was published, so asking for the next one is a 404.
    QCOMPARE(get(QStringLiteral("/v1/lists/%1/versions/2").arg(id).toStdString())->status, 404);
}

void TestCatalogServer::newVersionOfOwnListOnly()
{
    const int id = json(post("/v1/lists", publishBody(), token)).value("id").toInt();
    const std::string versions = QStringLiteral("/v1/lists/%1/versions").arg(id).toStdString();

    // Three segments instead of two let the checks below tell the new version from the first.
    const httplib::Result second
        = post(versions, publishBody("The Quiet Harbour", document(3)), token);
    QCOMPARE(second->status, 201);
    QCOMPARE(json(second), (QJsonObject { { "id", id }, { "version", 2 } }));
    const QJsonObject latest = json(get(QStringLiteral("/v1/lists/%1").arg(id).toStdString()));
    QCOMPARE(latest.value("version").toInt(), 2);
    QCOMPARE(latest.value("segments").toInt(), 3);
    // The first version stays as it was.
    const httplib::Result first = get(versions + "/1");
    QCOMPARE(json(first).value("segments").toArray().size(), 2);

    const QString other = catalog->addAccountWithToken(QStringLiteral("other-family"));
    // Taken after the second account was added, because that already changes the counts of
    // accounts and tokens.
    const QString before = snapshot();
    // The token is valid, so this is a refusal for not owning the list. An id that does not exist
    // gives 404 instead.
    QCOMPARE(post(versions, publishBody(), other)->status, 403);
    QCOMPARE(post("/v1/lists/999999/versions", publishBody(), other)->status, 404);
    QCOMPARE(snapshot(), before);
}

void TestCatalogServer::badPublishLeavesDatabaseUnchanged_data()
{
    QTest::addColumn<QByteArray>("body");
    // Holds a real token text, nothing, or one of the markers "token", "expired" and "revoked".
    // The rows are built before init() has made this test's account, so the test puts the actual
    // token in later.
    QTest::addColumn<QString>("bearer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");

    const QByteArray good = publishBody();
    QJsonObject noSegments = document();
    noSegments.remove("segments");
    QJsonObject badSegment = document();
    QJsonArray segments = badSegment.value("segments").toArray();
    // Starts at 9000 and ends at 100. The two valid segments stay in front, so one bad segment has
    // to be enough to refuse the whole list.
    segments.append(QJsonObject { { "id", "{late}" }, { "startTime", 9000 }, { "endTime", 100 } });
    badSegment.insert("segments", segments);
    QJsonObject noChecksum = document();
    // Replaces the whole video object, so path, size and checksum are gone and only the file name
    // is left.
    noChecksum.insert("videoFile", QJsonObject { { "fileName", "film.mp4" } });

    QTest::newRow("malformed JSON")
        << QByteArray("{\"title\": \"A\", ") << "token" << 400 << "not JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "token" << 400 << "not a JSON object";
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 is a plain bracket and cannot continue
    // it.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"title\": \"Caf\xc3\x28\", \"document\": {}}")
                                   << "token" << 400 << "UTF-8";
    QTest::newRow("document missing")
        << QByteArray("{\"title\": \"A\"}") << "token" << 400 << "skip-list document";
    // The reason carries backslashes before its quotes. The test turns them into plain quotes
    // before it compares.
    QTest::newRow("document without segments")
        << publishBody("A", noSegments) << "token" << 400 << "\\\"segments\\\"";
    QTest::newRow("segment ending before it starts")
        << publishBody("A", badSegment) << "token" << 400 << "not valid";
    QTest::newRow("no video checksum")
        << publishBody("A", noChecksum) << "token" << 400 << "checksum";
    // Unlike the row without the key, this document has a segments array, but with nothing in it.
    QTest::newRow("empty list") << publishBody("A", document(0)) << "token" << 400 << "no segments";
    QTest::newRow("title missing") << publishBody("") << "token" << 400 << "title";
    // One character more than the limit of 200.
    QTest::newRow("title too long")
        << publishBody(QString(201, QLatin1Char('x'))) << "token" << 400 << "longer than 200";
    QTest::newRow("title with a control character")
        << publishBody("A\x07") << "token" << 400 << "control";
    // The replacement works on a copy, since replace() changes the array in place and later rows
    // still need the good body.
    QTest::newRow("year out of range")
        << QByteArray(good).replace("1998", "98765") << "token" << 400 << "year";
    // One segment over the limit. Size limits answer 413, where faulty content gets 400.
    QTest::newRow("too many segments")
        << publishBody("A", document(10001)) << "token" << 413 << "10000 segments";
    // The note alone becomes 5 MiB, so the body is refused for its length although its JSON is
    // well formed.
    QTest::newRow("body over the limit")
        << QByteArray(good).replace("Checked twice", QByteArray(5 * 1024 * 1024, 'n')) << "token"
        << 413 << "larger than";
    // From here on the body is good, so only the token can be the cause of the 401.
    QTest::newRow("no token") << good << "" << 401 << "token";
    QTest::newRow("wrong token") << good << "kvc_not-a-token" << 401 << "token";
    QTest::newRow("expired token") << good << "expired" << 401 << "token";
    QTest::newRow("revoked token") << good << "revoked" << 401 << "token";
}

void TestCatalogServer::badPublishLeavesDatabaseUnchanged()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, bearer);
    QFETCH(int, status);
    QFETCH(QString, reason);

    // Gives the snapshot a list with a version, so a bad request that altered or removed existing
    // rows would show as well as one that added some.
    QCOMPARE(post("/v1/lists", publishBody(), token)->status, 201);
    if (bearer == QLatin1String("token"))
        bearer = token;
    else if (bearer == QLatin1String("expired"))
        bearer = catalog->addAccountWithToken(QStringLiteral("late-family"), -1);
    else if (bearer == QLatin1String("revoked")) {
        // The token is used with success before it is revoked. That proves the later 401 comes
        // from the revocation and not from a token that never worked.
        bearer = catalog->addAccountWithToken(QStringLiteral("leaked-family"));
        QCOMPARE(post("/v1/lists", publishBody(), bearer)->status, 201);
        QCOMPARE(catalog->command({ "token", "revoke", "leaked-family" }), 0);
    }
    // Comes after the branches above, which add accounts, tokens and a list of their own.
    const QString before = snapshot();

    const httplib::Result answer = post("/v1/lists", body, bearer);
    QVERIFY(answer);
    QCOMPARE(answer->status, status);
    const QString error = json(answer).value("error").toString();
    // replace() edits the fetched copy in place, and the server's message only has to contain the
    // reason, not equal it.
    QVERIFY2(error.contains(reason.replace("\\\"", "\"")), qPrintable(error));
    QCOMPARE(snapshot(), before);
}

void TestCatalogServer::badSearchIsRefused_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("no criterion") << "/v1/lists";
    // A checksum alone lacks the size and colon in front of it.
    QTest::newRow("fingerprint without size") << "/v1/lists?fingerprint=" + checksum;
    QTest::newRow("fingerprint with a short checksum") << "/v1/lists?fingerprint=12:abc";
    QTest::newRow("empty title") << "/v1/lists?title=";
    // Decodes to the bytes C3 28, the same broken sequence as in the publish test.
    QTest::newRow("title in broken UTF-8") << "/v1/lists?title=Caf%C3%28";
    // The limit of 200 characters holds for searched titles as well as for published ones.
    QTest::newRow("title too long") << "/v1/lists?title=" + QString(201, QLatin1Char('t'));
}

void TestCatalogServer::badSearchIsRefused()
{
    QFETCH(QString, query);
    const httplib::Result answer = get(query.toStdString());
    QCOMPARE(answer->status, 400);
    QVERIFY(!json(answer).value("error").toString().isEmpty());
}

void TestCatalogServer::titleWithSqlIsOnlyText()
{
    // If the title were pasted into the statement, its quote and bracket would close the value and
    // the rest would run as SQL.
    const QString injected = QStringLiteral("x'); DROP TABLE lists; --");
    QCOMPARE(post("/v1/lists", publishBody(injected), token)->status, 201);
    const QString before = snapshot();

    // Decoded, these are a quote followed by DROP TABLE, a percent sign and quote followed by OR
    // 1=1, and the two LIKE wildcards alone.
    for (const char *search :
         { "%27%3B%20DROP%20TABLE%20lists%3B%20--", "%25%27%20OR%201%3D1%20--", "%25", "_" }) {
        const httplib::Result answer = get(std::string("/v1/lists?title=") + search);
        QCOMPARE(answer->status, 200);
        // An empty answer passes too. What matters here is that each search is answered with 200
        // and brings up no other title.
        for (const QJsonValue &list : json(answer).value("lists").toArray())
            QCOMPARE(list.toObject().value("title").toString(), injected);
    }
    // The wildcards of a LIKE match themselves: "%" finds no title without one.
    QCOMPARE(json(get("/v1/lists?title=%25")).value("lists").toArray().size(), 0);
    // Plain words from inside the title do find it, which also shows that the table is still
    // there.
    const httplib::Result exact = get("/v1/lists?title=DROP%20TABLE%20lists");
    QCOMPARE(json(exact).value("lists").toArray().first().toObject().value("title").toString(),
             injected);
    QCOMPARE(snapshot(), before);
}

void TestCatalogServer::titleTypoIsMended_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    QTest::newRow("as written") << "quiet harbour" << 1;
    QTest::newRow("one word") << "Harbour" << 1;
    QTest::newRow("a slip in one word") << "Quiet Harbuor" << 1;
    // "Quite" is itself a correct word, so the search has to tolerate a wrong word as well as a
    // misspelt one.
    QTest::newRow("slips in both") << "Quite Harbuor" << 1;
    QTest::newRow("another title") << "Submarine Captain" << 0;
}

void TestCatalogServer::titleTypoIsMended()
{
    QFETCH(QString, typed);
    QFETCH(int, found);
    // Both rows with slips contain "Harbuor", and "uor" occurs in no other row, so SQLite skips
    // just those two.
    if (!catalog->isPostgresql() && typed.contains(QLatin1String("uor")))
        QSKIP("SQLite matches titles as typed");
    QCOMPARE(post("/v1/lists", publishBody(), token)->status, 201);
    // A second title shows that a search picks out the right list and does not simply return
    // everything.
    QCOMPARE(post("/v1/lists", publishBody("Winter Lantern"), token)->status, 201);
    // Spaces have to be encoded before the text can go into a URL.
    const QByteArray query = QUrl::toPercentEncoding(typed);
    const httplib::Result answer = get("/v1/lists?title=" + query.toStdString());
    QCOMPARE(answer->status, 200);
    const QJsonArray lists = json(answer).value("lists").toArray();
    QCOMPARE(lists.size(), found);
    if (found)
        QCOMPARE(lists.first().toObject().value("title").toString(),
                 QStringLiteral("The Quiet Harbour"));
}

void TestCatalogServer::paginationPagesThrough()
{
    // All five share the fingerprint of the default document, so one search matches every one of
    // them.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(post("/v1/lists", publishBody(QStringLiteral("Harbour %1").arg(i)), token)->status,
                 201);
    QSet<int> seen;
    std::string page = "/v1/lists?limit=2&fingerprint=" + fingerprint.toStdString();
    int pages = 0;
    // The counter goes up only when a further page follows, because the break leaves before the
    // increment. Five lists at two a page come as 2, 2 and 1, so three requests count as 2.
    for (int offset = 0;; ++pages) {
        const QJsonObject body = json(get(page + "&offset=" + std::to_string(offset)));
        for (const QJsonValue &list : body.value("lists").toArray())
            seen.insert(list.toObject().value("id").toInt());
        if (!body.contains("nextOffset"))
            break;
        offset = body.value("nextOffset").toInt();
    }
    QCOMPARE(pages, 2);
    // The set drops repeated ids, so five entries mean that no list was missed between pages.
    QCOMPARE(seen.size(), 5);
}

void TestCatalogServer::voteTwiceIsRefused()
{
    const int id = json(post("/v1/lists", publishBody(), token)).value("id").toInt();
    const std::string votes = QStringLiteral("/v1/lists/%1/votes").arg(id).toStdString();
    // The voter needs an account of its own, as the publisher may not vote for this list.
    const QString voter = catalog->addAccountWithToken(QStringLiteral("voting-family"));

    const httplib::Result first = post(votes, {}, voter);
    QCOMPARE(first->status, 201);
    QCOMPARE(json(first).value("votes").toInt(), 1);
    const QString before = snapshot();
    // The same account voting again is a conflict, and the snapshot below shows that the count did
    // not move.
    QCOMPARE(post(votes, {}, voter)->status, 409);
    // Nobody votes for their own list.
    QCOMPARE(post(votes, {}, token)->status, 403);
    QCOMPARE(post("/v1/lists/424242/votes", {}, voter)->status, 404);
    QCOMPARE(snapshot(), before);
    QCOMPARE(json(get(QStringLiteral("/v1/lists/%1").arg(id).toStdString())).value("votes").toInt(),
             1);
}

void TestCatalogServer::reportsHideUntilReviewed()
{
    const int id = json(post("/v1/lists", publishBody(), token)).value("id").toInt();
    const std::string reports = QStringLiteral("/v1/lists/%1/reports").arg(id).toStdString();
    const std::string search = "/v1/lists?fingerprint=" + fingerprint.toStdString();
    // Sent by each of the three reporters below.
    const QByteArray reason = R"({"reason": "Misses a scene at 1:02"})";

    // The search before each report shows the list still visible with 0, 1 and 2 reports. The
    // third hides it.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(json(get(search)).value("lists").toArray().size(), 1);
        const QString reporter = catalog->addAccountWithToken(QStringLiteral("reporter-%1").arg(i));
        QCOMPARE(post(reports, reason, reporter)->status, 201);
        // A repeated report must not count. If it did, the first two reporters would make three
        // reports and the search in the last round would find nothing.
        if (i == 0)
            QCOMPARE(post(reports, reason, reporter)->status, 409);
    }
    QCOMPARE(json(get(search)).value("lists").toArray().size(), 0);
    // Hiding also covers the direct path to a version, so a client that knows the id gets nothing
    // either.
    QCOMPARE(get(QStringLiteral("/v1/lists/%1/versions/1").arg(id).toStdString())->status, 404);

    QByteArray listed;
    // Moderation runs as a separate command on the same database while the server keeps running,
    // and the next search has to show its effect.
    QCOMPARE(catalog->command({ "moderation", "list" }, {}, &listed), 0);
    QVERIFY2(listed.contains("The Quiet Harbour") && listed.contains("3 reports"), listed);
    // Keeping the list brings it back into searches in spite of its three reports.
    QCOMPARE(catalog->command({ "moderation", "keep", QString::number(id) }), 0);
    QCOMPARE(json(get(search)).value("lists").toArray().size(), 1);
    QCOMPARE(catalog->command({ "moderation", "remove", QString::number(id) }), 0);
    QCOMPARE(json(get(search)).value("lists").toArray().size(), 0);
    // Removed from searches, never deleted.
    QVERIFY(snapshot().contains("list_versions=1"));
}

void TestCatalogServer::accountRateLimit()
{
    // The server allows this account 8 writes an hour.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(post("/v1/lists", publishBody(), token)->status, 201);
    // All eight writes are used up here, so the next publish is the ninth.
    const QString before = snapshot();
    const httplib::Result refused = post("/v1/lists", publishBody(), token);
    QCOMPARE(refused->status, 429);
    // Tells the client how long to wait before it tries again.
    QVERIFY(refused->has_header("Retry-After"));
    QCOMPARE(snapshot(), before);
    // Reading needs no account and is not counted.
    QCOMPARE(get("/v1/lists?fingerprint=" + fingerprint.toStdString())->status, 200);
}

void TestCatalogServer::addressRateLimit()
{
    // Restarts the server on the same database, so the token from init() still works, but the
    // options given there no longer apply.
    QVERIFY(catalog->start({ "--requests-per-second", "2" }));
    // The restarted server has a new port, so the old client would talk to nothing.
    client = std::make_unique<httplib::Client>("127.0.0.1", catalog->port());
    // A burst of twice the rate, then refusals; a refused request writes nothing.
    int refused = 0;
    for (int i = 0; i < 10; ++i) {
        if (post("/v1/lists", publishBody(), token)->status == 429)
            ++refused;
    }
    // At 2 requests a second the burst is 4, so ten quick posts leave about 6 refused. Asking for
    // 5 allows for one more request being let in while the loop runs.
    QVERIFY2(refused >= 5, qPrintable(QString::number(refused)));
    // With 6 refused this looks for "list_versions=4 ". The space at the end keeps a count of 1
    // from matching 10.
    QVERIFY(snapshot().contains(QStringLiteral("list_versions=%1 ").arg(10 - refused)));
}

void TestCatalogServer::slowClientIsDropped_data()
{
    // The text {token} stands in for the real token, which the test fills in once init() has made
    // it.
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray post = "POST /v1/lists HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer ";
    // Promises 400 bytes of body but sends only 10, so the server is left waiting for the rest.
    QTest::newRow("body unfinished") << post + "{token}\r\nContent-Length: 400\r\n\r\n{\"title\": "
                                     << QByteArray("HTTP/1.1 400");
    QTest::newRow("headers unfinished")
        << post + "{token}\r\nContent-Len" << QByteArray("HTTP/1.1 400");
    // Without a whole request line there is nothing to answer: the connection is closed.
    QTest::newRow("request line unfinished") << QByteArray("POST /v1/li") << QByteArray();
    QTest::newRow("nothing sent") << QByteArray() << QByteArray();
}

void TestCatalogServer::slowClientIsDropped()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    const QString before = snapshot();
    QTcpSocket slow;
    // A raw socket is used because an HTTP client would not send half a request.
    slow.connectToHost(QHostAddress::LocalHost, quint16(catalog->port()));
    QVERIFY(slow.waitForConnected(5000));
    if (!sent.isEmpty()) {
        // replace() changes the fetched copy in place. A row without the placeholder is sent as it
        // is.
        slow.write(sent.replace("{token}", token.toLatin1()));
        QVERIFY(slow.waitForBytesWritten(5000));
    }

    // Others are served while it waits; then the server gives up on it (1 s here).
    QCOMPARE(get("/v1/health")->status, 200);
    // The waiting macro keeps the event loop running, which lets the socket notice that the server
    // closed it. The 15 seconds are only a margin over the timeout of one second.
    QTRY_COMPARE_WITH_TIMEOUT(slow.state(), QAbstractSocket::UnconnectedState, 15000);
    // Bytes that arrived before the connection closed can still be read afterwards.
    const QByteArray received = slow.readAll();
    if (answer.isEmpty())
        QVERIFY2(received.isEmpty(), received);
    else
        QVERIFY2(received.startsWith(answer) && received.contains("cannot be read"), received);
    QCOMPARE(snapshot(), before);
}

// Each sign-in costs a password hash: an address gets a few, then 429 until its bucket refills,
// and a refused sign-in makes no token.
void TestCatalogServer::signInRateLimit()
{
    const QByteArray wrong = R"({"account": "harbour-family", "password": "not the one"})";
    int refused = 0;
    // How many attempts get through is left open. Each must be 401 or 429, and at least one of the
    // seven has to reach the limit.
    for (int i = 0; i < 7; ++i) {
        const httplib::Result answer
            = client->Post("/v1/tokens", wrong.toStdString(), "application/json");
        QVERIFY(answer->status == 401 || answer->status == 429);
        if (answer->status == 429) {
            ++refused;
            QVERIFY(answer->has_header("Retry-After"));
            QVERIFY(json(answer).value("error").toString().contains("sign-ins"));
        }
    }
    QVERIFY2(refused >= 1, qPrintable(QString::number(refused)));
    const QString before = snapshot();
    // Even the correct password gets 429 now, so the limit does not depend on whether the sign-in
    // would have succeeded. The unchanged snapshot shows that no token was stored.
    const QByteArray right
        = R"({"account": "harbour-family", "password": "password of harbour-family"})";
    QCOMPARE(client->Post("/v1/tokens", right.toStdString(), "application/json")->status, 429);
    QCOMPARE(snapshot(), before);
}

void TestCatalogServer::textComesBackAsPublished_data()
{
    QTest::addColumn<QString>("title");
    // Quotes and backslashes have to be escaped in JSON. Left as they are, they would end the
    // string early or change its text.
    QTest::newRow("quotes and a backslash") << QStringLiteral(R"(The "Quiet" Harbour \ Part 2)");
    QTest::newRow("beyond ASCII") << QStringLiteral("Le Café de Tōkyō 東京 🎬");
    // Looks like a piece of an answer, so without escaping it would add keys to the one around it.
    QTest::newRow("JSON in a title") << QStringLiteral(R"({"lists":[]}, "id": 1)");
}

// Searches write their answers themselves: what was published comes back as it was.
void TestCatalogServer::textComesBackAsPublished()
{
    QFETCH(QString, title);
    const httplib::Result published = post("/v1/lists", publishBody(title), token);
    QCOMPARE(published->status, 201);
    const int id = json(published).value("id").toInt();

    const httplib::Result byFingerprint = get("/v1/lists?fingerprint=" + fingerprint.toStdString());
    // Parsed here with an error object, because json() would turn a broken body into an empty
    // object and hide the reason.
    QJsonParseError error;
    const QJsonDocument answer
        = QJsonDocument::fromJson(QByteArray::fromStdString(byFingerprint->body), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject found = answer.object().value("lists").toArray().first().toObject();
    QCOMPARE(found.value("title").toString(), title);
    QCOMPARE(found.value("edition").toString(), QStringLiteral("Director's Cut"));
    const QJsonObject shown = json(get(QStringLiteral("/v1/lists/%1").arg(id).toStdString()));
    // The list on its own and its entry in a search must be equal in every field, not just in the
    // title.
    QCOMPARE(shown, found);
}

void TestCatalogServer::signInGivesAToken()
{
    const QByteArray wrong = R"({"account": "harbour-family", "password": "not the one"})";
    QCOMPARE(client->Post("/v1/tokens", wrong.toStdString(), "application/json")->status, 401);
    // An unknown account is answered with the same status as a wrong password, so the status does
    // not tell which names exist.
    const QByteArray unknown = R"({"account": "nobody-here", "password": "password of x"})";
    QCOMPARE(client->Post("/v1/tokens", unknown.toStdString(), "application/json")->status, 401);

    // Follows the pattern that addAccountWithToken() uses for passwords.
    const QByteArray right
        = R"({"account": "harbour-family", "password": "password of harbour-family"})";
    const httplib::Result signedIn
        = client->Post("/v1/tokens", right.toStdString(), "application/json");
    QCOMPARE(signedIn->status, 201);
    const QString fresh = json(signedIn).value("token").toString();
    QVERIFY(fresh.startsWith("kvc_"));
    // The new token has to work for publishing, not merely look right.
    QCOMPARE(post("/v1/lists", publishBody(), fresh)->status, 201);

    // Only a hash of each token is stored.
    CatalogDatabase database(DatabaseUrl::parse(catalog->databaseUrl()));
    QSqlQuery query(database.connection());
    QVERIFY(query.exec("SELECT token_hash FROM api_tokens"));
    // Covers the token made by init() as well as the fresh one, so the table is not empty here.
    while (query.next()) {
        QVERIFY(query.value(0).toString() != fresh);
        QCOMPARE(query.value(0).toString().size(), 64);
    }
}

void TestCatalogServer::lostDatabaseConnectionsAreOpenedAgain()
{
    if (!catalog->isPostgresql())
        QSKIP("SQLite has no connections to lose");
    QCOMPARE(post("/v1/lists", publishBody(), token)->status, 201);
    const std::string search = "/v1/lists?fingerprint=" + fingerprint.toStdString();
    QCOMPARE(json(get(search)).value("lists").toArray().size(), 1);

    // Cuts the connections from outside while the server process keeps running, so it has to
    // recover without a restart.
    QVERIFY2(catalog->endDatabaseConnections(), qPrintable(catalog->error()));
    // A request may meet the dead connection once; the next ones are answered again.
    QTRY_COMPARE_WITH_TIMEOUT(get("/v1/health")->status, 200, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(get(search)->status, 200, 10000);
    // Checked before the publish below, which would add further lists with the same fingerprint.
    QCOMPARE(json(get(search)).value("lists").toArray().size(), 1);
    // The macro evaluates its expression repeatedly, so this can publish more than one list.
    // Nothing after it may depend on the number.
    QTRY_COMPARE_WITH_TIMEOUT(post("/v1/lists", publishBody(), token)->status, 201, 10000);
}

void TestCatalogServer::migrationsRunOnceAndRefuseNewerSchema()
{
    // Leaves the database to the migrate commands and to the connection opened below.
    catalog->stop();
    // PostgreSQL has a second migration: the words of titles, for mending typed ones.
    const QByteArray newest = catalog->isPostgresql() ? "schema version 2" : "schema version 1";
    QByteArray version;
    QCOMPARE(catalog->command({ "migrate" }, {}, &version), 0);
    QCOMPARE(version.trimmed(), newest);
    // A second run has nothing left to apply. It must still succeed and report the same version.
    QCOMPARE(catalog->command({ "migrate" }, {}, &version), 0);
    QCOMPARE(version.trimmed(), newest);
    {
        // The block closes this connection before the next command opens the database.
        CatalogDatabase database(DatabaseUrl::parse(catalog->databaseUrl()));
        QSqlQuery query(database.connection());
        // Pretends that a later program has already upgraded the schema, with a version far above
        // the newest one expected here.
        QVERIFY(query.exec("INSERT INTO schema_migrations (version, name, applied_at) "
                           "VALUES (99, '0099_future.sql', 0)"));
    }
    // An exit status of 1 means that the command ran and refused, whereas -1 would mean that it
    // did not run properly. Its message is then in error().
    QCOMPARE(catalog->command({ "migrate" }), 1);
    QVERIFY2(catalog->error().contains("newer"), qPrintable(catalog->error()));
}

// Creates a QCoreApplication, which provides the event loop for processes and sockets without
// needing a display. The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestCatalogServer)
#include "tst_CatalogServer.moc"
