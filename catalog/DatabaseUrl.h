#pragma once

#include <QString>

// Where the catalog's database is: "postgresql://user:password@host:port/name" (a
// "?host=/run/postgresql" parameter for a socket folder), "sqlite:///path/catalog.db" or a
// plain file path for SQLite.
class DatabaseUrl final
{
public:
    enum class Kind { Invalid, Sqlite, Postgresql };

    static DatabaseUrl parse(const QString &text);

    Kind kind() const { return type; }
    bool isValid() const { return type != Kind::Invalid; }
    // The Qt SQL driver: QSQLITE or QPSQL.
    QString driver() const;
    // SQLite's file, or PostgreSQL's database name.
    QString databaseName() const { return name; }
    QString host() const { return hostName; }
    int port() const { return portNumber; }
    QString userName() const { return user; }
    QString password() const { return secret; }
    // What logs may print: the password left out.
    QString redacted() const;
    QString error() const { return problem; }

private:
    Kind type = Kind::Invalid;
    QString name;
    QString hostName;
    int portNumber = -1;
    QString user;
    QString secret;
    QString problem;
};
