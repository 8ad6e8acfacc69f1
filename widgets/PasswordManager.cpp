/*
 * Holds the process's single admin-password object and passes each call to one of its two parts:
 * the store, which reads, writes and checks the password and the security question, or the
 * prompts, which run the dialogs and use that same store. Calls that take a parent widget or
 * return dialog texts go to the prompts, the others to the store. Nothing is cached here, so both
 * ways in work on the same saved state.
 */
#include "PasswordManager.h"

#include "BackgroundWork.h"
#include "PasswordPrompts.h"
#include "Settings.h"

PasswordManager *PasswordManager::instance()
{
    // Built on the first call and not before, so the settings file path is read at that moment and
    // stays fixed for the life of the process.
    static PasswordManager manager;
    return &manager;
}

// The store must be declared before the prompts in the class: members are initialised in
// declaration order, and the prompts are built from the dereferenced store.
PasswordManager::PasswordManager()
    : passwordStore(std::make_unique<PasswordStore>(Settings::settingsFilePath()))
    , passwordPrompts(std::make_unique<PasswordPrompts>(*passwordStore))
{
    // A digest at today's cost takes a few hundred milliseconds: too long to freeze the window.
    passwordStore->setDigestRunner(&BackgroundWork::runAndWait);
}

// Defined here because the header only forward-declares PasswordPrompts, and unique_ptr needs the
// complete type to delete it.
PasswordManager::~PasswordManager() = default;

bool PasswordManager::hasPassword() const
{
    return passwordStore->hasPassword();
}
bool PasswordManager::setPassword(const QString &password)
{
    return passwordStore->setPassword(password);
}
bool PasswordManager::verifyPassword(const QString &password) const
{
    // Gives only yes or no; the dialogs use the store's tryPassword, which can also answer that a
    // try came too soon.
    return passwordStore->verifyPassword(password);
}
bool PasswordManager::clearPassword()
{
    return passwordStore->clearPassword();
}

bool PasswordManager::hasSecurityQuestion() const
{
    return passwordStore->hasSecurityQuestion();
}
QString PasswordManager::getSecurityQuestion() const
{
    return passwordStore->securityQuestion();
}
bool PasswordManager::setSecurityQuestion(const QString &question, const QString &answer)
{
    return passwordStore->setSecurityQuestion(question, answer);
}
bool PasswordManager::verifySecurityAnswer(const QString &answer) const
{
    return passwordStore->verifySecurityAnswer(answer);
}

bool PasswordManager::requestPassword(QWidget *parent, const QString &reason)
{
    return passwordPrompts->requestPassword(parent, reason);
}
bool PasswordManager::confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                      const QString &wrongText)
{
    return passwordPrompts->confirmPassword(parent, title, label, wrongText);
}
bool PasswordManager::resetPassword(QWidget *parent)
{
    return passwordPrompts->resetPassword(parent);
}
void PasswordManager::showManualResetInstructions(QWidget *parent)
{
    PasswordPrompts::showManualResetInstructions(parent);
}
const QStringList &PasswordManager::securityQuestions()
{
    return PasswordPrompts::securityQuestions();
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

PasswordStore &PasswordManager::store()
{
    return *passwordStore;
}
PasswordPrompts &PasswordManager::prompts()
{
    return *passwordPrompts;
}
