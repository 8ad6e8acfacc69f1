/*
 * Keeps no list of its own: add and remove read the stored paths, edit the copy and write it back
 * whole.
 */
#include "RecentFiles.h"

#include "Settings.h"

#include <QFileInfo>

QStringList RecentFiles::files()
{
    QStringList list = Settings::instance()->get(SettingsTable::recentFiles);
    // A settings file edited by hand may hold more.
    return list.mid(0, maximumCount);
}

void RecentFiles::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    // Removing before prepending moves a known video to the front: opening B in A, B, C gives B,
    // A, C.
    list.removeAll(absolute);
    list.prepend(absolute);
    Settings::instance()->set(SettingsTable::recentFiles, list.mid(0, maximumCount));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = files();
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        Settings::instance()->set(SettingsTable::recentFiles, list);
}

void RecentFiles::clear()
{
    Settings::instance()->set(SettingsTable::recentFiles, {});
}
