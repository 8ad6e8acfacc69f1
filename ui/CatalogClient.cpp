/*
 * Talks to a skip list catalog over HTTP and JSON, and hands each outcome on as a signal. The
 * requests all go through send(), which checks the address, starts the request and later calls a
 * handler with either the answer or an error text. On an error the body is empty, so the handlers
 * parse it to empty values and emit the same signal with the error filled in. setAddress() has to
 * come first, or a request ends with the message that no address is set. A new search replaces one
 * still running, which then reports nothing.
 */
#include "CatalogClient.h"

#include "VideoFingerprint.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// Marks put on a reply before it is aborted. An abort and a timeout both end as
// OperationCanceledError, so the error code alone cannot tell them apart.
const char *const supersededProperty = "catalogSuperseded";
const char *const oversizeProperty = "catalogOversize";
} // namespace

CatalogClient::CatalogClient(QObject *parent)
    : QObject(parent)
    , network(new QNetworkAccessManager(this))
{
    // Follows redirects, but not from https to plain http, where a token or password would travel
    // unencrypted.
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Returns an empty string for a usable address, otherwise the message to show. The order decides
// which message appears: "localhost" typed without a scheme parses as a path with no host, so it
// is reported as no web address before the scheme is looked at.
QString CatalogClient::addressProblem(const QUrl &address)
{
    if (address.isEmpty())
        return tr("No catalog address is set: Skip Segments > Catalog Account…");
    if (!address.isValid() || address.host().isEmpty())
        return tr("The catalog address is not a web address: %1").arg(address.toString());
    if (address.scheme() == QLatin1String("https"))
        return {};
    if (address.scheme() != QLatin1String("http"))
        return tr("The catalog address must begin with https://");
    // Unencrypted, a sign-in and what is searched for could be read on the way.
    const QHostAddress host(address.host());
    // "localhost" is a name that QHostAddress does not parse, so it needs its own comparison;
    // isLoopback() covers the numeric forms.
    if (address.host() == QLatin1String("localhost") || host.isLoopback())
        return {};
    return tr("Plain HTTP is refused for a catalog on another computer: use its https:// "
              "address.");
}

void CatalogClient::setAddress(const QUrl &address)
{
    base = address;
    // Request paths begin with a slash, so "/catalog/" would give "/catalog//v1/lists". The
    // address is not checked here but at each send().
    if (base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path().chopped(1));
}

// Takes out the video's local path and the "catalog" entry before a document leaves the computer.
// It works on a copy, so the caller's document keeps both.
QJsonObject CatalogClient::shareable(const QJsonObject &document)
{
    QJsonObject shared = document;
    // toObject() returns a copy, so the changed object has to be inserted again. A document
    // without "videoFile" gets an empty one.
    QJsonObject video = shared.value(QStringLiteral("videoFile")).toObject();
    video.remove(QStringLiteral("path"));
    shared.insert(QStringLiteral("videoFile"), video);
    shared.remove(QStringLiteral("catalog"));
    return shared;
}

void CatalogClient::send(const QString &method, const QString &path, const QByteArray &body,
                         const Handler &handler, bool withToken)
{
    const QString problem = addressProblem(base);
    if (!problem.isEmpty()) {
        // Here the handler runs before send() returns, whereas after a request it runs later from
        // the event loop. Callers must be ready for both.
        handler({}, problem);
        return;
    }
    QUrl url = base;
    // Path and query are set separately, as setPath() would encode the question mark as part of
    // the path. Without one the index is -1, and left(-1) gives the whole string.
    const qsizetype query = path.indexOf(QLatin1Char('?'));
    url.setPath(base.path() + path.left(query));
    if (query >= 0)
        url.setQuery(path.mid(query + 1), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (withToken)
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    // Any method but POST is sent as GET, and the body is then ignored.
    QNetworkReply *reply
        = method == QLatin1String("POST") ? network->post(request, body) : network->get(request);
    // The question mark singles out searches: "/v1/lists" for publishing and "/v1/lists/5" for
    // fetching do not match and are not replaced.
    if (path.startsWith(QLatin1String("/v1/lists?"))) {
        if (runningSearch) {
            // The mark has to come before abort(), which emits finished at once; the handler below
            // then sees it and stays silent.
            runningSearch->setProperty(supersededProperty, true);
            runningSearch->abort();
        }
        runningSearch = reply;
    }
    // Breaks off an answer as soon as it passes the limit, so a huge one does not fill the memory
    // first.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxAnswerBytes) {
            reply->setProperty(oversizeProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler] {
        // Not deleted directly, because this code runs inside a signal of the reply itself.
        reply->deleteLater();
        if (reply->property(supersededProperty).toBool())
            return;
        const QByteArray answer = reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested before the cancelled state, which this abort causes too; the other way round it
        // would be reported as a timeout.
        if (reply->property(oversizeProperty).toBool()) {
            handler({}, tr("The catalog's answer is larger than any skip list."));
            return;
        }
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            // Rounds up to whole seconds: 1500 ms would be reported as 2, and 1000 ms as 1.
            handler({},
                    tr("The catalog did not answer within %n second(s).", nullptr,
                       (timeoutMs + 999) / 1000));
            return;
        }
        // No HTTP status means that no answer came from a server at all, for example when the
        // connection was refused.
        if (status == 0) {
            handler({}, tr("The catalog cannot be reached: %1").arg(reply->errorString()));
            return;
        }
        if (status >= 400) {
            // If the answer is not JSON or has no "error" text, the reason is just empty and the
            // message still appears.
            const QString reason = QJsonDocument::fromJson(answer)
                                       .object()
                                       .value(QStringLiteral("error"))
                                       .toString();
            handler({},
                    status == 401 ? tr("The catalog refused the sign-in: %1").arg(reason)
                        : status == 429
                        ? tr("The catalog is busy or this account did much lately: try again "
                             "later.")
                        : tr("The catalog refused (%1): %2").arg(status).arg(reason));
            return;
        }
        handler(answer, {});
    });
}

void CatalogClient::search(const QString &query)
{
    send(QStringLiteral("GET"), QStringLiteral("/v1/lists?") + query, {},
         [this](const QByteArray &body, const QString &error) {
             QList<CatalogListing> lists;
             const QJsonArray found
                 = QJsonDocument::fromJson(body).object().value(QStringLiteral("lists")).toArray();
             for (const QJsonValue &list : found)
                 lists.append(CatalogListing::fromJson(list.toObject()));
             emit searchFinished(lists, error);
         });
}

void CatalogClient::searchByFingerprint(const VideoFingerprint &fingerprint)
{
    // The key goes into the query as it is, so it must contain only characters allowed there.
    search(QStringLiteral("fingerprint=") + fingerprint.key());
}

void CatalogClient::searchByTitle(const QString &title)
{
    // Encoding keeps "&" and "=" in a title from splitting the query: "Salt & Pepper" becomes
    // "Salt%20%26%20Pepper". simplified() first trims the title and reduces runs of spaces to one.
    search(QStringLiteral("title=")
           + QString::fromLatin1(QUrl::toPercentEncoding(title.simplified())));
}

void CatalogClient::fetchListing(qint64 listId)
{
    send(QStringLiteral("GET"), QStringLiteral("/v1/lists/%1").arg(listId), {},
         [this](const QByteArray &body, const QString &error) {
             emit listingFetched(CatalogListing::fromJson(QJsonDocument::fromJson(body).object()),
                                 error);
         });
}

void CatalogClient::fetchVersion(qint64 listId, int version)
{
    // Passes the body on unparsed. The list and version are captured so that the receiver can tell
    // which request an answer or error belongs to.
    send(QStringLiteral("GET"), QStringLiteral("/v1/lists/%1/versions/%2").arg(listId).arg(version),
         {}, [this, listId, version](const QByteArray &body, const QString &error) {
             emit versionFetched(listId, version, body, error);
         });
}

void CatalogClient::signIn(const QString &account, const QString &password)
{
    const QJsonObject body { { QStringLiteral("account"), account },
                             { QStringLiteral("password"), password } };
    // The token is only emitted, not kept in bearer here.
    send(QStringLiteral("POST"), QStringLiteral("/v1/tokens"),
         QJsonDocument(body).toJson(QJsonDocument::Compact),
         [this](const QByteArray &answer, const QString &error) {
             emit signedIn(
                 QJsonDocument::fromJson(answer).object().value(QStringLiteral("token")).toString(),
                 error);
         });
}

void CatalogClient::publish(const Draft &draft)
{
    QJsonObject body { { QStringLiteral("title"), draft.title },
                       { QStringLiteral("edition"), draft.edition },
                       { QStringLiteral("note"), draft.note },
                       { QStringLiteral("document"), shareable(draft.document) } };
    // A year of 0 or less counts as unknown and is left out instead of being sent.
    if (draft.year > 0)
        body.insert(QStringLiteral("year"), draft.year);
    // With newVersionOf at 7 the draft goes to "/v1/lists/7/versions" as a further version; at 0
    // or less it starts a new list.
    const QString path = draft.newVersionOf > 0
        ? QStringLiteral("/v1/lists/%1/versions").arg(draft.newVersionOf)
        : QStringLiteral("/v1/lists");
    send(
        QStringLiteral("POST"), path, QJsonDocument(body).toJson(QJsonDocument::Compact),
        [this](const QByteArray &answer, const QString &error) {
            // After an error both id and version are 0, so receivers have to look at the error
            // first.
            const QJsonObject created = QJsonDocument::fromJson(answer).object();
            emit published(created.value(QStringLiteral("id")).toInteger(),
                           created.value(QStringLiteral("version")).toInt(), error);
        },
        true);
}
