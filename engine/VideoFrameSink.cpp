#include "VideoFrameSink.h"

#include "FramePresenter.h"

#include <vlc/vlc.h>

#include <QMutexLocker>
#include <QStringList>

#include <cstring>

namespace {

// LibVLC wants every plane aligned on 32 bytes.
constexpr size_t planeAlignment = 32;
// LibVLC holds one or two pictures at a time; a few more cover a decoder that runs ahead.
constexpr size_t maxBuffers = 8;
constexpr unsigned pictureCount = 3;
// A paused picture found repeated is compared again after this many redraws (about a second),
// should a change come without an event LibVLC reports.
constexpr int uncomparedRepeats = 12;
// What LibVLC reports that may bring another picture while paused.
constexpr libvlc_event_e pictureChangingEvents[] = {
    libvlc_MediaPlayerPlaying,    libvlc_MediaPlayerPaused,      libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached, libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerESSelected, libvlc_MediaPlayerVout,        libvlc_MediaPlayerMediaChanged
};

// Rounds up to a multiple: 1918 with 32 gives 1949 / 32 * 32, which is 60 * 32 = 1920.
unsigned alignedTo(unsigned value, unsigned alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// A width or height of 0 means not known, and setFormat() then keeps the size LibVLC offers.
struct TrackGeometry
{
    unsigned width = 0;
    unsigned height = 0;
    double sampleAspect = 1.0;
};

// The picture's visible size: the format LibVLC offers the callbacks is the decoder's, which
// may be padded (1 088 or 1 090 lines for a 1 080-line video); asking for the visible size keeps
// LibVLC from converting every picture.
TrackGeometry videoTrackGeometry(libvlc_media_player_t *player)
{
    TrackGeometry geometry;
    // This call hands over a reference, which is released at the end.
    libvlc_media_t *media = libvlc_media_player_get_media(player);
    if (!media)
        return geometry;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count; ++i) {
        if (tracks[i]->i_type != libvlc_track_video || !tracks[i]->video)
            continue;
        const libvlc_video_track_t *video = tracks[i]->video;
        geometry.width = video->i_width;
        geometry.height = video->i_height;
        // A ratio that is not given comes as 0; the pixels then count as square.
        if (video->i_sar_num > 0 && video->i_sar_den > 0)
            geometry.sampleAspect = double(video->i_sar_num) / video->i_sar_den;
        break;
    }
    libvlc_media_tracks_release(tracks, count);
    libvlc_media_release(media);
    return geometry;
}

// "16:9" gives 1.78. Text without exactly two parts, or with a part that is not a number above
// zero, gives 0, which frameOf() takes as no forced shape.
double parsedAspect(const QString &ratio)
{
    const QStringList parts = ratio.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    const double width = parts.at(0).toDouble();
    const double height = parts.at(1).toDouble();
    return width > 0 && height > 0 ? width / height : 0;
}

} // namespace

// Allocates planeAlignment bytes more than the picture needs, so that data() can start on a
// multiple of 32 wherever the vector's memory lies.
struct VideoFrameSink::Buffer
{
    explicit Buffer(size_t size)
        : bytes(size)
        , storage(size + planeAlignment)
    {
    }

    uint8_t *data()
    {
        const auto address = reinterpret_cast<uintptr_t>(storage.data());
        // An address 16 past a multiple of 32 skips 16 bytes; for an aligned one the outer
        // remainder turns 32 into 0.
        return storage.data() + (planeAlignment - address % planeAlignment) % planeAlignment;
    }
    const uint8_t *data() const { return const_cast<Buffer *>(this)->data(); }

    size_t bytes = 0;
    std::vector<uint8_t> storage;
    State state = State::Free;
};

VideoFrameSink::VideoFrameSink() = default;

VideoFrameSink::~VideoFrameSink() = default;

void VideoFrameSink::attach(libvlc_media_player_t *mediaPlayer)
{
    player = mediaPlayer;
    libvlc_video_set_callbacks(player, &lockCallback, &unlockCallback, &displayCallback, this);
    libvlc_video_set_format_callbacks(player, &formatCallback, &cleanupCallback);
    // The player is released before the sink, so the handlers need no detaching.
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(player);
    for (const libvlc_event_e type : pictureChangingEvents)
        libvlc_event_attach(events, type, &playerEvent, this);
}

void VideoFrameSink::playerEvent(const libvlc_event_t *event, void *opaque)
{
    auto *sink = static_cast<VideoFrameSink *>(opaque);
    if (event->type == libvlc_MediaPlayerPaused || event->type == libvlc_MediaPlayerPlaying
        || event->type == libvlc_MediaPlayerStopped || event->type == libvlc_MediaPlayerEndReached)
        sink->paused = event->type == libvlc_MediaPlayerPaused;
    ++sink->changes;
}

// The presenter is only called under the mutex, so once this returns the former one is no longer
// in use. Nothing is drawn yet: the new one gets its first picture with the next display or
// presentAgain().
void VideoFrameSink::setPresenter(FramePresenter *newPresenter)
{
    const QMutexLocker locker(&mutex);
    presenter = newPresenter;
}

void VideoFrameSink::presentAgain()
{
    const QMutexLocker locker(&mutex);
    presentLocked();
}

void VideoFrameSink::clear()
{
    const QMutexLocker locker(&mutex);
    if (shown >= 0)
        buffers[size_t(shown)]->state = State::Free;
    // With nothing shown, the next picture is presented even if it equals the one just cleared.
    shown = -1;
    if (presenter)
        presenter->clear();
}

void VideoFrameSink::setAspectRatio(const QString &ratio)
{
    const QMutexLocker locker(&mutex);
    forcedAspect = parsedAspect(ratio);
    // Presented at once, so a paused video changes shape without waiting for another picture.
    presentLocked();
}

unsigned VideoFrameSink::formatCallback(void **opaque, char *chroma, unsigned *width,
                                        unsigned *height, unsigned *pitches, unsigned *lines)
{
    // Planar 4:2:0 is what the decoders give; LibVLC converts anything else. A four-letter code,
    // not a string: no terminator.
    std::memcpy(chroma, "I420", 4); // NOLINT(bugprone-not-null-terminated-result)
    return static_cast<VideoFrameSink *>(*opaque)->setFormat(width, height, pitches, lines);
}

unsigned VideoFrameSink::setFormat(unsigned *offeredWidth, unsigned *offeredHeight,
                                   unsigned *planePitches, unsigned *planeLines)
{
    const TrackGeometry track = videoTrackGeometry(player);
    const QMutexLocker locker(&mutex);
    // The size is only ever reduced: 1920 x 1088 offered for a 1920 x 1080 track becomes 1920 x
    // 1080. An unknown or larger track size leaves the offer as it is.
    if (track.width > 0 && track.height > 0 && track.width <= *offeredWidth
        && track.height <= *offeredHeight) {
        *offeredWidth = track.width;
        *offeredHeight = track.height;
    }
    sampleAspect = track.sampleAspect;
    width = int(*offeredWidth);
    height = int(*offeredHeight);
    // Halved and rounded up, so that an odd size keeps its last column and line: 853 wide needs
    // 427.
    const unsigned chromaWidth = (*offeredWidth + 1) / 2;
    const unsigned chromaHeight = (*offeredHeight + 1) / 2;
    planePitches[0] = alignedTo(*offeredWidth, planeAlignment);
    planePitches[1] = planePitches[2] = alignedTo(chromaWidth, planeAlignment);
    planeLines[0] = alignedTo(*offeredHeight, 2);
    planeLines[1] = planeLines[2] = chromaHeight;
    for (size_t i = 0; i < 3; ++i) {
        pitches[i] = int(planePitches[i]);
        lines[i] = int(planeLines[i]);
    }
    // A new size: the pictures kept so far no longer fit.
    buffers.clear();
    shown = -1;
    return pictureCount;
}

void VideoFrameSink::cleanupCallback(void *opaque)
{
    auto *sink = static_cast<VideoFrameSink *>(opaque);
    const QMutexLocker locker(&sink->mutex);
    // The picture on screen stays (a video that ended keeps its last picture); the rest is free.
    for (size_t i = 0; i < sink->buffers.size(); ++i) {
        // Pictures still Filling or Ready when the output closes get no further callback, so they
        // are freed here.
        if (int(i) != sink->shown)
            sink->buffers[i]->state = State::Free;
    }
}

void *VideoFrameSink::lockCallback(void *opaque, void **planes)
{
    auto *sink = static_cast<VideoFrameSink *>(opaque);
    const QMutexLocker locker(&sink->mutex);
    const int index = sink->takeBuffer();
    uint8_t *data = sink->buffers[size_t(index)]->data();
    for (size_t i = 0; i < 3; ++i) {
        planes[i] = data;
        data += size_t(sink->pitches[i]) * size_t(sink->lines[i]);
    }
    // LibVLC hands the picture's handle back to unlock and display: the buffer's index.
    return reinterpret_cast<void *>(intptr_t(index)); // NOLINT(performance-no-int-to-ptr)
}

// Expects the mutex to be held. Prefers a free buffer, then a new one while there are fewer than
// maxBuffers, then a filled one not on screen.
int VideoFrameSink::takeBuffer()
{
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (buffers[i]->state == State::Free) {
            buffers[i]->state = State::Filling;
            return int(i);
        }
    }
    if (buffers.size() < maxBuffers) {
        // For 1920 x 1080 this is 1920 * 1080 + 2 * 960 * 540 = 3110400 bytes.
        size_t bytes = 0;
        for (size_t i = 0; i < 3; ++i)
            bytes += size_t(pitches[i]) * size_t(lines[i]);
        buffers.push_back(std::make_unique<Buffer>(bytes));
        buffers.back()->state = State::Filling;
        return int(buffers.size() - 1);
    }
    // Every buffer taken: a picture that was filled but never shown (a dropped one) goes first.
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (int(i) != shown && buffers[i]->state == State::Ready) {
            buffers[i]->state = State::Filling;
            return int(i);
        }
    }
    // Spares the picture on screen. This point is reached only with maxBuffers buffers made, so
    // index 1 exists.
    const size_t any = shown == 0 ? 1 : 0;
    buffers[any]->state = State::Filling;
    return int(any);
}

void VideoFrameSink::unlockCallback(void *opaque, void *picture, void *const *)
{
    auto *sink = static_cast<VideoFrameSink *>(opaque);
    const QMutexLocker locker(&sink->mutex);
    const auto index = size_t(reinterpret_cast<intptr_t>(picture));
    // The index is checked against the list, which setFormat() empties when the format changes.
    if (index < sink->buffers.size() && sink->buffers[index]->state == State::Filling)
        sink->buffers[index]->state = State::Ready;
}

void VideoFrameSink::displayCallback(void *opaque, void *picture)
{
    auto *sink = static_cast<VideoFrameSink *>(opaque);
    const QMutexLocker locker(&sink->mutex);
    const auto index = int(reinterpret_cast<intptr_t>(picture));
    ++sink->displayed;
    if (index >= 0 && size_t(index) < sink->buffers.size())
        sink->show(index);
}

void VideoFrameSink::show(int index)
{
    if (index == shown)
        return;
    if (knownRepeat() || sameAsShown(index)) {
        // LibVLC showing a halted picture again: nothing changed on screen.
        buffers[size_t(index)]->state = State::Free;
        return;
    }
    settled = false;
    if (shown >= 0)
        buffers[size_t(shown)]->state = State::Free;
    shown = index;
    buffers[size_t(index)]->state = State::Shown;
    presentLocked();
}

// Paused, with nothing reported since the picture was last found repeated: LibVLC is redrawing
// it again, and comparing it would only cost the time.
bool VideoFrameSink::knownRepeat()
{
    if (shown < 0 || !settled || !paused || changes != settledAt || uncomparedLeft <= 0)
        return false;
    --uncomparedLeft;
    return true;
}

bool VideoFrameSink::sameAsShown(int index)
{
    if (shown < 0)
        return false;
    ++compared;
    const unsigned changesNow = changes;
    const Buffer &candidate = *buffers[size_t(index)];
    const Buffer &onScreen = *buffers[size_t(shown)];
    const bool same = candidate.bytes == onScreen.bytes
        && std::memcmp(candidate.data(), onScreen.data(), candidate.bytes) == 0;
    if (same && paused) {
        settled = true;
        settledAt = changesNow;
        uncomparedLeft = uncomparedRepeats;
    }
    return same;
}

// Copies no pixels: the planes point into the buffer. presentLocked() hands the frame over under
// the mutex, so no callback can give the buffer away meanwhile.
PlanarFrame VideoFrameSink::frameOf(int index) const
{
    PlanarFrame frame;
    const uint8_t *data = buffers[size_t(index)]->data();
    for (size_t i = 0; i < 3; ++i) {
        frame.planes[i] = data;
        frame.pitches[i] = pitches[i];
        data += size_t(pitches[i]) * size_t(lines[i]);
    }
    frame.width = width;
    frame.height = height;
    // A forced shape wins over the video's own: 720 x 576 with 64:45 pixels gives 1024 / 576 =
    // 1.78. The lower bound of 1 avoids a division by zero.
    frame.displayAspect
        = forcedAspect > 0 ? forcedAspect : double(width) * sampleAspect / std::max(1, height);
    return frame;
}

// Expects the mutex to be held, as the presenter and the shown buffer could otherwise change
// during the call.
void VideoFrameSink::presentLocked()
{
    if (!presenter)
        return;
    if (shown < 0)
        presenter->clear();
    else
        presenter->present(frameOf(shown));
}
