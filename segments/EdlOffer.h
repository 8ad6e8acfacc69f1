#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Decides whether to offer the EDL found beside a video that opens without a skip list
// ("holiday.edl" beside "holiday.mp4"): once a video while the program runs, and never again
// for a video the parent said not to ask about.
class EdlOffer final
{
public:
    static QString edlPathFor(const QString &videoPath);

    // The EDL to offer now, or empty. A skip list beside the video, even one that does not
    // match it, rules the offer out: importing would write over it. declinedVideos: those not
    // to be asked about again.
    QString offerFor(const QString &videoPath, bool skipListExists,
                     const QStringList &declinedVideos);

private:
    static QString key(const QString &videoPath);

    QSet<QString> offered;
};
