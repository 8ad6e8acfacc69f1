#pragma once

#include <QElapsedTimer>
#include <QString>

class QWidget;

// Every question for the admin password passes here: the window owns one and hands it to the
// dialogs that ask, and a test puts a stand-in in its place that answers without dialogs.
class AdminGate
{
public:
    AdminGate() = default;
    virtual ~AdminGate();
    Q_DISABLE_COPY_MOVE(AdminGate)

    // Whether an admin password guards anything at all.
    virtual bool isPasswordSet() const;
    // True when the caller may go ahead; the reason is the prompt's title. After the password
    // was given, the next requests go ahead without asking until the session ends.
    virtual bool requestPassword(QWidget *parent, const QString &reason);
    // The lock is on again: the next admin action asks, and the guard's admin token is dropped.
    void endSession();
    // Whether a password given lately still opens the admin actions: less than the idle time of
    // the preferences since the last of them.
    bool isSessionOpen() const;
    // The password given again before it is changed or removed; true only for the right one.
    virtual bool confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                 const QString &wrongText);

    // The gate of dialogs opened without a window to give them one.
    static AdminGate &standard();

private:
    QElapsedTimer sinceLastUse;
};
