/*
 * Runs VLCInitializer as a thread with the real engine and follows the LibVLC instance it
 * produces. Tests wait for the thread through initializationComplete or wait(), then take the
 * instance with releaseInstance(). An instance taken this way is either released by the test or
 * given to a VLCManager.
 */
#include "VLCInitializer.h"

#include "EngineState.h"
#include "TestMedia.h"
#include "VLCManager.h"

#include <vlc/vlc.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class tst_VLCInitializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsSuccessOnGuiThread();
    void releaseInstanceTwice();
    void handedOverInstancePlaysAfterInitializerIsGone();
    void deletingRunningInitializerWaits();
};

void tst_VLCInitializer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VLCInitializer::reportsSuccessOnGuiThread()
{
    VLCInitializer initializer;
    QList<bool> results;
    bool onGuiThread = true;
    connect(&initializer, &VLCInitializer::initializationComplete, this, [&](bool success) {
        results.append(success);
        // One delivery on another thread turns the flag false for good; a later correct one cannot
        // hide it.
        onGuiThread = onGuiThread && QThread::currentThread() == thread();
    });
    initializer.start();
    QTRY_COMPARE_WITH_TIMEOUT(results, QList<bool> { true }, 30000);
    QVERIFY(onGuiThread);
    libvlc_release(initializer.releaseInstance());
}

void tst_VLCInitializer::releaseInstanceTwice()
{
    VLCInitializer initializer;
    QVERIFY(!initializer.releaseInstance());
    initializer.start();
    QVERIFY(initializer.wait(30000));
    libvlc_instance_t *instance = initializer.releaseInstance();
    QVERIFY(instance);
    // The first call took the instance, so a second gets null and cannot lead to a double release.
    QVERIFY(!initializer.releaseInstance());
    libvlc_release(instance);
}

void tst_VLCInitializer::handedOverInstancePlaysAfterInitializerIsGone()
{
    auto initializer = std::make_unique<VLCInitializer>();
    initializer->start();
    QVERIFY(initializer->wait(30000));
    libvlc_instance_t *instance = initializer->releaseInstance();
    // The initializer goes before the manager sees the instance, so playback must not depend on
    // it.
    initializer.reset();

    VLCManager manager;
    QVERIFY(manager.initializeWithInstance(instance));
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    QSignalSpy states(&manager, &VLCManager::stateChanged);
    manager.play();
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QVariantList { EngineState::Playing }), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(manager.getTime() > 0, 15000);
}

void tst_VLCInitializer::deletingRunningInitializerWaits()
{
    auto initializer = std::make_unique<VLCInitializer>();
    initializer->start();
    // Qt aborts when a running QThread is destroyed, so getting past this line is the check.
    initializer.reset();
}

QTEST_GUILESS_MAIN(tst_VLCInitializer)
#include "tst_VLCInitializer.moc"
