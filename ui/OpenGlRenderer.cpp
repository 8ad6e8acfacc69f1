#include "OpenGlRenderer.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A driver that hangs in the child must not hang the start: past this, no OpenGL.
constexpr int childAnswerTimeoutMs = 3000;

// What Mesa's software renderers call themselves.
bool isSoftware(const QByteArray &renderer)
{
    const QByteArray name = renderer.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swrast")
        || name.contains("software");
}

bool checkHere()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return false;
    const auto *renderer
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool hardware = renderer && !isSoftware(QByteArray(renderer));
    context.doneCurrent();
    return hardware;
}

#ifdef Q_OS_UNIX
// The child that checks, and the pipe it answers on.
struct Child
{
    pid_t pid = -1;
    int answer = -1;
};
Child child;

bool collectChild()
{
    pollfd ready { child.answer, POLLIN, 0 };
    char byte = '0';
    const bool answered
        = poll(&ready, 1, childAnswerTimeoutMs) == 1 && read(child.answer, &byte, 1) == 1;
    if (!answered)
        kill(child.pid, SIGKILL);
    close(child.answer);
    waitpid(child.pid, nullptr, 0);
    child = {};
    return answered && byte == '1';
}
#endif

} // namespace

void OpenGlRenderer::startCheck(int &argc, char **argv)
{
#ifdef Q_OS_UNIX
    int fds[2];
    if (child.pid > 0 || pipe(fds) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const QGuiApplication app(argc, argv);
        const char byte = checkHere() ? '1' : '0';
        const bool written = write(fds[1], &byte, 1) == 1;
        // Nothing of the parent's (buffers, handlers) runs in the child on its way out.
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    child = { pid, fds[0] };
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

bool OpenGlRenderer::runsOnHardware()
{
#ifdef Q_OS_UNIX
    if (child.pid > 0)
        return collectChild();
#endif
    return checkHere();
}
