#pragma once

#include "BoundaryScheduler.h"
#include "EngineState.h"
#include "FakePlaybackEngine.h"
#include "FilterEnforcer.h"
#include "SegmentLock.h"
#include "SegmentManager.h"

#include <QSignalSpy>
#include <QTimer>

// The filter as the window wires it, on a stand-in engine and a clock the test moves; a
// fixture made with realTime runs on the steady clock instead, for the timers to fire.
class FilterFixture
{
public:
    explicit FilterFixture(const QList<Segment> &list, bool realTime = false)
        : lock(&segments, timeSource(realTime))
        , scheduler(&segments, &lock, timeSource(realTime))
        , enforcer(&segments, &lock, &scheduler)
    {
        for (const Segment &segment : list)
            segments.addSegment(segment);
        lock.setEngine(&engine);
        scheduler.setEngine(&engine);
        enforcer.setEngine(&engine);
    }

    // Playing, as the engine tells the filter.
    void play()
    {
        engine.play();
        scheduler.notePlaybackState(EngineState::Playing);
    }

    // Playing, sought to from and confirmed 20 ms later by a report (LibVLC's echo of the
    // target itself confirms nothing).
    void playFrom(qint64 from)
    {
        play();
        lock.seek(from);
        now += 20;
        scheduler.noteTimeReport(from + 20);
    }

    QTimer *timer(const char *name) const
    {
        return scheduler.findChild<QTimer *>(QLatin1String(name));
    }

    QStringList noticeTexts() const
    {
        QStringList found;
        for (const QList<QVariant> &arguments : notices)
            found.append(arguments.at(0).toString());
        return found;
    }

    qint64 now = 1000;
    SegmentManager segments;
    FakePlaybackEngine engine;
    SegmentLock lock;
    BoundaryScheduler scheduler;
    FilterEnforcer enforcer;
    QSignalSpy notices { &enforcer, &FilterEnforcer::notice };

private:
    PlaybackClock::TimeSource timeSource(bool realTime)
    {
        if (realTime)
            return {};
        return [this] {
            return now;
        };
    }
};
