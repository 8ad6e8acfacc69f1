#pragma once

#include "AudioTimingLog.h"
#include "PlaybackEngine.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class FramePresenter;
class SoundOutput;
class VideoFrameSink;
struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// The program's one gateway to LibVLC: owns a media player and turns its events into signals.
// Every signal that stems from a LibVLC event is emitted on the thread this object lives in,
// from its event loop: this is the one queue between LibVLC's threads and the program, and a
// receiver on that thread is called directly, never inside a LibVLC call, so it may call LibVLC
// again. The signals of an open (mediaChanged, error) come from the thread that opens, a loader's
// among them.
class VLCManager final : public QObject, public PlaybackEngine
{
    Q_OBJECT

public:
    // audioTimingLost() where the audio output did not say how far ahead its sound went.
    static constexpr qint64 SoundAheadUnknown = AudioTimingLog::SoundAheadUnknown;

    explicit VLCManager(QObject *parent = nullptr);
    ~VLCManager() override;

    bool initialize();
    bool initializeWithInstance(libvlc_instance_t *instance);
    void setVideoWidget(void *widget);
    // The other way to show the video: LibVLC hands each decoded picture to the presenter instead
    // of drawing into a window. Null detaches, waiting for a picture being drawn.
    void drawFrames(FramePresenter *presenter);
    // The sink LibVLC draws into, for its counts of the pictures shown.
    const VideoFrameSink *videoFrames() const { return frameSink.get(); }
    // Shows the last picture again, after the surface was covered or changed size.
    void presentFrameAgain();

    bool openMedia(const QString &path);
    bool addSubtitleFile(const QString &path);
    void releaseCurrentMedia();
    QString getCurrentMediaPath() const;
    bool hasMedia() const;

    // For loaders on worker threads: a ticket taken later (or a later openMedia) supersedes
    // every earlier ticket, so an open whose ticket is no longer the newest is dropped and the
    // newest request wins whatever order the threads run in.
    quint64 takeOpenTicket();
    enum class OpenResult { Opened, Failed, Superseded };
    OpenResult openMediaWithTicket(const QString &path, quint64 ticket);

    // The text handed to LibVLC for a path: "file:///" locations as given, local paths as URLs.
    static QString mediaLocation(const QString &path);

    void play() override;
    void pause() override;
    void stop();
    bool isPlaying() const override;
    bool isPaused() const override;
    // Played to its end: LibVLC plays it again only after a stop.
    bool hasEnded() const;
    int getState() const;
    bool isSeekable() const;

    void setPosition(float position);
    float getPosition() const;
    void setTime(qint64 time) override;
    // Where the opened media is to start when it plays; LibVLC shows nothing before it.
    void setStartTime(qint64 time);
    qint64 getTime() const override;
    qint64 getLength() const override;
    // Frames per second of the current media's first video track, 0 while not known.
    double frameRate() const;

    void setVolume(int volume);
    int getVolume() const;
    void setMute(bool mute) override;
    bool isMuted() const override;
    void setRate(float rate);
    float getRate() const override;
    qint64 reportLeadMs() const override { return currentReportLeadMs; }

    // The player's own sound output where it started, else LibVLC's (KORVALEN_AUDIO_OUTPUT=libvlc).
    bool silencesRanges() const override { return soundOutput != nullptr; }
    bool isSilenced() const override;
    void setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges) override;
    qint64 soundTime() const override;

    int getAudioTrackCount() const;
    void setAudioTrack(int trackId);
    int getAudioTrack() const;
    QString getAudioTrackDescription(int trackId) const;

    int getSubtitleTrackCount() const;
    void setSubtitleTrack(int trackId) override;
    int getSubtitleTrack() const override;
    QString getSubtitleTrackDescription(int trackId) const;
    void setSubtitleEnabled(bool enabled);
    int getFirstEnabledSubtitleTrackId() const;

    QString getAspectRatio() const;
    void setAspectRatio(const QString &ratio);

signals:
    void positionChanged(float position);
    void timeChanged(qint64 time);
    void lengthChanged(qint64 length);
    void stateChanged(int state);
    void volumeChanged(int volume);
    void mediaChanged(const QString &filePath);
    void error(const QString &errorMessage);
    // Stopped, or another video opened: the last picture is to go from the screen. May come from
    // a loader's thread.
    void pictureCleared();
    // LibVLC's audio output found its sound far off the clock and flushed or padded it: for about
    // a second the sound heard can run ahead of the time reported, by soundAheadMs as far as the
    // output tells, up to its buffer (1.5 to 2 s) where it does not (SoundAheadUnknown).
    void audioTimingLost(qint64 soundAheadMs);
    // play() or pause() was called, before LibVLC acts on it; a paused or ended player plays
    // again only after one of these.
    void playRequested();
    void pauseRequested();

private:
    bool createPlayer();
    void chooseSoundOutput();
    void setupEventManager();
    void detachEvents();
    bool openMediaLocked(const QString &path);
    void clearPicture();
    void releaseMediaLocked();
    bool isSeekableNow() const;
    static void handleEvents(const libvlc_event_t *event, void *userData);

    libvlc_instance_t *vlcInstance = nullptr;
    libvlc_media_player_t *mediaPlayer = nullptr;
    std::unique_ptr<VideoFrameSink> frameSink;
    std::unique_ptr<SoundOutput> soundOutput;
    libvlc_media_t *currentMedia = nullptr;
    QString currentMediaPath;

    // Loader threads open on the player the GUI thread plays with: one open at a time. Held
    // while mediaChanged or error is emitted, so that they come in the order of the opens;
    // recursive, so that a receiver called directly may ask for the current media.
    mutable QRecursiveMutex openMutex;
    std::atomic<quint64> newestOpenTicket { 0 };
    // Whether the current media ever reported a time: LibVLC ends unplayable files without an
    // error event, so an end with nothing played is reported as a playback error.
    std::atomic<bool> timeReported { false };
    std::atomic<qint64> currentReportLeadMs { 0 };
};
