#pragma once

#include <QtGlobal>

#include <cstdarg>
#include <optional>

// Reads LibVLC's log for the one thing it tells nowhere else: that the audio output lost its
// timing, and how far ahead of the clock its sound then went.
namespace AudioTimingLog {

// The output lost its timing without saying how far its sound went.
constexpr qint64 SoundAheadUnknown = -1;

// For a message LibVLC logs at level with this format and these arguments: none when it is not
// about lost audio timing, else how many ms ahead the sound went, or SoundAheadUnknown.
std::optional<qint64> soundAheadAfterLoss(int level, const char *format, va_list args);

} // namespace AudioTimingLog
