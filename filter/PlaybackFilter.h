#pragma once

#include <QObject>

class BoundaryScheduler;
class FilterEnforcer;
class SegmentLock;
class SegmentManager;
class VLCManager;

// The filter at play time as one object: the segment lock that every seek goes through, the
// scheduler that times the steps between the engine's reports, and the enforcer that takes them.
// It takes the engine's time reports, state, new media and losses of audio timing itself, so a
// report reaches the skip within engine/ and filter/.
class PlaybackFilter final : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackFilter(SegmentManager *segments, QObject *parent = nullptr);

    // The engine the filter acts on and listens to, once it runs.
    void attach(VLCManager *engine);

    SegmentLock *lock() const { return segmentLock; }
    BoundaryScheduler *scheduler() const { return boundaryScheduler; }
    FilterEnforcer *enforcer() const { return filterEnforcer; }

private:
    SegmentLock *segmentLock;
    BoundaryScheduler *boundaryScheduler;
    FilterEnforcer *filterEnforcer;
};
