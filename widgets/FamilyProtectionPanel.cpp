/*
 * Shows whether family protection is on and, on request, turns it on by running the
 * korvalen-protect tool with administrator rights. The button's path is to get a password, note
 * what the account's own settings hold, run the tool in the background, and ask the guard for its
 * state again. Once that state is on, the account's own password is cleared and the idle time and
 * security question are carried over. The order matters: the old values must be read before the
 * tool runs, and the own password may go only after the guard has taken over.
 */
#include "FamilyProtectionPanel.h"

#include "AdminPassword.h"
#include "BackgroundWork.h"
#include "FamilyProtection.h"
#include "PasswordPrompts.h"
#include "PasswordStore.h"
#include "Settings.h"
#include "Styles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// pkexec's own exit codes: the administrator's authentication was refused or dismissed.
constexpr int pkexecNotAuthorized = 126;
constexpr int pkexecDismissed = 127;
// Two minutes for the whole run, including the time spent in the authentication dialog.
constexpr int protectTimeoutMs = 120000;
const QString pkexec = QStringLiteral("pkexec");

// Returning a reference to the static lets the setter below replace the command for later runs,
// while elevationCommand() hands out a copy.
QString &elevationCommandInUse()
{
    static QString command = pkexec;
    return command;
}

QString protectProgram()
{
    // A tool next to the application wins over one found on the PATH. The result is empty when
    // neither exists, and updateState() then disables the button.
    const QString beside
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvalen-protect"));
    if (QFileInfo::exists(beside))
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("korvalen-protect"));
}

} // namespace

QString FamilyProtectionPanel::elevationCommand()
{
    return elevationCommandInUse();
}

void FamilyProtectionPanel::setElevationCommandForTesting(const QString &command)
{
    // An empty command restores pkexec.
    elevationCommandInUse() = command.isEmpty() ? pkexec : command;
}

FamilyProtectionPanel::FamilyProtectionPanel(QWidget *parent)
    : QGroupBox(tr("Family Protection"), parent)
{
    setObjectName(QStringLiteral("familyProtectionPanel"));
    auto *layout = new QVBoxLayout(this);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("familyProtectionLabel"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);
    protectButton = new QPushButton(tr("Protect this computer…"), this);
    protectButton->setObjectName(QStringLiteral("protectComputerButton"));
    protectButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    protectButton->setMinimumHeight(40);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(protectButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(protectButton, &QPushButton::clicked, this, &FamilyProtectionPanel::protectComputer);
    // Comes last because it writes to the label and the button created above.
    updateState();
}

void FamilyProtectionPanel::updateState()
{
    FamilyProtection &protection = FamilyProtection::player();
    const bool on = protection.isOn();
    // The optional has three outcomes: no value means that no guard answered, while false and true
    // are both answers.
    const std::optional<bool> asked = protection.guard().isProtected();
    // This tests whether the optional holds a value, not the bool inside it: an answer of false
    // gives Off, and no answer gives NoGuard.
    current = on ? State::On : asked ? State::Off : State::NoGuard;
    const QString adds
        = tr("With it, the admin password, the wait after wrong passwords, the auto-skip setting "
             "and the approved skip lists are kept by a part of the system the child's account "
             "cannot reach: deleting or editing the settings file or a skip list then changes "
             "nothing, and a copy of a video keeps its list.");
    switch (current) {
    case State::On:
        statusLabel->setText(tr("🛡️ Family protection is on. The admin password is checked by "
                                "this computer's family guard, and the family policy below sets "
                                "auto-skip, the lock at start, the viewer profile and what a "
                                "video without an approved skip list does."));
        break;
    case State::Off:
        statusLabel->setText(tr("Family protection is off: the admin password and the settings "
                                "live in this account's own files.")
                             + QStringLiteral("\n\n") + adds);
        break;
    case State::NoGuard:
        statusLabel->setText(tr("Family protection is off: the family guard (korvalen-guard) is "
                                "not installed on this computer.")
                             + QStringLiteral("\n\n") + adds);
        break;
    }
    protectButton->setVisible(current != State::On);
    // In the NoGuard state the button stays visible but disabled, next to the text that explains
    // why.
    protectButton->setEnabled(current == State::Off && !protectProgram().isEmpty());
}

// The output is meant for use only when this returns true; after a false return it may hold a
// rejected or unconfirmed password.
bool FamilyProtectionPanel::passwordToMove(QString *password)
{
    PasswordStore &own = AdminPassword::ownStore();
    bool ok = false;
    // An account that already has a password must prove it here, so protection cannot be used to
    // replace it with another. Without one, a new password is chosen and typed twice.
    if (own.hasPassword()) {
        *password = PasswordPrompts::getStyledPasswordInput(
            this, tr("Protect This Computer"),
            tr("Enter the admin password: the family guard keeps it from now on."), &ok);
        if (!ok)
            return false;
        if (own.tryPassword(*password) != PasswordStore::Check::Accepted) {
            QMessageBox::warning(this, tr("Incorrect Password"),
                                 tr("That is not the admin password."));
            return false;
        }
        return true;
    }
    *password = PasswordPrompts::getStyledPasswordInput(this, tr("Protect This Computer"),
                                                        tr("Choose the admin password:"), &ok);
    // An empty new password ends the attempt quietly, just like a cancelled prompt.
    if (!ok || password->isEmpty())
        return false;
    const QString again = PasswordPrompts::getStyledPasswordInput(
        this, tr("Protect This Computer"), tr("Enter it again to confirm:"), &ok);
    if (!ok)
        return false;
    if (again != *password) {
        QMessageBox::warning(this, tr("Password Mismatch"), tr("The passwords do not match."));
        return false;
    }
    return true;
}

void FamilyProtectionPanel::protectComputer()
{
    QString password;
    if (!passwordToMove(&password))
        return;
    const QString program = protectProgram();
    FamilyProtection &protection = FamilyProtection::player();
    PasswordStore &own = AdminPassword::ownStore();
    // Read before the tool runs, since enabling the guard and clearing the own store change these
    // answers. If the guard cannot say whether it has a password, true is assumed, so that
    // carryOver() leaves its policy alone.
    const Carried carried { Settings::instance()->adminIdleMinutes(), own.hasSecurityQuestion(),
                            protection.guard().hasPassword().value_or(true) };
    // Stays -1 if the program does not start, crashes or runs out of time, which leads to the
    // general failure message at the end.
    int exitCode = -1;
    // The desktop's authentication dialog may take a while; the window keeps drawing meanwhile.
    BackgroundWork::runAndWait([&] {
        // Created, used and destroyed inside the task; the blocking waitFor calls let it work
        // without an event loop.
        QProcess process;
        // The elevation command receives the tool's path as its first argument, followed by the
        // tool's own arguments.
        process.start(elevationCommand(),
                      { program, QStringLiteral("enable"), QStringLiteral("--password-stdin") });
        if (!process.waitForStarted())
            return;
        // The password goes through standard input because command-line arguments can be seen in
        // the system's process list. The newline ends it, and closing the channel then tells the
        // tool that no more input follows.
        process.write(password.toUtf8() + '\n');
        process.closeWriteChannel();
        if (process.waitForFinished(protectTimeoutMs)
            && process.exitStatus() == QProcess::NormalExit)
            exitCode = process.exitCode();
        else
            process.kill();
    });
    updateState();
    // Exit code 0 alone is not enough: updateState() has just asked the guard again, and it must
    // report protection as on before the own password is cleared. Otherwise the account could end
    // up with no password in either place.
    if (exitCode == 0 && current == State::On) {
        // The guard keeps it now; digests left in the settings file could still be attacked
        // offline from the account that can read it.
        own.clearPassword();
        const bool hasQuestion = carryOver(password, carried);
        // Overwritten only now, because carryOver() still needed it to authenticate with the
        // guard.
        password.fill(QLatin1Char(' '));
        QString text = tr("This computer is protected now.");
        if (!hasQuestion)
            text += QStringLiteral("\n\n")
                + tr("If the admin password is forgotten, an administrator sets a new one with\n\n"
                     "    sudo korvalen-protect reset");
        QMessageBox::information(this, tr("Family Protection"), text);
        return;
    }
    password.fill(QLatin1Char(' '));
    // Both codes mean that authentication was not given, so they get a calm notice instead of the
    // failure warning.
    if (exitCode == pkexecNotAuthorized || exitCode == pkexecDismissed)
        QMessageBox::information(this, tr("Family Protection"),
                                 tr("Nothing was changed: the administrator's authentication was "
                                    "not given."));
    else
        QMessageBox::warning(this, tr("Family Protection"),
                             tr("The family guard could not be turned on."));
}

bool FamilyProtectionPanel::carryOver(const QString &password, const Carried &carried)
{
    FamilyProtection &protection = FamilyProtection::player();
    GuardPasswords &guard = protection.passwords();
    // The token for the steps below, given back at the end: the gate has opened no session.
    if (guard.tryPassword(password) != PasswordBackend::Check::Accepted)
        return guard.hasSecurityQuestion();
    // A guard that had a password before keeps the policy the family gave it then.
    if (!carried.guardHadPassword) {
        // A copy of the guard's current policy with one field replaced, so its other settings stay
        // as the guard has them.
        FamilyPolicy policy = protection.policy();
        policy.idleMinutes = carried.idleMinutes;
        protection.guard().setPolicy(guard.token(), policy);
    }
    // Asked only when something would be lost: the account had a question and the guard has none.
    if (carried.hadSecurityQuestion && !guard.hasSecurityQuestion()
        && QMessageBox::question(
               this, tr("Security Question"),
               tr("The family guard cannot take over the security question: only a digest of "
                  "its answer was kept. Choose it again for the guard now?"))
            == QMessageBox::Yes) {
        AdminPassword::prompts().chooseSecurityQuestion(this, PasswordPrompts::Look::Plain);
    }
    // Asked again rather than assumed, since the user may have declined or cancelled. The result
    // decides whether protectComputer() adds the hint about resetting a forgotten password.
    const bool hasQuestion = guard.hasSecurityQuestion();
    // Must follow setPolicy() and the question prompt, the steps the token was obtained for.
    guard.forgetToken();
    return hasQuestion;
}
