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

// The user's preferences, one typed getter and setter per key (declared in SettingsTable),
// persisted at once. A setter returns false when the file could not be written (a full or
// read-only disk): the value then holds only until the program ends.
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

    int defaultVolume() const;
    bool setDefaultVolume(int volume);

    float defaultPlaybackSpeed() const;
    bool setDefaultPlaybackSpeed(float speed);

    bool autoPlayOnOpen() const;
    bool setAutoPlayOnOpen(bool enabled);

    bool enableResumeDialog() const;
    bool setEnableResumeDialog(bool enabled);

    bool rememberWindowSize() const;
    bool setRememberWindowSize(bool enabled);

    bool fullscreenHideControls() const;
    bool setFullscreenHideControls(bool enabled);

    int fullscreenControlTimeout() const;
    bool setFullscreenControlTimeout(int milliseconds);

    // Under family protection the auto-skip default and the viewer profile are the policy's.
    bool isFixedByFamilyPolicy() const;
    bool skipModeEnabledByDefault() const;
    bool setSkipModeEnabledByDefault(bool enabled);

    bool showSkipNotifications() const;
    bool setShowSkipNotifications(bool enabled);

    QString lastPlaylistRepeatMode() const;
    bool setLastPlaylistRepeatMode(const QString &mode);

    // The interface's language; empty: the desktop's. It counts from the next start.
    QString interfaceLanguage() const;
    bool setInterfaceLanguage(const QString &language);

    bool autoLoadPlaylist() const;
    bool setAutoLoadPlaylist(bool enabled);

    // The words a subtitle scan looks for; the built-in list until the user saves one.
    QStringList subtitleMuteWords() const;
    bool setSubtitleMuteWords(const QStringList &words);

    // "Everyone" first, then the profiles the user made.
    QList<ViewerProfile> viewerProfiles() const;
    bool setViewerProfiles(const QList<ViewerProfile> &profiles);
    // The active one; "Everyone" when the stored name is no profile (any more).
    ViewerProfile activeViewerProfile() const;
    bool setActiveViewerProfile(const QString &name);

    // The videos opened last, the newest first (RecentFiles keeps the list).
    QStringList recentFiles() const;
    bool setRecentFiles(const QStringList &files);

    QByteArray windowGeometry() const;
    bool setWindowGeometry(const QByteArray &geometry);

    QByteArray windowState() const;
    bool setWindowState(const QByteArray &state);

    // Videos whose EDL found beside them is not to be offered again ("Don't ask again").
    QStringList edlOfferDeclinedVideos() const;
    bool declineEdlOffer(const QString &videoPath);

    // The category and severity every new segment starts with.
    SegmentCategory newSegmentCategory() const;
    int newSegmentSeverity() const;
    bool setNewSegmentDefaults(SegmentCategory category, int severity);

    // How long an unlocked admin session lasts without use, in minutes (1 to 120).
    int adminIdleMinutes() const;
    bool setAdminIdleMinutes(int minutes);
    QString catalogAddress() const;
    bool setCatalogAddress(const QString &address);
    QString catalogAccount() const;
    bool setCatalogAccount(const QString &account);
    // The settings file holds the token: it is made readable by its owner only.
    QString catalogToken() const;
    bool setCatalogToken(const QString &token);
    // Whether the system keyring keeps the token instead.
    bool catalogTokenInKeyring() const;
    bool setCatalogTokenInKeyring(bool inKeyring);

signals:
    void settingsChanged();
    void volumeChanged(int volume);
    void playbackSpeedChanged(float speed);

private:
    Settings();

    template<typename T> T read(const SettingsTable::Entry<T> &entry) const;
    // Writes the key and flushes it to the file at once; false when it did not reach the file.
    template<typename T> bool store(const SettingsTable::Entry<T> &entry, const T &value);

    std::unique_ptr<QSettings> settings;
    QVariantMap unwritten; // values whose write failed, held until one succeeds
};
