#include "AdminGate.h"
#include "PasswordManager.h"
#include "PasswordStore.h"
#include "Settings.h"

#include "ModalAnswerer.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

using namespace ModalAnswerer;

namespace {

const QString password = QStringLiteral("parent-secret");

} // namespace

// After the password, the admin actions go ahead without asking, until the lock is on again.
class tst_AdminGateSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void passwordGivenOnceHoldsUntilTheSessionEnds();
    void cancelledPromptOpensNoSession();
    void managerAsksThroughTheStandardGate();
};

void tst_AdminGateSession::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    QVERIFY(PasswordManager::instance()->setPassword(password));
    QCOMPARE(Settings::instance()->adminIdleMinutes(), 5);
}

void tst_AdminGateSession::cleanup()
{
    cancelPending();
}

void tst_AdminGateSession::passwordGivenOnceHoldsUntilTheSessionEnds()
{
    AdminGate gate;
    QStringList asked;
    answerInTurn({ clicking(QStringLiteral("Enter Password")), typing(password) }, &asked);
    QVERIFY(gate.requestPassword(nullptr, QStringLiteral("Segment Manager Access")));
    QCOMPARE(asked.size(), 2);
    QVERIFY(gate.isSessionOpen());

    // No prompt now: a dialog that came would stay unanswered and the call would not return.
    QVERIFY(gate.requestPassword(nullptr, QStringLiteral("Import Segments")));
    QVERIFY(gate.requestPassword(nullptr, QStringLiteral("Export Segments")));

    gate.endSession();
    QVERIFY(!gate.isSessionOpen());
    answerInTurn({ escaping() }, &asked);
    QVERIFY(!gate.requestPassword(nullptr, QStringLiteral("Export Segments")));
    QCOMPARE(asked.size(), 3);
}

void tst_AdminGateSession::cancelledPromptOpensNoSession()
{
    AdminGate gate;
    answerInTurn({ escaping() });
    QVERIFY(!gate.requestPassword(nullptr, QStringLiteral("Unlock Segments")));
    QVERIFY(!gate.isSessionOpen());
}

// The manager's request is no second way past the gate: it opens and uses the standard one's
// session like any other request.
void tst_AdminGateSession::managerAsksThroughTheStandardGate()
{
    AdminGate &gate = AdminGate::standard();
    gate.endSession();
    QStringList asked;
    answerInTurn({ clicking(QStringLiteral("Enter Password")), typing(password) }, &asked);
    QVERIFY(
        PasswordManager::instance()->requestPassword(nullptr, QStringLiteral("Unlock Segments")));
    QCOMPARE(asked.size(), 2);
    QVERIFY(gate.isSessionOpen());
    QVERIFY(
        PasswordManager::instance()->requestPassword(nullptr, QStringLiteral("Export Segments")));
    gate.endSession();
}

QTEST_MAIN(tst_AdminGateSession)
#include "tst_AdminGateSession.moc"
