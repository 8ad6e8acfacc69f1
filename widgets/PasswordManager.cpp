#include "PasswordManager.h"

#include "BackgroundWork.h"
#include "FamilyProtection.h"
#include "PasswordPrompts.h"
#include "Settings.h"

PasswordManager *PasswordManager::instance()
{
    static PasswordManager manager;
    return &manager;
}

PasswordManager::PasswordManager()
    : passwordStore(std::make_unique<PasswordStore>(Settings::settingsFilePath()))
    , passwordPrompts(std::make_unique<PasswordPrompts>(*passwordStore))
{
    // A digest at today's cost takes a few hundred milliseconds: too long to freeze the window.
    passwordStore->setDigestRunner(&BackgroundWork::runAndWait);
}

PasswordManager::~PasswordManager() = default;

// Under family protection the guard checks the password; the settings file of the child's
// account then decides nothing.
PasswordBackend &PasswordManager::backend()
{
    FamilyProtection &protection = FamilyProtection::player();
    if (protection.isOn())
        return protection.passwords();
    return *passwordStore;
}

bool PasswordManager::hasPassword() const
{
    return const_cast<PasswordManager *>(this)->backend().hasPassword();
}
bool PasswordManager::setPassword(const QString &password)
{
    return backend().setPassword(password);
}
bool PasswordManager::verifyPassword(const QString &password) const
{
    PasswordBackend &checker = const_cast<PasswordManager *>(this)->backend();
    if (&checker != passwordStore.get())
        return checker.tryPassword(password) == PasswordBackend::Check::Accepted;
    return passwordStore->verifyPassword(password);
}
bool PasswordManager::clearPassword()
{
    // Under protection only the administrator's tool removes the password.
    if (&backend() != passwordStore.get())
        return false;
    return passwordStore->clearPassword();
}

bool PasswordManager::hasSecurityQuestion() const
{
    return const_cast<PasswordManager *>(this)->backend().hasSecurityQuestion();
}
QString PasswordManager::getSecurityQuestion() const
{
    return const_cast<PasswordManager *>(this)->backend().securityQuestion();
}
bool PasswordManager::setSecurityQuestion(const QString &question, const QString &answer)
{
    return backend().setSecurityQuestion(question, answer);
}
bool PasswordManager::verifySecurityAnswer(const QString &answer) const
{
    PasswordBackend &checker = const_cast<PasswordManager *>(this)->backend();
    if (&checker != passwordStore.get())
        return checker.trySecurityAnswer(answer) == PasswordBackend::Check::Accepted;
    return passwordStore->verifySecurityAnswer(answer);
}

bool PasswordManager::requestPassword(QWidget *parent, const QString &reason)
{
    return promptsFor(backend()).requestPassword(parent, reason);
}
bool PasswordManager::confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                      const QString &wrongText)
{
    return promptsFor(backend()).confirmPassword(parent, title, label, wrongText);
}
bool PasswordManager::resetPassword(QWidget *parent)
{
    return promptsFor(backend()).resetPassword(parent);
}

bool PasswordManager::renewSession()
{
    FamilyProtection &protection = FamilyProtection::player();
    return !protection.isOn() || protection.passwords().renewToken();
}

void PasswordManager::endSession()
{
    FamilyProtection::player().passwords().forgetToken();
}

PasswordPrompts &PasswordManager::promptsFor(PasswordBackend &checker)
{
    if (&checker == passwordStore.get())
        return *passwordPrompts;
    // The prompts keep nothing but the backend; the guard's client may be made again (tests).
    guardPrompts = std::make_unique<PasswordPrompts>(checker);
    return *guardPrompts;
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
    return promptsFor(backend());
}
