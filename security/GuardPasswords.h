#pragma once

#include "PasswordBackend.h"

#include <QString>

class GuardClient;

// The admin password as the guard checks it: the password goes to the guard, an answer and, when
// right, the admin token come back. The token stays here for what needs it afterwards (approving
// a list, a policy change, a new password after the security answer).
class GuardPasswords final : public PasswordBackend
{
public:
    explicit GuardPasswords(GuardClient &guard);

    // A guard that cannot be asked keeps everything closed.
    bool hasPassword() const override;
    bool setPassword(const QString &password) override;
    bool hasSecurityQuestion() const override;
    QString securityQuestion() const override;
    bool setSecurityQuestion(const QString &question, const QString &answer) override;
    Check tryPassword(const QString &password) override;
    Check trySecurityAnswer(const QString &answer) override;
    std::chrono::milliseconds passwordWait() const override { return lastWait; }
    std::chrono::milliseconds answerWait() const override { return lastWait; }
    int wrongAnswers() const override { return wrongAnswerCount; }
    bool isKeptByGuard() const override { return true; }

    // The token of the last right password or answer, while the guard still takes it.
    QString token() const { return adminToken; }
    // A use of the token: true while the guard still takes it, which it then does for another
    // idle time.
    bool renewToken();
    void forgetToken();

private:
    Check outcome(const QString &method, const QString &text);

    GuardClient &guard;
    QString adminToken;
    std::chrono::milliseconds lastWait { 0 };
    int wrongAnswerCount = 0;
};
