#pragma once

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>

class GuardState;
class QDBusServiceWatcher;
class QTimer;

// The guard's face on the system bus (org.korvalen.Guard1): a password goes in and only an answer
// comes out, with, when right, an admin token bound to the caller's bus connection; the approved
// lists come out and changes go in under the approval rule. Enabling, disabling and resetting
// are for the administrator's uid alone, as the bus daemon reports the caller.
class GuardService final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvalen.Guard1")

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    GuardService(GuardState &state, uint adminUid, QObject *parent = nullptr);
    ~GuardService() override;

    // Started by the bus when asked, it may end after this long without a call while it holds
    // no token; zero: never.
    void setIdleExit(std::chrono::milliseconds after);

    // Tests move time on without waiting for it.
    void setClock(Clock clock);

    static QString serviceName();
    static QString objectPath();

signals:
    void idle();

public slots:
    Q_SCRIPTABLE bool IsProtected();
    Q_SCRIPTABLE bool HasPassword();
    Q_SCRIPTABLE QString SecurityQuestion();
    // {"outcome": "accepted" | "refused" | "wait", "waitMs": x, "token": "..." when accepted}
    Q_SCRIPTABLE QVariantMap CheckPassword(const QString &password);
    Q_SCRIPTABLE QVariantMap CheckSecurityAnswer(const QString &answer);
    // A token lives for the policy's idle time after its last use, as the player's session does;
    // false once it has lapsed.
    Q_SCRIPTABLE bool RenewToken(const QString &token);
    Q_SCRIPTABLE void ReleaseToken(const QString &token);
    Q_SCRIPTABLE bool SetPassword(const QString &token, const QString &password);
    Q_SCRIPTABLE bool SetSecurityQuestion(const QString &token, const QString &question,
                                          const QString &answer);

    Q_SCRIPTABLE QVariantMap Policy();
    // A policy that lets more through than the one in force needs the admin token.
    Q_SCRIPTABLE bool SetPolicy(const QString &token, const QVariantMap &policy);

    // The approved document for a fingerprint key, or an empty text.
    Q_SCRIPTABLE QString ApprovedList(const QString &fingerprint);
    // "approved", "password" (it filters less, or it would be a first list where the policy
    // does not play unlisted videos: the admin token is needed) or "invalid".
    Q_SCRIPTABLE QString ProposeList(const QString &fingerprint, const QString &document,
                                     const QString &token);

    Q_SCRIPTABLE bool Enable(const QString &password);
    Q_SCRIPTABLE bool Disable(const QString &password);
    Q_SCRIPTABLE bool Reset(const QString &newPassword);

protected:
    // Every call from the bus arrives as an event: it keeps the service alive.
    bool event(QEvent *event) override;

private:
    struct Token
    {
        QString owner; // the unique bus name it was given to
        std::chrono::steady_clock::time_point expiry;
    };

    QVariantMap answer(int check, std::chrono::milliseconds wait);
    QString issueToken();
    // Also a use: it lives on for the idle time from now.
    bool holdsToken(const QString &token);
    std::chrono::steady_clock::time_point expiryFromNow() const;
    void dropTokensOf(const QString &owner);
    bool callerIsAdministrator();
    QString caller() const;

    GuardState &state;
    const uint adminUid;
    QHash<QString, Token> tokens;
    QDBusServiceWatcher *watcher = nullptr;
    QTimer *idleTimer = nullptr;
    Clock now;
};
