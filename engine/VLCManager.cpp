/*
 * Wraps one LibVLC media player: opens media, passes control calls on and turns LibVLC's events
 * into Qt signals. One of the two initialize methods has to succeed first; without a player the
 * controls do nothing and the getters return fixed defaults. Opens run one at a time under
 * openMutex, and a ticket counter lets a newer open supersede an older one still waiting. If a
 * SoundOutput was set up, it takes over volume and mute and is told of starts, seeks, rate changes
 * and time reports, so that it can tie sound to media time. LibVLC calls handleEvents on its own
 * threads, and the signals are queued from there.
 */
#include "VLCManager.h"

#include "EngineState.h"
#include "Logging.h"
#include "SoundOutput.h"
#include "TransportStreamTiming.h"
#include "VLCOptions.h"
#include "VideoFrameSink.h"
#if defined(Q_OS_LINUX)
#include "PulseAudioSink.h"
#endif

#include <vlc/vlc.h>

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrl>

#include <array>
#include <cstdarg>
#include <optional>

namespace {

// Goes through int because the two are different enum types, and is constexpr so that the
// assertion below stops the build if a code ever drifts from LibVLC's.
constexpr bool sameCode(EngineState::Code state, libvlc_event_e event)
{
    return int(state) == int(event);
}

// stateChanged passes LibVLC's event codes on as they come.
static_assert(sameCode(EngineState::Opening, libvlc_MediaPlayerOpening)
              && sameCode(EngineState::Buffering, libvlc_MediaPlayerBuffering)
              && sameCode(EngineState::Playing, libvlc_MediaPlayerPlaying)
              && sameCode(EngineState::Paused, libvlc_MediaPlayerPaused)
              && sameCode(EngineState::Stopped, libvlc_MediaPlayerStopped)
              && sameCode(EngineState::EndReached, libvlc_MediaPlayerEndReached)
              && sameCode(EngineState::EncounteredError, libvlc_MediaPlayerEncounteredError));

const QString fileScheme = QStringLiteral("file:///");

// Attaching and detaching both walk this list, so the two cannot differ. An event added here also
// needs a case in handleEvents, whose default drops it, and the array size has to grow with it.
constexpr std::array<libvlc_event_type_t, 8> playerEvents = {
    libvlc_MediaPlayerPlaying,       libvlc_MediaPlayerPaused,
    libvlc_MediaPlayerStopped,       libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerTimeChanged,   libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerLengthChanged, libvlc_MediaPlayerEncounteredError,
};

// The first entry of a track list that satisfies the predicate, or null.
template<typename Predicate>
const libvlc_track_description_t *findTrack(const libvlc_track_description_t *list,
                                            Predicate predicate)
{
    // A null list counts as empty. The result points into the list and is valid only until the
    // list is released.
    for (auto *entry = list; entry; entry = entry->p_next) {
        if (predicate(*entry))
            return entry;
    }
    return nullptr;
}

// Takes over the list and releases it. The name is copied into a QString first, because the entry
// goes with the list; an unknown id gives an empty string.
QString trackName(libvlc_track_description_t *list, int trackId)
{
    const auto *entry = findTrack(list, [trackId](const auto &e) { return e.i_id == trackId; });
    const QString name = entry ? QString::fromUtf8(entry->psz_name) : QString();
    libvlc_track_description_list_release(list);
    return name;
}

// LibVLC lists its "Disable" choice as a track with id -1, so negative ids are passed over: ids
// -1, 2, 3 give 2, and a list with only -1 gives -1. Releases the list as trackName does.
int firstEnabledTrackId(libvlc_track_description_t *list)
{
    const auto *entry = findTrack(list, [](const auto &e) { return e.i_id >= 0; });
    const int id = entry ? entry->i_id : -1;
    libvlc_track_description_list_release(list);
    return id;
}

// On LibVLC's threads, for every message it logs; only the audio output's timing matters here.
void forwardAudioTimingLoss(void *data, int level, const libvlc_log_t *, const char *format,
                            va_list args)
{
    // The message is examined here and not later, since the argument list is valid only during
    // this callback.
    const std::optional<qint64> ahead = AudioTimingLog::soundAheadAfterLoss(level, format, args);
    if (!ahead)
        return;
    auto *manager = static_cast<VLCManager *>(data);
    QMetaObject::invokeMethod(
        manager, [manager, ms = *ahead] { emit manager->audioTimingLost(ms); },
        Qt::QueuedConnection);
}

} // namespace

VLCManager::VLCManager(QObject *parent)
    : QObject(parent)
{
}

// The order matters: the log and event callbacks carry a pointer to this object and are taken off
// first, then the player is stopped and released, and the instance it was made from goes after it.
VLCManager::~VLCManager()
{
    // Waits for a message being forwarded; none reaches this object after it.
    if (vlcInstance)
        libvlc_log_unset(vlcInstance);
    releaseCurrentMedia();
    if (mediaPlayer) {
        // Detached before the stop, so that the stop's own event no longer reaches an object being
        // destroyed.
        detachEvents();
        libvlc_media_player_stop(mediaPlayer);
        libvlc_media_player_release(mediaPlayer);
    }
    if (vlcInstance)
        libvlc_release(vlcInstance);
    // LibVLC's sound callbacks are over once the player is released.
    soundOutput.reset();
}

bool VLCManager::initialize()
{
    vlcInstance = VLCOptions::createInstance();
    if (!vlcInstance) {
        emit error(tr("Failed to initialize video player"));
        return false;
    }
    return createPlayer();
}

// Takes over the instance: the destructor releases it, also when creating the player fails, so the
// caller must not release it as well.
bool VLCManager::initializeWithInstance(libvlc_instance_t *instance)
{
    if (!instance) {
        emit error(tr("Invalid VLC instance"));
        return false;
    }
    vlcInstance = instance;
    return createPlayer();
}

bool VLCManager::createPlayer()
{
    mediaPlayer = libvlc_media_player_new(vlcInstance);
    if (!mediaPlayer) {
        emit error(tr("Failed to create media player"));
        return false;
    }
    // The sound output is chosen before the events are attached, because handleEvents looks at
    // soundOutput on LibVLC's threads. It also has to be attached to the player before anything
    // plays.
    chooseSoundOutput();
    setupEventManager();
    libvlc_log_set(vlcInstance, &forwardAudioTimingLoss, this);
    return true;
}

// The player's own output wherever its sound server answers; KORVALEN_AUDIO_OUTPUT=libvlc
// chooses LibVLC's, which also plays where the own output cannot start.
void VLCManager::chooseSoundOutput()
{
    // Returning without a soundOutput is what selects LibVLC's output: the other methods test that
    // pointer to decide whom to ask.
    if (qgetenv("KORVALEN_AUDIO_OUTPUT") == "libvlc") {
        qCInfo(lcSound) << "sound through LibVLC's audio output, as asked";
        return;
    }
#if defined(Q_OS_LINUX)
    if (PulseAudioSink::serverAnswers()) {
        soundOutput = std::make_unique<SoundOutput>(std::make_unique<PulseAudioSink>());
        soundOutput->attach(mediaPlayer);
        qCInfo(lcSound) << "sound through the player's own output (PulseAudio)";
        return;
    }
    qCWarning(lcSound) << "no PulseAudio server answers: sound through LibVLC's audio output";
#else
    qCWarning(lcSound) << "no own sound output on this platform: sound through LibVLC's";
#endif
}

void VLCManager::setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges)
{
    if (soundOutput)
        soundOutput->setSilencedRanges(ranges);
}

qint64 VLCManager::soundTime() const
{
    // With LibVLC's own output there is no measure of what is being heard, so the answer is -1.
    return soundOutput ? soundOutput->heardTime() : -1;
}

bool VLCManager::isSilenced() const
{
    return soundOutput ? soundOutput->isHeardSilent() : isMuted();
}

void VLCManager::drawFrames(FramePresenter *presenter)
{
    if (!mediaPlayer)
        return;
    // The sink is made at the first real presenter and then kept; a null presenter before that
    // changes nothing and leaves LibVLC's video output as it was. Later on, null is passed to the
    // existing sink.
    if (!frameSink) {
        if (!presenter)
            return;
        frameSink = std::make_unique<VideoFrameSink>();
        frameSink->attach(mediaPlayer);
    }
    frameSink->setPresenter(presenter);
}

void VLCManager::presentFrameAgain()
{
    if (frameSink)
        frameSink->presentAgain();
}

void VLCManager::setVideoWidget(void *widget)
{
    if (!mediaPlayer)
        return;
#if defined(Q_OS_WIN)
    libvlc_media_player_set_hwnd(mediaPlayer, widget);
#elif defined(Q_OS_MACOS)
    libvlc_media_player_set_nsobject(mediaPlayer, widget);
#else
    // X11 window ids are 32 bits wide, so the handle is narrowed from its pointer form.
    libvlc_media_player_set_xwindow(mediaPlayer, uint32_t(reinterpret_cast<quintptr>(widget)));
#endif
    // Clicks and keys belong to the widget; LibVLC would otherwise try to take them.
    libvlc_video_set_mouse_input(mediaPlayer, 0);
    libvlc_video_set_key_input(mediaPlayer, 0);
}

QString VLCManager::mediaLocation(const QString &path)
{
    if (path.startsWith(fileScheme))
        return path;
    // Whatever lacks the file prefix is taken as a local path, relative ones starting from the
    // working directory. Full encoding keeps characters with a meaning in URLs part of the name:
    // "a b#1.mkv" ends as "a%20b%231.mkv".
    const QString absolute = QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath();
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

bool VLCManager::openMedia(const QString &path)
{
    const QMutexLocker locker(&openMutex);
    ++newestOpenTicket; // loaders created before this call are superseded by it
    return openMediaLocked(path);
}

quint64 VLCManager::takeOpenTicket()
{
    // Taken without openMutex, so the caller does not wait for an open in progress. If one loader
    // holds ticket 4 and another then takes 5, the first is superseded when its turn comes.
    return ++newestOpenTicket;
}

VLCManager::OpenResult VLCManager::openMediaWithTicket(const QString &path, quint64 ticket)
{
    const QMutexLocker locker(&openMutex);
    // Compared only once the lock is held, because newer tickets may have been taken during the
    // wait. A ticket taken after this check no longer stops this open.
    if (ticket != newestOpenTicket)
        return OpenResult::Superseded;
    return openMediaLocked(path) ? OpenResult::Opened : OpenResult::Failed;
}

// The caller holds openMutex, and the signals below are emitted while it is still held. The
// previous media is released first, so a failed open leaves no media and an empty path.
bool VLCManager::openMediaLocked(const QString &path)
{
    releaseMediaLocked();
    // The last video's picture goes, whether or not this one opens.
    clearPicture();
    const QString location = mediaLocation(path);
    // LibVLC accepts any location and only fails once playing; a missing file fails here.
    const QUrl url(location);
    // Only local files are checked, and a directory counts as missing too.
    const bool missingFile = url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile();
    if (mediaPlayer && !missingFile)
        currentMedia = libvlc_media_new_location(vlcInstance, location.toUtf8().constData());
    // Still null here if there is no player, the file is missing or LibVLC refused the location;
    // all three end in the same error.
    if (!currentMedia) {
        emit error(tr("Failed to open video file"));
        return false;
    }
    libvlc_media_player_set_media(mediaPlayer, currentMedia);
    // Reads the start of the file, before playback, so that the first time report is already
    // passed on with this media's lead.
    currentReportLeadMs
        = url.isLocalFile() ? TransportStreamTiming::reportLeadMs(url.toLocalFile()) : 0;
    // Cleared for each media: handleEvents uses it to tell a normal end from a media that never
    // got going.
    timeReported = false;
    if (soundOutput) {
        soundOutput->noteMediaFile(path);
        soundOutput->noteMediaStart(0);
    }
    currentMediaPath = path;
    emit mediaChanged(path);
    return true;
}

// Belongs between opening and playing: it needs the current media, and LibVLC reads the option
// when playback starts. It also replaces the start of 0 that the open gave the sound output.
void VLCManager::setStartTime(qint64 time)
{
    const QMutexLocker locker(&openMutex);
    if (!currentMedia || time <= 0)
        return;
    // LibVLC wants seconds: 61500 ms becomes ":start-time=61.500". QByteArray::number writes a
    // decimal point whatever the locale.
    const QByteArray option = ":start-time=" + QByteArray::number(double(time) / 1000.0, 'f', 3);
    libvlc_media_add_option(currentMedia, option.constData());
    if (soundOutput)
        soundOutput->noteMediaStart(time);
}

void VLCManager::releaseCurrentMedia()
{
    const QMutexLocker locker(&openMutex);
    releaseMediaLocked();
}

// The caller holds openMutex. Only this object's reference is dropped; the player keeps its own
// until it is given another media. With no media open this just clears the path.
void VLCManager::releaseMediaLocked()
{
    if (currentMedia) {
        libvlc_media_release(currentMedia);
        currentMedia = nullptr;
    }
    currentMediaPath.clear();
}

QString VLCManager::getCurrentMediaPath() const
{
    // Media may be opened from a loader's thread, so the path is copied under the lock.
    const QMutexLocker locker(&openMutex);
    return currentMediaPath;
}

bool VLCManager::hasMedia() const
{
    const QMutexLocker locker(&openMutex);
    return currentMedia != nullptr;
}

bool VLCManager::addSubtitleFile(const QString &path)
{
    if (!mediaPlayer)
        return false;
    // An existing file is turned into a URL; anything else is passed on unchanged, as a URI
    // already.
    const QString uri = QFileInfo::exists(path)
        ? QUrl::fromLocalFile(QDir::fromNativeSeparators(path)).toString(QUrl::FullyEncoded)
        : path;
    // The last argument selects the new subtitle at once. LibVLC returns 0 for success.
    return libvlc_media_player_add_slave(mediaPlayer, libvlc_media_slave_type_subtitle,
                                         uri.toUtf8().constData(), true)
        == 0;
}

void VLCManager::play()
{
    if (!mediaPlayer)
        return;
    emit playRequested();
    libvlc_media_player_play(mediaPlayer);
}

void VLCManager::pause()
{
    if (!mediaPlayer)
        return;
    emit pauseRequested();
    // LibVLC's call is a toggle: on a paused player it resumes playback, so a caller that wants to
    // stay paused must not call this twice.
    libvlc_media_player_pause(mediaPlayer);
}

void VLCManager::stop()
{
    if (mediaPlayer)
        libvlc_media_player_stop(mediaPlayer);
    // Cleared after the stop, since a picture handed over in between would bring the old video
    // back.
    clearPicture();
}

void VLCManager::clearPicture()
{
    if (frameSink)
        frameSink->clear();
    // Emitted without a frame sink too, so receivers hear of it whichever way the video is drawn.
    emit pictureCleared();
}

bool VLCManager::isPlaying() const
{
    return mediaPlayer && libvlc_media_player_is_playing(mediaPlayer) == 1;
}

bool VLCManager::isPaused() const
{
    return mediaPlayer && libvlc_media_player_get_state(mediaPlayer) == libvlc_Paused;
}

bool VLCManager::hasEnded() const
{
    return mediaPlayer && libvlc_media_player_get_state(mediaPlayer) == libvlc_Ended;
}

int VLCManager::getState() const
{
    return mediaPlayer ? int(libvlc_media_player_get_state(mediaPlayer)) : 0;
}

bool VLCManager::isSeekable() const
{
    return mediaPlayer && libvlc_media_player_is_seekable(mediaPlayer) == 1;
}

// Guards both seek methods. A seek turned down here is not announced to the sound output either,
// so it does not expect sound from a target LibVLC was never given.
bool VLCManager::isSeekableNow() const
{
    if (!isSeekable())
        return false;
    const libvlc_state_t state = libvlc_media_player_get_state(mediaPlayer);
    return state == libvlc_Playing || state == libvlc_Paused;
}

void VLCManager::setPosition(float position)
{
    if (!isSeekableNow())
        return;
    // Announced before LibVLC is asked, because the flush that belongs to the seek can come on
    // another thread straight away. The position is a fraction of the length: 0.25 of 80000 ms is
    // 20000 ms.
    if (soundOutput)
        soundOutput->noteSeek(qint64(double(position) * double(getLength())));
    libvlc_media_player_set_position(mediaPlayer, position);
}

float VLCManager::getPosition() const
{
    return mediaPlayer ? libvlc_media_player_get_position(mediaPlayer) : 0.0f;
}

void VLCManager::setTime(qint64 time)
{
    if (!isSeekableNow())
        return;
    if (soundOutput)
        soundOutput->noteSeek(time);
    libvlc_media_player_set_time(mediaPlayer, time);
}

qint64 VLCManager::getTime() const
{
    return mediaPlayer ? libvlc_media_player_get_time(mediaPlayer) : 0;
}

qint64 VLCManager::getLength() const
{
    return mediaPlayer ? libvlc_media_player_get_length(mediaPlayer) : 0;
}

double VLCManager::frameRate() const
{
    const QMutexLocker locker(&openMutex);
    if (!currentMedia)
        return 0;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(currentMedia, &tracks);
    double rate = 0;
    // Stops at the first video track with a usable rate, such as 24000/1001, about 23.976. The
    // type is tested before the video details are read, and a zero denominator is skipped; with no
    // such track the result stays 0.
    for (unsigned i = 0; i < count && rate == 0; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (track->i_type == libvlc_track_video && track->video
            && track->video->i_frame_rate_den > 0)
            rate = double(track->video->i_frame_rate_num) / track->video->i_frame_rate_den;
    }
    libvlc_media_tracks_release(tracks, count);
    return rate;
}

void VLCManager::setVolume(int volume)
{
    // Only LibVLC's volume is limited to 0 to 100 here; the sound output gets the value as it was
    // passed.
    if (soundOutput)
        soundOutput->setVolume(volume);
    else if (mediaPlayer)
        libvlc_audio_set_volume(mediaPlayer, qBound(0, volume, 100));
}

int VLCManager::getVolume() const
{
    if (soundOutput)
        return soundOutput->volume();
    return mediaPlayer ? libvlc_audio_get_volume(mediaPlayer) : 50;
}

void VLCManager::setMute(bool mute)
{
    if (soundOutput)
        soundOutput->setMuted(mute);
    else if (mediaPlayer)
        libvlc_audio_set_mute(mediaPlayer, mute ? 1 : 0);
}

bool VLCManager::isMuted() const
{
    if (soundOutput)
        return soundOutput->isMuted();
    return mediaPlayer && libvlc_audio_get_mute(mediaPlayer) == 1;
}

void VLCManager::setRate(float rate)
{
    if (!mediaPlayer)
        return;
    if (rate > 2.0f)
        rate = 2.0f;
    else if (!(rate > 0.5f)) // also catches not-a-number
        rate = 0.5f;
    // LibVLC and the sound output both get the limited rate: a request for 3 sets 2 in each. The
    // sound's media time is worked out from the rate, so the two must agree.
    libvlc_media_player_set_rate(mediaPlayer, rate);
    if (soundOutput)
        soundOutput->setRate(rate);
}

float VLCManager::getRate() const
{
    return mediaPlayer ? libvlc_media_player_get_rate(mediaPlayer) : 1.0f;
}

int VLCManager::getAudioTrackCount() const
{
    return mediaPlayer ? libvlc_audio_get_track_count(mediaPlayer) : 0;
}

void VLCManager::setAudioTrack(int trackId)
{
    if (mediaPlayer)
        libvlc_audio_set_track(mediaPlayer, trackId);
}

int VLCManager::getAudioTrack() const
{
    return mediaPlayer ? libvlc_audio_get_track(mediaPlayer) : -1;
}

QString VLCManager::getAudioTrackDescription(int trackId) const
{
    if (!mediaPlayer)
        return {};
    return trackName(libvlc_audio_get_track_description(mediaPlayer), trackId);
}

int VLCManager::getSubtitleTrackCount() const
{
    return mediaPlayer ? libvlc_video_get_spu_count(mediaPlayer) : 0;
}

void VLCManager::setSubtitleTrack(int trackId)
{
    if (mediaPlayer)
        libvlc_video_set_spu(mediaPlayer, trackId);
}

int VLCManager::getSubtitleTrack() const
{
    return mediaPlayer ? libvlc_video_get_spu(mediaPlayer) : -1;
}

QString VLCManager::getSubtitleTrackDescription(int trackId) const
{
    if (!mediaPlayer)
        return {};
    return trackName(libvlc_video_get_spu_description(mediaPlayer), trackId);
}

void VLCManager::setSubtitleEnabled(bool enabled)
{
    if (!mediaPlayer)
        return;
    if (!enabled) {
        libvlc_video_set_spu(mediaPlayer, -1);
        return;
    }
    // Switching on picks the first real track, not the one shown before switching off; without one
    // nothing changes.
    const int trackId = getFirstEnabledSubtitleTrackId();
    if (trackId >= 0)
        libvlc_video_set_spu(mediaPlayer, trackId);
}

int VLCManager::getFirstEnabledSubtitleTrackId() const
{
    if (!mediaPlayer)
        return -1;
    return firstEnabledTrackId(libvlc_video_get_spu_description(mediaPlayer));
}

QString VLCManager::getAspectRatio() const
{
    if (!mediaPlayer)
        return {};
    char *ratio = libvlc_video_get_aspect_ratio(mediaPlayer);
    // LibVLC returns null if no ratio is set, which becomes an empty string. The text is copied
    // before LibVLC's buffer is freed.
    const QString text = QString::fromUtf8(ratio);
    libvlc_free(ratio);
    return text;
}

void VLCManager::setAspectRatio(const QString &ratio)
{
    if (!mediaPlayer)
        return;
    // Kept in a variable so that the bytes live through the call. An empty ratio is passed as
    // null, which returns LibVLC to the video's own shape.
    const QByteArray utf8 = ratio.toUtf8();
    libvlc_video_set_aspect_ratio(mediaPlayer, ratio.isEmpty() ? nullptr : utf8.constData());
    // Pictures handed over through the callbacks carry no shape: the presenter applies it.
    if (frameSink)
        frameSink->setAspectRatio(ratio);
}

void VLCManager::setupEventManager()
{
    if (!mediaPlayer)
        return;
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(mediaPlayer);
    for (const libvlc_event_type_t type : playerEvents)
        libvlc_event_attach(events, type, &VLCManager::handleEvents, this);
}

// LibVLC finds an attachment by event type, callback and user data, so these must be the same as
// in setupEventManager. The player must exist.
void VLCManager::detachEvents()
{
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(mediaPlayer);
    for (const libvlc_event_type_t type : playerEvents)
        libvlc_event_detach(events, type, &VLCManager::handleEvents, this);
}

void VLCManager::handleEvents(const libvlc_event_t *event, void *userData)
{
    auto *manager = static_cast<VLCManager *>(userData);
    // Events come on LibVLC's threads, or synchronously inside a call such as set_time: emitting
    // from our own event loop keeps every receiver out of LibVLC and on this object's thread.
    const auto post = [manager](auto emitter) {
        QMetaObject::invokeMethod(manager, emitter, Qt::QueuedConnection);
    };
    const auto postPlaybackError = [&] {
        post([manager] { emit manager->error(tr("Playback error occurred")); });
    };
    switch (event->type) {
    case libvlc_MediaPlayerEndReached:
        // LibVLC can reach the end of a media it could not play without reporting an error. If no
        // time above 0 was ever reported, an error is therefore posted first, and the end state
        // follows it in the queue.
        if (!manager->timeReported)
            postPlaybackError();
        Q_FALLTHROUGH();
    case libvlc_MediaPlayerPlaying:
    case libvlc_MediaPlayerPaused:
    case libvlc_MediaPlayerStopped: {
        // Copied out, as the later ones are, because the event is gone by the time the queued
        // signal is emitted.
        const int code = event->type;
        post([manager, code] { emit manager->stateChanged(code); });
        break;
    }
    case libvlc_MediaPlayerTimeChanged: {
        const qint64 time = event->u.media_player_time_changed.new_time;
        if (time > 0)
            manager->timeReported = true;
        // Taken here, on LibVLC's thread as it reports: the moment ties its clock to the media.
        if (manager->soundOutput)
            manager->soundOutput->noteReport(time, manager->currentReportLeadMs);
        // Receivers get the time as LibVLC reports it; the lead goes to the sound output alone.
        post([manager, time] { emit manager->timeChanged(time); });
        break;
    }
    case libvlc_MediaPlayerPositionChanged: {
        const float position = event->u.media_player_position_changed.new_position;
        post([manager, position] { emit manager->positionChanged(position); });
        break;
    }
    case libvlc_MediaPlayerLengthChanged: {
        const qint64 length = event->u.media_player_length_changed.new_length;
        post([manager, length] { emit manager->lengthChanged(length); });
        break;
    }
    case libvlc_MediaPlayerEncounteredError:
        // This event is passed on as the error signal, without a stateChanged.
        postPlaybackError();
        break;
    default:
        break;
    }
}
