#pragma once

#include <QtGlobal>

#include <deque>

// The media time of the sound LibVLC hands over. Its blocks carry the system time they are to be
// heard at (LibVLC's clock, microseconds); each time report, taken on LibVLC's thread as it is
// made, ties that clock to the media's. Between a seek and the first report from its target, the
// first block after the seek is taken to start at the target.
class SoundTimeline final
{
public:
    // A new media that starts playing at this media time.
    void reset(qint64 startUs);
    // A report of this media time, made at systemUs; false where it is left out.
    bool noteReport(qint64 mediaUs, qint64 systemUs);
    void setRate(float rate, qint64 systemUs);
    // The player asked for a seek to this media time; LibVLC flushes its sound next.
    void noteSeek(qint64 targetUs);
    // LibVLC flushed its sound: what follows comes from the last seek's target.
    void noteFlush();
    // Paused at one system time and resumed at another: LibVLC's clock moved on by the pause.
    void noteResume(qint64 pausedUs, qint64 resumedUs);

    // Where LibVLC lands a seek only near its target (MPEG-TS), the sound after a seek has no
    // known time until the reports place it.
    void setSeekTargetTrusted(bool trusted) { seekTargetTrusted = trusted; }
    // A block of sound handed over, due at this system time: the first after a seek or a start
    // places the timeline. Returns its media time, -1 while nothing is known.
    qint64 placeBlock(qint64 systemUs);
    // The media time of sound due at this system time; -1 while nothing is known.
    qint64 mediaAt(qint64 systemUs) const;
    float rate() const { return playbackRate; }
    // Whether the time comes from a seek's target, not yet from the reports.
    bool isPlacedBySeek() const { return placedBySeek; }

    // How many of the latest reports are taken together: each is exact to the millisecond of
    // the demuxer's time, which moves in steps of a packet.
    static constexpr int reportsKept = 5;
    // After a seek, a report this far off the target's timeline still comes from before it.
    static constexpr qint64 staleReportUs = 500000;
    // Two reports that far off and this near each other say where a seek really went.
    static constexpr qint64 agreeingReportsUs = 50000;

private:
    // media = offset + system * rate, for the reports since the last change of the timeline.
    qint64 offsetOf(qint64 mediaUs, qint64 systemUs) const;
    qint64 currentOffset() const;

    float playbackRate = 1.0f;
    std::deque<qint64> offsets;
    // The offset chosen at a seek until reports confirm or correct it.
    qint64 provisionalOffset = 0;
    bool provisional = false;
    // The provisional offset is a seek's target, which reports from before it do not move.
    bool placedBySeek = false;
    bool seekTargetTrusted = true;
    // The timeline was placed by a start of the media, not by a seek.
    bool placedByStart = false;
    bool farReport = false;
    qint64 farOffset = 0;
    bool known = false;
    // A seek's target, until its first block comes.
    qint64 pendingSeekUs = -1;
    // Where the last flush went: the first block after it starts there.
    qint64 flushedToUs = 0;
    bool awaitingFirstBlock = false;
};
