#include "FilterEnforcer.h"

#include "BoundaryScheduler.h"
#include "FilterLogging.h"
#include "FilterTiming.h"
#include "PlaybackEngine.h"
#include "SegmentLock.h"
#include "SegmentManager.h"

#include <QStringList>
#include <QTimer>

#include <chrono>

namespace {

bool extendsChain(const Segment &segment, qint64 target)
{
    // A segment that ends at or before its start would not move the target forward and could
    // hold the chain at one point for ever.
    if (!segment.enabled || !segment.isSkip() || segment.endTime <= segment.startTime)
        return false;
    return segment.startTime == target || (segment.startTime <= target && target < segment.endTime);
}

// Follows adjoining and overlapping skip segments from the target on; returns where the chain
// ends and adds each new label to labels.
qint64 chainEnd(const QList<Segment> &segments, qint64 target, QStringList &labels)
{
    bool extended = true;
    while (extended) {
        extended = false;
        for (const Segment &segment : segments) {
            // In start order: no later segment can start at or before the target.
            if (segment.startTime > target)
                break;
            if (!extendsChain(segment, target))
                continue;
            target = segment.endTime;
            if (!labels.contains(segment.label))
                labels.append(segment.label);
            extended = true;
            break;
        }
    }
    return target;
}

// Where a jump over the chain that first starts lands; labels gets the chain's labels.
qint64 landingPastChain(const QList<Segment> &segments, const Segment &first, QStringList &labels)
{
    labels = QStringList { first.label };
    return FilterTiming::landingPast(chainEnd(segments, first.endTime, labels));
}

} // namespace

FilterEnforcer::FilterEnforcer(SegmentManager *segments, SegmentLock *lock,
                               BoundaryScheduler *scheduler, QObject *parent)
    : QObject(parent)
    , segments(segments)
    , lock(lock)
    , scheduler(scheduler)
    , quickSeekCover(new QTimer(this))
{
    quickSeekCover->setObjectName(QStringLiteral("quickSeekCover"));
    quickSeekCover->setSingleShot(true);
    connect(quickSeekCover, &QTimer::timeout, this, &FilterEnforcer::onQuickSeekCoverOver);
    connect(scheduler, &BoundaryScheduler::boundaryReached, this, &FilterEnforcer::runBoundaryStep);
    connect(scheduler, &BoundaryScheduler::soundHoldChanged, this,
            &FilterEnforcer::onSoundHoldChanged);
    connect(segments, &SegmentManager::segmentsChanged, this,
            &FilterEnforcer::updateSilencedRanges);
    connect(segments, &SegmentManager::viewerProfileChanged, this,
            &FilterEnforcer::updateSilencedRanges);
    connect(lock, &SegmentLock::enabledChanged, this, &FilterEnforcer::updateSilencedRanges);
}

void FilterEnforcer::setEngine(PlaybackEngine *playbackEngine)
{
    engine = playbackEngine;
    updateSilencedRanges();
}

void FilterEnforcer::updateSilencedRanges()
{
    if (!engine || !engine->silencesRanges())
        return;
    QList<QPair<qint64, qint64>> ranges;
    if (skipModeEnabled) {
        for (const Segment &segment : segments->appliedSegments()) {
            // A blank segment keeps its sound; a skip segment's is heard where the lock is off.
            if (segment.blank || (segment.isSkip() && !lock->isEnabled()))
                continue;
            ranges.append({ segment.startTime, segment.endTime });
        }
    }
    engine->setSilencedRanges(ranges);
}

void FilterEnforcer::setSkipModeEnabled(bool enabled)
{
    if (enabled == skipModeEnabled)
        return;
    skipModeEnabled = enabled;
    // The segment queries answer for the filter: with skip mode off they find nothing.
    segments->setSkipEnabled(enabled);
    scheduler->setSkipModeEnabled(enabled);
    updateSilencedRanges();
    emit skipModeChanged(enabled);
}

qint64 FilterEnforcer::prepareStart(qint64 start)
{
    if (!engine)
        return start;
    qint64 target = start;
    const Segment *first = lock->isEnabled() ? segments->findSegmentAtTime(start) : nullptr;
    if (first && first->isSkip()) {
        QStringList labels;
        target = landingPastChain(segments->appliedSegments(), *first, labels);
        qCDebug(lcFilter) << "start" << start << "at" << target;
    }
    if (segments->shouldMuteAudio(target) != audioMutedBySegment)
        runMuteStep(target);
    return target;
}

void FilterEnforcer::onTimeReport(qint64 time)
{
    const qint64 stepTime = scheduler->noteTimeReport(time);
    liftQuickSeekCoverOnReport();
    if (!scheduler->skipWaitsAfterSeek(stepTime))
        runSkipStep(stepTime);
    runMuteStep(scheduler->muteStepTimeFor(stepTime));
    runPictureStep(stepTime);
    scheduler->scheduleNextBoundary();
}

void FilterEnforcer::runBoundaryStep(const BoundaryPlanner::Boundary &boundary)
{
    if (boundary.action == BoundaryPlanner::Action::Skip) {
        // The step's own wait after a seek is for stale reports; this time is the estimate's, so
        // a segment just ahead of a seek is jumped at its start.
        runSkipStep(boundary.time);
        return;
    }
    if (boundary.action == BoundaryPlanner::Action::HidePicture
        || boundary.action == BoundaryPlanner::Action::ShowPicture) {
        const bool wasHidden = pictureHiddenBySegment;
        runPictureStep(boundary.time);
        if (pictureHiddenBySegment != wasHidden)
            scheduler->noteSteppedBoundary(boundary.time);
        return;
    }
    const bool wasMuted = audioMutedBySegment;
    runMuteStep(boundary.time);
    if (audioMutedBySegment != wasMuted)
        scheduler->noteSteppedBoundary(boundary.time);
}

void FilterEnforcer::runSkipStep(qint64 time)
{
    if (!engine || !lock->isEnabled())
        return;
    const Segment *first = segments->findSegmentAtTime(time);
    // A mute or blank segment that comes first in the list holds the tick, even over a skip
    // segment.
    if (!first || !first->isSkip())
        return;
    QStringList labels;
    const qint64 target = landingPastChain(segments->appliedSegments(), *first, labels);

    const bool wasPlaying = engine->isPlaying();
    qCDebug(lcFilter) << "skip" << time << "to" << target;
    if (scheduler->seekPicturesMayBeDue())
        coverAfterQuickSeek();
    lock->seek(target);
    if (wasPlaying) {
        // The seek can leave the player halted; playback goes on once it is through.
        QTimer::singleShot(0, this, [this] {
            if (engine && !engine->isPlaying())
                engine->play();
        });
    }
    emit notice(tr("⚡ Skipped: %1").arg(labels.join(QStringLiteral(", "))), 2000);
}

void FilterEnforcer::runMuteStep(qint64 time)
{
    if (!engine)
        return;
    const bool inMuteSegment = segments->shouldMuteAudio(time);
    if (inMuteSegment == audioMutedBySegment)
        return;
    qCDebug(lcFilter) << (inMuteSegment ? "mute" : "unmute") << time;
    if (inMuteSegment)
        startMute(time);
    else
        endMute();
}

void FilterEnforcer::runPictureStep(qint64 time)
{
    if (!engine)
        return;
    const bool inBlankSegment = segments->shouldHidePicture(time);
    if (inBlankSegment == pictureHiddenBySegment)
        return;
    qCDebug(lcFilter) << (inBlankSegment ? "hide picture" : "show picture") << time;
    pictureHiddenBySegment = inBlankSegment;
    scheduler->setPictureHidden(inBlankSegment);
    // The cover after a quick seek stays up until its own time is over.
    if (inBlankSegment || !quickSeekCover->isActive())
        emit pictureHidden(inBlankSegment);
}

// LibVLC can show one picture it decoded for the seek just before, from inside the segment (in a
// seek storm, 20.48 s of a 20 to 21.5 s segment after a skip 85 ms after a seek to 19.8 s; in a
// TS file the segment's first keyframe, after a skip made before the pictures of the seek before
// had come): the picture stays covered until the landing's own pictures are on, in a TS file until
// a report from the landing.
void FilterEnforcer::coverAfterQuickSeek()
{
    qCDebug(lcFilter) << "cover after a quick seek";
    if (!pictureHiddenBySegment && !quickSeekCover->isActive())
        emit pictureHidden(true);
    quickSeekCoverAwaitsReport = engine && engine->reportLeadMs() > 0;
    quickSeekCover->start(std::chrono::milliseconds(quickSeekCoverAwaitsReport
                                                        ? FilterTiming::quickSeekCoverMaxMs
                                                        : FilterTiming::quickSeekCoverMs));
}

void FilterEnforcer::liftQuickSeekCoverOnReport()
{
    if (!quickSeekCoverAwaitsReport || !quickSeekCover->isActive()
        || scheduler->clock().isSeekPending())
        return;
    quickSeekCover->stop();
    onQuickSeekCoverOver();
}

void FilterEnforcer::onQuickSeekCoverOver()
{
    quickSeekCoverAwaitsReport = false;
    if (!pictureHiddenBySegment)
        emit pictureHidden(false);
}

void FilterEnforcer::startMute(qint64 time)
{
    // An engine that silences the range itself does so to the sample; muting at the edges
    // would cut the sound around it.
    if (engine->silencesRanges())
        emit playerMuteSet(true);
    else
        setPlayerMuted(true);
    subtitleTrackBeforeMute = engine->getSubtitleTrack();
    if (subtitleTrackBeforeMute >= 0)
        engine->setSubtitleTrack(-1);
    audioMutedBySegment = true;
    scheduler->setMuteActive(true);
    const Segment *segment = segments->findMuteSegmentAtTime(time);
    const QString label = segment ? segment->label : QString();
    emit notice(subtitleTrackBeforeMute >= 0 ? tr("🔇 Audio & Subtitles Muted: %1").arg(label)
                                             : tr("🔇 Audio Muted: %1").arg(label),
                2000);
}

void FilterEnforcer::endMute()
{
    audioMutedBySegment = false;
    scheduler->setMuteActive(false);
    const bool held = scheduler->holdSoundIfWanted();
    if (engine->silencesRanges() && !held)
        emit playerMuteSet(engine->isMuted());
    else
        setPlayerMuted(held);
    if (subtitleTrackBeforeMute >= 0) {
        engine->setSubtitleTrack(subtitleTrackBeforeMute);
        emit notice(tr("🔊 Audio & Subtitles Restored"), 1500);
    } else {
        emit notice(tr("🔊 Audio Restored"), 1500);
    }
}

void FilterEnforcer::onSoundHoldChanged(bool held)
{
    // A mute segment keeps the sound off itself, until it ends.
    if (held || !audioMutedBySegment)
        setPlayerMuted(held);
}

void FilterEnforcer::setPlayerMuted(bool muted)
{
    if (!engine)
        return;
    engine->setMute(muted);
    emit playerMuteSet(muted);
}
