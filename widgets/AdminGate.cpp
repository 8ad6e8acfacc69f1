#include "AdminGate.h"

#include "PasswordManager.h"

AdminGate::~AdminGate() = default;

bool AdminGate::isPasswordSet() const
{
    return PasswordManager::instance()->hasPassword();
}

bool AdminGate::requestPassword(QWidget *parent, const QString &reason)
{
    return PasswordManager::instance()->requestPassword(parent, reason);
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
