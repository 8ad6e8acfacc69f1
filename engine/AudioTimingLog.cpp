#include "AudioTimingLog.h"

#include <vlc/vlc.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace AudioTimingLog {

// After "playback way too late (...): flushing buffers" the sound can be anywhere; the "playback
// way too early (-D): playing silence" that follows says how far (D us) it went ahead: the
// silence meant to put it back is heard only later.
std::optional<qint64> soundAheadAfterLoss(int level, const char *format, va_list args)
{
    static constexpr char prefix[] = "playback way too ";
    static constexpr char early[] = "early";
    if (level != LIBVLC_WARNING || !format || std::strncmp(format, prefix, sizeof(prefix) - 1) != 0)
        return std::nullopt;
    if (std::strncmp(format + sizeof(prefix) - 1, early, sizeof(early) - 1) != 0)
        return SoundAheadUnknown;

    std::array<char, 128> text {};
    std::vsnprintf(text.data(), text.size(), format, args);
    const char *figure = std::strchr(text.data(), '(');
    const long long driftUs = figure ? std::strtoll(figure + 1, nullptr, 10) : 0;
    if (driftUs >= 0)
        return SoundAheadUnknown;
    return (-driftUs + 999) / 1000;
}

} // namespace AudioTimingLog
