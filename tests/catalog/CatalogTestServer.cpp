/*
 * Sets up one throwaway catalog database and runs the korvalen-catalog binary on it, as one-shot
 * commands or as a long-running server. The constructor picks the backend from the environment. If
 * PostgreSQL cannot be set up, it leaves url empty, so a test checks databaseUrl() before anything
 * else. Accounts are made through commands and live in the database, so they outlast a restart of
 * the server. Steps report failure by their return value and leave the text in problem, which
 * later steps overwrite.
 */
#include "CatalogTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace {
constexpr int commandTimeoutMs = 60000;
constexpr int startTimeoutMs = 30000;

QString binary()
{
    return qEnvironmentVariable("KORVALEN_CATALOG_BINARY");
}

// Runs a statement on PostgreSQL's own database, for creating and dropping the test's.
bool adminStatement(const QString &adminUrl, const QString &statement, QString &problem)
{
    // A URL without a port gives -1, which is also Qt's value for the driver's default port.
    const QUrl url(adminUrl);
    const QString name = QStringLiteral("catalog-test-admin");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(statement);
            if (!ok)
                problem = query.lastError().text();
        } else {
            problem = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

CatalogTestServer::CatalogTestServer()
{
    postgresql = qEnvironmentVariable("KORVALEN_CATALOG_DATABASE") == QLatin1String("postgresql");
    if (!postgresql) {
        url = folder.filePath(QStringLiteral("catalog.db"));
        return;
    }
    QFile urlFile(qEnvironmentVariable("KORVALEN_CATALOG_PG_URL_FILE"));
    if (!urlFile.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the test run's PostgreSQL did not start (no %1)")
                      .arg(urlFile.fileName());
        return;
    }
    adminUrl = QString::fromUtf8(urlFile.readAll()).trimmed();
    // Id128 is 32 hex digits without braces or dashes. The name is therefore only lower-case
    // letters, digits and underscores, and needs no quoting in the SQL it is pasted into.
    databaseName = QStringLiteral("catalog_test_%1")
                       .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    if (!adminStatement(adminUrl, QStringLiteral("CREATE DATABASE ") + databaseName, problem))
        return;
    url = adminUrl.left(adminUrl.lastIndexOf(QLatin1Char('/')) + 1) + databaseName;
}

CatalogTestServer::~CatalogTestServer()
{
    stop();
    // The server has to be stopped before its database goes. An empty url means that no database
    // was created, so there is nothing to drop.
    if (postgresql && !url.isEmpty()) {
        QString ignored;
        adminStatement(adminUrl,
                       QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databaseName),
                       ignored);
    }
}

int CatalogTestServer::command(const QStringList &arguments, const QByteArray &input,
                               QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(binary(), arguments + QStringList { QStringLiteral("--database"), url });
    if (!process.waitForStarted()) {
        problem = process.errorString();
        return -1;
    }
    process.write(input);
    // Gives the command an end of input, so one that reads standard input to its end does not wait
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(commandTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        problem = QStringLiteral("korvalen-catalog did not finish");
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    // Standard error is kept whatever the exit status, so error() explains a command that ran and
    // refused its work.
    problem = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString CatalogTestServer::addAccountWithToken(const QString &name, int tokenDays)
{
    // The password is always "password of " and the name. Sign-in tests build the same text, so
    // the two must change together.
    if (command({ QStringLiteral("account"), QStringLiteral("add"), name,
                  QStringLiteral("--password-stdin") },
                "password of " + name.toUtf8() + "\n")
        != 0)
        return {};
    QByteArray token;
    if (command({ QStringLiteral("token"), QStringLiteral("create"), name, QStringLiteral("--days"),
                  QString::number(tokenDays) },
                {}, &token)
        != 0)
        return {};
    return QString::fromLatin1(token).trimmed();
}

bool CatalogTestServer::endDatabaseConnections()
{
    // False on SQLite without touching problem. The pid condition keeps the statement from ending
    // its own connection.
    return postgresql
        && adminStatement(adminUrl,
                          QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                         "WHERE datname = '%1' AND pid <> pg_backend_pid()")
                              .arg(databaseName),
                          problem);
}

bool CatalogTestServer::start(const QStringList &options)
{
    // A second call restarts the server on the same database. Only the options of that call apply.
    stop();
    server = std::make_unique<QProcess>();
    // Standard output stays readable for the line with the port, while errors go straight to the
    // test's own output.
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->start(binary(),
                  QStringList { QStringLiteral("serve"), QStringLiteral("--port"),
                                QStringLiteral("0"), QStringLiteral("--database"), url }
                      + options);
    static const QRegularExpression listening(
        QStringLiteral("^Catalog listening on http://127\\.0\\.0\\.1:(\\d+)$"));
    const QDeadlineTimer deadline(startTimeoutMs);
    // Lines that do not match are skipped. The short wait lets the loop notice soon that the
    // process has exited, rather than sitting out the whole timeout.
    while (!deadline.hasExpired() && server->state() != QProcess::NotRunning) {
        if (!server->canReadLine() && !server->waitForReadyRead(100))
            continue;
        const QString line = QString::fromUtf8(server->readLine()).trimmed();
        const QRegularExpressionMatch match = listening.match(line);
        if (match.hasMatch()) {
            listeningPort = match.captured(1).toInt();
            return true;
        }
    }
    problem = QStringLiteral("korvalen-catalog did not start");
    return false;
}

void CatalogTestServer::stop()
{
    if (!server)
        return;
    server->terminate();
    // A server that ignores the polite request for 10 seconds is killed, so a test run cannot hang
    // here.
    if (!server->waitForFinished(10000)) {
        server->kill();
        server->waitForFinished();
    }
    server.reset();
    listeningPort = -1;
}

QString CatalogTestServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(listeningPort);
}
