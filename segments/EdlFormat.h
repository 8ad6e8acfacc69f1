#pragma once

// The two plain-text cut lists other players read: MPlayer's "START STOP ACTION" and Kodi's
// "START STOP [ACTION]" with time codes and frame numbers.
enum class EdlFormat { MPlayer, Kodi };
