#pragma once

// Which OpenGL renderer the display offers: the video output draws through it only where it runs
// on a graphics card, since a software renderer costs more than scaling in the X11 output.
namespace OpenGlRenderer {

// Needs a QGuiApplication; false where no OpenGL context can be made.
bool runsOnHardware();

} // namespace OpenGlRenderer
