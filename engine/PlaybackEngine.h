#pragma once

#include <QtGlobal>

// What the filter needs of a media player: the transport, the time, the sound and the subtitle
// track. VLCManager is the real one; tests put a stand-in in its place.
class PlaybackEngine
{
public:
    virtual ~PlaybackEngine() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;

    virtual void setTime(qint64 time) = 0;
    virtual qint64 getTime() const = 0;
    virtual qint64 getLength() const = 0;
    virtual float getRate() const = 0;
    // How far the reported time runs ahead of the picture and the sound presented (MPEG-TS:
    // TransportStreamTiming); the filter judges by what is presented.
    virtual qint64 reportLeadMs() const { return 0; }

    virtual void setMute(bool mute) = 0;
    virtual bool isMuted() const = 0;

    virtual void setSubtitleTrack(int trackId) = 0;
    virtual int getSubtitleTrack() const = 0;

protected:
    PlaybackEngine() = default;
    Q_DISABLE_COPY_MOVE(PlaybackEngine)
};
