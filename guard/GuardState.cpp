/*
 * Keeps the guard's data under one folder: guard.ini for the protected flag and the policy, a path
 * the password store is given too, and a lists folder with one document per fingerprint. No value
 * is held in members, so each query opens the settings or the list anew and sees the last saved
 * change. open() has to succeed before approve() is used, as it makes the folder that approve()
 * writes into. Failures come back as false or as nothing, and only open() gives a reason.
 */
#include "GuardState.h"

#include "RegularFileRead.h"
#include "VideoFingerprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

const QString protectedKey = QStringLiteral("guard/protected");
const QString policyGroup = QStringLiteral("policy");
const QString listsFolder = QStringLiteral("lists");
// A skip list is far below this; a larger document is refused, as the player refuses one.
constexpr qint64 maxListBytes = 64 * 1024 * 1024;

constexpr QFileDevice::Permissions ownerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool writeWhole(const QString &path, const QByteArray &data)
{
    // QSaveFile writes to a temporary file and renames it over the path in commit(), so until then
    // readers see the old document.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the first byte is written, so that the content never sits in a file that others
    // may read.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

// The header declares folder before passwordStore, and that order has to stay: settingsPath()
// reads folder while the store is being made.
GuardState::GuardState(const QString &folder)
    : folder(QDir::cleanPath(folder))
    , passwordStore(std::make_unique<PasswordStore>(settingsPath()))
{
}

GuardState::~GuardState() = default;

bool GuardState::open(QString *error)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the state folder %1").arg(folder);
        return false;
    }
    const QFileInfo info(folder);
    // isDir() follows a link to its target, so a link to a folder passes the first test and needs
    // the second to be turned down.
    if (!info.isDir() || info.isSymLink()) {
        *error = QStringLiteral("the state folder %1 is not a folder").arg(folder);
        return false;
    }
    // A folder with mode 0755 has the bits 055 in common with this mask and is set to 0700; one
    // already at 0700 is left alone.
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    // Others may look in: tighten it, and refuse if that cannot be done.
    if ((info.permissions() & others) && !QFile::setPermissions(folder, ownerOnly)) {
        *error = QStringLiteral("the state folder %1 is open to others").arg(folder);
        return false;
    }
    // mkpath() also succeeds when the folder exists, so its permissions are set again at every
    // start.
    if (!dir.mkpath(listsFolder) || !QFile::setPermissions(dir.filePath(listsFolder), ownerOnly)) {
        *error = QStringLiteral("cannot make %1").arg(dir.filePath(listsFolder));
        return false;
    }
    return true;
}

// Without a settings file or the key, protection counts as off.
bool GuardState::isProtected() const
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(protectedKey, false).toBool();
}

bool GuardState::setProtected(bool on)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(protectedKey, on);
    // setValue() only notes the change; sync() writes it out, and status() tells of a failure only
    // after that.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

FamilyPolicy GuardState::policy() const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(policyGroup);
    // Keys missing from the file stay out of the map, so fromMap() settles their values. An INI
    // file keeps no types: a number saved as 15 comes back after a restart as the text "15".
    QVariantMap map;
    for (const QString &key : settings.childKeys())
        map.insert(key, settings.value(key));
    return FamilyPolicy::fromMap(map);
}

bool GuardState::setPolicy(const FamilyPolicy &policy)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(policyGroup);
    const QVariantMap map = policy.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QByteArray> GuardState::approvedList(const QString &fingerprintKey) const
{
    const QString path = listPath(fingerprintKey);
    if (path.isEmpty())
        return std::nullopt;
    RegularFileRead::Result read = RegularFileRead::read(path, maxListBytes);
    // Any outcome but a full read counts as nothing approved.
    if (read.outcome != RegularFileRead::Outcome::Read)
        return std::nullopt;
    return read.data;
}

bool GuardState::approve(const QString &fingerprintKey, const QByteArray &document)
{
    const QString path = listPath(fingerprintKey);
    // The path is empty for a malformed key, and then nothing is written. The limit counts the
    // document's bytes, not its characters.
    return !path.isEmpty() && document.size() <= maxListBytes && writeWhole(path, document);
}

// Named by the fingerprint alone, and only by a well-formed one: nothing the caller sends can
// name another path.
QString GuardState::listPath(const QString &fingerprintKey) const
{
    const VideoFingerprint fingerprint = VideoFingerprint::fromKey(fingerprintKey);
    if (!fingerprint.isValid())
        return {};
    // The key's colon becomes a hyphen: a size of 1000 gives lists/1000-, then the checksum and
    // .json.
    return QDir(folder).filePath(QStringLiteral("%1/%2-%3.json")
                                     .arg(listsFolder)
                                     .arg(fingerprint.fileSize())
                                     .arg(fingerprint.checksum()));
}

QString GuardState::settingsPath() const
{
    return QDir(folder).filePath(QStringLiteral("guard.ini"));
}
