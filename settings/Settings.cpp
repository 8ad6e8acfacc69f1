#include "Settings.h"

#include "FamilyProtection.h"

#include "DefaultMuteWords.h"
#include "Logging.h"
#include "Segment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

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

template<typename T> T Settings::read(const SettingsTable::Entry<T> &entry) const
{
    return settings->value(entry.key, QVariant::fromValue(entry.defaultValue)).template value<T>();
}

template<typename T> bool Settings::store(const SettingsTable::Entry<T> &entry, const T &value)
{
    // QSettings keeps its first error for good: after a failure the next write starts afresh, so
    // that it is judged on its own, and takes along what did not reach the file.
    if (!unwritten.isEmpty()) {
        settings = std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);
        for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    settings->setValue(entry.key, QVariant::fromValue(value));
    settings->sync();
    if (settings->status() == QSettings::NoError) {
        unwritten.clear();
        return true;
    }
    // The value still holds in memory until the program ends.
    qCWarning(lcSettings).noquote()
        << "Failed to write the setting" << entry.key << "to" << settings->fileName();
    unwritten.insert(entry.key, QVariant::fromValue(value));
    return false;
}

int Settings::defaultVolume() const
{
    return read(SettingsTable::defaultVolume);
}

bool Settings::setDefaultVolume(int volume)
{
    const bool written = store(SettingsTable::defaultVolume, volume);
    emit volumeChanged(volume);
    emit settingsChanged();
    return written;
}

float Settings::defaultPlaybackSpeed() const
{
    return read(SettingsTable::defaultSpeed);
}

bool Settings::setDefaultPlaybackSpeed(float speed)
{
    const bool written = store(SettingsTable::defaultSpeed, speed);
    emit playbackSpeedChanged(speed);
    emit settingsChanged();
    return written;
}

bool Settings::autoPlayOnOpen() const
{
    return read(SettingsTable::autoPlay);
}

bool Settings::setAutoPlayOnOpen(bool enabled)
{
    const bool written = store(SettingsTable::autoPlay, enabled);
    emit settingsChanged();
    return written;
}

bool Settings::enableResumeDialog() const
{
    return read(SettingsTable::resumeDialog);
}

bool Settings::setEnableResumeDialog(bool enabled)
{
    const bool written = store(SettingsTable::resumeDialog, enabled);
    emit settingsChanged();
    return written;
}

bool Settings::rememberWindowSize() const
{
    return read(SettingsTable::rememberWindow);
}

bool Settings::setRememberWindowSize(bool enabled)
{
    const bool written = store(SettingsTable::rememberWindow, enabled);
    emit settingsChanged();
    return written;
}

bool Settings::fullscreenHideControls() const
{
    return read(SettingsTable::fullscreenHide);
}

bool Settings::setFullscreenHideControls(bool enabled)
{
    const bool written = store(SettingsTable::fullscreenHide, enabled);
    emit settingsChanged();
    return written;
}

int Settings::fullscreenControlTimeout() const
{
    return read(SettingsTable::fullscreenTimeout);
}

bool Settings::setFullscreenControlTimeout(int milliseconds)
{
    const bool written = store(SettingsTable::fullscreenTimeout, milliseconds);
    emit settingsChanged();
    return written;
}

bool Settings::isFixedByFamilyPolicy() const
{
    return FamilyProtection::player().isOn();
}

bool Settings::skipModeEnabledByDefault() const
{
    // Under family protection the policy decides; the file of the child's account does not.
    if (FamilyProtection::player().isOn())
        return FamilyProtection::player().policy().autoSkip;
    return read(SettingsTable::skipModeDefault);
}

bool Settings::setSkipModeEnabledByDefault(bool enabled)
{
    const bool written = store(SettingsTable::skipModeDefault, enabled);
    emit settingsChanged();
    return written;
}

bool Settings::showSkipNotifications() const
{
    return read(SettingsTable::showNotifications);
}

bool Settings::setShowSkipNotifications(bool enabled)
{
    const bool written = store(SettingsTable::showNotifications, enabled);
    emit settingsChanged();
    return written;
}

QString Settings::lastPlaylistRepeatMode() const
{
    return read(SettingsTable::repeatMode);
}

bool Settings::setLastPlaylistRepeatMode(const QString &mode)
{
    const bool written = store(SettingsTable::repeatMode, mode);
    emit settingsChanged();
    return written;
}

QString Settings::interfaceLanguage() const
{
    return read(SettingsTable::interfaceLanguage);
}

bool Settings::setInterfaceLanguage(const QString &language)
{
    const bool written = store(SettingsTable::interfaceLanguage, language);
    emit settingsChanged();
    return written;
}

bool Settings::autoLoadPlaylist() const
{
    return read(SettingsTable::autoLoadPlaylist);
}

bool Settings::setAutoLoadPlaylist(bool enabled)
{
    const bool written = store(SettingsTable::autoLoadPlaylist, enabled);
    emit settingsChanged();
    return written;
}

// Kept as one text of lines: QSettings cannot tell an empty list from a missing key, and an
// emptied list must not come back as the built-in one.
QStringList Settings::subtitleMuteWords() const
{
    if (!settings->contains(SettingsTable::subtitleMuteWords.key))
        return DefaultMuteWords::words();
    return read(SettingsTable::subtitleMuteWords).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Settings::setSubtitleMuteWords(const QStringList &words)
{
    const bool written = store(SettingsTable::subtitleMuteWords, words.join(QLatin1Char('\n')));
    emit settingsChanged();
    return written;
}

QList<ViewerProfile> Settings::viewerProfiles() const
{
    return ViewerProfiles::fromText(read(SettingsTable::viewerProfiles));
}

bool Settings::setViewerProfiles(const QList<ViewerProfile> &profiles)
{
    const bool written = store(SettingsTable::viewerProfiles, ViewerProfiles::toText(profiles));
    emit settingsChanged();
    return written;
}

ViewerProfile Settings::activeViewerProfile() const
{
    if (FamilyProtection::player().isOn()) {
        const QJsonObject fixed = FamilyProtection::player().policy().viewerProfile;
        return fixed.isEmpty() ? ViewerProfile::everyone() : ViewerProfile::fromJson(fixed);
    }
    return ViewerProfiles::find(viewerProfiles(), read(SettingsTable::activeViewerProfile))
        .value_or(ViewerProfile::everyone());
}

bool Settings::setActiveViewerProfile(const QString &name)
{
    const bool written = store(SettingsTable::activeViewerProfile, name);
    emit settingsChanged();
    return written;
}

QByteArray Settings::windowGeometry() const
{
    return read(SettingsTable::windowGeometry);
}

bool Settings::setWindowGeometry(const QByteArray &geometry)
{
    const bool written = store(SettingsTable::windowGeometry, geometry);
    return written;
}

QStringList Settings::recentFiles() const
{
    return read(SettingsTable::recentFiles);
}

bool Settings::setRecentFiles(const QStringList &files)
{
    return store(SettingsTable::recentFiles, files);
}

QByteArray Settings::windowState() const
{
    return read(SettingsTable::windowState);
}

bool Settings::setWindowState(const QByteArray &state)
{
    const bool written = store(SettingsTable::windowState, state);
    return written;
}

QStringList Settings::edlOfferDeclinedVideos() const
{
    return read(SettingsTable::edlOfferDeclined);
}

bool Settings::declineEdlOffer(const QString &videoPath)
{
    QStringList videos = edlOfferDeclinedVideos();
    if (videos.contains(videoPath))
        return true;
    videos.append(videoPath);
    return store(SettingsTable::edlOfferDeclined, videos);
}

SegmentCategory Settings::newSegmentCategory() const
{
    return SegmentCategories::fromName(read(SettingsTable::newSegmentCategory))
        .value_or(Segment::defaultCategory);
}

int Settings::newSegmentSeverity() const
{
    const int severity = read(SettingsTable::newSegmentSeverity);
    return severity >= Segment::mildSeverity && severity <= Segment::strongSeverity
        ? severity
        : Segment::defaultSeverity;
}

bool Settings::setNewSegmentDefaults(SegmentCategory category, int severity)
{
    const bool written = store(SettingsTable::newSegmentCategory, SegmentCategories::name(category))
        && store(SettingsTable::newSegmentSeverity, severity);
    emit settingsChanged();
    return written;
}

int Settings::adminIdleMinutes() const
{
    // Under family protection the guard holds it, and the admin token lives as long.
    if (FamilyProtection::player().isOn())
        return FamilyProtection::player().policy().idleMinutes;
    return std::clamp(read(SettingsTable::adminIdleMinutes), minAdminIdleMinutes,
                      maxAdminIdleMinutes);
}

bool Settings::setAdminIdleMinutes(int minutes)
{
    const bool written = store(SettingsTable::adminIdleMinutes,
                               std::clamp(minutes, minAdminIdleMinutes, maxAdminIdleMinutes));
    emit settingsChanged();
    return written;
}

QString Settings::catalogAddress() const
{
    return read(SettingsTable::catalogAddress);
}

bool Settings::setCatalogAddress(const QString &address)
{
    return store(SettingsTable::catalogAddress, address);
}

QString Settings::catalogAccount() const
{
    return read(SettingsTable::catalogAccount);
}

bool Settings::setCatalogAccount(const QString &account)
{
    return store(SettingsTable::catalogAccount, account);
}

QString Settings::catalogToken() const
{
    return read(SettingsTable::catalogToken);
}

bool Settings::setCatalogToken(const QString &token)
{
    // Before the token is in it, and after (a new file); later writes keep the permissions.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(settingsFilePath(), ownerOnly);
    const bool written = store(SettingsTable::catalogToken, token);
    return QFile::setPermissions(settingsFilePath(), ownerOnly) && written;
}

bool Settings::catalogTokenInKeyring() const
{
    return read(SettingsTable::catalogTokenInKeyring);
}

bool Settings::setCatalogTokenInKeyring(bool inKeyring)
{
    return store(SettingsTable::catalogTokenInKeyring, inKeyring);
}
