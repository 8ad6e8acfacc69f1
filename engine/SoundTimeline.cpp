#include "SoundTimeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

qint64 SoundTimeline::offsetOf(qint64 mediaUs, qint64 systemUs) const
{
    return mediaUs - qint64(std::llround(double(systemUs) * playbackRate));
}

qint64 SoundTimeline::currentOffset() const
{
    if (offsets.empty())
        return provisionalOffset;
    // The median: a report taken while the demuxer was a packet ahead moves it little.
    std::vector<qint64> sorted(offsets.begin(), offsets.end());
    std::nth_element(sorted.begin(), sorted.begin() + qsizetype(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

void SoundTimeline::reset(qint64 startUs)
{
    offsets.clear();
    provisional = false;
    placedBySeek = false;
    known = false;
    pendingSeekUs = -1;
    flushedToUs = startUs;
    awaitingFirstBlock = true;
    placedByStart = true;
}

bool SoundTimeline::noteReport(qint64 mediaUs, qint64 systemUs)
{
    const qint64 offset = offsetOf(mediaUs, systemUs);
    if (awaitingFirstBlock)
        return false; // from before the seek's sound
    // A report after a start is never from before it: where LibVLC's sound started late (a
    // second, on a busy machine) the first block is not at the start.
    if (placedBySeek && !placedByStart && std::llabs(offset - provisionalOffset) > staleReportUs) {
        // From before the seek, unless the next report agrees: LibVLC landed elsewhere.
        const bool agrees = farReport && std::llabs(offset - farOffset) <= agreeingReportsUs;
        farReport = !agrees;
        farOffset = offset;
        if (!agrees)
            return false;
    }
    placedBySeek = false;
    farReport = false;
    if (provisional) {
        provisional = false;
        offsets.clear();
    }
    offsets.push_back(offset);
    while (offsets.size() > size_t(reportsKept))
        offsets.pop_front();
    known = true;
    return true;
}

void SoundTimeline::setRate(float rate, qint64 systemUs)
{
    if (rate == playbackRate)
        return;
    // The timeline goes on from where it stands, at the new rate, until reports place it; that
    // is before the start just before the first sound is due.
    const qint64 media = known ? currentOffset() + qint64(double(systemUs) * playbackRate) : 0;
    playbackRate = rate;
    offsets.clear();
    if (known) {
        provisionalOffset = offsetOf(media, systemUs);
        provisional = true;
    }
}

void SoundTimeline::noteSeek(qint64 targetUs)
{
    pendingSeekUs = targetUs;
}

void SoundTimeline::noteFlush()
{
    if (pendingSeekUs < 0)
        return; // a flush of LibVLC's own, with the timeline as it was
    // The sound that follows is this seek's, whatever seek the player asks for next.
    flushedToUs = pendingSeekUs;
    pendingSeekUs = -1;
    awaitingFirstBlock = true;
    placedByStart = false;
    offsets.clear();
}

void SoundTimeline::noteResume(qint64 pausedUs, qint64 resumedUs)
{
    const qint64 shift = qint64(std::llround(double(resumedUs - pausedUs) * playbackRate));
    for (qint64 &offset : offsets)
        offset -= shift;
    provisionalOffset -= shift;
}

qint64 SoundTimeline::placeBlock(qint64 systemUs)
{
    if (awaitingFirstBlock) {
        awaitingFirstBlock = false;
        provisionalOffset = offsetOf(flushedToUs, systemUs);
        provisional = true;
        placedBySeek = true;
        farReport = false;
        known = true;
    }
    return mediaAt(systemUs);
}

qint64 SoundTimeline::mediaAt(qint64 systemUs) const
{
    if (!known || awaitingFirstBlock || (placedBySeek && !seekTargetTrusted))
        return -1;
    return currentOffset() + qint64(std::llround(double(systemUs) * playbackRate));
}
