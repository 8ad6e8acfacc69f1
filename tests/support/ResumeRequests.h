#pragma once

#include "VLCManager.h"

#include <QObject>

// Counts the calls that would start a paused player again: play(), and pause() on a paused one
// (LibVLC's pause toggles). LibVLC leaves a pause only when asked, so a player still paused with
// none of these since has stayed paused.
class ResumeRequests final : public QObject
{
public:
    explicit ResumeRequests(VLCManager *engine)
    {
        connect(engine, &VLCManager::playRequested, this, [this] { ++requests; });
        connect(engine, &VLCManager::pauseRequested, this, [this, engine] {
            if (engine->isPaused())
                ++requests;
        });
    }

    int count() const { return requests; }

private:
    int requests = 0;
};
