#pragma once

// The player states LibVLC reports through VLCManager::stateChanged: its event codes.
namespace EngineState {

enum Code : int {
    Opening = 258,
    Buffering = 259,
    Playing = 260,
    Paused = 261,
    Stopped = 262,
    EndReached = 265,
    EncounteredError = 266,
};

} // namespace EngineState
