#pragma once

#include <functional>

// Work too long for the GUI thread, such as a password digest, run on a thread of its own while
// the window goes on drawing.
namespace BackgroundWork {

// Returns when the work is done. Meanwhile paints, timers and queued signals are handled, the
// user's clicks and keys are held back until it returns.
void runAndWait(const std::function<void()> &work);

} // namespace BackgroundWork
