// The desktop's player controls over a private session bus: MPRIS calls from another bus
// connection, as a media-key daemon makes them, reach the real window and its segment lock.
#include "MainWindowHarness.h"
#include "MprisService.h"
#include "Segment.h"
#include "TestMedia.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

// Plays the part of a desktop controller: call() and property() speak to the service over the bus,
// while the results are mostly checked directly on the player inside the window.
class tst_MprisService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setPositionInLockedSegment_data();
    void setPositionInLockedSegment();
    void playPauseToggles();
    void volumeIsThePlayers();
    void metadataNamesTheVideo();
    void identifiesTheDesktopEntry();

private:
    // Calls the player from the controller's own connection; the window's event loop runs
    // meanwhile, as it would for a call from another process.
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    // Gives an invalid QVariant on an error reply, an empty one or a timeout, so a comparison with
    // an expected value fails.
    QVariant property(const QString &name);
    void playClip();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    // Not deleted by the test: cleanup() resets only the window it was made with, and init() sets
    // a new one before it is used again.
    MprisService *service = nullptr;
};

void tst_MprisService::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A skip here leaves out all the tests, as none can do without a bus.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus (dbus-daemon is needed)");
}

void tst_MprisService::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    service = new MprisService(window.get(), window.get());
    // call() addresses its messages to this name, so an empty one would make the other checks
    // pointless.
    QVERIFY(!service->serviceName().isEmpty());
}

void tst_MprisService::cleanup()
{
    window.reset();
    dir.reset();
}

QDBusMessage tst_MprisService::call(const QString &interface, const QString &method,
                                    const QVariantList &arguments)
{
    // A connection of its own beside sessionBus(), so calls pass through the bus daemon. Asking
    // again for the same name returns the connection already open.
    QDBusConnection controller
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("controller"));
    QDBusMessage message = QDBusMessage::createMethodCall(
        service->serviceName(), QLatin1String(MprisService::objectPath), interface, method);
    message.setArguments(arguments);
    // Asynchronous because the service answers in this very thread: a blocking call would keep it
    // from running and wait in vain. qWaitFor() keeps the event loop going until the reply is
    // there.
    QDBusPendingCall pending = controller.asyncCall(message);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
        return {};
    // Reached only with a finished call; after 10 s without one, the empty message above is
    // returned, whose type is not ReplyMessage.
    return pending.reply();
}

QVariant tst_MprisService::property(const QString &name)
{
    const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), { playerInterface, name });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its result in a D-Bus variant, which is taken off here. A map such as Metadata is
    // still packed after that, so its callers use qdbus_cast.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

void tst_MprisService::playClip()
{
    const QString clip = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window->openPaths({ clip });
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 0, PlayTimeout);
}

void tst_MprisService::setPositionInLockedSegment_data()
{
    // Target and landing are in milliseconds on the player's clock.
    QTest::addColumn<qint64>("target");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<bool>("pausedBefore");
    QTest::addColumn<bool>("paused");
    // Nearer the end: past the segment; nearer the start: paused just before it, as from the seek
    // bar, never on its first frame.
    QTest::newRow("near the end") << qint64(55000) << qint64(60000) << false << false;
    // 42 000 lies 2 000 from the start and 18 000 from the end, so it goes to the start, and lands
    // 40 ms ahead of it: 40 000 - 40 = 39 960.
    QTest::newRow("near the start") << qint64(42000) << qint64(39960) << false << true;
    QTest::newRow("paused, at the start") << qint64(40000) << qint64(39960) << true << true;
}

void tst_MprisService::setPositionInLockedSegment()
{
    QFETCH(qint64, target);
    QFETCH(qint64, landing);
    QFETCH(bool, pausedBefore);
    QFETCH(bool, paused);
    playClip();
    segments(*window)->addSegment(Segment(40000, 60000, QStringLiteral("scene")));
    if (pausedBefore) {
        player(*window)->pause();
        // The pause takes effect later than the call, and this row is about a seek from a settled
        // pause.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPaused(), PlayTimeout);
    }

    // SetPosition applies to the track whose id it is given, and MPRIS ignores a stale one, so the
    // current id is read first.
    const QVariantMap metadata = qdbus_cast<QVariantMap>(property(QStringLiteral("Metadata")));
    const auto track = metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>();
    QVERIFY(!track.path().isEmpty());
    // MPRIS counts in microseconds, so 42 000 ms is sent as 42 000 000, in the 64-bit type the
    // method expects.
    const QDBusMessage reply = call(playerInterface, QStringLiteral("SetPosition"),
                                    { QVariant::fromValue(track), qlonglong(target * 1000) });
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);

    VLCManager *engine = player(*window);
    if (paused) {
        QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
        // Together the two conditions allow 39 920 to 39 999: close to the landing, yet not on the
        // segment's first frame at 40 000.
        QTRY_VERIFY2(qAbs(engine->getTime() - landing) <= 40 && engine->getTime() < 40000,
                     qPrintable(QString::number(engine->getTime())));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() >= landing, PlayTimeout);
        // The video plays on, so the time may already be past the landing; below 62 000 it still
        // comes from this seek.
        QVERIFY(engine->getTime() < landing + 2000);
    }
}

void tst_MprisService::playPauseToggles()
{
    playClip();
    VLCManager *engine = player(*window);
    QCOMPARE(call(playerInterface, QStringLiteral("PlayPause")).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    // Each retry makes a new bus call, so this waits until the published status has caught up with
    // the player.
    QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    QCOMPARE(call(playerInterface, QStringLiteral("PlayPause")).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPlaying(), PlayTimeout);
    QTRY_COMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
}

// The volume the player's own sound output plays at, as the control bar set it.
void tst_MprisService::volumeIsThePlayers()
{
    playClip();
    auto *slider = controls(*window)->findChild<QSlider *>(QStringLiteral("volumeSlider"));
    QVERIFY(slider);
    slider->setValue(30);
    QTRY_COMPARE(player(*window)->getVolume(), 30);
    // MPRIS volume runs from 0.0 to 1.0, so 30 on the slider is 0.3; QCOMPARE allows for rounding
    // in doubles.
    QCOMPARE(property(QStringLiteral("Volume")).toDouble(), 0.3);
    slider->setValue(100);
    QTRY_COMPARE(property(QStringLiteral("Volume")).toDouble(), 1.0);
}

void tst_MprisService::metadataNamesTheVideo()
{
    playClip();
    QVariantMap metadata;
    // The length may become known only after playback has begun. Each try fetches the map anew,
    // and the assignment keeps the last one for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (metadata = qdbus_cast<QVariantMap>(property(QStringLiteral("Metadata"))))
            .contains(QStringLiteral("mpris:length")),
        PlayTimeout);
    QCOMPARE(metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("clip"));
    // Microseconds to whole seconds: the division drops the rest, so a clip slightly longer than
    // 120 s passes too.
    QCOMPARE(metadata.value(QStringLiteral("mpris:length")).toLongLong() / 1000000, 120);
}

void tst_MprisService::identifiesTheDesktopEntry()
{
    const QDBusMessage reply
        = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
               { QStringLiteral("org.mpris.MediaPlayer2") });
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().first());
    QCOMPARE(properties.value(QStringLiteral("DesktopEntry")).toString(),
             QStringLiteral("korvalen-player"));
    const QStringList types = properties.value(QStringLiteral("SupportedMimeTypes")).toStringList();
    QVERIFY(types.contains(QStringLiteral("video/mp4")));
    QVERIFY(types.contains(QStringLiteral("video/x-matroska")));
    // Besides the two types named above, the list may hold nothing but video.
    for (const QString &type : types)
        QVERIFY2(type.startsWith(QLatin1String("video/")), qPrintable(type));
}

QTEST_MAIN(tst_MprisService)
#include "tst_MprisService.moc"
