#include "CatalogCommandLine.h"

#include "CatalogCredentials.h"
#include "CatalogDatabase.h"
#include "CatalogLimits.h"
#include "CatalogRepository.h"
#include "CatalogServer.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace {

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

QString householdDatabase()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("korvalen-catalog/catalog.db"));
}

// KORVALEN_CATALOG_DATABASE keeps a database password off the command line, where every user
// of the machine can read it.
QString defaultDatabase()
{
    const QString fromEnvironment = qEnvironmentVariable("KORVALEN_CATALOG_DATABASE");
    return fromEnvironment.isEmpty() ? householdDatabase() : fromEnvironment;
}

bool validAccountName(const QString &name)
{
    if (name.isEmpty() || name.size() > CatalogLimits::maxAccountNameChars)
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')
            && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

class Output
{
public:
    Output(FILE *out, FILE *err)
        : out(out)
        , err(err)
    {
    }
    void line(const QString &text)
    {
        std::fputs(qPrintable(text + QLatin1Char('\n')), out);
        std::fflush(out);
    }
    int fail(const QString &text, int status = exitFailure)
    {
        std::fputs(qPrintable(QStringLiteral("korvalen-catalog: ") + text + QLatin1Char('\n')),
                   err);
        return status;
    }

private:
    FILE *out;
    FILE *err;
};

int serve(CatalogDatabase &database, const CatalogServerOptions &options, Output &output)
{
    // Signals are taken by one thread that stops the server; the workers never see them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    CatalogServer server(database, options);
    const int port = server.bind();
    if (port < 0)
        return output.fail(
            QStringLiteral("cannot listen on %1:%2").arg(options.host).arg(options.port));
    std::thread waiter([&server, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        server.stop();
    });
    const QString host = options.host.contains(QLatin1Char(':'))
        ? QStringLiteral("[%1]").arg(options.host)
        : options.host;
    output.line(QStringLiteral("Catalog listening on http://%1:%2").arg(host).arg(port));
    const bool served = server.serve();
    // Wakes the waiter when the server ended for another reason: it waits for this very signal,
    // blocked in every thread, so nothing is terminated.
    pthread_kill(waiter.native_handle(), SIGTERM); // NOLINT(bugprone-bad-signal-to-kill-thread)
    waiter.join();
    return served ? 0 : exitFailure;
}

} // namespace

int CatalogCommandLine::run(const QStringList &arguments, FILE *in, FILE *out, FILE *err)
{
    Output output(out, err);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The Korvalen skip-list catalog.\n\n"
        "  korvalen-catalog [serve]                     serve the HTTP API\n"
        "  korvalen-catalog account add NAME --password-stdin\n"
        "  korvalen-catalog token create NAME [--days N] (prints the token once)\n"
        "  korvalen-catalog token revoke NAME            (every token of the account)\n"
        "  korvalen-catalog moderation list | keep ID | remove ID\n"
        "  korvalen-catalog migrate"));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("postgresql://user:password@host:port/name or a SQLite file (default: "
                       "$KORVALEN_CATALOG_DATABASE, else %1)")
            .arg(householdDatabase()),
        QStringLiteral("url"), defaultDatabase());
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Address to listen on (127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on, 0 for any (8470)."),
                                        QStringLiteral("port"), QStringLiteral("8470"));
    const QCommandLineOption threadsOption(QStringLiteral("threads"),
                                           QStringLiteral("Worker threads."), QStringLiteral("n"),
                                           QString::number(CatalogLimits::workerThreads));
    const QCommandLineOption readTimeoutOption(
        QStringLiteral("read-timeout"),
        QStringLiteral("Seconds a client may send nothing before it is dropped."),
        QStringLiteral("seconds"), QString::number(CatalogLimits::readTimeoutSeconds));
    const QCommandLineOption addressRateOption(
        QStringLiteral("requests-per-second"),
        QStringLiteral("Requests a second one address may make (bursts of twice that)."),
        QStringLiteral("n"), QString::number(CatalogLimits::addressPerSecond));
    const QCommandLineOption accountWritesOption(
        QStringLiteral("account-writes-per-hour"),
        QStringLiteral("Lists, versions, votes and reports one account may make an hour."),
        QStringLiteral("n"), QString::number(CatalogLimits::accountWritesPerHour));
    const QCommandLineOption proxyOption(
        QStringLiteral("behind-proxy"),
        QStringLiteral("Take the client's address from the proxy's X-Real-IP header."));
    const QCommandLineOption passwordStdinOption(
        QStringLiteral("password-stdin"),
        QStringLiteral("Read the account's password from stdin."));
    const QCommandLineOption daysOption(
        QStringLiteral("days"), QStringLiteral("Days the token is valid."), QStringLiteral("n"),
        QString::number(CatalogLimits::defaultTokenDays));
    parser.addOptions({ databaseOption, hostOption, portOption, threadsOption, readTimeoutOption,
                        addressRateOption, accountWritesOption, proxyOption, passwordStdinOption,
                        daysOption });
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("serve, account, token, moderation or migrate"));
    if (!parser.parse(arguments))
        return output.fail(parser.errorText(), exitUsage);
    if (parser.isSet(QStringLiteral("help"))) {
        output.line(parser.helpText());
        return 0;
    }

    const DatabaseUrl url = DatabaseUrl::parse(parser.value(databaseOption));
    if (!url.isValid())
        return output.fail(url.error(), exitUsage);
    if (url.kind() == DatabaseUrl::Kind::Sqlite)
        QDir().mkpath(QFileInfo(url.databaseName()).absolutePath());
    CatalogDatabase database(url);
    if (!database.migrate())
        return output.fail(database.lastError());
    CatalogRepository repository(database);

    const QStringList words = parser.positionalArguments();
    const QString command = words.value(0, QStringLiteral("serve"));
    const auto number
        = [&parser, &output](const QCommandLineOption &option, double low, double high, bool &ok) {
              const double value = parser.value(option).toDouble(&ok);
              ok = ok && value >= low && value <= high;
              if (!ok)
                  output.fail(QStringLiteral("--%1 must be from %2 to %3")
                                  .arg(option.names().first())
                                  .arg(low)
                                  .arg(high));
              return value;
          };

    if (command == QLatin1String("serve") && words.size() <= 1) {
        CatalogServerOptions options;
        bool ok = true;
        bool all = true;
        options.host = parser.value(hostOption);
        options.port = int(number(portOption, 0, 65535, ok));
        all = all && ok;
        options.workerThreads = int(number(threadsOption, 1, 512, ok));
        all = all && ok;
        options.readTimeoutSeconds = int(number(readTimeoutOption, 1, 3600, ok));
        all = all && ok;
        options.addressPerSecond = number(addressRateOption, 0.001, 1e6, ok);
        options.addressBurst = 2 * options.addressPerSecond;
        all = all && ok;
        options.accountWritesPerHour = int(number(accountWritesOption, 1, 1e6, ok));
        all = all && ok;
        options.behindProxy = parser.isSet(proxyOption);
        if (!all)
            return exitUsage;
        return serve(database, options, output);
    }

    if (command == QLatin1String("migrate") && words.size() == 1) {
        output.line(QStringLiteral("schema version %1").arg(database.schemaVersion()));
        return 0;
    }

    if (command == QLatin1String("account") && words.value(1) == QLatin1String("add")
        && words.size() == 3) {
        const QString &name = words[2];
        if (!validAccountName(name))
            return output.fail(QStringLiteral("an account name is 1 to %1 letters, digits, "
                                              "'-', '_' or '.'")
                                   .arg(CatalogLimits::maxAccountNameChars),
                               exitUsage);
        if (!parser.isSet(passwordStdinOption))
            return output.fail(QStringLiteral("give the password on stdin: --password-stdin"),
                               exitUsage);
        QTextStream input(in);
        const QString password = input.readLine();
        if (password.size() < CatalogLimits::minPasswordChars)
            return output.fail(QStringLiteral("a password has at least %1 characters")
                                   .arg(CatalogLimits::minPasswordChars),
                               exitUsage);
        const QString hash
            = CatalogCredentials::hashPassword(password, CatalogLimits::passwordIterations);
        if (hash.isEmpty())
            return output.fail(QStringLiteral("cannot hash the password"));
        const CatalogRepository::Outcome added = repository.addAccount(name, hash);
        if (added == CatalogRepository::Outcome::Conflict)
            return output.fail(QStringLiteral("the account %1 exists already").arg(name));
        if (added != CatalogRepository::Outcome::Done)
            return output.fail(database.lastError());
        output.line(QStringLiteral("account %1 added").arg(name));
        return 0;
    }

    if (command == QLatin1String("token") && words.value(1) == QLatin1String("create")
        && words.size() == 3) {
        const std::optional<CatalogAccount> account = repository.accountByName(words[2]);
        if (!account)
            return output.fail(QStringLiteral("no account %1").arg(words[2]));
        bool ok = true;
        // Negative days make a token that has expired, for checks of the refusal.
        const int days = int(number(daysOption, -36500, 36500, ok));
        if (!ok)
            return exitUsage;
        const QString token = CatalogCredentials::newToken();
        const qint64 expires = QDateTime::currentSecsSinceEpoch() + qint64(days) * 24 * 3600;
        if (!repository.addToken(account->id, CatalogCredentials::tokenHash(token), expires))
            return output.fail(database.lastError());
        // Shown this once; the catalog keeps only its hash.
        output.line(token);
        return 0;
    }

    if (command == QLatin1String("token") && words.value(1) == QLatin1String("revoke")
        && words.size() == 3) {
        const std::optional<CatalogAccount> account = repository.accountByName(words[2]);
        if (!account)
            return output.fail(QStringLiteral("no account %1").arg(words[2]));
        const int revoked = repository.revokeTokens(account->id);
        if (revoked < 0)
            return output.fail(database.lastError());
        output.line(QStringLiteral("%1 token(s) of %2 revoked").arg(revoked).arg(words[2]));
        return 0;
    }

    if (command == QLatin1String("moderation")) {
        const QString action = words.value(1);
        if (action == QLatin1String("list") && words.size() == 2) {
            const std::optional<QList<ListSummary>> hidden = repository.hiddenLists();
            if (!hidden)
                return output.fail(database.lastError());
            for (const ListSummary &list : *hidden)
                output.line(QStringLiteral("%1\t%2 (%3)\tby %4\t%5 reports")
                                .arg(list.id)
                                .arg(list.title)
                                .arg(list.year ? QString::number(*list.year) : QStringLiteral("-"))
                                .arg(list.author)
                                .arg(repository.openReports(list.id)));
            return 0;
        }
        bool isId = false;
        const qint64 id = words.value(2).toLongLong(&isId);
        if ((action == QLatin1String("keep") || action == QLatin1String("remove")) && isId
            && words.size() == 3) {
            const CatalogRepository::Outcome reviewed
                = repository.review(id, action == QLatin1String("keep"));
            if (reviewed == CatalogRepository::Outcome::NotFound)
                return output.fail(QStringLiteral("no list %1 to review").arg(id));
            if (reviewed != CatalogRepository::Outcome::Done)
                return output.fail(database.lastError());
            output.line(action == QLatin1String("keep")
                            ? QStringLiteral("list %1 is shown again").arg(id)
                            : QStringLiteral("list %1 is removed from searches (kept in the "
                                             "database)")
                                  .arg(id));
            return 0;
        }
    }
    return output.fail(QStringLiteral("unknown command; see --help"), exitUsage);
}
