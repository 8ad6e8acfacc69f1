#pragma once

#include "FamilyPolicy.h"
#include "PasswordStore.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <optional>

class QDBusMessage;

// The player's and the administrator's side of the family guard (org.korvalen.Guard1 on the
// system bus). Every call waits for its answer with a time limit; on the application's thread the
// event loop runs meanwhile (a password's digest takes the guard a moment). A guard that is not
// installed answers at once, and every call then says so: nothing, false, or NoGuard.
class GuardClient final
{
public:
    // The system bus at its fixed place: the environment of the child's account does not choose
    // the bus the player asks.
    static QString systemBusAddress();
    // The bus the environment names (DBUS_SYSTEM_BUS_ADDRESS), else the fixed one: for the
    // administrator's tool, whose environment is the administrator's.
    static QString systemBusOfEnvironment();

    // A second client on the same address with another name has a connection of its own.
    explicit GuardClient(const QString &busAddress, const QString &connectionName = {});

    // The player's client, on the fixed system bus unless a test named another (before or after
    // the first use: the client is made again on the new bus).
    static GuardClient &player();
    static void setBusAddressForTesting(const QString &address);

    // Nothing when there is no guard to ask.
    std::optional<bool> isProtected();
    std::optional<bool> hasPassword();
    QString securityQuestion();

    struct Answer
    {
        PasswordStore::Check check = PasswordStore::Check::Refused;
        std::chrono::milliseconds wait { 0 };
        QString token; // the admin token, when accepted
    };
    std::optional<Answer> checkPassword(const QString &password);
    std::optional<Answer> checkSecurityAnswer(const QString &answer);
    // False once the token lapsed: it lives on for the policy's idle time from each use.
    bool renewToken(const QString &token);
    void releaseToken(const QString &token);
    bool setPassword(const QString &token, const QString &password);
    bool setSecurityQuestion(const QString &token, const QString &question, const QString &answer);

    std::optional<FamilyPolicy> policy();
    bool setPolicy(const QString &token, const FamilyPolicy &policy);

    // The approved document of a fingerprint key: empty when none was approved; nothing when the
    // guard could not be asked.
    std::optional<QByteArray> approvedList(const QString &fingerprintKey);
    enum class Proposal { Approved, NeedsPassword, Invalid, NoGuard };
    Proposal proposeList(const QString &fingerprintKey, const QByteArray &document,
                         const QString &token);

    // The administrator's steps.
    bool enable(const QString &password);
    bool disable(const QString &password);
    bool reset(const QString &newPassword);

    // Why the last call failed; empty when it did not.
    QString lastError() const { return error; }
    // The guard refused the caller (not the administrator).
    bool lastErrorWasDenied() const { return denied; }

    // Long enough for a digest at today's cost on a slow machine, or for the guard to be started
    // by the bus; a guard that is not installed answers at once.
    static constexpr std::chrono::milliseconds digestCallLimit { 20000 };
    static constexpr std::chrono::milliseconds callLimit { 5000 };

private:
    // A digest's check lets the event loop run meanwhile; a quick question does not, so that
    // asking whether protection is on can never run other work in the middle of the asker's.
    enum class Wait { Blocking, Responsive };
    std::optional<QDBusMessage> call(const QString &method, const QVariantList &arguments = {},
                                     Wait wait = Wait::Blocking);
    std::optional<Answer> answerOf(const std::optional<QDBusMessage> &reply);
    bool boolOf(const std::optional<QDBusMessage> &reply);

    QDBusConnection connection;
    QString error;
    bool denied = false;
};
