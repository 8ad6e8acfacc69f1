/*
 * Decides whether an admin action may go ahead, by an open session or by a prompt. The session is
 * a timer restarted by each granted use, and AdminPassword must agree to renew its side as well.
 */
#include "AdminGate.h"

#include "AdminPassword.h"
#include "PasswordBackend.h"
#include "Settings.h"

AdminGate::~AdminGate() = default;

bool AdminGate::isPasswordSet() const
{
    return AdminPassword::current().hasPassword();
}

bool AdminGate::requestPassword(QWidget *parent, const QString &reason)
{
    // When the renewal fails although the timer still runs, the request falls through to the
    // prompt.
    if (isSessionOpen() && AdminPassword::renewSession()) {
        sinceLastUse.restart();
        return true;
    }
    const bool granted = AdminPassword::prompts().requestPassword(parent, reason);
    // Only a password really given opens a session; without one set, each action offers to
    // create one.
    if (granted && AdminPassword::current().hasPassword())
        sinceLastUse.start();
    return granted;
}

void AdminGate::endSession()
{
    sinceLastUse.invalidate();
    AdminPassword::endSession();
}

bool AdminGate::isSessionOpen() const
{
    // Widened before multiplying, as int would overflow from 35792 minutes on. With 5 minutes the
    // limit is 300000 ms: open at 299999, closed at 300000.
    const qint64 idleLimitMs = qint64(Settings::instance()->adminIdleMinutes()) * 60 * 1000;
    return sinceLastUse.isValid() && sinceLastUse.elapsed() < idleLimitMs;
}

bool AdminGate::confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                const QString &wrongText)
{
    return AdminPassword::prompts().confirmPassword(parent, title, label, wrongText);
}

AdminGate &AdminGate::standard()
{
    static AdminGate gate;
    return gate;
}
