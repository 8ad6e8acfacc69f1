#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QVariant;

// The user's preferences, one typed getter and setter per key, persisted at once.
class Settings final : public QObject
{
    Q_OBJECT

public:
    static Settings *instance();

    // The one settings file: preferences and, in the group "security", the password digests.
    static QString settingsFilePath();

    ~Settings() override;

    int defaultVolume() const;
    void setDefaultVolume(int volume);

    float defaultPlaybackSpeed() const;
    void setDefaultPlaybackSpeed(float speed);

    bool autoPlayOnOpen() const;
    void setAutoPlayOnOpen(bool enabled);

    bool enableResumeDialog() const;
    void setEnableResumeDialog(bool enabled);

    bool rememberWindowSize() const;
    void setRememberWindowSize(bool enabled);

    bool fullscreenHideControls() const;
    void setFullscreenHideControls(bool enabled);

    int fullscreenControlTimeout() const;
    void setFullscreenControlTimeout(int milliseconds);

    bool skipModeEnabledByDefault() const;
    void setSkipModeEnabledByDefault(bool enabled);

    bool showSkipNotifications() const;
    void setShowSkipNotifications(bool enabled);

    QString lastPlaylistRepeatMode() const;
    void setLastPlaylistRepeatMode(const QString &mode);

    bool autoLoadPlaylist() const;
    void setAutoLoadPlaylist(bool enabled);

    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray &geometry);

    QByteArray windowState() const;
    void setWindowState(const QByteArray &state);

    // Videos whose EDL found beside them is not to be offered again ("Don't ask again").
    QStringList edlOfferDeclinedVideos() const;
    void declineEdlOffer(const QString &videoPath);

signals:
    void settingsChanged();
    void volumeChanged(int volume);
    void playbackSpeedChanged(float speed);

private:
    Settings();

    // Writes the key and flushes it to the file at once.
    void store(const QString &key, const QVariant &value);

    std::unique_ptr<QSettings> settings;
};
