/*
 * Runs six MainWindow commands against a substituted admin gate and checks that each asks it
 * exactly once, with its own reason, and goes ahead only when allowed. Every row starts a new
 * window playing a clip, installs a StandInGate with the row's verdict, runs one command, then
 * compares the recorded reasons and the visible effect. Dialogs that open meanwhile are escaped
 * and noted in dialogsSeen, the record by which the dialog-opening commands are judged.
 */
#include "MainWindowHarness.h"
#include "StandInGate.h"
#include "ModalAnswerer.h"
#include "TestMedia.h"

#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;

enum class Command { Unlock, SegmentManager, Import, Export, Preferences, DisableAutoSkip };

} // namespace

class tst_MainWindowAdminGate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyGuardedCommandAsksTheGate_data();
    void everyGuardedCommandAsksTheGate();

private:
    void run(Command command);
    bool wentThrough(Command command) const;

    // Declared ahead of window so that it is destroyed after it: the clip being played lies in
    // this directory.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    QStringList dialogsSeen;
};

void tst_MainWindowAdminGate::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Keeps file dialogs as Qt widgets, which ModalAnswerer can reach; a native one would not be a
    // QWidget.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_MainWindowAdminGate::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    // One test object serves all rows, so names left from the previous row would spoil the count.
    dialogsSeen.clear();
}

void tst_MainWindowAdminGate::cleanup()
{
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

// A dialog the command opens once through the gate is closed at once and counted.
void tst_MainWindowAdminGate::run(Command command)
{
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &dialogsSeen);
    switch (command) {
    case Command::Unlock:
        lockButton(*window)->click();
        break;
    case Command::SegmentManager:
        window->openSegmentManager();
        break;
    case Command::Import:
        emit controls(*window)->importSegmentsClicked();
        break;
    case Command::Export:
        emit controls(*window)->exportSegmentsClicked();
        break;
    case Command::Preferences:
        window->showPreferences();
        break;
    case Command::DisableAutoSkip:
        window->toggleSkipMode();
        break;
    }
    // After a refusal no dialog has used up the answer; left waiting, it could close a dialog of a
    // later row.
    ModalAnswerer::cancelPending();
}

bool tst_MainWindowAdminGate::wentThrough(Command command) const
{
    // Unlocking and switching skip mode off leave a state to read. The other commands only open a
    // dialog: one seen means it went through, none means it was stopped.
    switch (command) {
    case Command::Unlock:
        return !lockButton(*window)->isChecked();
    case Command::DisableAutoSkip:
        return window->statusBar()->currentMessage() == QLatin1String("Skip Mode: OFF");
    default:
        return dialogsSeen.size() == 1;
    }
}

void tst_MainWindowAdminGate::everyGuardedCommandAsksTheGate_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("allows");
    const QList<std::pair<Command, QString>> commands {
        { Command::Unlock, QStringLiteral("Unlock Segments") },
        { Command::SegmentManager, QStringLiteral("Segment Manager Access") },
        { Command::Import, QStringLiteral("Import Segments") },
        { Command::Export, QStringLiteral("Export Segments") },
        { Command::Preferences, QStringLiteral("Preferences Access") },
        { Command::DisableAutoSkip, QStringLiteral("Disable Auto-Skip") },
    };
    // Six commands with two verdicts each give twelve rows, such as "Import Segments, refused".
    for (const auto &[command, reason] : commands) {
        for (const bool allows : { false, true }) {
            const QString row
                = reason + (allows ? QStringLiteral(", allowed") : QStringLiteral(", refused"));
            QTest::newRow(qPrintable(row)) << int(command) << reason << allows;
        }
    }
}

void tst_MainWindowAdminGate::everyGuardedCommandAsksTheGate()
{
    QFETCH(int, command);
    QFETCH(QString, reason);
    QFETCH(bool, allows);
    QStringList reasons;
    // Installed after init(), so nothing asked during start-up or loading can end up in reasons.
    window->setAdminGate(std::make_unique<StandInGate>(allows, &reasons));

    run(Command(command));
    QCOMPARE(reasons, QStringList { reason });
    QCOMPARE(wentThrough(Command(command)), allows);
    // wentThrough() looks at no dialog for Unlock and DisableAutoSkip, and is also false for two
    // dialogs, so a refusal needs this check of its own.
    if (!allows)
        QVERIFY2(dialogsSeen.isEmpty(), qPrintable(dialogsSeen.join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_MainWindowAdminGate)
#include "tst_MainWindowAdminGate.moc"
