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

    static QByteArrayList arguments();
    // Null when LibVLC cannot start.
    static libvlc_instance_t *createInstance();
};
