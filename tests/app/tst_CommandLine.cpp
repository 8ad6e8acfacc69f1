// The installed program as a file manager or a terminal starts it: the real binary, with files
// on its command line, and a second start handing its file to the first.
#include "MprisService.h"
#include "TestMedia.h"
#include "XWindows.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Compares the whole title, so "Korvalen Player" is not satisfied by "clip.mp4 - Korvalen Player".
// The windows are listed anew on each call, which lets callers poll it.
bool hasWindowNamed(qint64 pid, const QString &name)
{
    const QStringList ids = XWindows::visibleWindows(pid);
    return std::any_of(ids.begin(), ids.end(),
                       [&name](const QString &id) { return XWindows::windowName(id) == name; });
}

// The running player's MPRIS playback status, or empty without a bus.
QString playbackStatus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    QDBusInterface player(QStringLiteral("org.mpris.MediaPlayer2.korvalen_player"),
                          QLatin1String(MprisService::objectPath),
                          QStringLiteral("org.mpris.MediaPlayer2.Player"), bus);
    // A player that has not yet reached the bus gives an invalid value and so an empty text, which
    // lets the caller keep asking until the status appears.
    return player.property("PlaybackStatus").toString();
}

} // namespace

// Starts the real binary as separate processes and judges them from outside, by window titles,
// exit codes and the session bus. Players that stay open are kept in the players list, so
// cleanup() can end them even when a check fails halfway.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void versionPrintsTheProjectVersion();
    void fileArgumentOpensAndPlaysIt();
    void missingFileShowsTheOpenMessage();
    void secondStartHandsItsFileOver();
    void cleanup();

private:
    // Returns without waiting for the process to run; callers must call waitForStarted() before
    // they use its process id.
    std::unique_ptr<QProcess> startPlayer(const QStringList &arguments);
    // True only if the player is still running and shows the window at the end. The wait runs the
    // event loop, through which QProcess learns that the player has ended.
    bool waitForWindow(QProcess &player, const QString &name);

    QTemporaryDir dir;
    // Held by pointer so that a reference to one player stays valid when the list grows, as
    // secondStartHandsItsFileOver() needs when it adds its second process.
    std::vector<std::unique_ptr<QProcess>> players;
};

void tst_CommandLine::init()
{
    // A skip in init() passes over the test about to run, the version test included.
    if (!XWindows::available())
        QSKIP("xdotool and xprop are needed to see the player's windows");
}

std::unique_ptr<QProcess> tst_CommandLine::startPlayer(const QStringList &arguments)
{
    auto player = std::make_unique<QProcess>();
    player->setProgram(qEnvironmentVariable("KORVALEN_BINARY"));
    player->setArguments(arguments);
    // The player's own output appears in the test's log. The version test does not use this helper
    // because it has to read that output itself.
    player->setProcessChannelMode(QProcess::ForwardedChannels);
    player->start();
    return player;
}

bool tst_CommandLine::waitForWindow(QProcess &player, const QString &name)
{
    // Taken before the wait, since processId() is 0 once the process has ended.
    const qint64 pid = player.processId();
    // A player that ended fails at once, not after the whole wait.
    return QTest::qWaitFor(
               [&] { return player.state() != QProcess::Running || hasWindowNamed(pid, name); },
               30000)
        && player.state() == QProcess::Running && hasWindowNamed(pid, name);
}

void tst_CommandLine::versionPrintsTheProjectVersion()
{
    QProcess player;
    player.start(qEnvironmentVariable("KORVALEN_BINARY"), { QStringLiteral("--version") });
    QVERIFY(player.waitForFinished(10000));
    QCOMPARE(player.exitCode(), 0);
    // The version macro is a string literal joined on at compile time; trimming removes the line
    // end after it.
    QCOMPARE(QString::fromUtf8(player.readAllStandardOutput()).trimmed(),
             QStringLiteral("korvalen-player " KORVALEN_VERSION));
}

void tst_CommandLine::fileArgumentOpensAndPlaysIt()
{
    const QString clip = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    players.push_back(startPlayer({ clip }));
    QProcess &player = *players.back();
    QVERIFY(player.waitForStarted());
    // The title names the video once it is open, without the start-up prompt in between.
    QVERIFY(waitForWindow(player, QStringLiteral("clip.mp4 - Korvalen Player")));
    QVERIFY(!hasWindowNamed(player.processId(), QStringLiteral("Welcome to Korvalen Player")));
    // Without a session bus the title alone has to do. With one, the status is polled, as the
    // title may come before playback starts.
    if (QDBusConnection::sessionBus().isConnected())
        QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(), QStringLiteral("Playing"), 15000);
}

void tst_CommandLine::missingFileShowsTheOpenMessage()
{
    players.push_back(startPlayer({ dir.filePath(QStringLiteral("no such video.mp4")) }));
    QProcess &player = *players.back();
    QVERIFY(player.waitForStarted());
    // The Open dialog's box, and the player stays.
    QVERIFY(waitForWindow(player, QStringLiteral("Error")));
    QVERIFY(hasWindowNamed(player.processId(), QStringLiteral("Korvalen Player")));
}

// The two files have different names, so the first window's title tells which of them is open.
void tst_CommandLine::secondStartHandsItsFileOver()
{
    const QString first = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir.path());
    const QString second = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    players.push_back(startPlayer({ first }));
    QProcess &running = *players.back();
    QVERIFY(running.waitForStarted());
    QVERIFY(waitForWindow(running, QStringLiteral("silent.mp4 - Korvalen Player")));

    players.push_back(startPlayer({ second }));
    QProcess &again = *players.back();
    // The second process must end by itself and without an error; it is the first one whose title
    // then changes.
    QVERIFY(again.waitForFinished(15000));
    QCOMPARE(again.exitStatus(), QProcess::NormalExit);
    QCOMPARE(again.exitCode(), 0);
    QVERIFY(waitForWindow(running, QStringLiteral("clip.mp4 - Korvalen Player")));
}

void tst_CommandLine::cleanup()
{
    for (const auto &player : players) {
        player->terminate();
        // Asks politely first and kills after 10 s. For a player that has already ended the wait
        // returns false at once, and kill() then does nothing.
        if (!player->waitForFinished(10000)) {
            player->kill();
            player->waitForFinished(10000);
        }
    }
    // Cleared only after the processes are gone, because destroying a running QProcess kills it
    // with a warning.
    players.clear();
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
