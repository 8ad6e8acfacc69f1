#pragma once

#include <optional>

// Which OpenGL renderer the display offers: the video output draws through it only where it runs
// on a graphics card, since a software renderer costs more than scaling in the X11 output.
namespace OpenGlRenderer {

// Starts the check in a child process, where the platform has fork, so that the OpenGL stack it
// loads (Mesa's software renderer brings LLVM, some 50 MB resident) never stays in this one.
// Call before the application object is made and before any thread starts; the child makes its
// own application from argc and argv.
void startCheck(int &argc, char **argv);

// The answer of the check started: the one remembered from an earlier check with the same
// drivers and settings, else the child's, waited for; without a check started, the check runs
// here and needs a QGuiApplication. False where no OpenGL context can be made.
bool runsOnHardware();

// What an earlier check answered, while the OpenGL libraries it loaded and the environment they
// read are as they were then.
std::optional<bool> rememberedAnswer();

} // namespace OpenGlRenderer
