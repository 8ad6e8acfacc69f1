/*
 * Keeps one path and one position in an INI file of the user; each save replaces the pair, so only
 * the latest video can be resumed. A position counts only for the path stored beside it. Setters
 * sync at once rather than waiting for Qt's delayed write.
 */
#include "ResumeManager.h"

#include <QSettings>

namespace {

const QString lastVideoKey = QStringLiteral("lastVideo");
const QString lastPositionKey = QStringLiteral("lastPosition");
const QString askOnStartupKey = QStringLiteral("askOnStartup");

} // namespace

ResumeManager::ResumeManager(QObject *parent)
    : QObject(parent)
    , settings(new QSettings(QSettings::IniFormat, QSettings::UserScope,
                             QStringLiteral("KorvalenPlayer"), QStringLiteral("resume"), this))
{
}

void ResumeManager::saveResumePosition(const QString &path, qint64 position)
{
    settings->setValue(lastVideoKey, path);
    settings->setValue(lastPositionKey, position);
    settings->sync();
}

QString ResumeManager::getLastVideoPath() const
{
    return settings->value(lastVideoKey).toString();
}

bool ResumeManager::hasResumeData() const
{
    return settings->contains(lastVideoKey) && settings->contains(lastPositionKey);
}

qint64 ResumeManager::getResumePosition(const QString &path) const
{
    // Paths are compared as plain strings, so another spelling of the same file gives 0.
    if (!settings->contains(lastVideoKey) || getLastVideoPath() != path)
        return 0;
    return settings->value(lastPositionKey, 0).toLongLong();
}

bool ResumeManager::shouldAskOnStartup() const
{
    // Without a stored choice the answer is yes.
    return settings->value(askOnStartupKey, true).toBool();
}

void ResumeManager::setShouldAskOnStartup(bool ask)
{
    settings->setValue(askOnStartupKey, ask);
    settings->sync();
}
