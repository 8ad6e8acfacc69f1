#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A question about the open video's list (an unusable list, an EDL offer, an import, unsaved
// segments), for as long as it is asked. Another video opening answers it "Cancel": every
// dialog opened since the question began is rejected and isCancelled() turns true, so that no
// answer ever reaches a video the question did not name. GUI thread only.
class VideoQuestion final
{
public:
    VideoQuestion();
    ~VideoQuestion();
    VideoQuestion(const VideoQuestion &) = delete;
    VideoQuestion &operator=(const VideoQuestion &) = delete;

    bool isCancelled() const { return cancelled; }

    // Another video opens: every question still asked is answered "Cancel".
    static void cancelAll();

private:
    static QList<VideoQuestion *> &asked();

    // The windows that were open before the question: not part of it.
    QList<QPointer<QWidget>> openBefore;
    bool cancelled = false;
};
