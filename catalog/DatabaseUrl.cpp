#include "DatabaseUrl.h"

#include <QUrl>
#include <QUrlQuery>

DatabaseUrl DatabaseUrl::parse(const QString &text)
{
    DatabaseUrl result;
    if (text.startsWith(QLatin1String("postgresql://"))
        || text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text, QUrl::StrictMode);
        const QString name = url.path().mid(1);
        if (!url.isValid() || name.isEmpty() || name.contains(QLatin1Char('/'))) {
            result.problem = QStringLiteral("not a PostgreSQL address: expected "
                                            "postgresql://user:password@host:port/database");
            return result;
        }
        result.type = Kind::Postgresql;
        result.name = name;
        result.hostName = url.host();
        const QString socketFolder
            = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (!socketFolder.isEmpty())
            result.hostName = socketFolder;
        result.portNumber = url.port(-1);
        result.user = url.userName(QUrl::FullyDecoded);
        result.secret = url.password(QUrl::FullyDecoded);
        return result;
    }
    QString path = text;
    if (path.startsWith(QLatin1String("sqlite://")))
        path = path.mid(int(qstrlen("sqlite://")));
    else if (path.startsWith(QLatin1String("sqlite:")))
        path = path.mid(int(qstrlen("sqlite:")));
    if (path.isEmpty() || path.contains(QLatin1String("://"))) {
        result.problem = QStringLiteral("not a database address: use postgresql://... or a "
                                        "SQLite file path");
        return result;
    }
    result.type = Kind::Sqlite;
    result.name = path;
    return result;
}

QString DatabaseUrl::driver() const
{
    switch (type) {
    case Kind::Sqlite:
        return QStringLiteral("QSQLITE");
    case Kind::Postgresql:
        return QStringLiteral("QPSQL");
    case Kind::Invalid:
        break;
    }
    return {};
}

QString DatabaseUrl::redacted() const
{
    if (type == Kind::Sqlite)
        return QStringLiteral("sqlite://%1").arg(name);
    if (type == Kind::Postgresql) {
        const QString port = portNumber > 0 ? QStringLiteral(":%1").arg(portNumber) : QString();
        const QString who = user.isEmpty() ? QString() : user + QLatin1Char('@');
        return QStringLiteral("postgresql://%1%2%3/%4").arg(who, hostName, port, name);
    }
    return QStringLiteral("(invalid)");
}
