/*
 * Checks how ActionRegistry makes a window's commands: lookup by id, ownership by the window,
 * shortcut scope, the text shown for a key, and a key press that triggers its command. init()
 * gives each test a fresh window and registry, so ids and shortcuts added in one test cannot clash
 * with those of the next. Only the last test shows the window; the others just read the properties
 * of the actions returned.
 */
#include "ActionRegistry.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

class tst_ActionRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandsAreFoundByTheirId();
    void commandsBelongToTheWindow();
    void playerKeysWorkInEveryWindow();
    void keyTextNamesTheShortcut();
    void keyWorksWithNoMenuShowingIt();

private:
    std::unique_ptr<QWidget> window;
    ActionRegistry *registry = nullptr;
};

void tst_ActionRegistry::init()
{
    window = std::make_unique<QWidget>();
    registry = new ActionRegistry(window.get());
}

// The registry pointer is left as it is, because init() sets it again before another test can use
// it.
void tst_ActionRegistry::cleanup()
{
    window.reset();
}

void tst_ActionRegistry::commandsAreFoundByTheirId()
{
    QAction *stop = registry->add(QStringLiteral("stopAction"), QStringLiteral("Stop"),
                                  QStringLiteral("Stop"), QKeySequence(Qt::Key_S));
    QAction *quit = registry->add(QStringLiteral("quitAction"), QStringLiteral("&Quit"),
                                  QStringLiteral("Quit application"));

    QCOMPARE(registry->action(QStringLiteral("stopAction")), stop);
    QCOMPARE(registry->action(QStringLiteral("quitAction")), quit);
    // An unknown id must give null, so callers can test for it.
    QCOMPARE(registry->action(QStringLiteral("nothing")), nullptr);
    // The list comparison also fixes the order: actions come back as they were added.
    QCOMPARE(registry->actions(), (QList<QAction *> { stop, quit }));
    QCOMPARE(stop->objectName(), QStringLiteral("stopAction"));
    QCOMPARE(quit->statusTip(), QStringLiteral("Quit application"));
    QCOMPARE(quit->toolTip(), QStringLiteral("Quit application"));
}

void tst_ActionRegistry::commandsBelongToTheWindow()
{
    QAction *stop = registry->add(QStringLiteral("stopAction"), QStringLiteral("Stop"),
                                  QStringLiteral("Stop"), QKeySequence(Qt::Key_S));
    QCOMPARE(stop->parent(), window.get());
    // Being the parent is not enough for a shortcut to work; Qt listens for it only once the
    // action is added to a widget.
    QVERIFY(window->actions().contains(stop));
    QCOMPARE(stop->shortcutContext(), Qt::WindowShortcut);
}

void tst_ActionRegistry::playerKeysWorkInEveryWindow()
{
    QAction *play
        = registry->addPlayerKey(QStringLiteral("playPauseAction"), QStringLiteral("Play/Pause"),
                                 QStringLiteral("Play / Pause"), QKeySequence(Qt::Key_Space));
    // This scope lets the key work while another window of the application is active, unlike the
    // window scope that add() gives.
    QCOMPARE(play->shortcutContext(), Qt::ApplicationShortcut);
}

void tst_ActionRegistry::keyTextNamesTheShortcut()
{
    registry->add(QStringLiteral("jumpForwardAction"), QStringLiteral("Jump Forward 10s"),
                  QStringLiteral("Jump"), QKeySequence(Qt::Key_Right));
    registry->add(QStringLiteral("aboutAction"), QStringLiteral("About"), QStringLiteral("About"));

    // The arrow key is named by its symbol. A command without a key and an unknown id both give an
    // empty text.
    QCOMPARE(registry->keyText(QStringLiteral("jumpForwardAction")), QStringLiteral("→"));
    QCOMPARE(registry->keyText(QStringLiteral("aboutAction")), QString());
    QCOMPARE(registry->keyText(QStringLiteral("nothing")), QString());
}

void tst_ActionRegistry::keyWorksWithNoMenuShowingIt()
{
    QAction *mute = registry->add(QStringLiteral("muteAction"), QStringLiteral("Mute/Unmute"),
                                  QStringLiteral("Mute / Unmute"), QKeySequence(Qt::Key_M));
    QSignalSpy triggered(mute, &QAction::triggered);
    window->show();
    window->activateWindow();
    // Qt matches window shortcuts only in the active window, so a key sent earlier could be lost
    // and the count stay at 0.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_M);

    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(tst_ActionRegistry)
#include "tst_ActionRegistry.moc"
