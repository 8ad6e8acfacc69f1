// The screensaver held off while a video plays, against a stand-in for the desktop's
// org.freedesktop.ScreenSaver service on a private session bus, and the real engine.
#include "MainWindowHarness.h"
#include "ScreenSaverInhibitor.h"
#include "TestMedia.h"

#include <QDBusConnection>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;
const QString saverService = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

// Counts the inhibitions that are held. It runs on a thread of its own, since the player asks
// it with blocking calls from the GUI thread.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Inhibit and UnInhibit change it on the service thread while the tests read it from the GUI
    // thread, hence the atomic.
    std::atomic<int> held { 0 };
    // Starts at 1, so the first inhibition does not get cookie 0, which UnInhibit takes as no
    // inhibition.
    std::atomic<uint> nextCookie { 1 };

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(application)
        Q_UNUSED(reason)
        ++held;
        return nextCookie++;
    }
    void UnInhibit(uint cookie)
    {
        // Any other cookie lowers the count without a look at whether it was handed out, so a
        // second release of the same one would show as -1.
        if (cookie != 0)
            --held;
    }
};

class tst_ScreenSaverInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void heldWhilePlayingOnly();
    void releasedOnExit();
    void nothingWithoutTheService();

private:
    void startService();
    void playClip();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    QThread serviceThread;
    // Null in a test that did not call startService(); cleanup() goes by that to decide whether
    // there is a service to take down.
    FakeScreenSaver *saver = nullptr;
};

void tst_ScreenSaverInhibitor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A skip here skips every test of the class, as each one plays with the real D-Bus client
    // code.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus (dbus-daemon is needed)");
}

void tst_ScreenSaverInhibitor::init()
{
    dir = std::make_unique<QTemporaryDir>();
    window = startedWindow();
    QVERIFY(window);
}

void tst_ScreenSaverInhibitor::cleanup()
{
    // The window goes while the service still answers, so a release made on its way out is not
    // left waiting, and before the directory that holds its clip.
    window.reset();
    dir.reset();
    if (saver) {
        QDBusConnection fake = QDBusConnection(QStringLiteral("fake-saver"));
        fake.unregisterService(saverService);
        fake.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-saver"));
        // The object lives on this thread, so it may be deleted only once the thread has ended.
        // The thread itself is started again by the next startService().
        serviceThread.quit();
        serviceThread.wait();
        delete saver;
        saver = nullptr;
    }
}

void tst_ScreenSaverInhibitor::startService()
{
    // Made without a parent, since an object with one cannot be moved to another thread.
    saver = new FakeScreenSaver;
    saver->moveToThread(&serviceThread);
    serviceThread.start();
    // A named connection of its own makes the fake a separate client on the bus, apart from the
    // shared sessionBus() connection.
    QDBusConnection fake
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-saver"));
    QVERIFY(fake.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), saver,
                                QDBusConnection::ExportAllSlots));
    // The name is taken last: whoever sees it on the bus finds the object already there.
    QVERIFY(fake.registerService(saverService));
}

void tst_ScreenSaverInhibitor::playClip()
{
    const QString clip = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window->openPaths({ clip });
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
}

void tst_ScreenSaverInhibitor::heldWhilePlayingOnly()
{
    startService();
    // Built once the service is up, so the name has an owner from the inhibitor's start.
    auto *inhibitor = new ScreenSaverInhibitor(window->engine(), window.get());
    playClip();
    // Exactly 1 is asked for: an inhibition taken twice for the same playback would show as 2.
    QTRY_COMPARE_WITH_TIMEOUT(saver->held.load(), 1, PlayTimeout);
    QVERIFY(inhibitor->isInhibiting());

    window->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(saver->held.load(), 0, PlayTimeout);
    window->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(saver->held.load(), 1, PlayTimeout);
    window->stop();
    QTRY_COMPARE_WITH_TIMEOUT(saver->held.load(), 0, PlayTimeout);
    QVERIFY(!inhibitor->isInhibiting());
}

void tst_ScreenSaverInhibitor::releasedOnExit()
{
    startService();
    auto *inhibitor = new ScreenSaverInhibitor(window->engine(), window.get());
    playClip();
    QTRY_COMPARE_WITH_TIMEOUT(saver->held.load(), 1, PlayTimeout);
    delete inhibitor;
    // Compared at once, without a retry: the release has to be through by the time the destructor
    // returns.
    QCOMPARE(saver->held.load(), 0);
}

void tst_ScreenSaverInhibitor::nothingWithoutTheService()
{
    // On the stack, so it is gone before cleanup() destroys the window whose engine it was given.
    ScreenSaverInhibitor inhibitor(window->engine());
    playClip();
    // A time past 0 shows that playback truly ran on with nobody owning the service's name.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 0, PlayTimeout);
    QVERIFY(!inhibitor.isInhibiting());
}

QTEST_MAIN(tst_ScreenSaverInhibitor)
#include "tst_ScreenSaverInhibitor.moc"
