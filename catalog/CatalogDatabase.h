#pragma once

#include "DatabaseUrl.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <map>
#include <memory>

// The catalog's database through Qt SQL: one connection for each thread that asks (a connection
// may only be used on the thread that opened it), its statements prepared once, the schema
// brought up to date at start by the migrations in order.
class CatalogDatabase final
{
public:
    explicit CatalogDatabase(const DatabaseUrl &url);
    ~CatalogDatabase();
    CatalogDatabase(const CatalogDatabase &) = delete;
    CatalogDatabase &operator=(const CatalogDatabase &) = delete;

    const DatabaseUrl &url() const { return address; }
    bool isPostgresql() const { return address.kind() == DatabaseUrl::Kind::Postgresql; }

    // This thread's connection, opened on first use; not open when the database cannot be
    // reached (lastError() says why).
    QSqlDatabase connection();
    // A statement of this thread's connection, prepared on first use and then reused; its old
    // bound values are replaced by the caller's.
    QSqlQuery *prepared(const QString &sql);

    // Whether this thread's connection answers; one that does not is closed, to be opened
    // again on the next use.
    bool isReachable();

    // Applies the migrations not applied yet, each in a transaction of its own. Refuses a
    // database that a newer catalog has migrated further.
    bool migrate();
    // The newest migration applied, 0 for none.
    int schemaVersion();

    bool begin();
    bool commit();
    void rollback();

    QString lastError();

private:
    struct ThreadConnection;
    static std::map<quint64, std::unique_ptr<ThreadConnection>> &threadConnections();
    ThreadConnection *threadConnection();
    bool execScript(const QString &script);
    void setError(const QString &message);

    DatabaseUrl address;
    quint64 instance;
};
