#pragma once

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>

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
    static constexpr std::chrono::minutes TokenLifetime { 5 };

    GuardService(GuardState &state, uint adminUid, QObject *parent = nullptr);
    ~GuardService() override;

    // Started by the bus when asked, it may end after this long without a call while it holds
    // no token; zero: never.
    void setIdleExit(std::chrono::milliseconds after);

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
    Q_SCRIPTABLE void ReleaseToken(const QString &token);
    Q_SCRIPTABLE bool SetPassword(const QString &token, const QString &password);
    Q_SCRIPTABLE bool SetSecurityQuestion(const QString &token, const QString &question,
                                          const QString &answer);

    Q_SCRIPTABLE QVariantMap Policy();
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
    bool holdsToken(const QString &token);
    void dropTokensOf(const QString &owner);
    bool callerIsAdministrator();
    QString caller() const;

    GuardState &state;
    const uint adminUid;
    QHash<QString, Token> tokens;
    QDBusServiceWatcher *watcher = nullptr;
    QTimer *idleTimer = nullptr;
};
