// The engine start failing: this test defines LibVLC's two creation functions itself, so that the
// program (linked into it) calls these; each fails on request and otherwise calls LibVLC's own.
#include "MainWindow.h"
#include "ModalAnswerer.h"

#include <vlc/vlc.h>

#include <QLoggingCategory>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <dlfcn.h>

namespace {

// Both flags are read at every call of the functions below, so a test sets them before it makes
// its window.
bool failInstance = false;
bool failPlayer = false;

// RTLD_NEXT searches the libraries after this program, and so finds LibVLC's function. An ordinary
// lookup could find the one defined here, which would then call itself without end.
template<typename Function> Function realFunction(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// C linkage gives it the very name the program calls. The real function is looked up once, on the
// first call, whether or not that call is to fail.
extern "C" libvlc_instance_t *libvlc_new(int argc, const char *const *argv)
{
    using New = libvlc_instance_t *(*)(int, const char *const *);
    static const New real = realFunction<New>("libvlc_new");
    return failInstance ? nullptr : real(argc, argv);
}

extern "C" libvlc_media_player_t *libvlc_media_player_new(libvlc_instance_t *instance)
{
    using New = libvlc_media_player_t *(*)(libvlc_instance_t *);
    static const New real = realFunction<New>("libvlc_media_player_new");
    return failPlayer ? nullptr : real(instance);
}

class tst_MainWindowStartFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failure_data();
    void failure();
    void success();
};

void tst_MainWindowStartFailure::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Some tests expect the window's note on a refused or cancelled load.
    QLoggingCategory::setFilterRules(QStringLiteral("korvalen.loading.debug=true"));
}

void tst_MainWindowStartFailure::failure_data()
{
    QTest::addColumn<bool>("instanceFails");
    QTest::addColumn<QString>("message");
    QTest::newRow("no LibVLC instance")
        << true
        << QStringLiteral("Failed to initialize video player. Please check LibVLC installation.");
    QTest::newRow("no media player") << false << QStringLiteral("Failed to create media player.");
}

void tst_MainWindowStartFailure::failure()
{
    QFETCH(bool, instanceFails);
    QFETCH(QString, message);
    failInstance = instanceFails;
    // Exactly one step fails in each row; for the player to be the one, a real instance has to be
    // created first.
    failPlayer = !instanceFails;
    QString boxTitle;
    QString boxText;
    // Set up before the window, because a modal box would otherwise hold up the test. Title and
    // text are copied before the click closes the box.
    ModalAnswerer::onNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxTitle = box->windowTitle();
            boxText = box->text();
        }
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("OK"));
    });

    MainWindow window;
    QSignalSpy ready(&window, &MainWindow::loadingComplete);
    QSignalSpy failed(&window, &MainWindow::loadingFailed);

    // wait() counts only a signal that arrives while it runs, so the failure has to be reported
    // from the event loop, after the constructor has returned.
    QVERIFY(failed.wait(30000));
    QCOMPARE(boxTitle, QStringLiteral("Error"));
    QCOMPARE(boxText, message);
    QCOMPARE(ready.count(), 0);
    QVERIFY(!window.isVisible());

    // Loading requests find no engine and do nothing.
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file - video player engine is not ready");
    // ignoreMessage also fails the test if the message never comes, so this checks that the
    // request was turned down.
    window.loadVideo(QStringLiteral("/nonexistent.mp4"));
}

void tst_MainWindowStartFailure::success()
{
    // The flags are globals and keep the values of the last failure row, so both are cleared here.
    failInstance = false;
    failPlayer = false;
    MainWindow window;
    QSignalSpy ready(&window, &MainWindow::loadingComplete);
    QSignalSpy failed(&window, &MainWindow::loadingFailed);

    QVERIFY(ready.wait(30000));
    QCOMPARE(failed.count(), 0);
}

QTEST_MAIN(tst_MainWindowStartFailure)
#include "tst_MainWindowStartFailure.moc"
