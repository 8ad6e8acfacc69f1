#pragma once

#include "FamilyPolicy.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

// Every stored preference, declared once: its key in the settings file, its type (the template
// argument) and its default. Settings::get and Settings::set read and write through these
// entries, and the preferences dialog takes its defaults and choices from here.
namespace SettingsTable {

template<typename T> struct Entry
{
    using Type = T;

    QLatin1String key;
    T defaultValue;
    // A preference the parent sets: a change is announced by Settings::settingsChanged. What
    // the program keeps for itself (the window, the recent videos, the catalog sign-in) is not.
    bool isPreference = true;
};

inline const Entry<int> defaultVolume { QLatin1String("playback/defaultVolume"), 50 };
inline const Entry<float> defaultSpeed { QLatin1String("playback/defaultSpeed"), 1.0f };
inline const Entry<bool> autoPlay { QLatin1String("playback/autoPlay"), true };
inline const Entry<bool> resumeDialog { QLatin1String("resume/enableDialog"), true };
inline const Entry<bool> rememberWindow { QLatin1String("ui/rememberWindow"), true };
inline const Entry<bool> fullscreenHide { QLatin1String("ui/fullscreenHide"), true };
inline const Entry<int> fullscreenTimeout { QLatin1String("ui/fullscreenTimeout"), 3000 };
inline const Entry<bool> skipModeDefault { QLatin1String("segments/skipModeDefault"), true };
inline const Entry<bool> showNotifications { QLatin1String("segments/showNotifications"), true };
inline const Entry<QString> repeatMode { QLatin1String("playlist/repeatMode"),
                                         QStringLiteral("NoRepeat") };
inline const Entry<bool> autoLoadPlaylist { QLatin1String("playlist/autoLoad"), false };
// The words a subtitle scan looks for, one a line; missing: the built-in list.
inline const Entry<QString> subtitleMuteWords { QLatin1String("subtitles/muteWords"), {} };
// The viewer profiles besides "Everyone", as a JSON array, and the one the filter follows.
inline const Entry<QString> viewerProfiles { QLatin1String("profiles/viewers"), {} };
inline const Entry<QString> activeViewerProfile { QLatin1String("profiles/active"),
                                                  QStringLiteral("Everyone") };
// The videos opened last, newest first.
inline const Entry<QStringList> recentFiles { QLatin1String("recent/files"), {}, false };
// The skip-list catalog the player asks (empty: none), the account it publishes with, and that
// account's API token where no system keyring keeps it.
inline const Entry<QString> catalogAddress { QLatin1String("catalog/address"), {}, false };
inline const Entry<QString> catalogAccount { QLatin1String("catalog/account"), {}, false };
inline const Entry<QString> catalogToken { QLatin1String("catalog/token"), {}, false };
inline const Entry<bool> catalogTokenInKeyring { QLatin1String("catalog/tokenInKeyring"), false,
                                                 false };
// Videos whose EDL beside them is not to be offered again.
inline const Entry<QStringList> edlOfferDeclined { QLatin1String("segments/edlOfferDeclined"),
                                                   {},
                                                   false };
// The interface's language ("de", "fr", ...); empty: the desktop's. Read once, at start.
inline const Entry<QString> interfaceLanguage { QLatin1String("ui/language"), {} };
// What every new segment is until the parent says otherwise: a category name as the skip list
// writes it, and a severity 1-3. Strong by default, so it stays applied for every viewer.
inline const Entry<QString> newSegmentCategory { QLatin1String("segments/newCategory"),
                                                 QStringLiteral("Other") };
inline const Entry<int> newSegmentSeverity { QLatin1String("segments/newSeverity"), 3 };
// After the password was given, the admin actions ask again only once the lock is back on or
// the parent has left the program alone this many minutes.
inline const Entry<int> adminIdleMinutes { QLatin1String("admin/idleMinutes"),
                                           FamilyPolicy::defaultIdleMinutes };
inline const Entry<QByteArray> windowGeometry { QLatin1String("window/geometry"), {}, false };
inline const Entry<QByteArray> windowState { QLatin1String("window/state"), {}, false };

// The playback speeds offered wherever a speed is chosen, slowest first; the texts are shown
// through QCoreApplication::translate("SettingsTable", text).
struct Speed
{
    const char *text;
    float speed;
};

inline constexpr Speed speeds[] = {
    { QT_TRANSLATE_NOOP("SettingsTable", "0.5x (Slow)"), 0.5f },
    { QT_TRANSLATE_NOOP("SettingsTable", "0.75x"), 0.75f },
    { QT_TRANSLATE_NOOP("SettingsTable", "1.0x (Normal)"), 1.0f },
    { QT_TRANSLATE_NOOP("SettingsTable", "1.25x"), 1.25f },
    { QT_TRANSLATE_NOOP("SettingsTable", "1.5x"), 1.5f },
    { QT_TRANSLATE_NOOP("SettingsTable", "1.75x"), 1.75f },
    { QT_TRANSLATE_NOOP("SettingsTable", "2.0x (Fast)"), 2.0f },
};

// The repeat modes of a playlist, as stored.
struct RepeatMode
{
    const char *text;
    const char *mode;
};

inline constexpr RepeatMode repeatModes[] = {
    { QT_TRANSLATE_NOOP("SettingsTable", "No Repeat"), "NoRepeat" },
    { QT_TRANSLATE_NOOP("SettingsTable", "Repeat One"), "RepeatOne" },
    { QT_TRANSLATE_NOOP("SettingsTable", "Repeat All"), "RepeatAll" },
};

} // namespace SettingsTable
