#pragma once

#include <QString>

#include <chrono>

// Where the admin password is checked and kept: the settings file of the user (PasswordStore),
// or, under family protection, the guard (GuardPasswords). The prompts ask through this alone.
class PasswordBackend
{
public:
    enum class Check { Accepted, Refused, TooSoon };

    PasswordBackend() = default;
    virtual ~PasswordBackend() = default;
    PasswordBackend(const PasswordBackend &) = delete;
    PasswordBackend &operator=(const PasswordBackend &) = delete;

    virtual bool hasPassword() const = 0;
    virtual bool setPassword(const QString &password) = 0;
    virtual bool hasSecurityQuestion() const = 0;
    virtual QString securityQuestion() const = 0;
    virtual bool setSecurityQuestion(const QString &question, const QString &answer) = 0;
    virtual Check tryPassword(const QString &password) = 0;
    virtual Check trySecurityAnswer(const QString &answer) = 0;
    virtual std::chrono::milliseconds passwordWait() const = 0;
    virtual std::chrono::milliseconds answerWait() const = 0;
    virtual int wrongAnswers() const = 0;
    // Kept by the family guard: a forgotten password is the administrator's to reset, not the
    // settings file's.
    virtual bool isKeptByGuard() const { return false; }
};
