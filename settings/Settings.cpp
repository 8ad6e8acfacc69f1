/*
 * Keeps the player's settings in one INI file behind a single shared object. get() asks
 * fixedByPolicy() first, so a value set by family protection wins over the file, and otherwise
 * read() takes the stored value or the table's default. set() saves through write(), which syncs
 * at once and holds failed values in unwritten for the next attempt, and then emits the signals.
 * The named accessors convert or check values on top of these. Entries are recognised by address,
 * so callers must pass the SettingsTable objects themselves, not copies.
 */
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
#include <optional>
#include <type_traits>

// Built at the first call, and only once even when threads race to it. The caller does not own the
// pointer.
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

// Defaulted here, where QSettings is a complete type, as the unique_ptr needs to delete it.
Settings::~Settings() = default;

namespace {

// What family protection fixes, whatever the child's settings file says; nothing for the rest.
template<typename T> std::optional<T> fixedByPolicy(const SettingsTable::Entry<T> &)
{
    // Reached for float, QStringList and QByteArray entries; for the other types the plain
    // overloads below win over the template.
    return std::nullopt;
}

std::optional<int> fixedByPolicy(const SettingsTable::Entry<int> &entry)
{
    // The guard holds the admin session's idle time, and its admin token lives as long.
    FamilyProtection &protection = FamilyProtection::player();
    if (&entry == &SettingsTable::adminIdleMinutes && protection.isOn())
        return protection.policy().idleMinutes;
    return std::nullopt;
}

std::optional<bool> fixedByPolicy(const SettingsTable::Entry<bool> &entry)
{
    FamilyProtection &protection = FamilyProtection::player();
    if (&entry == &SettingsTable::skipModeDefault && protection.isOn())
        return protection.policy().autoSkip;
    return std::nullopt;
}

std::optional<QString> fixedByPolicy(const SettingsTable::Entry<QString> &entry)
{
    FamilyProtection &protection = FamilyProtection::player();
    if (&entry == &SettingsTable::activeViewerProfile && protection.isOn()) {
        // An empty object in the policy stands for "Everyone". activeViewerProfile() applies the
        // same rule to the whole profile, so the two must change together.
        const QJsonObject fixed = protection.policy().viewerProfile;
        return fixed.isEmpty() ? ViewerProfile::everyone().name()
                               : ViewerProfile::fromJson(fixed).name();
    }
    return std::nullopt;
}

} // namespace

template<typename T> T Settings::read(const SettingsTable::Entry<T> &entry) const
{
    // The default stands in for a missing key only. A stored text that does not convert gives the
    // type's empty value, such as 0 for an int.
    return settings->value(entry.key, QVariant::fromValue(entry.defaultValue)).template value<T>();
}

template<typename T> T Settings::get(const SettingsTable::Entry<T> &entry) const
{
    if (const std::optional<T> fixed = fixedByPolicy(entry))
        return *fixed;
    return read(entry);
}

template<typename T> bool Settings::write(const SettingsTable::Entry<T> &entry, const T &value)
{
    // QSettings keeps its first error for good: after a failure the next write starts afresh, so
    // that it is judged on its own, and takes along what did not reach the file.
    if (!unwritten.isEmpty()) {
        settings = std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);
        for (auto it = unwritten.cbegin(); it != unwritten.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    // Set after the pending values, so that it wins over an older one of the same key: if a volume
    // of 40 failed to save and 50 comes now, 50 is what goes out.
    settings->setValue(entry.key, QVariant::fromValue(value));
    // Writes now rather than at some later time, so that the status below tells about this value.
    settings->sync();
    if (settings->status() == QSettings::NoError) {
        // The pending values went out with the same sync.
        unwritten.clear();
        return true;
    }
    // The value still holds in memory until the program ends.
    qCWarning(lcSettings).noquote()
        << "Failed to write the setting" << entry.key << "to" << settings->fileName();
    // Stored by key, so a repeated failure of one setting keeps just its latest value.
    unwritten.insert(entry.key, QVariant::fromValue(value));
    return false;
}

template<typename T>
bool Settings::set(const SettingsTable::Entry<T> &entry,
                   const typename SettingsTable::Entry<T>::Type &value)
{
    // A failed write does not hold back the signals, since the new value is already in force for
    // this run. The return value alone tells whether it reached the file.
    const bool written = write(entry, value);
    // Chosen at compile time: comparing the address of, say, a QString entry with that of an int
    // entry would not compile.
    if constexpr (std::is_same_v<T, int>) {
        if (&entry == &SettingsTable::defaultVolume)
            emit volumeChanged(value);
    } else if constexpr (std::is_same_v<T, float>) {
        if (&entry == &SettingsTable::defaultSpeed)
            emit playbackSpeedChanged(value);
    }
    if (entry.isPreference)
        emit settingsChanged();
    return written;
}

// Every type the table holds.
template int Settings::get(const SettingsTable::Entry<int> &) const;
// The templates are defined in this source file, so an entry of a new type needs a line here for
// both get() and set(), or its callers elsewhere do not link.
template float Settings::get(const SettingsTable::Entry<float> &) const;
template bool Settings::get(const SettingsTable::Entry<bool> &) const;
template QString Settings::get(const SettingsTable::Entry<QString> &) const;
template QStringList Settings::get(const SettingsTable::Entry<QStringList> &) const;
template QByteArray Settings::get(const SettingsTable::Entry<QByteArray> &) const;
template bool Settings::set(const SettingsTable::Entry<int> &, const int &);
template bool Settings::set(const SettingsTable::Entry<float> &, const float &);
template bool Settings::set(const SettingsTable::Entry<bool> &, const bool &);
template bool Settings::set(const SettingsTable::Entry<QString> &, const QString &);
template bool Settings::set(const SettingsTable::Entry<QStringList> &, const QStringList &);
template bool Settings::set(const SettingsTable::Entry<QByteArray> &, const QByteArray &);

bool Settings::isFixedByFamilyPolicy() const
{
    return FamilyProtection::player().isOn();
}

// Kept as one text of lines: QSettings cannot tell an empty list from a missing key, and an
// emptied list must not come back as the built-in one.
QStringList Settings::subtitleMuteWords() const
{
    if (!settings->contains(SettingsTable::subtitleMuteWords.key))
        return DefaultMuteWords::words();
    // Skipping empty parts makes an empty text an empty list, not a list of one empty word.
    return get(SettingsTable::subtitleMuteWords).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool Settings::setSubtitleMuteWords(const QStringList &words)
{
    // A word must not contain a line break, or it would come back as two.
    return set(SettingsTable::subtitleMuteWords, words.join(QLatin1Char('\n')));
}

QList<ViewerProfile> Settings::viewerProfiles() const
{
    return ViewerProfiles::fromText(get(SettingsTable::viewerProfiles));
}

bool Settings::setViewerProfiles(const QList<ViewerProfile> &profiles)
{
    return set(SettingsTable::viewerProfiles, ViewerProfiles::toText(profiles));
}

ViewerProfile Settings::activeViewerProfile() const
{
    // Under family protection the policy's profile, which need not be among the child's.
    if (FamilyProtection::player().isOn()) {
        const QJsonObject fixed = FamilyProtection::player().policy().viewerProfile;
        return fixed.isEmpty() ? ViewerProfile::everyone() : ViewerProfile::fromJson(fixed);
    }
    // The stored name may match no profile, for instance once that profile is removed; the viewer
    // is then "Everyone".
    return ViewerProfiles::find(viewerProfiles(), get(SettingsTable::activeViewerProfile))
        .value_or(ViewerProfile::everyone());
}

bool Settings::setActiveViewerProfile(const QString &name)
{
    return set(SettingsTable::activeViewerProfile, name);
}

bool Settings::declineEdlOffer(const QString &videoPath)
{
    QStringList videos = edlOfferDeclinedVideos();
    // Paths are compared as text. One already listed needs no write and sends no signal.
    if (videos.contains(videoPath))
        return true;
    videos.append(videoPath);
    return set(SettingsTable::edlOfferDeclined, videos);
}

SegmentCategory Settings::newSegmentCategory() const
{
    return SegmentCategories::fromName(get(SettingsTable::newSegmentCategory))
        .value_or(Segment::defaultCategory);
}

int Settings::newSegmentSeverity() const
{
    // A severity outside the range, as from a file edited by hand, gives the default rather than
    // the nearest level.
    const int severity = get(SettingsTable::newSegmentSeverity);
    return severity >= Segment::mildSeverity && severity <= Segment::strongSeverity
        ? severity
        : Segment::defaultSeverity;
}

// Both, then one announcement.
bool Settings::setNewSegmentDefaults(SegmentCategory category, int severity)
{
    // Uses write() because set() would announce each value by itself, the first time with the new
    // category beside the old severity.
    const bool written = write(SettingsTable::newSegmentCategory, SegmentCategories::name(category))
        && write(SettingsTable::newSegmentSeverity, severity);
    emit settingsChanged();
    return written;
}

int Settings::adminIdleMinutes() const
{
    // Clamped on reading too, as neither the file nor the policy's value has passed through the
    // setter.
    return std::clamp(get(SettingsTable::adminIdleMinutes), minAdminIdleMinutes,
                      maxAdminIdleMinutes);
}

bool Settings::setAdminIdleMinutes(int minutes)
{
    return set(SettingsTable::adminIdleMinutes,
               std::clamp(minutes, minAdminIdleMinutes, maxAdminIdleMinutes));
}

bool Settings::setCatalogToken(const QString &token)
{
    // Before the token is in it, and after (a new file); later writes keep the permissions.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // The result is ignored because the file may not exist yet; the call after the write is the
    // one that counts.
    QFile::setPermissions(settingsFilePath(), ownerOnly);
    const bool written = set(SettingsTable::catalogToken, token);
    // The permissions come first in the condition, so that they are set even when the write
    // failed.
    return QFile::setPermissions(settingsFilePath(), ownerOnly) && written;
}
