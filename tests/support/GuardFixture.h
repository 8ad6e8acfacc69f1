#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A system bus of the test's own (dbus-daemon with a system-bus-like configuration and the
// guard's real bus policy) and the guard on it, with its state in a folder of the test. As root
// the guard runs as one unprivileged account and the "child" as another; otherwise both are the
// test's own user, and twoUsers() says so.
class GuardFixture final
{
public:
    GuardFixture();
    ~GuardFixture();
    Q_DISABLE_COPY_MOVE(GuardFixture)

    // False, with the reason, when the bus or the guard could not be started.
    bool start(QString *why);
    bool startGuard(QString *why, const QStringList &options = {});
    bool guardRunning() const;
    void stopGuard();

    QString busAddress() const { return address; }
    QString stateFolder() const;
    bool twoUsers() const;
    uint guardUid() const { return guardUser; }
    uint childUid() const { return childUser; }

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // The administrator's tool as the test's own user (the guard's administrator), the bus given
    // through the environment as the administrator's own.
    Run protect(const QStringList &arguments, const QByteArray &input = {}) const;
    // A command as the child: as root under the child's uid, otherwise as the test's user.
    Run asChild(const QStringList &command, const QByteArray &input = {}) const;
    // dbus-send as the child, calling one method of the guard.
    Run childCalls(const QString &method, const QStringList &arguments) const;

private:
    Run run(const QString &program, const QStringList &arguments, const QByteArray &input) const;

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QProcess> bus;
    std::unique_ptr<QProcess> guard;
    QString address;
    uint guardUser = 0;
    uint childUser = 0;
    uint adminUser = 0;
    QString guardName;
};
