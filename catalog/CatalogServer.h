#pragma once

#include "CatalogMetrics.h"
#include "CatalogRepository.h"
#include "CatalogServerOptions.h"
#include "RateLimiter.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class CatalogDatabase;
struct ListDraft;
namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The catalog's HTTP API (/v1) over its database, served by cpp-httplib's worker threads. A
// process keeps no state but its rate buckets and metrics: several may serve one database.
class CatalogServer final
{
public:
    CatalogServer(CatalogDatabase &database, const CatalogServerOptions &options);
    ~CatalogServer();
    CatalogServer(const CatalogServer &) = delete;
    CatalogServer &operator=(const CatalogServer &) = delete;

    // Binds the address; the port it got (the one asked for, or a free one for 0), or -1.
    int bind();
    // Serves until stop(); false when it could not.
    bool serve();
    void stop();

private:
    void routes();
    void health(const httplib::Request &request, httplib::Response &response);
    void search(const httplib::Request &request, httplib::Response &response);
    void showList(const httplib::Request &request, httplib::Response &response);
    void version(const httplib::Request &request, httplib::Response &response);
    void publish(const httplib::Request &request, httplib::Response &response);
    void vote(const httplib::Request &request, httplib::Response &response);
    void report(const httplib::Request &request, httplib::Response &response);
    void signIn(const httplib::Request &request, httplib::Response &response);

    // The account of the request's bearer token, after the account's write limit; answers the
    // request itself (401, 429, 503) when there is none.
    std::optional<CatalogAccount> writer(const httplib::Request &request,
                                         httplib::Response &response);
    // The request's JSON body as an object; answers 400 itself when it is not one.
    std::optional<QJsonObject> jsonBody(const httplib::Request &request,
                                        httplib::Response &response);
    // A list version from a publish body; answers 400 or 413 itself when it is not one.
    std::optional<ListDraft> draft(const QJsonObject &body, httplib::Response &response);
    QString clientAddress(const httplib::Request &request) const;
    void answer(httplib::Response &response, CatalogRepository::Outcome outcome,
                const QJsonObject &done, int doneStatus);

    CatalogDatabase &database;
    CatalogRepository repository;
    CatalogServerOptions options;
    RateLimiter addressLimiter;
    RateLimiter signInLimiter;
    CatalogMetrics metrics;
    std::unique_ptr<httplib::Server> http;
};
