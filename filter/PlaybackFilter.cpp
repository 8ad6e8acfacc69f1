/*
 * Creates the lock, the scheduler and the enforcer and wires them to the engine. Time reports go
 * to the enforcer, while state changes, new media and lost audio timing go to the scheduler.
 */
#include "PlaybackFilter.h"

#include "BoundaryScheduler.h"
#include "FilterEnforcer.h"
#include "SegmentLock.h"
#include "VLCManager.h"

// Members are initialised in the header's declaration order, so the lock must stay declared before
// the scheduler, and both before the enforcer that takes their pointers.
PlaybackFilter::PlaybackFilter(SegmentManager *segments, QObject *parent)
    : QObject(parent)
    , segmentLock(new SegmentLock(segments, {}, this))
    , boundaryScheduler(new BoundaryScheduler(segments, segmentLock, {}, this))
    , filterEnforcer(new FilterEnforcer(segments, segmentLock, boundaryScheduler, this))
{
    // The names the window's tests find them by.
    segmentLock->setObjectName(QStringLiteral("segmentLock"));
    boundaryScheduler->setObjectName(QStringLiteral("boundaryScheduler"));
    filterEnforcer->setObjectName(QStringLiteral("filterEnforcer"));
}

void PlaybackFilter::attach(VLCManager *engine)
{
    // All three get the engine before any signal is connected. A second call with the same engine
    // would deliver each report twice.
    segmentLock->setEngine(engine);
    boundaryScheduler->setEngine(engine);
    filterEnforcer->setEngine(engine);
    // The engine emits from its own event loop (VLCManager.h): no second queue.
    connect(engine, &VLCManager::timeChanged, filterEnforcer, &FilterEnforcer::onTimeReport);
    connect(engine, &VLCManager::stateChanged, boundaryScheduler,
            &BoundaryScheduler::notePlaybackState);
    connect(engine, &VLCManager::mediaChanged, boundaryScheduler,
            &BoundaryScheduler::notePlaybackReset);
    connect(engine, &VLCManager::audioTimingLost, boundaryScheduler,
            &BoundaryScheduler::onAudioTimingLost);
}
