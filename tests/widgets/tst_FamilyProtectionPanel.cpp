// "Protect this computer…" as a parent goes through it, against the guard on a system bus of the
// test's own. Only the administrator's authentication is stood in for: a script in pkexec's place
// runs the real korvalen-protect, as the test's user, who is the guard's administrator there.
#include "FamilyProtectionPanel.h"

#include "FamilyProtection.h"
#include "GuardClient.h"
#include "GuardFixture.h"
#include "ModalAnswerer.h"
#include "AdminPassword.h"
#include "PasswordManager.h"
#include "PasswordPrompts.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ModalAnswerer;

namespace {

const QString ownPassword = QStringLiteral("parent's own");
const QString ownQuestion = PasswordPrompts::securityQuestions().value(1);
const QString ownAnswer = QStringLiteral("Rex");
const QString newAnswer = QStringLiteral("Biscuit");
constexpr int carriedIdleMinutes = 17;
// The guard's digests at their real cost, and the tool started by the bus.
constexpr int ProtectTimeout = 60000;

} // namespace

class tst_FamilyProtectionPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void protectsWithTheOwnPasswordIdleTimeAndQuestion();
    void newPasswordWithoutQuestionNamesTheReset();
    void guardSetUpBeforeKeepsItsPolicy();

private:
    // Clicks "Protect this computer…" and answers the dialogs in turn.
    void protectAnswering(const QList<Answer> &answers, QStringList *seen);

    std::unique_ptr<GuardFixture> fixture;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FamilyProtectionPanel> panel;
};

void tst_FamilyProtectionPanel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the own store's cost is not under test here
    AdminPassword::ownStore().setDigestRunner([](const std::function<void()> &work) { work(); });
    // The panel finds the administrator's tool on the PATH, as it would once installed.
    const QString tool = qEnvironmentVariable("KORVALEN_PROTECT_BINARY");
    QVERIFY2(QFileInfo(tool).isExecutable(), "KORVALEN_PROTECT_BINARY is not set");
    qputenv("PATH",
            (QFileInfo(tool).absolutePath() + QDir::listSeparator() + qEnvironmentVariable("PATH"))
                .toLocal8Bit());
}

void tst_FamilyProtectionPanel::init()
{
    QFile::remove(Settings::settingsFilePath());
    fixture = std::make_unique<GuardFixture>();
    QString why;
    if (!fixture->start(&why))
        QSKIP(qPrintable(QStringLiteral("no private system bus with the guard: %1").arg(why)));
    GuardClient::setBusAddressForTesting(fixture->busAddress());
    QVERIFY(!FamilyProtection::player().isOn());

    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    const QString standIn = dir->filePath(QStringLiteral("pkexec"));
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "# pkexec's stand-in: the tool as the guard's administrator on the test's bus.\n"
                 "DBUS_SYSTEM_BUS_ADDRESS='"
                 + fixture->busAddress().toLocal8Bit()
                 + "'\n"
                   "export DBUS_SYSTEM_BUS_ADDRESS\n"
                   "exec \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner));
    FamilyProtectionPanel::setElevationCommandForTesting(standIn);
}

void tst_FamilyProtectionPanel::cleanup()
{
    cancelPending();
    panel.reset();
    FamilyProtectionPanel::setElevationCommandForTesting({});
    GuardClient::setBusAddressForTesting(QStringLiteral("unix:path=/nonexistent/korvalen-no-bus"));
    fixture.reset();
    dir.reset();
    QFile::remove(Settings::settingsFilePath());
}

void tst_FamilyProtectionPanel::protectAnswering(const QList<Answer> &answers, QStringList *seen)
{
    panel = std::make_unique<FamilyProtectionPanel>();
    panel->show();
    auto *protect = panel->findChild<QPushButton *>(QStringLiteral("protectComputerButton"));
    QVERIFY(protect);
    QTRY_VERIFY(protect->isEnabled());
    answerInTurn(answers, seen, ProtectTimeout);
    protect->click();
    QTRY_COMPARE_WITH_TIMEOUT(seen->size(), answers.size(), ProtectTimeout);
    QCOMPARE(panel->state(), FamilyProtectionPanel::State::On);
    QVERIFY(!protect->isVisible());
    QCOMPARE(fixture->protect({ QStringLiteral("status") }).out, QByteArray("protected\n"));
}

// The account's password moves to the guard with the idle time; the question is chosen again
// for the guard, and nothing of either stays in the settings file.
void tst_FamilyProtectionPanel::protectsWithTheOwnPasswordIdleTimeAndQuestion()
{
    PasswordManager *passwords = PasswordManager::instance();
    QVERIFY(passwords->setPassword(ownPassword));
    QVERIFY(passwords->setSecurityQuestion(ownQuestion, ownAnswer));
    QVERIFY(Settings::instance()->setAdminIdleMinutes(carriedIdleMinutes));

    QStringList seen;
    protectAnswering({ typing(ownPassword), clicking(QStringLiteral("Yes")),
                       clicking(QStringLiteral("OK")), typing(newAnswer),
                       clicking(QStringLiteral("OK")) },
                     &seen);
    QVERIFY2(seen.value(1).contains(QStringLiteral("only a digest")), qPrintable(seen.value(1)));
    QVERIFY2(seen.last().contains(QStringLiteral("This computer is protected now.")),
             qPrintable(seen.last()));
    QVERIFY(!seen.last().contains(QStringLiteral("korvalen-protect reset")));

    GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
    const std::optional<FamilyPolicy> policy = parent.policy();
    QVERIFY(policy);
    QCOMPARE(policy->idleMinutes, carriedIdleMinutes);
    QCOMPARE(parent.securityQuestion(), PasswordPrompts::securityQuestions().value(0));
    const std::optional<GuardClient::Answer> answer = parent.checkSecurityAnswer(newAnswer);
    QVERIFY(answer && answer->check == PasswordBackend::Check::Accepted);
    const std::optional<GuardClient::Answer> password = parent.checkPassword(ownPassword);
    QVERIFY(password && password->check == PasswordBackend::Check::Accepted);

    const QSettings ini(Settings::settingsFilePath(), QSettings::IniFormat);
    for (const QString &key : { PasswordStore::PASSWORD_KEY, PasswordStore::SECURITY_ANSWER_KEY })
        QVERIFY2(!ini.contains(key), qPrintable(key));
    // The panel handed its token back: the gate has opened no session.
    QVERIFY(FamilyProtection::player().passwords().token().isEmpty());
}

// Without a question of its own the parent is told the way back from a forgotten password.
void tst_FamilyProtectionPanel::newPasswordWithoutQuestionNamesTheReset()
{
    QStringList seen;
    protectAnswering({ typing(ownPassword), typing(ownPassword), clicking(QStringLiteral("OK")) },
                     &seen);
    QVERIFY2(seen.last().contains(QStringLiteral("sudo korvalen-protect reset")),
             qPrintable(seen.last()));
    GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
    QVERIFY(parent.securityQuestion().isEmpty());
    const std::optional<GuardClient::Answer> password = parent.checkPassword(ownPassword);
    QVERIFY(password && password->check == PasswordBackend::Check::Accepted);
}

// Turned off and on again, the guard keeps the policy the family gave it: the account's own
// settings file is not the family's word.
void tst_FamilyProtectionPanel::guardSetUpBeforeKeepsItsPolicy()
{
    const QByteArray input = ownPassword.toUtf8() + '\n';
    QCOMPARE(
        fixture->protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") }, input)
            .exitCode,
        0);
    QCOMPARE(
        fixture->protect({ QStringLiteral("disable"), QStringLiteral("--password-stdin") }, input)
            .exitCode,
        0);
    QVERIFY(Settings::instance()->setAdminIdleMinutes(carriedIdleMinutes));

    QStringList seen;
    protectAnswering({ typing(ownPassword), typing(ownPassword), clicking(QStringLiteral("OK")) },
                     &seen);
    const std::optional<FamilyPolicy> policy
        = GuardClient(fixture->busAddress(), QStringLiteral("parent")).policy();
    QVERIFY(policy);
    QCOMPARE(policy->idleMinutes, FamilyPolicy::defaultIdleMinutes);
}

QTEST_MAIN(tst_FamilyProtectionPanel)
#include "tst_FamilyProtectionPanel.moc"
