#include "BackgroundWork.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

class tst_BackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void runsOnAnotherThreadAndWaits();
    void timersRunMeanwhile();
};

void tst_BackgroundWork::runsOnAnotherThreadAndWaits()
{
    QThread *ranOn = nullptr;
    bool done = false;
    BackgroundWork::runAndWait([&] {
        ranOn = QThread::currentThread();
        done = true;
    });
    QVERIFY(done);
    QVERIFY(ranOn != nullptr);
    QVERIFY(ranOn != QThread::currentThread());
}

// The work waits for a timer of the GUI thread: were that thread blocked, it would never fire.
void tst_BackgroundWork::timersRunMeanwhile()
{
    QSemaphore timerFired;
    QTimer::singleShot(0, this, [&timerFired] { timerFired.release(); });
    bool sawTimer = false;
    BackgroundWork::runAndWait([&] { sawTimer = timerFired.tryAcquire(1, 60000); });
    QVERIFY(sawTimer);
}

QTEST_MAIN(tst_BackgroundWork)
#include "tst_BackgroundWork.moc"
