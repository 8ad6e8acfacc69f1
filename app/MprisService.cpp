#include "MprisService.h"

#include "MprisPlayerAdaptor.h"
#include "MprisRootAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {

const QString baseName = QStringLiteral("org.mpris.MediaPlayer2.korvalen_player");

} // namespace

MprisService::MprisService(MainWindow *window, QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    new MprisRootAdaptor(window, this);
    new MprisPlayerAdaptor(window, this);
    if (!bus.registerObject(QLatin1String(objectPath), this, QDBusConnection::ExportAdaptors))
        return;
    // A second player on the same bus (there is one a user, but tests make more) takes the
    // instance name MPRIS foresees.
    for (const QString &name :
         { baseName,
           baseName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid()) }) {
        if (bus.registerService(name)) {
            registeredName = name;
            return;
        }
    }
}

MprisService::~MprisService()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (registeredName.isEmpty())
        return;
    bus.unregisterService(registeredName);
    bus.unregisterObject(QLatin1String(objectPath));
}
