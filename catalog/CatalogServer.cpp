/*
 * Answers the catalog's HTTP requests by turning each into checked values, calls on the repository
 * and a JSON reply. The constructor sets the library's limits and registers the routes; after that
 * bind() has to succeed before serve() can run. A request passes the address limiter, then its
 * handler, then the logger, which feeds the access log and the metrics. Writing handlers go
 * through writer() first, then the body checks, then the repository, and answer() maps the outcome
 * to a status. Helpers that return nullopt from a Response have already sent the error, so their
 * callers just return.
 */
#include "CatalogServer.h"

#include "CatalogCredentials.h"
#include "CatalogDatabase.h"
#include "ListDraft.h"
#include "SkipListDocument.h"

#include <httplib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>

#include <chrono>

Q_LOGGING_CATEGORY(lcCatalogHttp, "korvalen.catalog.http")

namespace {
using httplib::Request;
using httplib::Response;
using Clock = std::chrono::steady_clock;

const std::string jsonType = "application/json";
// Used three ways: the window in which an account's writes are counted, the wait told to an
// account over its limit, and, times 24, a day of a token's life.
constexpr int secondsPerHour = 3600;

// When this worker began the request it is answering, for the access log and the metrics.
thread_local Clock::time_point requestStart;

// The size is passed on, so a NUL byte inside the value does not cut it short. Bytes that are not
// UTF-8 become replacement characters without an error, so input that must be refused for bad
// encoding goes through QStringDecoder instead.
QString text(const std::string &value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

void sendJson(Response &response, int status, const QJsonObject &body)
{
    response.status = status;
    response.set_content(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                         jsonType);
}

// Errors share one shape, {"error": reason}. The body it leaves is also what tells the error
// handler in routes() that a reason is already there.
void sendError(Response &response, int status, const QString &reason)
{
    sendJson(response, status, { { QStringLiteral("error"), reason } });
}

// The route a path took, as metrics count it: never the path itself, whose ids are unbounded.
QString routeOf(const std::string &path)
{
    // Built once, on the first call, then shared by the worker threads. The patterns are anchored
    // at both ends, so no path fits two of them and their order does not matter.
    static const QList<std::pair<QRegularExpression, QString>> routes {
        { QRegularExpression(QStringLiteral("^/v1/lists/\\d+/versions/\\d+$")),
          QStringLiteral("/v1/lists/{id}/versions/{n}") },
        { QRegularExpression(QStringLiteral("^/v1/lists/\\d+/versions$")),
          QStringLiteral("/v1/lists/{id}/versions") },
        { QRegularExpression(QStringLiteral("^/v1/lists/\\d+/votes$")),
          QStringLiteral("/v1/lists/{id}/votes") },
        { QRegularExpression(QStringLiteral("^/v1/lists/\\d+/reports$")),
          QStringLiteral("/v1/lists/{id}/reports") },
        { QRegularExpression(QStringLiteral("^/v1/lists/\\d+$")),
          QStringLiteral("/v1/lists/{id}") },
    };
    const QString route = text(path);
    for (const auto &[pattern, name] : routes) {
        if (pattern.match(route).hasMatch())
            return name;
    }
    static const QStringList fixed { QStringLiteral("/v1/health"), QStringLiteral("/v1/metrics"),
                                     QStringLiteral("/v1/lists"), QStringLiteral("/v1/tokens") };
    // Ten names are possible in all: five patterns, four fixed paths and "other". An unknown path
    // must not become a name of its own, or the metrics would grow with whatever clients ask for.
    return fixed.contains(route) ? route : QStringLiteral("other");
}

bool hasControlCharacters(const QString &value)
{
    // Looking at single UTF-16 units is enough, because Unicode's control characters all lie below
    // U+0100 and never need a surrogate pair. Tabs and line breaks count as control characters
    // too.
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// An optional text member: absent or null is empty; anything but a string, a control character
// or more than `limit` characters is a reason to refuse.
std::optional<QString> textMember(const QJsonObject &body, const QString &key, qsizetype limit,
                                  QString &problem)
{
    const QJsonValue value = body.value(key);
    // An empty string and nullopt mean different things to callers: the first is a member left
    // out, the second a refusal with `problem` set.
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString()) {
        problem = QStringLiteral("\"%1\" must be a string").arg(key);
        return std::nullopt;
    }
    // Trimmed before it is measured, so spaces around the text do not count against the limit. The
    // size is in UTF-16 units: an emoji outside the basic plane counts as two. A line break at the
    // end is trimmed away, one in the middle is refused below.
    const QString member = value.toString().trimmed();
    if (member.size() > limit) {
        problem = QStringLiteral("\"%1\" is longer than %2 characters").arg(key).arg(limit);
        return std::nullopt;
    }
    if (hasControlCharacters(member)) {
        problem = QStringLiteral("\"%1\" holds control characters").arg(key);
        return std::nullopt;
    }
    return member;
}

int intParam(const Request &request, const char *name, int fallback, int low, int high)
{
    if (!request.has_param(name))
        return fallback;
    bool ok = false;
    const int value = text(request.get_param_value(name)).toInt(&ok);
    // A number out of range is moved to the nearest bound, while text that is no int falls back:
    // with bounds 1 to 50 and a fallback of 20, "0" gives 1, "900" gives 50 and "abc" gives 20. A
    // number too large for an int also gives the fallback, not the upper bound.
    return ok ? qBound(low, value, high) : fallback;
}

// Group 0 is the whole path, so the ids start at 1. There is no error check here: the route
// patterns let through digits only, at most 18 of them, which fit a qint64.
qint64 idMatch(const Request &request, int index)
{
    return text(request.matches[index].str()).toLongLong();
}
} // namespace

CatalogServer::CatalogServer(CatalogDatabase &database, const CatalogServerOptions &options)
    : database(database)
    , repository(database)
    , options(options)
    , addressLimiter(options.addressBurst, options.addressPerSecond,
                     CatalogLimits::maxTrackedAddresses)
    , signInLimiter(CatalogLimits::signInBurst, CatalogLimits::signInPerSecond,
                    CatalogLimits::maxTrackedAddresses)
    , http(std::make_unique<httplib::Server>())
{
    // Copied out because the library calls the factory when it starts listening, after the
    // constructor and its `options` reference are gone. The server takes ownership of the pool it
    // returns.
    const int threads = options.workerThreads;
    http->new_task_queue = [threads] {
        return new httplib::ThreadPool(size_t(threads));
    };
    // The headers and the body go out in two writes: Nagle would hold the body for the
    // client's delayed acknowledgement, 40 ms.
    http->set_tcp_nodelay(true);
    // A larger body is refused by the library with 413 before a handler sees it; the error handler
    // in routes() adds the reason.
    http->set_payload_max_length(size_t(CatalogLimits::maxBodyBytes));
    http->set_read_timeout(options.readTimeoutSeconds, 0);
    http->set_write_timeout(CatalogLimits::writeTimeoutSeconds, 0);
    http->set_keep_alive_timeout(CatalogLimits::keepAliveSeconds);
    http->set_keep_alive_max_count(CatalogLimits::keepAliveMaxRequests);
    routes();
}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// complete type to delete it.
CatalogServer::~CatalogServer() = default;

int CatalogServer::bind()
{
    const std::string host = options.host.toStdString();
    // Port 0 lets the system choose, and the return value is the one way to learn which port it
    // chose.
    if (options.port == 0)
        return http->bind_to_any_port(host);
    return http->bind_to_port(host, options.port) ? options.port : -1;
}

bool CatalogServer::serve()
{
    // Blocks the calling thread until stop(), which therefore has to come from another thread.
    return http->listen_after_bind();
}

void CatalogServer::stop()
{
    http->stop();
}

QString CatalogServer::clientAddress(const Request &request) const
{
    // The header counts only when the options say a proxy is in front. A client that connects
    // directly could write any address there and get a fresh rate bucket for each. Both limiters
    // and the access log take the address from here.
    if (options.behindProxy && request.has_header("X-Real-IP"))
        return text(request.get_header_value("X-Real-IP"));
    return text(request.remote_addr);
}

void CatalogServer::routes()
{
    // Runs before a route is chosen, so health and metrics requests draw on the address's bucket
    // as well. Unhandled lets the request go on to its route; Handled sends the response as it
    // stands.
    http->set_pre_routing_handler([this](const Request &request, Response &response) {
        requestStart = Clock::now();
        const QString address = clientAddress(request);
        if (addressLimiter.allow(address))
            return httplib::Server::HandlerResponse::Unhandled;
        metrics.countRejected(QStringLiteral("address_rate"));
        // At least 1, since a wait of 0 would invite the client to try again at once.
        response.set_header("Retry-After",
                            std::to_string(qMax(1, addressLimiter.retryAfterSeconds(address))));
        sendError(response, 429, QStringLiteral("too many requests from this address"));
        return httplib::Server::HandlerResponse::Handled;
    });
    // Errors the library answers itself (413 for a body over the limit, 404, 400) get a reason.
    http->set_error_handler(httplib::Server::HandlerWithResponse([](const Request &,
                                                                    Response &response) {
        // The library calls this for the handlers' own error replies too. A body means that
        // sendError() has already given a more exact reason, which must not be overwritten.
        if (!response.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        const QString reason = response.status == 413
            ? QStringLiteral("the body is larger than %1 bytes").arg(CatalogLimits::maxBodyBytes)
            : response.status == 404 ? QStringLiteral("no such resource")
                                     : QStringLiteral("the request cannot be read");
        sendError(response, response.status, reason);
        return httplib::Server::HandlerResponse::Handled;
    }));
    http->set_exception_handler(
        [](const Request &, Response &response, const std::exception_ptr &) {
            // The client gets a fixed text; what the exception says is not passed on.
            sendError(response, 500, QStringLiteral("internal error"));
        });
    http->set_logger([this](const Request &request, const Response &response) {
        // A request the library refuses while reading its first lines does not reach the
        // pre-routing handler, so its start is still unset and it is recorded as 0 seconds.
        const double seconds = requestStart == Clock::time_point()
            ? 0
            : std::chrono::duration<double>(Clock::now() - requestStart).count();
        // Cleared because the thread goes on to serve other requests: one refused before
        // pre-routing would otherwise be timed from the start of an earlier one.
        requestStart = {};
        const QString route = routeOf(request.path);
        metrics.record(route, text(request.method), response.status, seconds);
        // The path only: a query holds what a family searched for.
        qCInfo(lcCatalogHttp).noquote()
            << clientAddress(request) << text(request.method) << text(request.path)
            << response.status << QString::number(seconds * 1000, 'f', 1) + QStringLiteral("ms");
    });

    // Turns a member function into the callable the library stores. The inner lambda copies `this`
    // and the pointer, so it outlives this local helper; `this` stays valid because the server
    // owns `http` and cannot be copied.
    const auto bound = [this](void (CatalogServer::*handler)(const Request &, Response &)) {
        return [this, handler](const Request &request, Response &response) {
            (this->*handler)(request, response);
        };
    };
    http->Get("/v1/health", bound(&CatalogServer::health));
    http->Get("/v1/metrics", [this](const Request &, Response &response) {
        response.set_content(metrics.prometheusText().toStdString(), "text/plain; version=0.0.4");
    });
    http->Get("/v1/lists", bound(&CatalogServer::search));
    // The digit counts are what make the conversions in the handlers hold: 18 digits stay below
    // the qint64 limit of about 9.2e18, and 9 digits below the int limit of 2147483647. A longer
    // id matches no route and is answered 404.
    http->Get(R"(/v1/lists/(\d{1,18}))", bound(&CatalogServer::showList));
    http->Get(R"(/v1/lists/(\d{1,18})/versions/(\d{1,9}))", bound(&CatalogServer::version));
    http->Post("/v1/lists", bound(&CatalogServer::publish));
    // Shares publish() with the route above; the captured id is what tells a new version from a
    // new list.
    http->Post(R"(/v1/lists/(\d{1,18})/versions)", bound(&CatalogServer::publish));
    http->Post(R"(/v1/lists/(\d{1,18})/votes)", bound(&CatalogServer::vote));
    http->Post(R"(/v1/lists/(\d{1,18})/reports)", bound(&CatalogServer::report));
    http->Post("/v1/tokens", bound(&CatalogServer::signIn));
}

void CatalogServer::health(const Request &, Response &response)
{
    // A process that cannot reach its database is taken out of the proxy's rotation.
    if (!database.isReachable()) {
        sendJson(response, 503, { { QStringLiteral("status"), QStringLiteral("unavailable") } });
        return;
    }
    sendJson(response, 200, { { QStringLiteral("status"), QStringLiteral("ok") } });
}

void CatalogServer::search(const Request &request, Response &response)
{
    const int limit
        = intParam(request, "limit", CatalogLimits::defaultPageSize, 1, CatalogLimits::maxPageSize);
    const int offset = intParam(request, "offset", 0, 0, std::numeric_limits<int>::max());
    std::optional<QList<ListSummary>> found;
    // The fingerprint wins when both parameters are given, and the title is then not looked at.
    if (request.has_param("fingerprint")) {
        const VideoFingerprint fingerprint
            = VideoFingerprint::fromKey(text(request.get_param_value("fingerprint")));
        if (!fingerprint.isValid()) {
            sendError(response, 400, QStringLiteral("fingerprint must be <fileSize>:<sha256 hex>"));
            return;
        }
        found = repository.findByFingerprint(fingerprint.key(), limit + 1, offset);
    } else if (request.has_param("title")) {
        const std::string raw = request.get_param_value("title");
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Building the QString is what runs the decoder, so hasError() means something only after
        // this line. Being stateless, it also reports a character cut off at the end. simplified()
        // turns tabs and line breaks into single spaces, so the check below refuses only other
        // control characters, and a title of nothing but spaces ends up empty.
        const QString title = QString(utf8.decode(QByteArray::fromStdString(raw))).simplified();
        if (utf8.hasError() || title.isEmpty() || title.size() > CatalogLimits::maxSearchChars
            || hasControlCharacters(title)) {
            sendError(response, 400,
                      QStringLiteral("title must be UTF-8 text of 1 to %1 characters")
                          .arg(CatalogLimits::maxSearchChars));
            return;
        }
        found = repository.findByTitle(title, limit + 1, offset);
    } else {
        sendError(response, 400, QStringLiteral("search by fingerprint or by title"));
        return;
    }
    if (!found) {
        sendError(response, 503, QStringLiteral("the catalog's database is unavailable"));
        return;
    }
    // One more than a page was asked for: whether another page follows.
    const bool more = found->size() > limit;
    // With limit 20 and offset 40, 21 rows are asked for. If 21 come back, 20 are sent with
    // nextOffset 60; if 20 or fewer, all are sent without nextOffset, which tells the client to
    // stop. No match at all is still a 200, with an empty array.
    QJsonArray lists;
    for (qsizetype i = 0; i < qMin<qsizetype>(found->size(), limit); ++i)
        lists.append(found->at(i).toJson());
    QJsonObject body { { QStringLiteral("lists"), lists } };
    if (more)
        body.insert(QStringLiteral("nextOffset"), offset + limit);
    sendJson(response, 200, body);
}

void CatalogServer::showList(const Request &request, Response &response)
{
    const std::optional<ListSummary> list = repository.list(idMatch(request, 1));
    if (!list) {
        sendError(response, 404, QStringLiteral("no such list"));
        return;
    }
    sendJson(response, 200, list->toJson());
}

void CatalogServer::version(const Request &request, Response &response)
{
    // Starts as Failed, so a missing document is called 404 only when the repository says
    // NotFound.
    CatalogRepository::Outcome outcome = CatalogRepository::Outcome::Failed;
    const std::optional<CatalogRepository::Document> document
        = repository.document(idMatch(request, 1), int(idMatch(request, 2)), outcome);
    if (!document) {
        if (outcome == CatalogRepository::Outcome::NotFound)
            sendError(response, 404, QStringLiteral("no such list version"));
        else
            sendError(response, 503, QStringLiteral("the catalog's database is unavailable"));
        return;
    }
    // A version never changes: caches may keep it for good.
    const std::string etag = "\"" + document->sha256.left(32).toStdString() + "\"";
    // Set before the tag is compared, so a 304 carries the same caching headers as a full answer.
    response.set_header("ETag", etag);
    response.set_header("Cache-Control", "public, max-age=31536000, immutable");
    // One tag, a list of them, or any.
    const std::string cached = request.get_header_value("If-None-Match");
    // The quotes are part of the searched text, so a tag matches only as a whole, whether it
    // stands alone, in a list or behind a weak W/ mark.
    if (cached == "*" || cached.find(etag) != std::string::npos) {
        response.status = 304;
        return;
    }
    response.status = 200;
    response.set_content(document->json.toStdString(), jsonType);
}

std::optional<CatalogAccount> CatalogServer::writer(const Request &request, Response &response)
{
    const std::string authorization = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    std::optional<CatalogAccount> account;
    // compare() copes with a header shorter than the prefix, so a missing or short one simply
    // leaves no account and gets the 401. The scheme is matched with exact case, and the
    // repository is given the token's hash, not the token.
    if (authorization.compare(0, prefix.size(), prefix) == 0)
        account = repository.accountForToken(
            CatalogCredentials::tokenHash(text(authorization.substr(prefix.size()))));
    if (!account) {
        response.set_header("WWW-Authenticate", "Bearer");
        sendError(response, 401, QStringLiteral("a valid API token is needed"));
        return std::nullopt;
    }
    // The window slides: it covers the last 3600 seconds, not a clock hour. The count comes from
    // the database, so it holds across restarts and across several processes serving it.
    const std::optional<int> writes
        = repository.writesSince(account->id, QDateTime::currentSecsSinceEpoch() - secondsPerHour);
    if (!writes) {
        sendError(response, 503, QStringLiteral("the catalog's database is unavailable"));
        return std::nullopt;
    }
    // The write now asked for is not in the count yet: with a limit of 10, an account with 9
    // writes passes and one with 10 is refused. An hour is the longest wait needed, as every write
    // counted now has left the window by then.
    if (*writes >= options.accountWritesPerHour) {
        metrics.countRejected(QStringLiteral("account_rate"));
        response.set_header("Retry-After", std::to_string(secondsPerHour));
        sendError(response, 429,
                  QStringLiteral("this account may publish, vote and report %1 times an hour")
                      .arg(options.accountWritesPerHour));
        return std::nullopt;
    }
    return account;
}

std::optional<QJsonObject> CatalogServer::jsonBody(const Request &request, Response &response)
{
    const QByteArray bytes = QByteArray::fromStdString(request.body);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text itself is not used, but the conversion to QString is what runs the decoder and sets
    // hasError(). The parser below reads the raw bytes.
    const QString decoded = utf8.decode(bytes);
    Q_UNUSED(decoded)
    if (utf8.hasError()) {
        sendError(response, 400, QStringLiteral("the body is not valid UTF-8"));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        sendError(response, 400,
                  error.error != QJsonParseError::NoError
                      ? QStringLiteral("the body is not JSON: %1 at byte %2")
                            .arg(error.errorString())
                            .arg(error.offset)
                      : QStringLiteral("the body is not a JSON object"));
        return std::nullopt;
    }
    return json.object();
}

std::optional<ListDraft> CatalogServer::draft(const QJsonObject &body, Response &response)
{
    QString problem;
    ListDraft draft;
    // The three members are read before the results are looked at, and share `problem`: when
    // several are bad, the client is told of the last one only.
    const std::optional<QString> title
        = textMember(body, QStringLiteral("title"), CatalogLimits::maxTitleChars, problem);
    const std::optional<QString> edition
        = textMember(body, QStringLiteral("edition"), CatalogLimits::maxEditionChars, problem);
    const std::optional<QString> note
        = textMember(body, QStringLiteral("note"), CatalogLimits::maxNoteChars, problem);
    if (!title || !edition || !note) {
        sendError(response, 400, problem);
        return std::nullopt;
    }
    if (title->isEmpty()) {
        sendError(response, 400, QStringLiteral("\"title\" is missing"));
        return std::nullopt;
    }
    draft.title = *title;
    draft.edition = *edition;
    draft.note = *note;

    const QJsonValue year = body.value(QStringLiteral("year"));
    if (!year.isUndefined() && !year.isNull()) {
        // JSON has only one kind of number, so 1999 and 1999.0 are both taken while 1999.5 and
        // "1999" are refused. The range is checked before the cast to int. A year left out or null
        // leaves the draft's own default.
        const double value = year.toDouble(-1);
        if (!year.isDouble() || value != std::floor(value) || value < CatalogLimits::minYear
            || value > CatalogLimits::maxYear) {
            sendError(response, 400,
                      QStringLiteral("\"year\" must be a whole number from %1 to %2")
                          .arg(CatalogLimits::minYear)
                          .arg(CatalogLimits::maxYear));
            return std::nullopt;
        }
        draft.year = int(value);
    }

    if (!body.value(QStringLiteral("document")).isObject()) {
        sendError(response, 400, QStringLiteral("\"document\" must be a skip-list document"));
        return std::nullopt;
    }
    QJsonObject document = body.value(QStringLiteral("document")).toObject();
    const SkipListDocument read = SkipListDocument::fromObject(document);
    if (!read.isValid()) {
        sendError(response, 400, QStringLiteral("the skip list is refused: %1").arg(read.problem));
        return std::nullopt;
    }
    // Invalid segments count towards the limit: 3 valid and 2 invalid ones are measured as 5. This
    // check comes first, so a list that is both too long and partly invalid gets 413, not 400.
    if (read.segments.size() + read.invalidSegments > CatalogLimits::maxSegments) {
        sendError(response, 413,
                  QStringLiteral("the skip list holds more than %1 segments")
                      .arg(CatalogLimits::maxSegments));
        return std::nullopt;
    }
    // One bad segment refuses the whole list, so the publisher learns of it instead of having it
    // dropped unnoticed.
    if (read.invalidSegments > 0) {
        sendError(response, 400,
                  QStringLiteral("the skip list is refused: %1 of its segments are not valid "
                                 "(an id, a start before the end, times from 0)")
                      .arg(read.invalidSegments));
        return std::nullopt;
    }
    if (read.segments.isEmpty()) {
        sendError(response, 400, QStringLiteral("the skip list is refused: it has no segments"));
        return std::nullopt;
    }
    if (!read.fingerprint.isValid()) {
        sendError(response, 400,
                  QStringLiteral("the skip list is refused: it does not record its video's "
                                 "\"videoFile\" \"fileSize\" and \"checksum\""));
        return std::nullopt;
    }
    // A family's folders are theirs: the video's path stays at home, its name comes along.
    QJsonObject video = document.value(QStringLiteral("videoFile")).toObject();
    video.remove(QStringLiteral("path"));
    // value() gave a copy, so the changed object has to be put back. This must come before the
    // document is serialised below, or the path would be in both the stored text and its hash.
    document.insert(QStringLiteral("videoFile"), video);

    draft.document = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // The hash covers exactly the bytes in draft.document, so nothing may change them after this.
    // QJsonObject keeps its keys sorted and the compact form drops spacing, so the same content
    // sent with other spacing or key order gives the same hash.
    draft.sha256 = QString::fromLatin1(
        QCryptographicHash::hash(draft.document, QCryptographicHash::Sha256).toHex());
    draft.fingerprint = read.fingerprint;
    draft.segmentCount = int(read.segments.size());
    // operator[] starts a new name at 0, so segments in categories a, a and b are counted as a: 2,
    // b: 1.
    QMap<QString, int> categories;
    for (const Segment &segment : read.segments)
        ++categories[SegmentCategories::name(segment.category)];
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        draft.categories.insert(it.key(), it.value());
    return draft;
}

// `done` is sent only for Done, so callers may fill it before they know the outcome. Failed leaves
// the switch and reaches the 503 at the end.
void CatalogServer::answer(Response &response, CatalogRepository::Outcome outcome,
                           const QJsonObject &done, int doneStatus)
{
    switch (outcome) {
    case CatalogRepository::Outcome::Done:
        sendJson(response, doneStatus, done);
        return;
    case CatalogRepository::Outcome::NotFound:
        sendError(response, 404, QStringLiteral("no such list"));
        return;
    case CatalogRepository::Outcome::Forbidden:
        sendError(response, 403, QStringLiteral("not for this account"));
        return;
    case CatalogRepository::Outcome::Conflict:
        sendError(response, 409, QStringLiteral("this account has done that already"));
        return;
    case CatalogRepository::Outcome::Failed:
        break;
    }
    sendError(response, 503, QStringLiteral("the catalog's database is unavailable"));
}

void CatalogServer::publish(const Request &request, Response &response)
{
    // The account and its write limit are checked before the body is parsed, so a caller who may
    // not write costs no JSON or segment work.
    const std::optional<CatalogAccount> account = writer(request, response);
    if (!account)
        return;
    const std::optional<QJsonObject> body = jsonBody(request, response);
    if (!body)
        return;
    const std::optional<ListDraft> version = draft(*body, response);
    if (!version)
        return;
    // A plain route leaves only the whole path in `matches`, size 1; the versions route adds the
    // list id, size 2. The account id goes along in both cases, so the repository can tell whose
    // list it is.
    const CatalogRepository::Published published = request.matches.size() > 1
        ? repository.publishVersion(account->id, idMatch(request, 1), *version)
        : repository.publishList(account->id, *version);
    // Points at the route version() serves, for example /v1/lists/12/versions/3. For other
    // outcomes there is no such version to point at.
    if (published.outcome == CatalogRepository::Outcome::Done)
        response.set_header("Location",
                            QStringLiteral("/v1/lists/%1/versions/%2")
                                .arg(published.id)
                                .arg(published.version)
                                .toStdString());
    answer(response, published.outcome,
           { { QStringLiteral("id"), published.id },
             { QStringLiteral("version"), published.version } },
           201);
}

void CatalogServer::vote(const Request &request, Response &response)
{
    const std::optional<CatalogAccount> account = writer(request, response);
    if (!account)
        return;
    const qint64 listId = idMatch(request, 1);
    const CatalogRepository::Outcome outcome = repository.vote(account->id, listId);
    // Read back after the vote is recorded, so the client gets the current total without a second
    // request. For other outcomes the lookup is skipped and answer() ignores the number.
    const std::optional<ListSummary> list
        = outcome == CatalogRepository::Outcome::Done ? repository.list(listId) : std::nullopt;
    answer(
        response, outcome,
        { { QStringLiteral("id"), listId }, { QStringLiteral("votes"), list ? list->votes : 0 } },
        201);
}

void CatalogServer::report(const Request &request, Response &response)
{
    const std::optional<CatalogAccount> account = writer(request, response);
    if (!account)
        return;
    QString reason;
    // The body is optional: an empty one is a report without a reason. One that is sent must be a
    // JSON object, and a bad one ends the request before any report is recorded.
    if (!request.body.empty()) {
        const std::optional<QJsonObject> body = jsonBody(request, response);
        if (!body)
            return;
        QString problem;
        const std::optional<QString> given
            = textMember(*body, QStringLiteral("reason"), CatalogLimits::maxReasonChars, problem);
        if (!given) {
            sendError(response, 400, problem);
            return;
        }
        reason = *given;
    }
    const qint64 listId = idMatch(request, 1);
    answer(response, repository.report(account->id, listId, reason),
           { { QStringLiteral("id"), listId } }, 201);
}

void CatalogServer::signIn(const Request &request, Response &response)
{
    // Each try costs a PBKDF2 run: few a minute from one address.
    const QString address = clientAddress(request);
    // A second bucket on top of the one for all requests, taken before the body is read, so
    // malformed sign-ins use it up too.
    if (!signInLimiter.allow(address)) {
        metrics.countRejected(QStringLiteral("sign_in_rate"));
        response.set_header("Retry-After",
                            std::to_string(qMax(1, signInLimiter.retryAfterSeconds(address))));
        sendError(response, 429, QStringLiteral("too many sign-ins from this address"));
        return;
    }
    const std::optional<QJsonObject> body = jsonBody(request, response);
    if (!body)
        return;
    // A member that is missing or not a string becomes empty text and ends in the same 401 as a
    // wrong password.
    const QString name = body->value(QStringLiteral("account")).toString();
    const QString password = body->value(QStringLiteral("password")).toString();
    // A name over the limit is not looked up, but still goes through the password check below like
    // any unknown name.
    const std::optional<CatalogAccount> account = name.size() <= CatalogLimits::maxAccountNameChars
        ? repository.accountByName(name)
        : std::nullopt;
    // An unknown account costs the same PBKDF2 run as a known one: the time of the answer does
    // not tell which names exist.
    static const QString unknownAccountHash = CatalogCredentials::hashPassword(
        QStringLiteral("no such account"), options.passwordIterations);
    // Kept as a statement of its own: folded into the condition below, it would be skipped for an
    // unknown account and the answer would come back faster.
    const bool verified = CatalogCredentials::verifyPassword(
        password, account ? account->passwordHash : unknownAccountHash);
    // Both tests are needed. A password equal to the text behind unknownAccountHash does verify,
    // and only the missing account refuses it.
    if (!account || !verified) {
        sendError(response, 401, QStringLiteral("wrong account name or password"));
        return;
    }
    // The token itself appears only in this answer; the repository is given its hash, so a lost
    // token cannot be looked up and a new sign-in is needed.
    const QString token = CatalogCredentials::newToken();
    // Seconds since 1970. The cast makes the product 64-bit; a life of 30 days, for example, would
    // add 2592000.
    const qint64 expires = QDateTime::currentSecsSinceEpoch()
        + qint64(CatalogLimits::defaultTokenDays) * 24 * secondsPerHour;
    // If the hash cannot be stored, the token is not handed out, as no later request could use it.
    if (!repository.addToken(account->id, CatalogCredentials::tokenHash(token), expires)) {
        sendError(response, 503, QStringLiteral("the catalog's database is unavailable"));
        return;
    }
    sendJson(response, 201,
             { { QStringLiteral("token"), token }, { QStringLiteral("expires"), expires } });
}
