#include "AdminGate.h"

#include "PasswordManager.h"
#include "Settings.h"

AdminGate::~AdminGate() = default;

bool AdminGate::isPasswordSet() const
{
    return PasswordManager::instance()->hasPassword();
}

bool AdminGate::requestPassword(QWidget *parent, const QString &reason)
{
    if (isSessionOpen() && PasswordManager::instance()->renewSession()) {
        sinceLastUse.restart();
        return true;
    }
    const bool granted = PasswordManager::instance()->requestPassword(parent, reason);
    // Only a password really given opens a session; without one set, each action offers to
    // create one.
    if (granted && PasswordManager::instance()->hasPassword())
        sinceLastUse.start();
    return granted;
}

void AdminGate::endSession()
{
    sinceLastUse.invalidate();
    PasswordManager::instance()->endSession();
}

bool AdminGate::isSessionOpen() const
{
    const qint64 idleLimitMs = qint64(Settings::instance()->adminIdleMinutes()) * 60 * 1000;
    return sinceLastUse.isValid() && sinceLastUse.elapsed() < idleLimitMs;
}

bool AdminGate::confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                const QString &wrongText)
{
    return PasswordManager::instance()->confirmPassword(parent, title, label, wrongText);
}

AdminGate &AdminGate::standard()
{
    static AdminGate gate;
    return gate;
}
