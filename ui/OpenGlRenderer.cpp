#include "OpenGlRenderer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSaveFile>
#include <QStandardPaths>

#include <thread>
#include <utility>

#ifdef Q_OS_UNIX
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A driver that hangs in the child must not hang the start: past this, no OpenGL.
constexpr int childAnswerTimeoutMs = 3000;
const QByteArray rememberedHeader = QByteArrayLiteral("korvalen opengl check 1\n");
// What the OpenGL stack reads from the environment to choose its driver.
const char *const stackVariables[] = {
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "XDG_SESSION_TYPE",
    "LIBGL_ALWAYS_SOFTWARE",
    "GALLIUM_DRIVER",
    "MESA_LOADER_DRIVER_OVERRIDE",
    "__GLX_VENDOR_LIBRARY_NAME",
    "__EGL_VENDOR_LIBRARY_FILENAMES",
    "LD_LIBRARY_PATH",
    "QT_XCB_GL_INTEGRATION",
    "QT_OPENGL",
};

// What Mesa's software renderers call themselves.
bool isSoftware(const QByteArray &renderer)
{
    const QByteArray name = renderer.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swrast")
        || name.contains("software");
}

#ifdef Q_OS_UNIX
QByteArray loadedStackLines();
#endif

// loaded: where given, the libraries of the OpenGL stack, listed while they are loaded.
bool checkHere(QByteArray *loaded = nullptr)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return false;
    const auto *renderer
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool hardware = renderer && !isSoftware(QByteArray(renderer));
#ifdef Q_OS_UNIX
    if (loaded)
        *loaded = loadedStackLines();
#else
    Q_UNUSED(loaded);
#endif
    context.doneCurrent();
    return hardware;
}

QString rememberedPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("opengl-check"));
}

QByteArray environmentLines()
{
    QByteArray lines;
    for (const char *name : stackVariables)
        lines += QByteArray("env ") + name + '=' + qgetenv(name) + '\n';
    return lines;
}

QByteArray fileLine(const QByteArray &path)
{
    const QFileInfo file(QFile::decodeName(path));
    return "lib " + path + '\t' + QByteArray::number(file.size()) + '\t'
        + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n';
}

#ifdef Q_OS_UNIX
// The libraries of the OpenGL stack this process loaded, each with its size and time: a driver
// installed or updated since changes them.
QByteArray loadedStackLines()
{
    QByteArray lines;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) {
            const QByteArray path(info->dlpi_name);
            const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
            if (name.contains("GL") || name.contains("dri") || name.contains("LLVM")
                || name.contains("nvidia") || name.contains("drm") || name.contains("gbm"))
                *static_cast<QByteArray *>(out) += fileLine(path);
            return 0;
        },
        &lines);
    return lines;
}

// The child that checks, and the pipe it answers on.
struct Child
{
    pid_t pid = -1;
    int answer = -1;
};
Child child;

// The child's answer ('1' or '0'), then the libraries it loaded; empty when it gave none in time.
QByteArray collect(Child checking)
{
    QByteArray answer;
    char buffer[4096];
    for (;;) {
        pollfd ready { checking.answer, POLLIN, 0 };
        if (poll(&ready, 1, childAnswerTimeoutMs) != 1)
            break;
        const ssize_t read = ::read(checking.answer, buffer, sizeof buffer);
        if (read <= 0)
            break;
        answer.append(buffer, qsizetype(read));
    }
    if (answer.isEmpty())
        kill(checking.pid, SIGKILL);
    close(checking.answer);
    waitpid(checking.pid, nullptr, 0);
    return answer;
}

void remember(const QByteArray &answer)
{
    if (answer.isEmpty())
        return;
    QDir().mkpath(QFileInfo(rememberedPath()).path());
    QSaveFile file(rememberedPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(rememberedHeader + "answer " + answer.left(1) + '\n' + environmentLines()
               + answer.mid(1));
    file.commit();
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
        QByteArray loaded;
        const QByteArray answer = (checkHere(&loaded) ? "1" : "0") + loaded;
        const bool written
            = write(fds[1], answer.constData(), size_t(answer.size())) == ssize_t(answer.size());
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

std::optional<bool> OpenGlRenderer::rememberedAnswer()
{
    QFile file(rememberedPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.read(64 * 1024);
    const QByteArray environment = environmentLines();
    if (!text.startsWith(rememberedHeader + "answer "))
        return std::nullopt;
    const qsizetype answerAt = rememberedHeader.size() + 7;
    const QByteArray rest = text.mid(answerAt + 2);
    if (!rest.startsWith(environment))
        return std::nullopt;
    for (const QByteArray &line : rest.mid(environment.size()).split('\n')) {
        if (line.isEmpty())
            continue;
        const QByteArray path = line.mid(4, line.indexOf('\t') - 4);
        if (!line.startsWith("lib ") || fileLine(path) != line + '\n')
            return std::nullopt;
    }
    return text.at(answerAt) == '1';
}

bool OpenGlRenderer::runsOnHardware()
{
#ifdef Q_OS_UNIX
    if (child.pid > 0) {
        const Child checking = std::exchange(child, {});
        // A remembered answer for the same drivers and settings spares the start the wait; the
        // child's answer is remembered for the next start.
        if (const std::optional<bool> remembered = rememberedAnswer()) {
            std::thread([checking] { remember(collect(checking)); }).detach();
            return *remembered;
        }
        const QByteArray answer = collect(checking);
        remember(answer);
        return answer.startsWith('1');
    }
#endif
    return checkHere();
}
