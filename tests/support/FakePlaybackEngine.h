#pragma once

#include "PlaybackEngine.h"

#include <QList>

// An engine stand-in for the filter's tests: it does what it is told at once and remembers the
// seeks.
class FakePlaybackEngine final : public PlaybackEngine
{
public:
    void play() override
    {
        playing = true;
        paused = false;
    }
    void pause() override
    {
        playing = false;
        paused = true;
    }
    bool isPlaying() const override { return playing; }
    bool isPaused() const override { return paused; }

    // Records repeated targets too, in call order. Assigning the time field directly moves the
    // position without adding a seek.
    void setTime(qint64 target) override
    {
        time = target;
        seeks.append(target);
    }
    qint64 getTime() const override { return time; }
    qint64 getLength() const override { return length; }
    float getRate() const override { return rate; }
    qint64 reportLeadMs() const override { return reportLead; }

    void setMute(bool mute) override { muted = mute; }
    bool isMuted() const override { return muted; }

    bool silencesRanges() const override { return silencing; }
    void setSilencedRanges(const QList<QPair<qint64, qint64>> &ranges) override
    {
        silenced = ranges;
    }
    qint64 soundTime() const override { return heard; }

    void setSubtitleTrack(int trackId) override { subtitleTrack = trackId; }
    int getSubtitleTrack() const override { return subtitleTrack; }

    bool playing = false;
    bool paused = false;
    qint64 time = 0;
    qint64 length = 120000;
    float rate = 1.0f;
    qint64 reportLead = 0;
    bool muted = false;
    int subtitleTrack = -1;
    QList<qint64> seeks;
    // An engine whose own output silences forbidden ranges and knows the sound heard.
    bool silencing = false;
    QList<QPair<qint64, qint64>> silenced;
    qint64 heard = -1;
};
