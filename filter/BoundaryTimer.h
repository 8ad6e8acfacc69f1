#pragma once

#include "BoundaryPlanner.h"

#include <QObject>

#include <functional>

class QTimer;

// Fires at the next segment boundary the filter must act on, timed from the playback time
// between the engine's reports, and keeps a report from just before a boundary it stepped from
// undoing that step.
class BoundaryTimer final : public QObject
{
    Q_OBJECT

public:
    // The playback time the boundaries are planned from, read afresh at each question.
    using PlanningTime = std::function<qint64()>;

    // What the next boundary is planned from.
    struct Plan
    {
        // The planning time the estimate was read at.
        qint64 planningTime = 0;
        BoundaryPlanner::Rules rules;
        BoundaryPlanner::Reach reach;
        double rate = 1.0;
        // A report since the last seek or resume confirmed the estimate.
        bool confirmed = true;
        // A skip due at once waits out the cool-down after a seek.
        bool skipWaitsAtEstimate = false;
    };

    explicit BoundaryTimer(PlanningTime planningTime, QObject *parent = nullptr);

    void setSegments(const QList<Segment> &segments);
    const BoundaryPlanner &planner() const { return boundaryPlanner; }

    // Times the next boundary, or nothing where none is to be timed.
    void plan(const Plan &plan);
    void stop();
    const BoundaryPlanner::Boundary &scheduled() const { return scheduledBoundary; }

    // The time a step at time is to run at: the boundary the timer stepped at, for a time just
    // before it.
    qint64 stepTimeFor(qint64 time) const;
    // The step at a boundary the timer fired for changed the mute or the picture there.
    void noteSteppedBoundary(qint64 time) { steppedBoundary = time; }
    void forgetSteppedBoundary() { steppedBoundary = -1; }

signals:
    // The step for this boundary is due now.
    void boundaryReached(const BoundaryPlanner::Boundary &boundary);
    // The next boundary is to be planned: after a step, or where playback fell behind the plan.
    void planWanted();

private:
    qint64 msUntilPlanned(qint64 time, double rate) const;
    void onTimeout();

    PlanningTime planningTime;
    BoundaryPlanner boundaryPlanner;
    QTimer *timer;
    BoundaryPlanner::Boundary scheduledBoundary;
    // Where the timer last muted or unmuted, until a report reaches it; -1 for none.
    qint64 steppedBoundary = -1;
};
