/*
 * Makes a throwaway OpenGL context on an offscreen surface, reads the renderer name the driver
 * reports and says whether it is something other than a software rasteriser.
 */
#include "OpenGlRenderer.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

// What Mesa's software renderers call themselves.
bool isSoftware(const QByteArray &renderer)
{
    const QByteArray name = renderer.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swrast")
        || name.contains("software");
}

} // namespace

bool OpenGlRenderer::runsOnHardware()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return false;
    // The name may be null, which counts as no hardware. It belongs to OpenGL, so it is checked
    // before the context is released.
    const auto *renderer
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool hardware = renderer && !isSoftware(QByteArray(renderer));
    context.doneCurrent();
    return hardware;
}
