/*
 * Passes admin password calls on to the code that does the work and keeps no state of its own. The
 * backend is looked up through AdminPassword on each call, not remembered, so a change of keeper
 * takes effect with the next call. The two verify methods choose their path by whether the guard
 * keeps the password.
 */
#include "PasswordManager.h"

#include "AdminGate.h"
#include "AdminPassword.h"
#include "PasswordPrompts.h"

// Built on the first call and shared from then on; callers get a plain pointer that they must not
// delete.
PasswordManager *PasswordManager::instance()
{
    static PasswordManager manager;
    return &manager;
}

bool PasswordManager::hasPassword() const
{
    return AdminPassword::current().hasPassword();
}

bool PasswordManager::setPassword(const QString &password)
{
    return AdminPassword::current().setPassword(password);
}

// When the guard keeps the password, the check has to go through tryPassword, and any result but
// Accepted becomes false. A caller therefore cannot tell a wrong password from a try made too
// soon. Otherwise the player's own store compares it.
bool PasswordManager::verifyPassword(const QString &password) const
{
    PasswordBackend &checker = AdminPassword::current();
    if (checker.isKeptByGuard())
        return checker.tryPassword(password) == PasswordBackend::Check::Accepted;
    return AdminPassword::ownStore().verifyPassword(password);
}

bool PasswordManager::clearPassword()
{
    return AdminPassword::clear();
}

bool PasswordManager::hasSecurityQuestion() const
{
    return AdminPassword::current().hasSecurityQuestion();
}

QString PasswordManager::getSecurityQuestion() const
{
    return AdminPassword::current().securityQuestion();
}

bool PasswordManager::setSecurityQuestion(const QString &question, const QString &answer)
{
    return AdminPassword::current().setSecurityQuestion(question, answer);
}

// Split in the same way as verifyPassword: a guarded answer goes through a counted try, and being
// too soon also reads as false.
bool PasswordManager::verifySecurityAnswer(const QString &answer) const
{
    PasswordBackend &checker = AdminPassword::current();
    if (checker.isKeptByGuard())
        return checker.trySecurityAnswer(answer) == PasswordBackend::Check::Accepted;
    return AdminPassword::ownStore().verifySecurityAnswer(answer);
}

bool PasswordManager::requestPassword(QWidget *parent, const QString &reason)
{
    return AdminGate::standard().requestPassword(parent, reason);
}

bool PasswordManager::resetPassword(QWidget *parent)
{
    return AdminPassword::prompts().resetPassword(parent);
}

void PasswordManager::showManualResetInstructions(QWidget *parent)
{
    PasswordPrompts::showManualResetInstructions(parent);
}

QString PasswordManager::getStyledPasswordInput(QWidget *parent, const QString &title,
                                                const QString &label, bool *ok)
{
    return PasswordPrompts::getStyledPasswordInput(parent, title, label, ok);
}

QString PasswordManager::getStyledTextInput(QWidget *parent, const QString &title,
                                            const QString &label, bool *ok)
{
    return PasswordPrompts::getStyledTextInput(parent, title, label, ok);
}
