#include "Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString volumeKey = QStringLiteral("playback/defaultVolume");
const QString speedKey = QStringLiteral("playback/defaultSpeed");
const QString autoPlayKey = QStringLiteral("playback/autoPlay");
const QString resumeDialogKey = QStringLiteral("resume/enableDialog");
const QString rememberWindowKey = QStringLiteral("ui/rememberWindow");
const QString fullscreenHideKey = QStringLiteral("ui/fullscreenHide");
const QString fullscreenTimeoutKey = QStringLiteral("ui/fullscreenTimeout");
const QString skipModeKey = QStringLiteral("segments/skipModeDefault");
const QString notificationsKey = QStringLiteral("segments/showNotifications");
const QString repeatModeKey = QStringLiteral("playlist/repeatMode");
const QString autoLoadKey = QStringLiteral("playlist/autoLoad");
const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
const QString edlDeclinedKey = QStringLiteral("segments/edlOfferDeclined");

} // namespace

Settings *Settings::instance()
{
    static Settings settings;
    return &settings;
}

QString Settings::settingsFilePath()
{
    // %LOCALAPPDATA% on Windows, the XDG configuration folder elsewhere.
#ifdef Q_OS_WIN
    const auto location = QStandardPaths::GenericDataLocation;
#else
    const auto location = QStandardPaths::GenericConfigLocation;
#endif
    return QDir(QStandardPaths::writableLocation(location))
        .filePath(QStringLiteral("KorvalenPlayer/KorvalenPlayer.ini"));
}

Settings::Settings()
    : settings(std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat))
{
}

Settings::~Settings() = default;

void Settings::store(const QString &key, const QVariant &value)
{
    settings->setValue(key, value);
    settings->sync();
}

int Settings::defaultVolume() const
{
    return settings->value(volumeKey, 50).toInt();
}

void Settings::setDefaultVolume(int volume)
{
    store(volumeKey, volume);
    emit volumeChanged(volume);
    emit settingsChanged();
}

float Settings::defaultPlaybackSpeed() const
{
    return settings->value(speedKey, 1.0f).toFloat();
}

void Settings::setDefaultPlaybackSpeed(float speed)
{
    store(speedKey, speed);
    emit playbackSpeedChanged(speed);
    emit settingsChanged();
}

bool Settings::autoPlayOnOpen() const
{
    return settings->value(autoPlayKey, true).toBool();
}

void Settings::setAutoPlayOnOpen(bool enabled)
{
    store(autoPlayKey, enabled);
    emit settingsChanged();
}

bool Settings::enableResumeDialog() const
{
    return settings->value(resumeDialogKey, true).toBool();
}

void Settings::setEnableResumeDialog(bool enabled)
{
    store(resumeDialogKey, enabled);
    emit settingsChanged();
}

bool Settings::rememberWindowSize() const
{
    return settings->value(rememberWindowKey, true).toBool();
}

void Settings::setRememberWindowSize(bool enabled)
{
    store(rememberWindowKey, enabled);
    emit settingsChanged();
}

bool Settings::fullscreenHideControls() const
{
    return settings->value(fullscreenHideKey, true).toBool();
}

void Settings::setFullscreenHideControls(bool enabled)
{
    store(fullscreenHideKey, enabled);
    emit settingsChanged();
}

int Settings::fullscreenControlTimeout() const
{
    return settings->value(fullscreenTimeoutKey, 3000).toInt();
}

void Settings::setFullscreenControlTimeout(int milliseconds)
{
    store(fullscreenTimeoutKey, milliseconds);
    emit settingsChanged();
}

bool Settings::skipModeEnabledByDefault() const
{
    return settings->value(skipModeKey, true).toBool();
}

void Settings::setSkipModeEnabledByDefault(bool enabled)
{
    store(skipModeKey, enabled);
    emit settingsChanged();
}

bool Settings::showSkipNotifications() const
{
    return settings->value(notificationsKey, true).toBool();
}

void Settings::setShowSkipNotifications(bool enabled)
{
    store(notificationsKey, enabled);
    emit settingsChanged();
}

QString Settings::lastPlaylistRepeatMode() const
{
    return settings->value(repeatModeKey, QStringLiteral("NoRepeat")).toString();
}

void Settings::setLastPlaylistRepeatMode(const QString &mode)
{
    store(repeatModeKey, mode);
    emit settingsChanged();
}

bool Settings::autoLoadPlaylist() const
{
    return settings->value(autoLoadKey, false).toBool();
}

void Settings::setAutoLoadPlaylist(bool enabled)
{
    store(autoLoadKey, enabled);
    emit settingsChanged();
}

QByteArray Settings::windowGeometry() const
{
    return settings->value(geometryKey).toByteArray();
}

void Settings::setWindowGeometry(const QByteArray &geometry)
{
    store(geometryKey, geometry);
}

QByteArray Settings::windowState() const
{
    return settings->value(stateKey).toByteArray();
}

void Settings::setWindowState(const QByteArray &state)
{
    store(stateKey, state);
}

QStringList Settings::edlOfferDeclinedVideos() const
{
    return settings->value(edlDeclinedKey).toStringList();
}

void Settings::declineEdlOffer(const QString &videoPath)
{
    QStringList videos = edlOfferDeclinedVideos();
    if (videos.contains(videoPath))
        return;
    videos.append(videoPath);
    store(edlDeclinedKey, videos);
}
