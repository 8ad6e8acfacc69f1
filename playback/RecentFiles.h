#pragma once

#include <QStringList>

// The last videos opened, the newest first, kept in the settings: File > Open Recent.
class RecentFiles final
{
public:
    static constexpr int maximumCount = 10;

    static QStringList files();
    // Puts the video first; an older entry of it goes, and the oldest beyond the limit.
    static void add(const QString &path);
    static void remove(const QString &path);
    static void clear();
};
