// The player's start as a user sees it: the built program on the test's X display, looked at
// from outside with the X tools.
#include "XWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace XWindows;

namespace {

bool isMaximised(const QString &id)
{
    const QString state = property(id, QStringLiteral("_NET_WM_STATE"));
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The top-level window of that name; its native children carry the name too.
bool hasMaximisedWindowNamed(qint64 pid, const QString &name)
{
    const QStringList ids = visibleWindows(pid);
    return std::any_of(ids.begin(), ids.end(), [&name](const QString &id) {
        return windowName(id) == name && isMaximised(id);
    });
}

bool showsSplash(qint64 pid)
{
    const QStringList ids = visibleWindows(pid);
    return std::any_of(ids.begin(), ids.end(),
                       [](const QString &id) { return windowSize(id) == QSize(450, 350); });
}

} // namespace

class tst_MainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReplacesSplashMaximised_data();
    void windowReplacesSplashMaximised();
    void cleanup();

private:
    QString startCompositor();

    QProcess player;
    QProcess compositor;
};

void tst_MainWindowStartup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!available())
        QSKIP("xdotool and xprop are needed to look at the player's windows");
}

void tst_MainWindowStartup::windowReplacesSplashMaximised_data()
{
    QTest::addColumn<QString>("sessionType");
    QTest::newRow("X11 session") << QStringLiteral("x11");
    // The video needs an X11 window: on Wayland the program still runs through X (XWayland).
    QTest::newRow("Wayland session") << QStringLiteral("wayland");
}

void tst_MainWindowStartup::windowReplacesSplashMaximised()
{
    QFETCH(QString, sessionType);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
    if (sessionType == QLatin1String("wayland")) {
        const QString display = startCompositor();
        if (display.isEmpty())
            QSKIP("weston is needed for a Wayland session");
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display);
    }
    player.setProcessEnvironment(environment);
    player.setProgram(qEnvironmentVariable("KORVALEN_BINARY"));
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start();
    QVERIFY(player.waitForStarted());
    const qint64 pid = player.processId();

    const auto shown = [&] {
        return hasMaximisedWindowNamed(pid, QStringLiteral("Korvalen Player"));
    };
    // A player that ended (no display, a crash) fails at once, not after the whole wait.
    QTRY_VERIFY_WITH_TIMEOUT(player.state() != QProcess::Running || shown(), 30000);
    QCOMPARE(player.state(), QProcess::Running);
    QVERIFY(shown());
    QTRY_VERIFY(!showsSplash(pid));
}

void tst_MainWindowStartup::cleanup()
{
    for (QProcess *process : { &player, &compositor }) {
        process->kill();
        process->waitForFinished(10000);
    }
}

// A headless Wayland compositor beside the test's X server; returns its display name.
QString tst_MainWindowStartup::startCompositor()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty() || qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return {};
    const QString display
        = QStringLiteral("wayland-korvalen-%1").arg(QCoreApplication::applicationPid());
    compositor.start(weston,
                     { QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--socket=") + display, QStringLiteral("--idle-time=0") });
    const QString socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
    if (!compositor.waitForStarted() || !QTest::qWaitFor([&] { return QFileInfo::exists(socket); }))
        return {};
    return display;
}

QTEST_GUILESS_MAIN(tst_MainWindowStartup)
#include "tst_MainWindowStartup.moc"
