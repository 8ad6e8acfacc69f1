/*
 * Serves the desktop's media controls: property reads are answered from the engine's present
 * state, and commands are passed on to the window. The engine may be missing at first, so the
 * readers fall back to stopped, zero or normal speed until it is there. Once connected, the
 * engine's signals drive announce(), which broadcasts changed values on the session bus. The path
 * and track number set when the media changes describe the open track together. Times cross the
 * bus in microseconds, while the engine and the window count in milliseconds.
 */
#include "MprisPlayerAdaptor.h"

#include "CommandLine.h"
#include "MainWindow.h"
#include "MprisService.h"
#include "VLCManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

constexpr qint64 MicrosecondsPerMs = 1000;
// Names the interface whose properties changed, so it must match the class's Q_CLASSINFO.
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(MainWindow *window, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , window(window)
{
    // The engine starts in the background; the service may be made before it is there.
    if (engine())
        connectEngine();
    else
        connect(window, &MainWindow::loadingComplete, this, &MprisPlayerAdaptor::connectEngine);
}

VLCManager *MprisPlayerAdaptor::engine() const
{
    return window->engine();
}

void MprisPlayerAdaptor::connectEngine()
{
    // The engine emits from its own event loop (VLCManager.h): plain connections, called after
    // the window's own, in the order LibVLC raised the events.
    connect(engine(), &VLCManager::mediaChanged, this, &MprisPlayerAdaptor::onMediaChanged);
    connect(engine(), &VLCManager::stateChanged, this, [this] {
        announce({ { QStringLiteral("PlaybackStatus"), playbackStatus() } });
    });
    // metadata() leaves the length out while it is 0, so the map is sent again once the length is
    // known.
    connect(engine(), &VLCManager::lengthChanged, this, [this] {
        announce({ { QStringLiteral("Metadata"), metadata() } });
    });
}

void MprisPlayerAdaptor::onMediaChanged(const QString &path)
{
    // Path and number are both set before the announcement, because metadata() reads them.
    currentPath = path;
    ++trackNumber;
    announce({ { QStringLiteral("Metadata"), metadata() } });
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    if (engine() && engine()->isPlaying())
        return QStringLiteral("Playing");
    if (engine() && engine()->isPaused())
        return QStringLiteral("Paused");
    return QStringLiteral("Stopped");
}

double MprisPlayerAdaptor::rate() const
{
    return engine() ? double(engine()->getRate()) : 1.0;
}

double MprisPlayerAdaptor::volume() const
{
    return engine() ? engine()->getVolume() / 100.0 : 0.0;
}

qlonglong MprisPlayerAdaptor::position() const
{
    return engine() ? engine()->getTime() * MicrosecondsPerMs : 0;
}

QDBusObjectPath MprisPlayerAdaptor::trackId() const
{
    // The first video gets number 1; opening the same file again gives a new id.
    return QDBusObjectPath(QStringLiteral("/org/korvalen/player/track/%1").arg(trackNumber));
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    if (currentPath.isEmpty())
        return {};
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId()));
    map.insert(QStringLiteral("xesam:title"), QFileInfo(currentPath).completeBaseName());
    map.insert(QStringLiteral("xesam:url"), QUrl::fromLocalFile(currentPath).toString());
    const qint64 length = engine() ? engine()->getLength() : 0;
    if (length > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(length * MicrosecondsPerMs));
    return map;
}

void MprisPlayerAdaptor::announce(const QVariantMap &changed)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(MprisService::objectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The values travel with the signal, so the closing list, for properties named without a
    // value, stays empty.
    signal << playerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void MprisPlayerAdaptor::Play()
{
    // The window's command toggles, so the state is checked first: Play during playback must not
    // pause it.
    if (engine() && !engine()->isPlaying())
        window->playPause();
}

void MprisPlayerAdaptor::Pause()
{
    if (engine() && engine()->isPlaying())
        window->playPause();
}

void MprisPlayerAdaptor::PlayPause()
{
    window->playPause();
}

void MprisPlayerAdaptor::Stop()
{
    window->stop();
}

void MprisPlayerAdaptor::Next()
{
    window->next();
}

void MprisPlayerAdaptor::Previous()
{
    window->previous();
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    // The division cuts towards zero: an offset of -1,500 µs moves back 1 ms. A target before the
    // start becomes 0 in seekTo().
    if (engine())
        seekTo(engine()->getTime() + offset / MicrosecondsPerMs);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &track, qlonglong position)
{
    // A request meant for a video that has been replaced since, or beyond its end, is ignored,
    // as MPRIS asks.
    const qint64 length = engine() ? engine()->getLength() : 0;
    // With a length of 60,000 ms, a position of 5,000,000 µs passes as 5,000 ms. While the length
    // is 0, anything from 1 ms on is turned away.
    if (track != trackId() || position < 0 || position / MicrosecondsPerMs > length)
        return;
    seekTo(position / MicrosecondsPerMs);
}

void MprisPlayerAdaptor::seekTo(qint64 ms)
{
    window->seekFromOutside(qMax<qint64>(0, ms));
    // The lock may have moved the target; the desktop learns where playback really is.
    emit Seeked(position());
}

void MprisPlayerAdaptor::OpenUri(const QString &uri)
{
    window->openPaths({ CommandLine::absolutePath(uri) });
}
