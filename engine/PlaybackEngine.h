#pragma once

#include <QList>
#include <QPair>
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

    // Whether the engine's own sound output silences forbidden ranges to the sample by itself:
    // the filter then hands it the ranges instead of muting at their edges.
    virtual bool silencesRanges() const { return false; }
    // Forbidden media ranges in ms, [start, end), whose sound is never to be heard.
    virtual void setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges) { Q_UNUSED(ranges) }
    // The media time of the sound heard now, in ms; -1 where the engine does not know it.
    virtual qint64 soundTime() const { return -1; }
    // Whether the sound heard now is silent: the mute, or a forbidden range the engine silences
    // itself.
    virtual bool isSilenced() const { return isMuted(); }

    virtual void setSubtitleTrack(int trackId) = 0;
    virtual int getSubtitleTrack() const = 0;

protected:
    PlaybackEngine() = default;
    Q_DISABLE_COPY_MOVE(PlaybackEngine)
};
