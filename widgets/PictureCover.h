#pragma once

#include <QImage>
#include <QWidget>

// An opaque cover over the video: while a blank segment plays, black with a small neutral notice;
// after a video ended, the last picture as it was on screen (LibVLC's window no longer draws it
// once something covered it). LibVLC draws into a native window of its own inside the video
// surface, above every widget painted there, so the cover is a native window too, raised above
// LibVLC's whenever it goes up, and it follows the surface's size.
class PictureCover final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureCover(QWidget *videoSurface);

    void setCovering(bool covering);
    // Covers the video with the picture given (scaled to fit); a null image hides the cover.
    void showStill(const QImage &picture);
    // LibVLC may make a new window of its own (a new video) while the cover is up.
    void keepAbove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage still;
};
