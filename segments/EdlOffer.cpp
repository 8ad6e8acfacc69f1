#include "EdlOffer.h"

#include <QDir>
#include <QFileInfo>

EdlOffer::EdlOffer(const QStringList &declinedVideos)
{
    for (const QString &video : declinedVideos)
        declined.insert(key(video));
}

QString EdlOffer::edlPathFor(const QString &videoPath)
{
    const QFileInfo video(videoPath);
    return video.dir().filePath(video.completeBaseName() + QStringLiteral(".edl"));
}

QString EdlOffer::offerFor(const QString &videoPath, bool skipListExists)
{
    if (videoPath.isEmpty() || skipListExists)
        return {};
    const QString edl = edlPathFor(videoPath);
    if (!QFileInfo(edl).isFile() || declined.contains(key(videoPath))
        || offered.contains(key(videoPath)))
        return {};
    offered.insert(key(videoPath));
    return edl;
}

void EdlOffer::decline(const QString &videoPath)
{
    declined.insert(key(videoPath));
}

QString EdlOffer::key(const QString &videoPath)
{
    return QFileInfo(videoPath).absoluteFilePath();
}
