#include "CatalogDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcCatalogDb, "korvalen.catalog.db")

namespace {
std::atomic<quint64> nextInstance { 1 };
// Any number: migrations of several processes starting at once run one after another.
constexpr qint64 migrationLockKey = 0x4b6f7276616c;
} // namespace

struct CatalogDatabase::ThreadConnection
{
    QString name;
    // Kept here rather than looked up by name: Qt's registry of connections takes a lock that
    // every worker shares.
    QSqlDatabase database;
    QHash<QString, QSqlQuery *> statements;
    QString error;
    bool inTransaction = false;

    ~ThreadConnection()
    {
        qDeleteAll(statements);
        statements.clear();
        database = QSqlDatabase();
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
};

std::map<quint64, std::unique_ptr<CatalogDatabase::ThreadConnection>> &
CatalogDatabase::threadConnections()
{
    // This thread's connections, one per database object; closed when the thread ends.
    thread_local std::map<quint64, std::unique_ptr<ThreadConnection>> connections;
    return connections;
}

CatalogDatabase::CatalogDatabase(const DatabaseUrl &url)
    : address(url)
    , instance(nextInstance++)
{
}

CatalogDatabase::~CatalogDatabase()
{
    // Connections on other threads end with their threads.
    threadConnections().erase(instance);
}

CatalogDatabase::ThreadConnection *CatalogDatabase::threadConnection()
{
    std::unique_ptr<ThreadConnection> &slot = threadConnections()[instance];
    if (!slot) {
        slot = std::make_unique<ThreadConnection>();
        slot->name = QStringLiteral("catalog-%1-%2")
                         .arg(instance)
                         .arg(quintptr(QThread::currentThreadId()));
    }
    return slot.get();
}

QSqlDatabase CatalogDatabase::connection()
{
    ThreadConnection *thread = threadConnection();
    if (thread->database.isOpen())
        return thread->database;
    // Statements prepared on a connection that closed cannot run on the new one.
    qDeleteAll(thread->statements);
    thread->statements.clear();
    if (!thread->database.isValid())
        thread->database = QSqlDatabase::addDatabase(address.driver(), thread->name);
    QSqlDatabase &db = thread->database;
    db.setDatabaseName(address.databaseName());
    if (isPostgresql()) {
        if (!address.host().isEmpty())
            db.setHostName(address.host());
        if (address.port() > 0)
            db.setPort(address.port());
        db.setUserName(address.userName());
        db.setPassword(address.password());
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    } else {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        setError(
            QStringLiteral("cannot open %1: %2").arg(address.redacted(), db.lastError().text()));
        return db;
    }
    if (isPostgresql()) {
        // Notices ("already exists, skipping") are not the operator's business.
        QSqlQuery quiet(db);
        quiet.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    } else {
        // Several threads and processes on one file; a published list must survive a power cut.
        QSqlQuery pragma(db);
        for (const char *statement :
             { "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON" })
            pragma.exec(QString::fromLatin1(statement));
    }
    return db;
}

QSqlQuery *CatalogDatabase::prepared(const QString &sql)
{
    ThreadConnection *thread = threadConnection();
    const QSqlDatabase db = connection();
    if (!db.isOpen())
        return nullptr;
    QSqlQuery *&query = thread->statements[sql];
    if (!query) {
        query = new QSqlQuery(db);
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            setError(query->lastError().text());
            delete query;
            thread->statements.remove(sql);
            return nullptr;
        }
    }
    query->finish();
    return query;
}

bool CatalogDatabase::isReachable()
{
    // A statement that failed in a transaction fails every other until the rollback.
    if (threadConnection()->inTransaction)
        return true;
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    QSqlQuery ping(db);
    if (ping.exec(QStringLiteral("SELECT 1")))
        return true;
    // A server that restarted leaves a connection that looks open: the next use opens anew.
    setError(ping.lastError().text());
    ping.clear();
    db.close();
    return false;
}

bool CatalogDatabase::begin()
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    // SQLite's plain BEGIN takes the write lock only at the first write, where a second writer
    // then fails at once instead of waiting its turn.
    QSqlQuery query(db);
    if (!query.exec(isPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
        setError(query.lastError().text());
        return false;
    }
    threadConnection()->inTransaction = true;
    return true;
}

bool CatalogDatabase::commit()
{
    threadConnection()->inTransaction = false;
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("COMMIT"))) {
        setError(query.lastError().text());
        rollback();
        return false;
    }
    return true;
}

void CatalogDatabase::rollback()
{
    threadConnection()->inTransaction = false;
    QSqlQuery query(connection());
    query.exec(QStringLiteral("ROLLBACK"));
}

QString CatalogDatabase::lastError()
{
    const auto &connections = threadConnections();
    const auto found = connections.find(instance);
    return found == connections.end() ? QString() : found->second->error;
}

void CatalogDatabase::setError(const QString &message)
{
    threadConnection()->error = message;
    qCWarning(lcCatalogDb).noquote() << message;
}

int CatalogDatabase::schemaVersion()
{
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"))
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool CatalogDatabase::execScript(const QString &script)
{
    // Statements end with a semicolon at the end of a line; the migrations hold no bodies of
    // functions, where one could stand inside.
    QString statement;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (!line.trimmed().endsWith(QLatin1Char(';')))
            continue;
        QSqlQuery query(connection());
        if (!query.exec(statement.trimmed())) {
            setError(
                QStringLiteral("%1 in: %2").arg(query.lastError().text(), statement.trimmed()));
            return false;
        }
        statement.clear();
    }
    return statement.trimmed().isEmpty();
}

bool CatalogDatabase::migrate()
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations ("
                                   "version INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                   "applied_at BIGINT NOT NULL)"))) {
        setError(query.lastError().text());
        return false;
    }

    const QString folder = isPostgresql() ? QStringLiteral(":/catalog/migrations/postgresql")
                                          : QStringLiteral(":/catalog/migrations/sqlite");
    const QStringList files
        = QDir(folder).entryList({ QStringLiteral("*.sql") }, QDir::Files, QDir::Name);
    static const QRegularExpression versioned(QStringLiteral("^(\\d+)_.*\\.sql$"));
    int newest = 0;
    for (const QString &file : files) {
        const QRegularExpressionMatch match = versioned.match(file);
        if (!match.hasMatch()) {
            setError(QStringLiteral("migration without a version: %1").arg(file));
            return false;
        }
        const int version = match.captured(1).toInt();
        newest = qMax(newest, version);
        if (!begin())
            return false;
        if (isPostgresql()) {
            QSqlQuery lock(db);
            lock.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(migrationLockKey));
        }
        QSqlQuery applied(db);
        applied.prepare(QStringLiteral("SELECT 1 FROM schema_migrations WHERE version = ?"));
        applied.addBindValue(version);
        if (!applied.exec()) {
            setError(applied.lastError().text());
            rollback();
            return false;
        }
        if (applied.next()) {
            applied.finish();
            rollback();
            continue;
        }
        QFile source(folder + QLatin1Char('/') + file);
        if (!source.open(QIODevice::ReadOnly) || !execScript(QString::fromUtf8(source.readAll()))) {
            rollback();
            setError(QStringLiteral("migration %1 failed: %2").arg(file, lastError()));
            return false;
        }
        QSqlQuery record(db);
        record.prepare(QStringLiteral(
            "INSERT INTO schema_migrations (version, name, applied_at) VALUES (?, ?, ?)"));
        record.addBindValue(version);
        record.addBindValue(file);
        record.addBindValue(QDateTime::currentSecsSinceEpoch());
        if (!record.exec()) {
            setError(record.lastError().text());
            rollback();
            return false;
        }
        if (!commit())
            return false;
        qCInfo(lcCatalogDb).noquote() << "applied migration" << file;
    }
    if (schemaVersion() > newest) {
        setError(QStringLiteral("the database has schema version %1, newer than this catalog "
                                "knows (%2): start a newer catalog")
                     .arg(schemaVersion())
                     .arg(newest));
        return false;
    }
    return true;
}
