#pragma once

#include "FamilyPolicy.h"
#include "SegmentCategory.h"

#include "SettingsTable.h"
#include "ViewerProfile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QSettings;

// The user's preferences over the settings table: get() and set() for any entry, persisted at
// once. set() returns false when the file could not be written (a full or read-only disk): the
// value then holds only until the program ends. The named accessors are the ones the player has
// always used, each one line over get() or set(); the rest convert or check what they store.
class Settings final : public QObject
{
    Q_OBJECT

public:
    static Settings *instance();

    static constexpr int minAdminIdleMinutes = FamilyPolicy::minIdleMinutes;
    static constexpr int maxAdminIdleMinutes = FamilyPolicy::maxIdleMinutes;

    // The one settings file: preferences and, in the group "security", the password digests.
    static QString settingsFilePath();

    ~Settings() override;

    // The stored value, or the entry's default; under family protection what the policy fixes.
    template<typename T> T get(const SettingsTable::Entry<T> &entry) const;
    // Writes and flushes at once, then announces the change: volumeChanged or
    // playbackSpeedChanged for those two, settingsChanged for every preference.
    // The entry alone gives the type: a value converts to it.
    template<typename T>
    bool set(const SettingsTable::Entry<T> &entry,
             const typename SettingsTable::Entry<T>::Type &value);

    int defaultVolume() const { return get(SettingsTable::defaultVolume); }
    bool setDefaultVolume(int volume) { return set(SettingsTable::defaultVolume, volume); }

    float defaultPlaybackSpeed() const { return get(SettingsTable::defaultSpeed); }
    bool setDefaultPlaybackSpeed(float speed) { return set(SettingsTable::defaultSpeed, speed); }

    bool autoPlayOnOpen() const { return get(SettingsTable::autoPlay); }
    bool setAutoPlayOnOpen(bool enabled) { return set(SettingsTable::autoPlay, enabled); }

    bool enableResumeDialog() const { return get(SettingsTable::resumeDialog); }
    bool setEnableResumeDialog(bool enabled) { return set(SettingsTable::resumeDialog, enabled); }

    bool rememberWindowSize() const { return get(SettingsTable::rememberWindow); }
    bool setRememberWindowSize(bool enabled) { return set(SettingsTable::rememberWindow, enabled); }

    bool fullscreenHideControls() const { return get(SettingsTable::fullscreenHide); }
    bool setFullscreenHideControls(bool enabled)
    {
        return set(SettingsTable::fullscreenHide, enabled);
    }

    int fullscreenControlTimeout() const { return get(SettingsTable::fullscreenTimeout); }
    bool setFullscreenControlTimeout(int milliseconds)
    {
        return set(SettingsTable::fullscreenTimeout, milliseconds);
    }

    // Under family protection the auto-skip default and the viewer profile are the policy's.
    bool isFixedByFamilyPolicy() const;
    bool skipModeEnabledByDefault() const { return get(SettingsTable::skipModeDefault); }
    bool setSkipModeEnabledByDefault(bool enabled)
    {
        return set(SettingsTable::skipModeDefault, enabled);
    }

    bool showSkipNotifications() const { return get(SettingsTable::showNotifications); }
    bool setShowSkipNotifications(bool enabled)
    {
        return set(SettingsTable::showNotifications, enabled);
    }

    QString lastPlaylistRepeatMode() const { return get(SettingsTable::repeatMode); }
    bool setLastPlaylistRepeatMode(const QString &mode)
    {
        return set(SettingsTable::repeatMode, mode);
    }

    bool autoLoadPlaylist() const { return get(SettingsTable::autoLoadPlaylist); }
    bool setAutoLoadPlaylist(bool enabled) { return set(SettingsTable::autoLoadPlaylist, enabled); }

    QByteArray windowGeometry() const { return get(SettingsTable::windowGeometry); }
    bool setWindowGeometry(const QByteArray &geometry)
    {
        return set(SettingsTable::windowGeometry, geometry);
    }

    QByteArray windowState() const { return get(SettingsTable::windowState); }
    bool setWindowState(const QByteArray &state) { return set(SettingsTable::windowState, state); }

    // The words a subtitle scan looks for; the built-in list until the user saves one.
    QStringList subtitleMuteWords() const;
    bool setSubtitleMuteWords(const QStringList &words);

    // "Everyone" first, then the profiles the user made.
    QList<ViewerProfile> viewerProfiles() const;
    bool setViewerProfiles(const QList<ViewerProfile> &profiles);
    // The active one; "Everyone" when the stored name is no profile (any more).
    ViewerProfile activeViewerProfile() const;
    bool setActiveViewerProfile(const QString &name);

    // Videos whose EDL found beside them is not to be offered again ("Don't ask again").
    QStringList edlOfferDeclinedVideos() const { return get(SettingsTable::edlOfferDeclined); }
    bool declineEdlOffer(const QString &videoPath);

    // The category and severity every new segment starts with.
    SegmentCategory newSegmentCategory() const;
    int newSegmentSeverity() const;
    bool setNewSegmentDefaults(SegmentCategory category, int severity);

    // How long an unlocked admin session lasts without use, in minutes (1 to 120).
    int adminIdleMinutes() const;
    bool setAdminIdleMinutes(int minutes);
    // The settings file holds the token: it is made readable by its owner only.
    QString catalogToken() const { return get(SettingsTable::catalogToken); }
    bool setCatalogToken(const QString &token);

signals:
    void settingsChanged();
    void volumeChanged(int volume);
    void playbackSpeedChanged(float speed);

private:
    Settings();

    template<typename T> T read(const SettingsTable::Entry<T> &entry) const;
    // Writes the key and flushes it to the file at once; false when it did not reach the file.
    template<typename T> bool write(const SettingsTable::Entry<T> &entry, const T &value);

    std::unique_ptr<QSettings> settings;
    QVariantMap unwritten; // values whose write failed, held until one succeeds
};
