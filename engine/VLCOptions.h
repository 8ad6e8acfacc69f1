#pragma once

#include <QByteArrayList>

struct libvlc_instance_t;

// The arguments every LibVLC instance of the program is created with, the main player's and the
// editor preview's alike, and the video output they choose.
class VLCOptions final
{
public:
    // Whether OpenGL draws on the graphics card here (a software renderer scales worse than the
    // X11 output does). Decided once at start-up, before the first instance is created.
    static void setHardwareOpenGl(bool available);
    // Whether the X server scales pictures itself (an Xv adaptor). Decided once, as above.
    static void setVideoAdaptor(bool available);
    // Where neither scales, the program draws the pictures itself (LibVLC's own software output
    // scales a paused picture again every 80 ms). KORVALEN_VIDEO_OUTPUT=window or =frames
    // overrides the choice, for comparisons.
    static bool drawsFrames();

    static QByteArrayList arguments();
    // Null when LibVLC cannot start.
    static libvlc_instance_t *createInstance();
};
