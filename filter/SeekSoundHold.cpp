/*
 * Mutes by signal only: heldChanged tells the listener when to silence and restore the sound. One
 * timer ends the hold, and every new hold or report moves its deadline within a fixed window.
 */
#include "SeekSoundHold.h"

#include "FilterLogging.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

SeekSoundHold::SeekSoundHold(PlaybackClock::TimeSource timeSource, QObject *parent)
    : QObject(parent)
    , now(timeSource ? std::move(timeSource) : PlaybackClock::steadyClock())
    , timer(new QTimer(this))
{
    timer->setObjectName(QStringLiteral("seekSoundHoldTimer"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &SeekSoundHold::onHoldOver);
}

void SeekSoundHold::hold(qint64 minimumMs, qint64 reachMaxMs)
{
    earliestWall = now() + minimumMs;
    latestWall = earliestWall + reachMaxMs;
    // Until a report tells where the sound is (the first can come a second after the seek).
    dueWall = latestWall;
    planRelease();
    // A second seek during a hold only moves the window, without a second signal.
    if (held)
        return;
    qCDebug(lcFilter) << "hold sound after the seek for at least" << minimumMs;
    held = true;
    emit heldChanged(true);
}

void SeekSoundHold::noteSoundShortOfTarget(qint64 shortOfTargetMs, double rate)
{
    if (!held)
        return;
    // Playback time becomes wall-clock time, rounded up: 500 ms short at rate 2.0 is due in 250
    // ms. The rate must not be 0.
    dueWall = now() + static_cast<qint64>(std::ceil(double(shortOfTargetMs) / rate));
    planRelease();
}

void SeekSoundHold::release()
{
    if (!held)
        return;
    // Otherwise the timer would announce the release again.
    timer->stop();
    onHoldOver();
}

void SeekSoundHold::planRelease()
{
    // With a window of 300 to 1300, a due time of 100 waits until 300. The clamp needs reachMaxMs
    // not to be negative.
    const qint64 at = std::clamp(dueWall, earliestWall, latestWall);
    timer->start(std::chrono::milliseconds(std::max<qint64>(at - now(), 0)));
}

void SeekSoundHold::onHoldOver()
{
    qCDebug(lcFilter) << "release sound after the seek";
    held = false;
    emit heldChanged(false);
}
