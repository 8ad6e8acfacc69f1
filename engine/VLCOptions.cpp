#include "VLCOptions.h"

#include <vlc/vlc.h>

#include <QtGlobal>

#include <atomic>
#include <vector>

namespace {

std::atomic<bool> openGlOnHardware { false };
std::atomic<bool> videoAdaptor { false };

const QByteArrayList commonArguments = {
    "--no-video-title-show",
    "--no-stats",
    "--no-snapshot-preview",
    "--intf=dummy",
    "--quiet",
    "--mouse-hide-timeout=0",
    "--no-video-on-top",
    "--no-media-library",
    "--no-osd",
    "--disable-screensaver",
    "--avcodec-fast",
    // Two decoder threads, not LibVLC's one a core (six at most, ten for HEVC): each thread holds
    // two more pictures in flight, some 6 MB at 1080p and 25 MB at 2160p. Measured on a 15-core
    // machine under load: two keep up with 110 Mbit/s 1080p and 330 Mbit/s 2160p H.264 without a
    // dropped frame, for 40 MB (1080p) to 170 MB (2160p) less memory and 5 % less processor time;
    // one thread dropped frames.
    "--avcodec-threads=2",
};

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The picture is scaled by the X server's video adaptor (Xv) where it has one, else by the
// graphics card through GLX where OpenGL runs on one. The last resort scales in software, on
// every frame and on every redraw of a paused picture (LibVLC redraws it every 80 ms): with the
// fast bilinear scaler instead of the bicubic default, which costs several times more.
// EGL stays out: its output crashed inside Mesa when a preview was closed while it was starting.
const QByteArrayList hardwareGlOutput = { "--vout=xcb_xv,gl,xcb_x11", "--gl=glx" };
// Without Xlib outputs (and so without OpenGL) LibVLC keeps to xcb, which needs no XInitThreads.
const QByteArrayList softwareOutput = { "--no-xlib", "--vout=xcb_xv,xcb_x11" };
const QByteArray cheapScaler = "--swscale-mode=0";
#endif

} // namespace

void VLCOptions::setHardwareOpenGl(bool available)
{
    openGlOnHardware = available;
}

void VLCOptions::setVideoAdaptor(bool available)
{
    videoAdaptor = available;
}

bool VLCOptions::drawsFrames()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray chosen = qgetenv("KORVALEN_VIDEO_OUTPUT");
    if (chosen == "window" || chosen == "frames")
        return chosen == "frames";
    return !videoAdaptor && !openGlOnHardware;
#else
    return false;
#endif
}

QByteArrayList VLCOptions::arguments()
{
    QByteArrayList arguments = commonArguments;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    arguments << (openGlOnHardware ? hardwareGlOutput : softwareOutput) << cheapScaler;
#endif
    return arguments;
}

libvlc_instance_t *VLCOptions::createInstance()
{
    const QByteArrayList texts = arguments();
    std::vector<const char *> argv;
    argv.reserve(size_t(texts.size()));
    for (const QByteArray &text : texts)
        argv.push_back(text.constData());
    return libvlc_new(int(argv.size()), argv.data());
}
