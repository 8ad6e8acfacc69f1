#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QWidget;
class VLCManager;
class VideoLoader;

// The loading of videos: each request opens its file on a worker thread behind an overlay over
// the video, a newer request supersedes an older one, and the video loaded last is the current
// one until it is closed. What follows a load (the skip list, the controls) is the window's.
class VideoLoadingController final : public QObject
{
    Q_OBJECT

public:
    // window: the parent of the Open dialog and the error boxes; surface: what the overlay covers.
    VideoLoadingController(QWidget *window, QWidget *surface, QObject *parent = nullptr);

    // Null until the engine has started; no load starts before.
    void setEngine(VLCManager *engine);
    // Asked before another video may take the current one's place; false keeps the current one.
    void setLeaveCheck(std::function<bool()> check);

    // Returns at once; loaded() follows on success, an error box on failure.
    void load(const QString &path, qint64 startPosition);
    // The loaded video plays from startTime (ms), shown 16:9, and is among the recent videos.
    void play(qint64 startTime);

    bool isLoading() const { return loadInProgress; }
    VideoLoader *loader() const { return currentLoader; }
    QString currentVideoPath() const { return videoPath; }
    // The current video has reported neither a length nor a time: LibVLC found nothing in it.
    bool isCurrentVideoUnplayable() const;
    // The current video is no longer open; forgotten, it is not offered among the recent ones.
    void closeCurrentVideo();
    void forgetCurrentVideo();

    // The Open dialog, and drag and drop onto the window; each refused while a load runs.
    void openFile();
    void dragEnter(QDragEnterEvent *event);
    void drop(QDropEvent *event);

    // After the current event: the request may come from inside a drop.
    void reportOpenFailure(const QString &message, const QString &path);
    // An error about a video file, naming it (its name and its full path below the message).
    void showFileError(const QString &message, const QString &path);
    static QString fileDescription(const QString &path);

    void showLoadingMessage(const QString &fileName);
    void hideLoadingMessage();

signals:
    // The file is open in the engine and is the current video; it does not play yet.
    void loaded(const QString &path, qint64 startPosition);
    // The current video was closed or forgotten: nothing of it is to stay on the screen.
    void videoClosed();

private:
    void onLoaderDone(VideoLoader *loader, const QString &path, qint64 startPosition, bool success,
                      const QString &errorMessage);
    void discardLoader(VideoLoader *loader);
    void notePlayed(qint64 lengthOrTime);

    QWidget *window;
    QWidget *surface;
    VLCManager *engine = nullptr;
    std::function<bool()> mayLeave;
    QLabel *loadingOverlay = nullptr;
    VideoLoader *currentLoader = nullptr;
    bool loadInProgress = false;
    QString videoPath;
    bool currentVideoPlayed = false;
};
