#pragma once

#include "ListLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The user's list library in a test's own data folder. Tests copy the same generated media
// again and again, and a list kept for one copy is found for every other: a test that is not
// about the library starts with an empty one.
namespace TestLibrary {

inline void clear()
{
    const QString folder = ListLibrary::defaultFolder();
    QDir(folder).removeRecursively();
    QFile::remove(folder);
}

// A file where the library's folder belongs: no list can be kept there.
inline bool block()
{
    clear();
    const QString folder = ListLibrary::defaultFolder();
    QFile file(folder);
    return QDir().mkpath(QFileInfo(folder).path()) && file.open(QIODevice::WriteOnly);
}

} // namespace TestLibrary
