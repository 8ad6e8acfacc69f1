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
    const AppliedAt atStart = scheduler->at(start);
    if (!atStart.skip) {
        runMuteStep(start, atStart);
        return start;
    }
    qCDebug(lcFilter) << "start" << start << "at" << atStart.landing;
    runMuteStep(atStart.landing, scheduler->at(atStart.landing));
    return atStart.landing;
}

void FilterEnforcer::onTimeReport(qint64 time)
{
    const qint64 stepTime = scheduler->noteTimeReport(time);
    liftQuickSeekCoverOnReport();
    const AppliedAt applied = scheduler->at(stepTime);
    if (applied.skip && !scheduler->skipWaitsAfterSeek(stepTime, applied.skipStart))
        runSkipStep(stepTime, applied);
    const qint64 muteTime = scheduler->muteStepTimeFor(stepTime, applied);
    runMuteStep(muteTime, muteTime == stepTime ? applied : scheduler->at(muteTime));
    runPictureStep(stepTime, applied);
    scheduler->scheduleNextBoundary();
}

void FilterEnforcer::runBoundaryStep(const BoundaryPlanner::Boundary &boundary)
{
    if (boundary.action == BoundaryPlanner::Action::Skip) {
        // The step's own wait after a seek is for stale reports; this time is the estimate's, so
        // a segment just ahead of a seek is jumped at its start.
        runSkipStep(boundary.time, scheduler->at(boundary.time));
        return;
    }
    if (boundary.action == BoundaryPlanner::Action::HidePicture
        || boundary.action == BoundaryPlanner::Action::ShowPicture) {
        const bool wasHidden = pictureHiddenBySegment;
        runPictureStep(boundary.time, scheduler->at(boundary.time));
        if (pictureHiddenBySegment != wasHidden)
            scheduler->noteSteppedBoundary(boundary.time);
        return;
    }
    const bool wasMuted = audioMutedBySegment;
    runMuteStep(boundary.time, scheduler->at(boundary.time));
    if (audioMutedBySegment != wasMuted)
        scheduler->noteSteppedBoundary(boundary.time);
}

void FilterEnforcer::runSkipStep(qint64 time, const AppliedAt &applied)
{
    if (!engine || !applied.skip)
        return;
    const qint64 target = applied.landing;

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
    emit notice(tr("⚡ Skipped: %1").arg(applied.skipLabels.join(QStringLiteral(", "))), 2000);
}

void FilterEnforcer::runMuteStep(qint64 time, const AppliedAt &applied)
{
    if (!engine || applied.mute == audioMutedBySegment)
        return;
    qCDebug(lcFilter) << (applied.mute ? "mute" : "unmute") << time;
    if (applied.mute)
        startMute(applied.muteLabel);
    else
        endMute();
}

void FilterEnforcer::runPictureStep(qint64 time, const AppliedAt &applied)
{
    if (!engine)
        return;
    const bool inBlankSegment = applied.blank;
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
// TS file the segment's first keyframe; bench/exactness/NOTES.md): the picture stays covered
// until the landing's own pictures are on, in a TS file until a report from the landing.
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

void FilterEnforcer::startMute(const QString &label)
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
