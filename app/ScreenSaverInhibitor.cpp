/*
 * Holds at most one screensaver inhibition, driven by the engine's state reports. onStateChanged
 * sends playing to inhibit(), ignores opening and buffering, and sends the rest to release(). The
 * cookie links the two calls, and the destructor releases whatever is still held.
 */
#include "ScreenSaverInhibitor.h"

#include "VLCManager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

#include <memory>

namespace {

// LibVLC's event code for playing, as the engine reports it in stateChanged; every other state
// (paused, stopped, ended, failed) lets the screen rest again.
constexpr int StatePlaying = 260;
// Opening and buffering come between the others and change nothing.
constexpr int StateOpening = 258;
constexpr int StateBuffering = 259;

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");

std::unique_ptr<QDBusInterface> screenSaver()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order matters: without a connection, interface() is null and must not be used.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
        return nullptr;
    return std::make_unique<QDBusInterface>(service, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                            service, bus);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(VLCManager *engine, QObject *parent)
    : QObject(parent)
{
    if (engine)
        connect(engine, &VLCManager::stateChanged, this, &ScreenSaverInhibitor::onStateChanged,
                Qt::QueuedConnection);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
}

void ScreenSaverInhibitor::onStateChanged(int state)
{
    if (state == StatePlaying)
        inhibit();
    else if (state != StateOpening && state != StateBuffering)
        release();
}

void ScreenSaverInhibitor::inhibit()
{
    // Playing can be reported again while an inhibition is held; a second request would overwrite
    // the cookie needed to end the first.
    if (cookie != 0)
        return;
    const auto saver = screenSaver();
    if (!saver)
        return;
    const QDBusReply<uint> reply = saver->call(
        QStringLiteral("Inhibit"), QStringLiteral("korvalen-player"), tr("Playing a video"));
    // A failed call leaves the cookie at 0, so the next report of playing tries again.
    if (reply.isValid())
        cookie = reply.value();
}

void ScreenSaverInhibitor::release()
{
    if (cookie == 0)
        return;
    if (const auto saver = screenSaver())
        saver->call(QStringLiteral("UnInhibit"), cookie);
    // Forgotten even if the service has gone, so that later playback asks anew.
    cookie = 0;
}
