/*
 * Runs a guard process on a private D-Bus daemon inside a temporary folder and starts client
 * programs against that bus. The constructor picks the user ids: as root it looks for separate
 * accounts for guard and child, otherwise all three are the test's own. start() must come first,
 * since it makes the folder, the bus address and the state folder that the other calls use, and it
 * ends in startGuard(). After that stopGuard() and startGuard() can restart the guard over the
 * same bus and state, while run() and its wrappers carry out single calls.
 */
#include "GuardFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// The bus daemon refuses a uid without an account, so the guard and the child borrow accounts
// every Debian system has and no one logs in as.
const char guardAccount[] = "nobody";
// Tried in this order; the constructor takes the first that exists and is neither root nor the
// guard's id.
const char *const childAccounts[] = { "daemon", "bin", "games", "man", "lp", "news" };
// The limit for each single wait, not for the whole of start().
constexpr int startTimeoutMs = 10000;
// A call of the guard checks a digest at most; a tool that takes longer hangs.
constexpr int callLimitMs = 30000;

// start() puts the folder's path in place of @ROOT@. By default no one may own a name or send
// method calls except to the bus itself. What the guard needs beyond that must come from the
// included policy, which stands last because later rules of the same context win over earlier
// ones.
const char busConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=@ROOT@/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus"
           send_interface="org.freedesktop.DBus.Introspectable"/>
  </policy>
  <include>@ROOT@/guard-policy.conf</include>
</busconfig>
)";

// A write of fewer bytes than given counts as a failure too.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A missing file and an empty one both give an empty array, and start() refuses both alike.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isRoot()
{
    return ::geteuid() == 0;
}

// Falls back to the number when the user id has no account entry.
QString ownName()
{
    const passwd *entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::getuid());
}

// Builds the arguments for setpriv, not a whole command line: user 1 and "tool x" give --reuid=1
// --regid=1 --clear-groups tool x. The group gets the same number as the user, and the extra
// groups are dropped so that the program does not keep those of root. Without root the command
// comes back unchanged, so callers go through setpriv only when the users differ.
QStringList asUser(uint uid, const QStringList &command)
{
    if (!isRoot())
        return command;
    return QStringList { QStringLiteral("--reuid=%1").arg(uid),
                         QStringLiteral("--regid=%1").arg(uid), QStringLiteral("--clear-groups") }
    + command;
}

} // namespace

GuardFixture::GuardFixture()
{
    const uint own = ::getuid();
    // With all three equal, twoUsers() is false. This stays so without root or when no fitting
    // pair of accounts is found.
    adminUser = own;
    guardUser = own;
    childUser = own;
    if (!isRoot())
        return;
    const passwd *guardEntry = ::getpwnam(guardAccount);
    if (!guardEntry || guardEntry->pw_uid == 0)
        return;
    // getpwnam() answers in one buffer for all calls.
    const uint guardId = guardEntry->pw_uid;
    for (const char *name : childAccounts) {
        const passwd *entry = ::getpwnam(name);
        if (entry && entry->pw_uid != 0 && entry->pw_uid != guardId) {
            // Child and guard are set together, only once both accounts are known, so there is
            // never a separate guard without a separate child.
            childUser = entry->pw_uid;
            guardUser = guardId;
            guardName = QString::fromLocal8Bit(guardAccount);
            return;
        }
    }
}

GuardFixture::~GuardFixture()
{
    // The guard goes first, while its bus is still there to serve it.
    stopGuard();
    if (bus) {
        bus->kill();
        bus->waitForFinished();
    }
}

bool GuardFixture::twoUsers() const
{
    return guardUser != childUser && childUser != adminUser;
}

QString GuardFixture::stateFolder() const
{
    // Empty until start() has made the temporary folder.
    return root ? QDir(root->path()).filePath(QStringLiteral("state")) : QString();
}

// Each failure puts its reason in *why, which must not be null, and returns false. A bus already
// started by then keeps running until the destructor ends it.
bool GuardFixture::start(QString *why)
{
    root = std::make_unique<QTemporaryDir>();
    if (!root->isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    // The guard's and the child's uids reach the bus socket in it; the state folder is the
    // guard's alone.
    QFile::setPermissions(root->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::ExeOther
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString policySource = qEnvironmentVariable("KORVALEN_GUARD_BUS_POLICY");
    // An unset variable gives an empty path, which reads as empty and ends in the same message as
    // a missing file.
    QByteArray policy = readFile(policySource);
    if (policy.isEmpty()) {
        *why = QStringLiteral("no bus policy at KORVALEN_GUARD_BUS_POLICY: %1").arg(policySource);
        return false;
    }
    // The policy must name the account the guard really runs as, or the bus, which denies all
    // names by default, would not let it take its own.
    if (!guardName.isEmpty())
        policy.replace("user=\"korvalen-guard\"", "user=\"" + guardName.toLocal8Bit() + '"');
    else
        policy.replace("user=\"korvalen-guard\"", "user=\"" + ownName().toLocal8Bit() + '"');
    const QDir dir(root->path());
    QByteArray configuration(busConfiguration);
    configuration.replace("@ROOT@", QFile::encodeName(root->path()));
    // Both files must be in place before the daemon starts, as it reads them at launch.
    if (!writeFile(dir.filePath(QStringLiteral("guard-policy.conf")), policy)
        || !writeFile(dir.filePath(QStringLiteral("bus.conf")), configuration)) {
        *why = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        *why = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    bus = std::make_unique<QProcess>();
    // Only the error output is passed through; standard output stays with this process because the
    // address is read from it.
    bus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without --nofork the daemon would go to the background, and killing this process would no
    // longer end it.
    bus->start(daemon,
               { QStringLiteral("--config-file=%1").arg(dir.filePath(QStringLiteral("bus.conf"))),
                 QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                 QStringLiteral("--print-address=1") });
    if (!bus->waitForStarted(startTimeoutMs)) {
        *why = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    // Output may arrive in parts, so this waits until a whole line is there. A daemon that exits
    // early makes the wait fail too.
    while (!bus->canReadLine()) {
        if (!bus->waitForReadyRead(startTimeoutMs)) {
            *why = QStringLiteral("dbus-daemon gave no address");
            return false;
        }
    }
    address = QString::fromUtf8(bus->readLine()).trimmed();

    // The folder is made by the test's user, handed over if the guard has another, and then closed
    // to everyone but its owner.
    if (!QDir().mkpath(stateFolder())
        || (guardUser != adminUser
            && ::chown(QFile::encodeName(stateFolder()).constData(), guardUser, guardUser) != 0)
        || !QFile::setPermissions(stateFolder(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner)) {
        *why = QStringLiteral("cannot make the state folder");
        return false;
    }
    return startGuard(why);
}

bool GuardFixture::guardRunning() const
{
    // False as well after stopGuard(), which clears the pointer.
    return guard && guard->state() == QProcess::Running;
}

// Needs the address and state folder made by start(). The extra options go after the fixed ones.
bool GuardFixture::startGuard(QString *why, const QStringList &options)
{
    const QString binary = qEnvironmentVariable("KORVALEN_GUARD_BINARY");
    if (binary.isEmpty()) {
        *why = QStringLiteral("KORVALEN_GUARD_BINARY is not set");
        return false;
    }
    guard = std::make_unique<QProcess>();
    guard->setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList command = QStringList { binary,
                                              QStringLiteral("--state-dir"),
                                              stateFolder(),
                                              QStringLiteral("--admin-uid"),
                                              QString::number(adminUser),
                                              QStringLiteral("--bus"),
                                              address }
        + options;
    // setpriv replaces itself with the guard, so the process held here is the guard itself and
    // stopGuard() signals it directly.
    if (guardUser != adminUser)
        guard->start(QStringLiteral("setpriv"), asUser(guardUser, command));
    else
        guard->start(command.first(), command.mid(1));
    // With setpriv this proves only that setpriv started; a guard that cannot run shows up in the
    // wait below.
    if (!guard->waitForStarted(startTimeoutMs)) {
        *why = QStringLiteral("the guard did not start");
        return false;
    }
    // The address in the connection's name keeps fixtures on different buses apart.
    QDBusConnection connection
        = QDBusConnection::connectToBus(address, QStringLiteral("fixture:") + address);
    // Ends early if the guard dies, so a failed start does not use up the whole timeout.
    // qWaitFor() handles events meanwhile, which keeps the process state current.
    const bool up = QTest::qWaitFor(
        [&] {
            return guard->state() != QProcess::Running
                || connection.interface()->isServiceRegistered(
                    QStringLiteral("org.korvalen.Guard1"));
        },
        startTimeoutMs);
    // The wait also succeeds for a guard that has exited, so its state must be checked again.
    if (!up || guard->state() != QProcess::Running) {
        *why = QStringLiteral("the guard did not take its name");
        return false;
    }
    return true;
}

void GuardFixture::stopGuard()
{
    if (!guard)
        return;
    guard->terminate();
    // Asks the guard to end first and kills it only when it has not done so in time. The last wait
    // collects the process before the object is destroyed.
    if (!guard->waitForFinished(startTimeoutMs)) {
        guard->kill();
        guard->waitForFinished();
    }
    guard.reset();
}

GuardFixture::Run GuardFixture::run(const QString &program, const QStringList &arguments,
                                    const QByteArray &input) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends programs that look for the system bus to the private one instead.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(startTimeoutMs))
        return result;
    process.write(input);
    // Ends the input, so a program that reads to its end does not wait for more.
    process.closeWriteChannel();
    // After a timeout the program is killed and its output is dropped: the caller gets an unfilled
    // result.
    if (!process.waitForFinished(callLimitMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash has no exit code of its own, so it is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

GuardFixture::Run GuardFixture::protect(const QStringList &arguments, const QByteArray &input) const
{
    // Runs as the test's own user, the one given to the guard as --admin-uid.
    return run(qEnvironmentVariable("KORVALEN_PROTECT_BINARY"), arguments, input);
}

// The command must not be empty, as its first entry is taken as the program when no change of user
// is needed.
GuardFixture::Run GuardFixture::asChild(const QStringList &command, const QByteArray &input) const
{
    if (childUser != adminUser)
        return run(QStringLiteral("setpriv"), asUser(childUser, command), input);
    return run(command.first(), command.mid(1), input);
}

GuardFixture::Run GuardFixture::childCalls(const QString &method,
                                           const QStringList &arguments) const
{
    // The bus is named outright, so the call does not depend on the environment. With
    // --print-reply dbus-send waits for the answer, so an error from the guard reaches the exit
    // code.
    QStringList command { QStringLiteral("dbus-send"),
                          QStringLiteral("--bus=%1").arg(address),
                          QStringLiteral("--print-reply"),
                          QStringLiteral("--dest=org.korvalen.Guard1"),
                          QStringLiteral("/org/korvalen/Guard1"),
                          QStringLiteral("org.korvalen.Guard1.%1").arg(method) };
    // Every argument goes as a D-Bus string: "a" becomes string:a.
    for (const QString &argument : arguments)
        command << QStringLiteral("string:%1").arg(argument);
    return asChild(command);
}
