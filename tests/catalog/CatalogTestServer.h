#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real korvalen-catalog process for a test, on a database of its own: a SQLite file in a
// temporary folder, or a new database in the PostgreSQL the test run started
// (KORVALEN_CATALOG_DATABASE=postgresql). Stopped, and its database dropped, at the end.
class CatalogTestServer final
{
public:
    CatalogTestServer();
    ~CatalogTestServer();

    bool isPostgresql() const { return postgresql; }
    QString databaseUrl() const { return url; }
    // Why the last step failed.
    QString error() const { return problem; }

    // korvalen-catalog with these arguments and --database; its exit status (-1: did not run).
    int command(const QStringList &arguments, const QByteArray &input = {},
                QByteArray *output = nullptr);
    // An account with a password, and a fresh token of it (empty on failure).
    QString addAccountWithToken(const QString &name, int tokenDays = 1);

    // PostgreSQL ends every connection to the test's database, as a restart of it would.
    bool endDatabaseConnections();

    // Starts the server on a free loopback port; false when it did not say where it listens.
    bool start(const QStringList &options = {});
    void stop();
    int port() const { return listeningPort; }
    QString address() const;

private:
    QTemporaryDir folder;
    bool postgresql = false;
    QString url;
    QString adminUrl;
    QString databaseName;
    QString problem;
    std::unique_ptr<QProcess> server;
    int listeningPort = -1;
};
