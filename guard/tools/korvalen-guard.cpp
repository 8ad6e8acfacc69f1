// The family guard: a system service holding the admin password's digests, the family policy and
// the approved skip lists, asked by the player over the system bus.
#include "GuardService.h"
#include "GuardState.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

const char defaultStateFolder[] = "/var/lib/korvalen-guard";
// The bus starts it again at the next call.
constexpr std::chrono::seconds defaultIdleExit { 600 };

void fail(const QString &message)
{
    std::fprintf(stderr, "korvalen-guard: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // Everything it writes is for its own user alone.
    ::umask(077);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvalen-guard"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Holds the family protection of Korvalen Player on the system bus."));
    parser.addHelpOption();
    const QCommandLineOption stateOption(
        QStringLiteral("state-dir"), QStringLiteral("The folder of the guard's state."),
        QStringLiteral("folder"), QString::fromLatin1(defaultStateFolder));
    const QCommandLineOption adminOption(
        QStringLiteral("admin-uid"),
        QStringLiteral("The user id that may enable, disable and reset protection (0)."),
        QStringLiteral("uid"), QStringLiteral("0"));
    const QCommandLineOption busOption(
        QStringLiteral("bus"), QStringLiteral("The address of the bus instead of the system bus."),
        QStringLiteral("address"));
    const QCommandLineOption idleOption(
        QStringLiteral("idle-exit"),
        QStringLiteral("Seconds without a call after which it ends (0: never)."),
        QStringLiteral("seconds"), QString::number(defaultIdleExit.count()));
    parser.addOptions({ stateOption, adminOption, busOption, idleOption });
    // Ends the program itself for --help and for an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    bool idleOk = false;
    // A negative number, an empty text or one with a unit such as "10m" leaves idleOk false. Zero
    // is a valid value and reaches setIdleExit() as "never".
    const std::chrono::seconds idleExit(parser.value(idleOption).toUInt(&idleOk));
    if (!idleOk) {
        fail(QStringLiteral("--idle-exit needs a number of seconds"));
        return EXIT_FAILURE;
    }
    bool uidOk = false;
    const uint adminUid = parser.value(adminOption).toUInt(&uidOk);
    // toUInt() gives 0 when it fails, and 0 is also root's uid, so without this test a mistyped
    // uid would quietly name root.
    if (!uidOk) {
        fail(QStringLiteral("--admin-uid needs a number"));
        return EXIT_FAILURE;
    }

    GuardState state(parser.value(stateOption));
    QString error;
    // Done before the bus is touched, so the service name is never taken by a guard whose state
    // folder cannot be used.
    if (!state.open(&error)) {
        fail(error);
        return EXIT_FAILURE;
    }

    // "guard" is only the name Qt knows this connection by in the process; the name on the bus is
    // taken further down.
    QDBusConnection bus = parser.isSet(busOption)
        ? QDBusConnection::connectToBus(parser.value(busOption), QStringLiteral("guard"))
        : QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        fail(QStringLiteral("no bus: %1").arg(bus.lastError().message()));
        return EXIT_FAILURE;
    }
    // The service keeps a reference to state, so state is declared first and is destroyed last.
    GuardService service(state, adminUid);
    // The object goes up before the name is taken: a call waiting for the name may arrive as soon
    // as it is owned and has to find the object. Only the slots marked Q_SCRIPTABLE are exported,
    // so the idle() signal stays inside the process.
    if (!bus.registerObject(GuardService::objectPath(), &service,
                            QDBusConnection::ExportScriptableSlots)) {
        fail(QStringLiteral("cannot register %1").arg(GuardService::objectPath()));
        return EXIT_FAILURE;
    }
    // Fails when another process already owns the name, so a second guard on the same bus ends
    // here.
    if (!bus.registerService(GuardService::serviceName())) {
        fail(QStringLiteral("cannot own %1: %2")
                 .arg(GuardService::serviceName(), bus.lastError().message()));
        return EXIT_FAILURE;
    }
    // Connected before setIdleExit() starts the timer. An idle end goes through quit(), so exec()
    // returns 0 and it counts as a normal exit.
    QObject::connect(&service, &GuardService::idle, &app, &QCoreApplication::quit);
    service.setIdleExit(idleExit);
    return app.exec();
}
