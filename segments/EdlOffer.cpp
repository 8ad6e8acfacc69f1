/*
 * Looks beside a video for an EDL of the same base name and returns its path at most once a video,
 * remembering absolute paths in offered.
 */
#include "EdlOffer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString EdlOffer::edlPathFor(const QString &videoPath)
{
    const QFileInfo video(videoPath);
    // Only the last suffix goes: "trip.day1.mp4" gives "trip.day1.edl".
    return video.dir().filePath(video.completeBaseName() + QStringLiteral(".edl"));
}

QString EdlOffer::offerFor(const QString &videoPath, bool skipListExists,
                           const QStringList &declinedVideos)
{
    if (videoPath.isEmpty() || skipListExists)
        return {};
    const QString video = key(videoPath);
    const QString edl = edlPathFor(videoPath);
    const auto sameVideo = [&video](const QString &declined) {
        return key(declined) == video;
    };
    if (!QFileInfo(edl).isFile() || offered.contains(video)
        || std::any_of(declinedVideos.begin(), declinedVideos.end(), sameVideo))
        return {};
    // Marked only when an EDL is really offered, so one that appears later can still be.
    offered.insert(video);
    return edl;
}

QString EdlOffer::key(const QString &videoPath)
{
    return QFileInfo(videoPath).absoluteFilePath();
}
