// The player as a user meets it: the built program on the test's X display, answered and quit
// with real key presses, its files looked at afterwards. A clip left at 5 s, with a skip segment
// from 6 s to 20 s, is continued: it must resume there and jump over the segment.
#include "SegmentStorage.h"
#include "TestMedia.h"
#include "XWindows.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace XWindows;

namespace {

constexpr int StartTimeout = 30000;

// The player's position in ms, from its media-player interface on the session bus; -1 while it
// has none there.
qint64 playerPosition(qint64 pid)
{
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.korvalen_player");
    for (const QString &service : { name, name + QStringLiteral(".instance%1").arg(pid) }) {
        QDBusInterface properties(service, QStringLiteral("/org/mpris/MediaPlayer2"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"));
        const QDBusReply<QDBusVariant> position = properties.call(
            QStringLiteral("Get"), QStringLiteral("org.mpris.MediaPlayer2.Player"),
            QStringLiteral("Position"));
        if (position.isValid())
            return position.value().variant().toLongLong() / 1000;
    }
    return -1;
}

// Where the player keeps its resume file, for a user whose configuration folder is configHome.
QString resumeFile(const QString &configHome)
{
    return QDir(configHome).filePath(QStringLiteral("KorvalenPlayer/resume.ini"));
}

// The prompt is the player's window that stands over another one.
QString promptWindow(qint64 pid)
{
    const QStringList ids = visibleWindows(pid);
    for (const QString &id : ids) {
        if (windowName(id) == QLatin1String("Korvalen Player")
            && property(id, QStringLiteral("WM_TRANSIENT_FOR"))
                   .contains(QLatin1String("window id")))
            return id;
    }
    return {};
}

QString windowNamed(qint64 pid, const QString &name)
{
    const QStringList ids = visibleWindows(pid);
    for (const QString &id : ids) {
        if (windowName(id) == name)
            return id;
    }
    return {};
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void continuedClipJumpsOverItsSegment();
    void cleanup();

private:
    QProcess player;
};

void tst_EndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!available())
        QSKIP("xdotool and xprop are needed to drive the player");
}

void tst_EndToEnd::continuedClipJumpsOverItsSegment()
{
    QTemporaryDir home;
    QTemporaryDir media;
    QVERIFY(home.isValid() && media.isValid());
    const QString configHome = home.filePath(QStringLiteral(".config"));
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), media.path());
    QVERIFY(
        SegmentStorage().saveSegments(video, { Segment(6000, 20000, QStringLiteral("scene")) }));
    {
        QSettings resume(resumeFile(configHome), QSettings::IniFormat);
        resume.setValue(QStringLiteral("lastVideo"), video);
        resume.setValue(QStringLiteral("lastPosition"), qint64(5000));
        resume.setValue(QStringLiteral("askOnStartup"), true);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    player.setProcessEnvironment(environment);
    player.setProgram(qEnvironmentVariable("KORVALEN_BINARY"));
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start();
    QVERIFY(player.waitForStarted());
    const qint64 pid = player.processId();

    // "Continue Video" is the prompt's first button, and so its default one.
    QString prompt;
    QTRY_VERIFY_WITH_TIMEOUT(!(prompt = promptWindow(pid)).isEmpty(), StartTimeout);
    QVERIFY(pressKeys(prompt, QStringLiteral("Return")));

    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = windowNamed(pid, QStringLiteral("clip.mp4 - Korvalen Player"))).isEmpty(),
        StartTimeout);
    // From 5 s, past the segment's start at 6 s and some way beyond its end, as the player tells
    // any media-key client on the session bus.
    QTRY_VERIFY_WITH_TIMEOUT(playerPosition(pid) > 22000, StartTimeout);
    QVERIFY(pressKeys(window, QStringLiteral("ctrl+q")));

    QVERIFY(player.waitForFinished(15000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);
    const QSettings resume(resumeFile(configHome), QSettings::IniFormat);
    QCOMPARE(resume.value(QStringLiteral("lastVideo")).toString(), video);
    const qint64 position = resume.value(QStringLiteral("lastPosition")).toLongLong();
    QVERIFY2(position > 20000 && position < 40000, qPrintable(QString::number(position)));
}

void tst_EndToEnd::cleanup()
{
    if (player.state() != QProcess::NotRunning) {
        player.kill();
        player.waitForFinished(10000);
    }
}

QTEST_GUILESS_MAIN(tst_EndToEnd)
#include "tst_EndToEnd.moc"
