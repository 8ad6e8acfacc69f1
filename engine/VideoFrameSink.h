#pragma once

#include "PlanarFrame.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

struct libvlc_event_t;
struct libvlc_media_player_t;
class FramePresenter;

// Takes LibVLC's decoded pictures through its video callbacks and hands each new one to a
// presenter. LibVLC shows a halted picture again every 80 ms; those repeats are recognised and
// dropped here, so a paused player does no drawing at all, and once a paused picture is known to
// repeat, the repeats are not even compared until LibVLC reports a change. The last picture is
// kept, so it can be shown again whenever the surface was covered or changed size, also after the
// video ended.
class VideoFrameSink final
{
public:
    VideoFrameSink();
    ~VideoFrameSink();
    VideoFrameSink(const VideoFrameSink &) = delete;
    VideoFrameSink &operator=(const VideoFrameSink &) = delete;

    // Before the first media plays.
    void attach(libvlc_media_player_t *player);
    // Null detaches; returns once no call into the old presenter is running.
    void setPresenter(FramePresenter *presenter);

    void presentAgain();
    void clear();
    // "16:9", "4:3" ...; empty for the video's own shape.
    void setAspectRatio(const QString &ratio);

    // Pictures LibVLC displayed, and those of them compared with the one on screen.
    int picturesDisplayed() const { return displayed; }
    int picturesCompared() const { return compared; }

private:
    struct Buffer;
    enum class State { Free, Filling, Ready, Shown };

    static unsigned formatCallback(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                   unsigned *pitches, unsigned *lines);
    static void cleanupCallback(void *opaque);
    static void *lockCallback(void *opaque, void **planes);
    static void unlockCallback(void *opaque, void *picture, void *const *planes);
    static void displayCallback(void *opaque, void *picture);
    static void playerEvent(const libvlc_event_t *event, void *opaque);

    unsigned setFormat(unsigned *width, unsigned *height, unsigned *pitches, unsigned *lines);
    int takeBuffer();
    void show(int index);
    bool knownRepeat();
    bool sameAsShown(int index);
    PlanarFrame frameOf(int index) const;
    void presentLocked();

    mutable QMutex mutex;
    libvlc_media_player_t *player = nullptr;
    FramePresenter *presenter = nullptr;
    std::vector<std::unique_ptr<Buffer>> buffers;
    int shown = -1;
    int width = 0;
    int height = 0;
    std::array<int, 3> pitches {};
    std::array<int, 3> lines {};
    double sampleAspect = 1.0;
    double forcedAspect = 0;
    // Set on LibVLC's event thread: whether it is paused, and a count of what may change the
    // picture (a seek, a track, the start or end of playing).
    std::atomic<bool> paused { false };
    std::atomic<unsigned> changes { 0 };
    // The changes count when the paused picture was last found repeated; and how many repeats
    // may still pass without a comparison.
    unsigned settledAt = 0;
    bool settled = false;
    int uncomparedLeft = 0;
    std::atomic<int> displayed { 0 };
    std::atomic<int> compared { 0 };
};
