#include "AppStyle.h"
#include "CommandLine.h"
#include "LoadingSplash.h"
#include "Logging.h"
#include "MainWindow.h"
#include "MemoryTuning.h"
#include "MprisService.h"
#include "ScreenSaverInhibitor.h"
#include "OpenGlRenderer.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "TranslationLoader.h"
#include "VLCOptions.h"
#include "XVideo.h"

#include <QApplication>
#include <QMessageBox>
#include <QByteArray>
#include <QFileInfo>

#include <cstdlib>
#include <memory>

#ifdef KORVALEN_HAVE_XLIB
#include <X11/Xlib.h>
#endif

namespace {

// The video is drawn into a native X11 child window; a Wayland surface cannot host it. So on a
// Wayland session the program runs through XWayland, unless the user picked a platform.
void preferX11()
{
#ifdef Q_OS_LINUX
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
#endif
#ifdef KORVALEN_HAVE_XLIB
    // LibVLC's OpenGL output (GLX) needs Xlib made thread-safe before anyone (Qt included) opens
    // a display.
    XInitThreads();
#endif
}

// Without TZ, the C library looks at /etc/localtime again at every local-time conversion, and a
// skip list's segments each carry a local creation time: naming the file once makes reading a
// long list several times faster.
void cacheLocalTimeZone()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryTuning::apply();
    const CommandLine commandLine(argc, argv);
    if (commandLine.shouldExit())
        return commandLine.exitCode();
    preferX11();
    cacheLocalTimeZone();
#ifdef KORVALEN_HAVE_XLIB
    // Runs beside the start of this process; its answer is taken before the engine starts.
    OpenGlRenderer::startCheck(argc, argv);
#endif
    // Only the video surface needs a native window of its own; by default its siblings (top bar,
    // control bar) would get one each too, which costs time at start and nothing else.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    AppStyle::apply(app);
    TranslationLoader::install(
        app,
        TranslationLoader::localeFor(Settings::instance()->get(SettingsTable::interfaceLanguage)));
    SingleInstance instance;
    switch (instance.handOver(commandLine.paths())) {
    case SingleInstance::HandOver::Taken:
        return EXIT_SUCCESS;
    case SingleInstance::HandOver::NoPlayer:
        instance.listen();
        break;
    case SingleInstance::HandOver::NoAnswer:
        // A second player beside one that is only slow would run two filters on one screen and
        // fight over the resume point; the user hears why nothing opened instead.
        qCWarning(lcInstance, "The running Korvalen Player did not answer; not starting another.");
        QMessageBox::warning(nullptr, QObject::tr("Korvalen Player"),
                             QObject::tr("Korvalen Player is already running but did not answer, "
                                         "so nothing was opened.\n\nTry again in a moment."));
        return EXIT_FAILURE;
    }

    auto *splash = new LoadingSplash;
    splash->setMessage(QObject::tr("Initializing Korvalen Player..."));
    splash->show();
    QCoreApplication::processEvents();

#ifdef KORVALEN_HAVE_XLIB
    // LibVLC's OpenGL output needs Xlib made thread-safe, which only this executable does.
    VLCOptions::setHardwareOpenGl(OpenGlRenderer::runsOnHardware());
#endif
#ifdef KORVALEN_HAVE_XCB
    VLCOptions::setVideoAdaptor(XVideo::available());
#endif
    // Deleted when the event loop has ended, so that playback stops before LibVLC is released.
    const auto window = std::make_unique<MainWindow>();
    window->openPaths(commandLine.paths());
    QObject::connect(&instance, &SingleInstance::pathsReceived, window.get(),
                     [window = window.get()](const QStringList &paths) {
                         window->openPaths(paths);
                         window->bringToFront();
                     });
    // Connected before anything runs the event loop: setMessage() below does, and the engine may
    // be ready by then.
    QObject::connect(
        window.get(), &MainWindow::loadingComplete, splash,
        [window = window.get(), splash] {
            window->showAsRemembered();
            splash->close();
            splash->deleteLater();
            // Both work without a session bus, and do nothing then.
            new MprisService(window, window);
            new ScreenSaverInhibitor(window->engine(), window);
        },
        Qt::DirectConnection);
    QObject::connect(window.get(), &MainWindow::loadingFailed, splash, [splash] {
        splash->close();
        splash->deleteLater();
        QCoreApplication::exit(EXIT_FAILURE);
    });
    splash->setMessage(QObject::tr("Loading video player engine..."));

    return QApplication::exec();
}
