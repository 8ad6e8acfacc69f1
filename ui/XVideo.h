#pragma once

// Whether the X server has a video adaptor (XVideo) that scales pictures put to it, through which
// LibVLC lets the server do the scaling. Needs a QGuiApplication on X11; false elsewhere.
namespace XVideo {

bool available();

} // namespace XVideo
