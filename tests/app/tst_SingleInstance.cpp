// A second start hands its videos to the running player, and when that one is only slow to
// answer it says so rather than start a player of its own.
#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nobodyListening();
    void runningPlayerTakesThePaths();
    void silentPlayerIsNoAnswer();

private:
    std::unique_ptr<QLocalServer> silent;
};

void tst_SingleInstance::cleanup()
{
    silent.reset();
    QLocalServer::removeServer(SingleInstance::socketPath());
}

void tst_SingleInstance::nobodyListening()
{
    QLocalServer::removeServer(SingleInstance::socketPath());
    SingleInstance second;
    QCOMPARE(second.handOver({ QStringLiteral("/videos/a.mp4") }),
             SingleInstance::HandOver::NoPlayer);
}

// The hand-over waits for the answer, so the running player answers from a thread of its own.
void tst_SingleInstance::runningPlayerTakesThePaths()
{
    SingleInstance first;
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::pathsReceived);
    const QStringList paths { QStringLiteral("/videos/a.mp4"), QStringLiteral("/videos/b.mkv") };
    SingleInstance::HandOver result = SingleInstance::HandOver::NoPlayer;
    std::unique_ptr<QThread> second(QThread::create([&] {
        SingleInstance starting;
        result = starting.handOver(paths);
    }));
    second->start();
    QTRY_VERIFY(second->isFinished());
    QCOMPARE(result, SingleInstance::HandOver::Taken);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(), paths);
}

// A player whose window hangs takes the connection (the system does) but never answers.
void tst_SingleInstance::silentPlayerIsNoAnswer()
{
    silent = std::make_unique<QLocalServer>();
    QLocalServer::removeServer(SingleInstance::socketPath());
    QVERIFY(silent->listen(SingleInstance::socketPath()));
    SingleInstance second;
    QCOMPARE(second.handOver({ QStringLiteral("/videos/a.mp4") }),
             SingleInstance::HandOver::NoAnswer);
}

QTEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
