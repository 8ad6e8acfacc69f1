/*
 * Sends the guard's requests over D-Bus and turns the replies into plain values. The request
 * methods all go through call(), which clears the last error, sends, waits and returns either the
 * reply or nothing with the error set. boolOf and answerOf then read the reply. Since each call
 * overwrites the error, lastError speaks of the latest request only and must be read before the
 * next one.
 */
#include "GuardClient.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace {

const QString service = QStringLiteral("org.korvalen.Guard1");
const QString path = QStringLiteral("/org/korvalen/Guard1");
const QString interface = QStringLiteral("org.korvalen.Guard1");

QString testBusAddress;

QDBusConnection connectionTo(const QString &address, const QString &name)
{
    // Qt hands back the existing connection when a name is used again, whatever the address. With
    // the address in the name, a client for another bus gets a connection of its own.
    return QDBusConnection::connectToBus(address,
                                         QStringLiteral("korvalen-guard:%1:%2").arg(name, address));
}

} // namespace

QString GuardClient::systemBusAddress()
{
    return QStringLiteral("unix:path=/run/dbus/system_bus_socket");
}

QString GuardClient::systemBusOfEnvironment()
{
    const QString named = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return named.isEmpty() ? systemBusAddress() : named;
}

GuardClient::GuardClient(const QString &busAddress, const QString &connectionName)
    : connection(connectionTo(busAddress, connectionName))
{
}

GuardClient &GuardClient::player()
{
    static std::unique_ptr<GuardClient> client;
    static QString clientAddress;
    // The player does not look at DBUS_SYSTEM_BUS_ADDRESS; only the test address can replace the
    // fixed one.
    const QString address = testBusAddress.isEmpty() ? systemBusAddress() : testBusAddress;
    // A changed address destroys the old client, so references obtained earlier must not be used
    // after that. FamilyProtection::player() compares the client for this reason.
    if (!client || clientAddress != address) {
        client = std::make_unique<GuardClient>(address, QStringLiteral("player"));
        clientAddress = address;
    }
    return *client;
}

void GuardClient::setBusAddressForTesting(const QString &address)
{
    testBusAddress = address;
}

std::optional<QDBusMessage> GuardClient::call(const QString &method, const QVariantList &arguments,
                                              Wait wait)
{
    // Cleared first, so that after an answered call an empty error means the guard itself said no.
    // The command line tool relies on this to choose its message and exit code.
    error.clear();
    denied = false;
    if (!connection.isConnected()) {
        error = QStringLiteral("no system bus: %1").arg(connection.lastError().message());
        return std::nullopt;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Requests that carry a password or a security answer wait under a limit of their own.
    const auto limit = wait == Wait::Responsive ? digestCallLimit : callLimit;
    QDBusPendingCall pending = connection.asyncCall(message, int(limit.count()));
    // The event loop below is only for the application's own thread, where a plain wait would
    // freeze the window. Elsewhere, or without an application object, the call simply blocks.
    const bool onEventThread = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (wait == Wait::Responsive && onEventThread && !pending.isFinished()) {
        QEventLoop loop;
        QDBusPendingCallWatcher watcher(pending);
        // finished also comes when the call fails or runs into its limit, so the loop ends in
        // those cases too. Timers and other events still run meanwhile, and the caller's state may
        // change before the call returns.
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // Held-back input cannot start a second request in the middle of this one.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Returns at once after the loop; for the other calls this is the actual wait.
    pending.waitForFinished();
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // Some errors carry no message. The name then stands in, so that a failed call does not
        // look like an answered one.
        error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        // Kept apart from other errors because it is a refusal and not a breakdown: the command
        // line tool exits with 1 for it, otherwise with 2.
        denied = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.AccessDenied");
        return std::nullopt;
    }
    return reply;
}

// False stands for a no, for a reply without arguments and for a failed call; lastError tells the
// last from the others.
bool GuardClient::boolOf(const std::optional<QDBusMessage> &reply)
{
    return reply && reply->arguments().value(0).toBool();
}

std::optional<bool> GuardClient::isProtected()
{
    const std::optional<QDBusMessage> reply = call(QStringLiteral("IsProtected"));
    if (!reply)
        return std::nullopt;
    return reply->arguments().value(0).toBool();
}

std::optional<bool> GuardClient::hasPassword()
{
    const std::optional<QDBusMessage> reply = call(QStringLiteral("HasPassword"));
    if (!reply)
        return std::nullopt;
    return reply->arguments().value(0).toBool();
}

QString GuardClient::securityQuestion()
{
    const std::optional<QDBusMessage> reply = call(QStringLiteral("SecurityQuestion"));
    return reply ? reply->arguments().value(0).toString() : QString();
}

std::optional<GuardClient::Answer> GuardClient::answerOf(const std::optional<QDBusMessage> &reply)
{
    if (!reply)
        return std::nullopt;
    // A map arrives still packed as a QDBusArgument, which qdbus_cast unpacks; toMap() on the
    // variant would give an empty one.
    const QVariantMap map = qdbus_cast<QVariantMap>(reply->arguments().value(0));
    Answer answer;
    const QString outcome = map.value(QStringLiteral("outcome")).toString();
    // An outcome other than these two leaves the check as a new Answer has it.
    if (outcome == QLatin1String("accepted"))
        answer.check = PasswordStore::Check::Accepted;
    else if (outcome == QLatin1String("wait"))
        answer.check = PasswordStore::Check::TooSoon;
    answer.wait = std::chrono::milliseconds(map.value(QStringLiteral("waitMs")).toLongLong());
    answer.token = map.value(QStringLiteral("token")).toString();
    // Later changes need the token, so an acceptance without one is of no use: "accepted" with an
    // empty token becomes Refused.
    if (answer.check == PasswordStore::Check::Accepted && answer.token.isEmpty())
        answer.check = PasswordStore::Check::Refused;
    return answer;
}

std::optional<GuardClient::Answer> GuardClient::checkPassword(const QString &password)
{
    return answerOf(call(QStringLiteral("CheckPassword"), { password }, Wait::Responsive));
}

std::optional<GuardClient::Answer> GuardClient::checkSecurityAnswer(const QString &answer)
{
    return answerOf(call(QStringLiteral("CheckSecurityAnswer"), { answer }, Wait::Responsive));
}

bool GuardClient::renewToken(const QString &token)
{
    return boolOf(call(QStringLiteral("RenewToken"), { token }));
}

void GuardClient::releaseToken(const QString &token)
{
    // The reply is dropped, but the call still replaces lastError, so read an earlier error first.
    call(QStringLiteral("ReleaseToken"), { token });
}

bool GuardClient::setPassword(const QString &token, const QString &password)
{
    return boolOf(call(QStringLiteral("SetPassword"), { token, password }, Wait::Responsive));
}

bool GuardClient::setSecurityQuestion(const QString &token, const QString &question,
                                      const QString &answer)
{
    return boolOf(
        call(QStringLiteral("SetSecurityQuestion"), { token, question, answer }, Wait::Responsive));
}

std::optional<FamilyPolicy> GuardClient::policy()
{
    const std::optional<QDBusMessage> reply = call(QStringLiteral("Policy"));
    if (!reply)
        return std::nullopt;
    // Goes through fromMap, so an answered but empty map gives the default policy; nullopt is left
    // for a failed call.
    return FamilyPolicy::fromMap(qdbus_cast<QVariantMap>(reply->arguments().value(0)));
}

bool GuardClient::setPolicy(const QString &token, const FamilyPolicy &policy)
{
    return boolOf(call(QStringLiteral("SetPolicy"), { token, policy.toMap() }));
}

std::optional<QByteArray> GuardClient::approvedList(const QString &fingerprintKey)
{
    const std::optional<QDBusMessage> reply
        = call(QStringLiteral("ApprovedList"), { fingerprintKey });
    if (!reply)
        return std::nullopt;
    // An empty array means the guard answered with no list, nullopt that it did not answer.
    // FamilyProtection::approvedList merges the two.
    return reply->arguments().value(0).toString().toUtf8();
}

GuardClient::Proposal GuardClient::proposeList(const QString &fingerprintKey,
                                               const QByteArray &document, const QString &token)
{
    // The document travels as a D-Bus string: decoded from UTF-8 here and encoded again in
    // approvedList.
    const std::optional<QDBusMessage> reply = call(
        QStringLiteral("ProposeList"), { fingerprintKey, QString::fromUtf8(document), token });
    if (!reply)
        return Proposal::NoGuard;
    const QString outcome = reply->arguments().value(0).toString();
    if (outcome == QLatin1String("approved"))
        return Proposal::Approved;
    if (outcome == QLatin1String("password"))
        return Proposal::NeedsPassword;
    // Only the exact word approves; an unknown or missing outcome ends here.
    return Proposal::Invalid;
}

bool GuardClient::enable(const QString &password)
{
    return boolOf(call(QStringLiteral("Enable"), { password }, Wait::Responsive));
}

bool GuardClient::disable(const QString &password)
{
    return boolOf(call(QStringLiteral("Disable"), { password }, Wait::Responsive));
}

bool GuardClient::reset(const QString &newPassword)
{
    // Neither a token nor the old password goes along, and nothing is checked on this side; the
    // answer decides.
    return boolOf(call(QStringLiteral("Reset"), { newPassword }, Wait::Responsive));
}
