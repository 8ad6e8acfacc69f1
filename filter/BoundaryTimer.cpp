#include "BoundaryTimer.h"

#include "FilterLogging.h"
#include "FilterTiming.h"

#include <QTimer>

#include <chrono>
#include <cmath>

namespace {

const char *actionName(BoundaryPlanner::Action action)
{
    switch (action) {
    case BoundaryPlanner::Action::Skip:
        return "skip";
    case BoundaryPlanner::Action::Mute:
        return "mute";
    case BoundaryPlanner::Action::Unmute:
        return "unmute";
    case BoundaryPlanner::Action::HidePicture:
        return "hide picture";
    case BoundaryPlanner::Action::ShowPicture:
        return "show picture";
    case BoundaryPlanner::Action::None:
        break;
    }
    return "none";
}

} // namespace

BoundaryTimer::BoundaryTimer(PlanningTime planningTime, QObject *parent)
    : QObject(parent)
    , planningTime(std::move(planningTime))
    , timer(new QTimer(this))
{
    timer->setObjectName(QStringLiteral("boundaryTimer"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &BoundaryTimer::onTimeout);
}

void BoundaryTimer::setSegments(const QList<Segment> &segments)
{
    boundaryPlanner.setSegments(segments);
}

qint64 BoundaryTimer::stepTimeFor(qint64 time) const
{
    // The timer muted or unmuted at a boundary, a mute a little ahead of it; a time from just
    // before it must not undo that, only for the boundary to come round again.
    if (steppedBoundary >= 0 && time < steppedBoundary
        && steppedBoundary - time <= FilterTiming::steppedBoundaryToleranceMs)
        return steppedBoundary;
    return time;
}

void BoundaryTimer::stop()
{
    timer->stop();
}

void BoundaryTimer::plan(const Plan &plan)
{
    timer->stop();
    const qint64 estimate = stepTimeFor(plan.planningTime);
    const BoundaryPlanner::Boundary boundary
        = boundaryPlanner.next(estimate, plan.rules, plan.reach);
    switch (boundary.action) {
    case BoundaryPlanner::Action::None:
        return;
    case BoundaryPlanner::Action::Skip:
        // Already inside a skip segment: that is where a seek landed on purpose (it pauses at a
        // segment's start), and the wait after a seek applies as it does to a report.
        if (boundary.time <= estimate && plan.skipWaitsAtEstimate)
            return;
        break;
    case BoundaryPlanner::Action::Unmute:
    case BoundaryPlanner::Action::ShowPicture:
        // Right after a seek or a resume the estimate runs a little ahead of the engine; an
        // unmute or an uncover timed from it could let the last forbidden sound or frame through.
        if (!plan.confirmed)
            return;
        break;
    case BoundaryPlanner::Action::Mute:
    case BoundaryPlanner::Action::HidePicture:
        break;
    }
    scheduledBoundary = boundary;
    const qint64 wait = msUntilPlanned(boundary.fireAt, plan.rate);
    qCDebug(lcFilter) << "plan" << actionName(boundary.action) << boundary.time << "at"
                      << boundary.fireAt << "in" << wait << "estimate" << estimate;
    timer->start(std::chrono::milliseconds(wait));
}

qint64 BoundaryTimer::msUntilPlanned(qint64 time, double rate) const
{
    const qint64 distance = time - planningTime();
    if (distance <= 0)
        return 0;
    return static_cast<qint64>(std::ceil(static_cast<double>(distance) / rate));
}

void BoundaryTimer::onTimeout()
{
    const BoundaryPlanner::Boundary boundary = scheduledBoundary;
    const qint64 planned = planningTime();
    qCDebug(lcFilter) << "fire" << actionName(boundary.action) << boundary.time << "planned from"
                      << planned;
    // A stalled engine held the estimate back: plan again from where it stands.
    if (planned < boundary.fireAt) {
        emit planWanted();
        return;
    }

    emit boundaryReached(boundary);

    emit planWanted();
    // The step found nothing to do after all; the next report plans again.
    if (scheduledBoundary.action == boundary.action && scheduledBoundary.time == boundary.time)
        timer->stop();
}
