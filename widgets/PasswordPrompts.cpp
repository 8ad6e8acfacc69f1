/*
 * Leads the user through entering, creating and resetting the admin password, while a
 * PasswordBackend does the checking, storing and counting. requestPassword offers to create a
 * password when there is none; otherwise it checks a typed one or goes on to the reset. The reset
 * puts the security question, and a right answer leads to choosing a new password. Outcomes travel
 * back as small enums, so that each caller decides what a cancel, a mismatch or a failed write
 * means for access. Checks and writes run under a wait cursor, and messages follow once it is
 * restored.
 */
#include "PasswordPrompts.h"

#include "PasswordStore.h"
#include "Settings.h"
#include "StyledMessageBox.h"
#include "Styles.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows a modal dialog and blocks until it closes. The typed text is returned even after Cancel,
// so a caller has to look at ok and not at the text to know whether it was confirmed. ok may be
// null for callers that do not need it.
QString styledInput(QWidget *parent, const QString &title, const QString &label,
                    QLineEdit::EchoMode echoMode, bool *ok)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setStyleSheet(Styles::darkDialog());
    dialog.setMinimumWidth(400);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto *text = new QLabel(label, &dialog);
    text->setTextFormat(Qt::PlainText); // a stored question may contain markup characters
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *edit = new QLineEdit(&dialog);
    edit->setEchoMode(echoMode);
    edit->setMinimumHeight(40);
    layout->addWidget(edit);

    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *okButton
        = buttons->addButton(PasswordPrompts::tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setStyleSheet(Styles::confirmButton());
    // Lets Enter in the edit field confirm the dialog.
    okButton->setDefault(true);
    buttons->addButton(PasswordPrompts::tr("Cancel"), QDialogButtonBox::RejectRole)
        ->setStyleSheet(Styles::neutralButton());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    edit->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return edit->text();
}

// Picks the dialog for the look. After a cancel the plain one returns an empty string but the
// styled one whatever was typed, so code that serves both must test ok first.
QString askText(QWidget *parent, PasswordPrompts::Look look, const QString &title,
                const QString &label, QLineEdit::EchoMode echoMode, bool *ok)
{
    if (look == PasswordPrompts::Look::Plain)
        return QInputDialog::getText(parent, title, label, echoMode, QString(), ok);
    return styledInput(parent, title, label, echoMode, ok);
}

// The styled box takes the icon as it is given. The plain look knows two boxes, so an icon other
// than Critical appears as a warning.
void tell(QWidget *parent, PasswordPrompts::Look look, QMessageBox::Icon icon, const QString &title,
          const QString &text)
{
    if (look == PasswordPrompts::Look::Styled)
        StyledMessageBox::inform(parent, title, text, icon);
    else if (icon == QMessageBox::Critical)
        QMessageBox::critical(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

// A digest takes a noticeable moment, on a worker thread; the cursor says the program is at work.
template<typename Work> auto whileBusy(Work work)
{
    // Override cursors form a stack, so this one must be popped exactly once. The scope guard does
    // that when work returns or throws, before the caller acts on the result; a message box opened
    // afterwards has the normal cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    return work();
}

// Why a write failed, for the end of a failure message.
QString unwritableFile()
{
    return PasswordPrompts::tr("The settings file could not be written (the disk may be full or "
                               "read-only):\n%1")
        .arg(QDir::toNativeSeparators(Settings::settingsFilePath()));
}

// The reset texts name Windows places; elsewhere they point at the real file and the desktop's
// own file manager.
QString settingsFileLocation()
{
#ifdef Q_OS_WIN
    // The raw string keeps the backslashes as typed. It is a pattern with a placeholder for the
    // user name; the real path is offered by showManualResetInstructions.
    return QStringLiteral(
        R"(C:\Users\[YourUsername]\AppData\Local\KorvalenPlayer\KorvalenPlayer.ini)");
#else
    return QDir::toNativeSeparators(Settings::settingsFilePath());
#endif
}

QString inFileManager()
{
#ifdef Q_OS_WIN
    return PasswordPrompts::tr("in File Explorer");
#else
    return PasswordPrompts::tr("in your file manager");
#endif
}

// Returns HTML, to be joined into the guide by manualResetGuide. The search and folder steps
// differ by platform, so a change to one branch usually needs its counterpart in the other.
QString findTheFileSteps()
{
#ifdef Q_OS_WIN
    return PasswordPrompts::tr(
        "<h3>Method 1: Using File Explorer Search (Easiest)</h3><ol>"
        "<li>Press <b>Windows Key + E</b> to open File Explorer</li>"
        "<li>In the search box (top-right), type: <code>KorvalenPlayer.ini</code></li>"
        "<li>Wait for the search to complete</li>"
        "<li><b>Right-click</b> on <code>KorvalenPlayer.ini</code> and select <b>Delete</b></li>"
        "<li>Close Korvalen Player completely and restart it</li>"
        "<li>The password will be reset - you can set a new one!</li></ol>"
        "<h3>Method 2: Manual Navigation</h3><ol>"
        "<li>Press <b>Windows Key + R</b> to open Run dialog</li>"
        "<li>Type: <code>%LOCALAPPDATA%</code> and press Enter</li>"
        "<li>Find and open the <code>KorvalenPlayer</code> folder</li>"
        "<li>Delete the file named <code>KorvalenPlayer.ini</code></li>"
        "<li>Close Korvalen Player completely and restart it</li>"
        "<li>The password will be reset - you can set a new one!</li></ol>");
#else
    // absolutePath drops the file name: /home/a/b/c.ini gives /home/a/b. The folder is escaped
    // before it goes into the HTML, since a folder name may hold characters such as & or <.
    const QString folder
        = QDir::toNativeSeparators(QFileInfo(Settings::settingsFilePath()).absolutePath());
    return PasswordPrompts::tr(
               "<h3>Method 1: Using File Manager Search (Easiest)</h3><ol>"
               "<li>Open your file manager</li>"
               "<li>In the search box, type: <code>KorvalenPlayer.ini</code></li>"
               "<li>Wait for the search to complete</li>"
               "<li><b>Right-click</b> on <code>KorvalenPlayer.ini</code> and select "
               "<b>Delete</b></li>"
               "<li>Close Korvalen Player completely and restart it</li>"
               "<li>The password will be reset - you can set a new one!</li></ol>"
               "<h3>Method 2: Manual Navigation</h3><ol>"
               "<li>Open the folder <code>%1</code> in your file manager</li>"
               "<li>Delete the file named <code>KorvalenPlayer.ini</code></li>"
               "<li>Close Korvalen Player completely and restart it</li>"
               "<li>The password will be reset - you can set a new one!</li></ol>")
        .arg(folder.toHtmlEscaped());
#endif
}

// Joins an introduction, the platform's steps and the closing notes into one piece of HTML, so the
// box showing it has to be set to rich text.
QString manualResetGuide()
{
    return PasswordPrompts::tr("<h2>📖 Manual Password Reset Instructions</h2>"
                               "<p><b>If you've forgotten both your password and security "
                               "answer, you'll need to manually reset by deleting the settings "
                               "file.</b></p>")
        + findTheFileSteps()
        + PasswordPrompts::tr(
               "<h3>⚠️ Important Notes:</h3><ul>"
               "<li>This will NOT delete your videos or skip segments</li>"
               "<li>Only app preferences and password will be reset</li>"
               "<li>Make sure to close Korvalen Player before deleting the file</li>"
               "<li>After restart, set a NEW password with a security question you'll "
               "remember</li></ul>"
               "<p><b>💡 Tip:</b> Write down your new password and security answer in a safe "
               "place!</p>");
}

} // namespace

// The list is built once, on the first call, with the translations loaded at that time.
// chooseSecurityQuestion saves the chosen wording itself and not its position, so reordering the
// list does not change a question already saved.
const QStringList &PasswordPrompts::securityQuestions()
{
    static const QStringList questions {
        PasswordPrompts::tr("What was the name of your first pet?"),
        PasswordPrompts::tr("What is your mother's maiden name?"),
        PasswordPrompts::tr("What city were you born in?"),
        PasswordPrompts::tr("What was the name of your elementary school?"),
        PasswordPrompts::tr("What is your favorite movie?"),
        PasswordPrompts::tr("What was your childhood nickname?"),
    };
    return questions;
}

PasswordPrompts::PasswordPrompts(PasswordBackend &store)
    : store(store)
{
}

// True means that the caller may go ahead. That covers a right password, a completed reset, and
// the cases in which offerNewPassword leaves things unprotected by choice.
bool PasswordPrompts::requestPassword(QWidget *parent, const QString &reason)
{
    if (!store.hasPassword())
        return offerNewPassword(parent);

    // The values are the positions of the first two buttons below, so the enum and the button list
    // must be changed together. Cancel, at position 2, has no name and falls under the last test.
    enum { EnterPassword, ForgotPassword };
    const int choice = StyledMessageBox::exec(
        parent, QMessageBox::Question, reason,
        tr("Admin password required to access this feature."),
        { { tr("Enter Password"), QMessageBox::ActionRole,
            Styles::flatButton(Styles::FlatColor::Green) },
          { tr("Forgot Password?"), QMessageBox::HelpRole,
            Styles::flatButton(Styles::FlatColor::Orange) },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey) } },
        false, EnterPassword);
    // A successful reset lets the caller in at once, without asking for the new password again.
    if (choice == ForgotPassword)
        return resetPasswordInternal(parent);
    if (choice != EnterPassword)
        return false;

    bool ok = false;
    const QString password
        = getStyledPasswordInput(parent, reason, tr("Enter admin password:"), &ok);
    // ok is tested first, so cancelling the input does not use up a try.
    return ok
        && accepts(parent, password, Look::Styled, tr("Access Denied"), tr("Incorrect password!"));
}

// Asks straight away in the plain look, with neither the choice of a reset nor the offer to create
// a password. The caller supplies the wording for a wrong password; a cancel returns false without
// a message.
bool PasswordPrompts::confirmPassword(QWidget *parent, const QString &title, const QString &label,
                                      const QString &wrongText)
{
    bool ok = false;
    const QString password = askText(parent, Look::Plain, title, label, QLineEdit::Password, &ok);
    return ok && accepts(parent, password, Look::Plain, tr("Incorrect Password"), wrongText);
}

// A try too soon after wrong ones is told the wait, a wrong one in the caller's words.
bool PasswordPrompts::accepts(QWidget *parent, const QString &password, Look look,
                              const QString &wrongTitle, const QString &wrongText)
{
    // Makes one try at the store per call. Accepted is silent, while TooSoon shows the remaining
    // wait, so that the user does not take a password that was not accepted yet for a wrong one.
    // Refused leaves the switch for the caller's own message.
    switch (whileBusy([&] { return store.tryPassword(password); })) {
    case PasswordStore::Check::Accepted:
        return true;
    case PasswordStore::Check::TooSoon:
        showWait(parent, store.passwordWait());
        return false;
    case PasswordStore::Check::Refused:
        break;
    }
    tell(parent, look, QMessageBox::Warning, wrongTitle, wrongText);
    return false;
}

// Asks twice, compares, and writes last, so a cancel or a mismatch leaves the store as it was.
// Mismatch and NotStored have already been reported to the user when this returns; Cancelled is
// silent, and success is left to the caller to announce.
PasswordPrompts::NewPassword PasswordPrompts::chooseNewPassword(QWidget *parent, Look look,
                                                                const NewPasswordTexts &texts)
{
    bool ok = false;
    const QString password
        = askText(parent, look, texts.title, texts.label, QLineEdit::Password, &ok);
    // An empty password counts as a cancel, which is what "Leave empty to skip" in the setup text
    // relies on. So an empty password does not reach the store.
    if (!ok || password.isEmpty())
        return NewPassword::Cancelled;
    const QString confirmation
        = askText(parent, look, texts.confirmTitle, texts.confirmLabel, QLineEdit::Password, &ok);
    // An empty confirmation is no cancel: the first entry is not empty at this point, so the
    // comparison below reports a mismatch.
    if (!ok)
        return NewPassword::Cancelled;
    if (confirmation != password) {
        tell(parent, look, QMessageBox::Warning, tr("Password Mismatch"), texts.mismatchText);
        return NewPassword::Mismatch;
    }
    if (!whileBusy([&] { return store.setPassword(password); })) {
        tell(parent, look, QMessageBox::Critical, tr("Error"),
             texts.failureText + QStringLiteral("\n\n") + unwritableFile());
        return NewPassword::NotStored;
    }
    return NewPassword::Stored;
}

// Lets the user pick a question and answer it, then stores both together. Backing out of the list
// gives Cancelled, but backing out of the answer gives NoAnswer, and askForSecurityQuestion warns
// in the second case alone.
PasswordPrompts::Question PasswordPrompts::chooseSecurityQuestion(QWidget *parent, Look look)
{
    bool ok = false;
    // The arguments 0 and false preselect the first question and make the list fixed, so the user
    // cannot type a question of their own.
    const QString question = QInputDialog::getItem(parent, tr("Choose Security Question"),
                                                   tr("Select a security question:"),
                                                   securityQuestions(), 0, false, &ok);
    if (!ok)
        return Question::Cancelled;
    const QString answer
        = askText(parent, look, tr("Security Answer"),
                  tr("Question: %1\n\nYour Answer:").arg(question), QLineEdit::Normal, &ok);
    // Trimming serves this test alone: an answer of three spaces counts as none, while " Rex " is
    // handed to the store with its spaces.
    if (!ok || answer.trimmed().isEmpty())
        return Question::NoAnswer;
    if (!whileBusy([&] { return store.setSecurityQuestion(question, answer); })) {
        tell(parent, look, QMessageBox::Critical, tr("Error"),
             tr("The security question was not saved.") + QStringLiteral("\n\n")
                 + unwritableFile());
        return Question::NotStored;
    }
    return Question::Stored;
}

// Runs when no password exists and decides whether the caller may go ahead. Declining, cancelling
// or a failed write all leave the features open, so they return true; two entries that differ
// return false.
bool PasswordPrompts::offerNewPassword(QWidget *parent)
{
    // Declining leaves the features unprotected, so the caller goes ahead.
    if (!StyledMessageBox::askYesNo(
            parent, tr("First Time Setup"),
            tr("No admin password is set. Would you like to create one now?\n\n"
               "This password will protect segment management features.\n"
               "If you choose 'No', segments will remain unprotected.")))
        return true;

    const NewPasswordTexts texts { tr("Create Admin Password"),
                                   tr("Enter a new admin password:\n(Leave empty to skip)"),
                                   tr("Confirm Password"),
                                   tr("Re-enter password to confirm:"),
                                   tr("Passwords do not match. Access denied."),
                                   tr("Failed to set password. No password is set.") };
    switch (chooseNewPassword(parent, Look::Styled, texts)) {
    // Someone who typed two different passwords meant to set one, so this time access is denied,
    // as the mismatch text says. Nothing was stored, and the next request makes the offer again.
    case NewPassword::Mismatch:
        return false;
    case NewPassword::Cancelled:
    case NewPassword::NotStored: // still unprotected, as after "No"
        return true;
    case NewPassword::Stored:
        break;
    }
    QMessageBox::information(parent, tr("Set Security Question"),
                             tr("Great! Now please set a security question.\n\n"
                                "This will help you reset your password if you forget it."));
    // Its outcome does not matter for access: the password is already stored, and going without a
    // question just means that the reset by question is not available.
    askForSecurityQuestion(parent);
    return true;
}

// Called after the password has been stored, so each branch speaks of the question alone or of the
// completed setup. NotStored returns quietly because chooseSecurityQuestion has already shown the
// error.
void PasswordPrompts::askForSecurityQuestion(QWidget *parent)
{
    switch (chooseSecurityQuestion(parent, Look::Styled)) {
    case Question::Cancelled:
    case Question::NotStored:
        return;
    case Question::Stored:
        QMessageBox::information(parent, tr("Setup Complete"),
                                 tr("Admin password and security question have been set "
                                    "successfully!\n\nRemember your password and security "
                                    "answer."));
        return;
    case Question::NoAnswer:
        QMessageBox::warning(parent, tr("Warning"),
                             tr("Security question was not set.\n\nYou can still use the "
                                "password, but password reset won't be available."));
        return;
    }
}

bool PasswordPrompts::resetPassword(QWidget *parent)
{
    return resetPasswordInternal(parent);
}

// The wrong answers are counted in the store, across passes and restarts, so asking again does
// not give three more.
bool PasswordPrompts::resetPasswordInternal(QWidget *parent)
{
    // Has to come before the plain test for a missing question, which is also true for a guarded
    // password but would send the user to delete the settings file. With the guard as keeper, the
    // way out is the administrator's command.
    if (store.isKeptByGuard() && !store.hasSecurityQuestion()) {
        StyledMessageBox::inform(parent, tr("Cannot Reset Password"),
                                 tr("No security question was set for this password.\n\nThis "
                                    "computer's family guard keeps the password: an administrator "
                                    "sets a new one with\n\n    sudo korvalen-protect reset"),
                                 QMessageBox::Critical);
        return false;
    }
    if (!store.hasSecurityQuestion()) {
        StyledMessageBox::inform(
            parent, tr("Cannot Reset Password"),
            tr("No security question was set for this password.\n\nTo reset your password, "
               "you'll need to manually delete the settings file:\n\nLocation: %1\n\nOr search "
               "for 'KorvalenPlayer.ini' %2 and delete it.")
                .arg(settingsFileLocation(), inFileManager()),
            QMessageBox::Critical);
        return false;
    }

    // The question is stored text shown in a bold tag, so it is escaped first: a question with <
    // in it appears as written instead of being read as markup.
    const int proceed = StyledMessageBox::exec(
        parent, QMessageBox::Question, tr("Reset Password - Security Question"),
        tr("Answer your security question to reset your password:"),
        { { tr("OK"), QMessageBox::AcceptRole, Styles::confirmButton() },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::neutralButton() } },
        true, 0, QStringLiteral("<b>%1</b>").arg(store.securityQuestion().toHtmlEscaped()));
    if (proceed != 0)
        return false;

    bool ok = false;
    const QString answer
        = getStyledTextInput(parent, tr("Security Answer"), tr("Your Answer:"), &ok);
    // Cancelling or confirming an empty field ends the reset before the store is asked, so neither
    // uses up a try.
    if (!ok || answer.isEmpty())
        return false;
    // One counted try. Accepted goes on to the new password, and its result becomes the result of
    // the whole reset. TooSoon shows the wait for answers, which the store keeps apart from the
    // wait for passwords. Refused falls through to the messages below.
    switch (whileBusy([&] { return store.trySecurityAnswer(answer); })) {
    case PasswordStore::Check::Accepted:
        return chooseResetPassword(parent);
    case PasswordStore::Check::TooSoon:
        showWait(parent, store.answerWait());
        return false;
    case PasswordStore::Check::Refused:
        break;
    }

    // Read after the try, so that the answer just refused is part of the count. With three free
    // tries and one wrong answer, 2 are left. Wrong answers from earlier passes count too, so the
    // result can drop below zero, hence the tests for <= 0.
    const int attemptsLeft = PasswordStore::FreeTries - store.wrongAnswers();
    // Tested before the general case for the same reason as above: the general box offers
    // instructions for deleting the settings file, which do not apply to a password kept by the
    // guard.
    if (attemptsLeft <= 0 && store.isKeptByGuard()) {
        StyledMessageBox::inform(parent, tr("Too Many Failed Attempts"),
                                 tr("You have exceeded the maximum number of security answer "
                                    "attempts.\n\nAn administrator sets a new password with\n\n"
                                    "    sudo korvalen-protect reset"),
                                 QMessageBox::Critical);
        return false;
    }
    if (attemptsLeft <= 0) {
        const int choice = StyledMessageBox::exec(
            parent, QMessageBox::Critical, tr("Too Many Failed Attempts"),
            tr("You have exceeded the maximum number of security answer attempts."),
            { { tr("Show Reset Instructions"), QMessageBox::AcceptRole, Styles::confirmButton() },
              { tr("Cancel"), QMessageBox::RejectRole, Styles::neutralButton() } },
            true, -1,
            tr("For security reasons, you must manually reset your password by deleting the "
               "settings file."));
        // The guide changes nothing by itself, so the reset has not succeeded whether it is shown
        // or not, and access stays refused.
        if (choice == 0)
            showManualResetInstructions(parent);
        return false;
    }

    // Positions of the buttons in the last box of this method. The guarded box has just Try Again
    // and Cancel, so there position 1 is Cancel and not ShowInstructions; that branch therefore
    // compares with TryAgain alone.
    enum { TryAgain, ShowInstructions };
    if (store.isKeptByGuard()) {
        // The settings file has no part in it: the guard's password is the administrator's to
        // reset.
        const int choice = StyledMessageBox::exec(
            parent, QMessageBox::Warning, tr("Incorrect Answer"),
            tr("The security answer you provided is incorrect.\n\nAttempts remaining: %1")
                .arg(attemptsLeft),
            { { tr("Try Again"), QMessageBox::ActionRole,
                Styles::flatButton(Styles::FlatColor::Blue) },
              { tr("Cancel"), QMessageBox::RejectRole,
                Styles::flatButton(Styles::FlatColor::Grey) } },
            false, TryAgain,
            tr("If the password is forgotten, an administrator (root) sets a new one with\n\n"
               "    sudo korvalen-protect reset"));
        // Try Again starts the whole reset over, including a fresh look at the stored question,
        // and passes its result up. Any other choice gives false without a further call.
        return choice == TryAgain && resetPasswordInternal(parent);
    }
    const int choice = StyledMessageBox::exec(
        parent, QMessageBox::Warning, tr("Incorrect Answer"),
        tr("The security answer you provided is incorrect.\n\nAttempts remaining: %1")
            .arg(attemptsLeft),
        { { tr("Try Again"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Blue) },
          { tr("Show Reset Instructions"), QMessageBox::HelpRole,
            Styles::flatButton(Styles::FlatColor::Orange) },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey) } },
        false, TryAgain,
        tr("Would you like to see instructions for manually resetting your password?"));
    // The same restart as in the guarded branch. Another round begins just when an answer was
    // refused with tries left and the user asks for it, so the calls do not nest without end on
    // their own.
    if (choice == TryAgain)
        return resetPasswordInternal(parent);
    if (choice == ShowInstructions)
        showManualResetInstructions(parent);
    return false;
}

// Reached after an accepted security answer. True is returned only once the new password is
// stored; after a cancel or a mismatch nothing has been written, and the user has to start again
// from the security question.
bool PasswordPrompts::chooseResetPassword(QWidget *parent)
{
    QMessageBox::information(parent, tr("Security Answer Verified"),
                             tr("Your security answer is correct!\n\n"
                                "You can now set a new password."));
    const NewPasswordTexts texts {
        tr("Set New Password"),
        tr("Enter a new admin password:\n(Choose something kids can't guess)"),
        tr("Confirm New Password"),
        tr("Re-enter the new password to confirm:"),
        tr("The passwords do not match. Password was not reset."),
        tr("Failed to reset password. Please try again.")
    };
    // Cancelled, Mismatch and NotStored are treated alike here, unlike in offerNewPassword: a
    // password exists, so none of them may open the way.
    if (chooseNewPassword(parent, Look::Styled, texts) != NewPassword::Stored)
        return false;
    StyledMessageBox::inform(parent, tr("Password Reset Successful"),
                             tr("Your admin password has been reset successfully!\n\n"
                                "Please remember your new password."));
    return true;
}

void PasswordPrompts::showWait(QWidget *parent, std::chrono::milliseconds wait)
{
    // Rounds up to whole seconds, so that the user is not told to come back too early: 1 ms and
    // 1000 ms give 1, 1001 ms gives 2 and 2500 ms gives 3. The singular has its own text.
    const int seconds = int((wait.count() + 999) / 1000);
    const QString time = seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
    StyledMessageBox::inform(parent, tr("Please Wait"),
                             tr("Too many wrong tries. Please wait %1, then try again.").arg(time),
                             QMessageBox::Warning);
}

// Shows the guide, then acts on the button that closed it. The box is not shown again after
// copying the path or opening the folder; a short message confirms either step, and Close does
// nothing more.
void PasswordPrompts::showManualResetInstructions(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, tr("Manual Password Reset Guide"), manualResetGuide(),
                    QMessageBox::NoButton, parent);
    // Set outright, so that showing the guide as HTML does not depend on Qt guessing the format
    // from the text.
    box.setTextFormat(Qt::RichText);
    QPushButton *copyButton = box.addButton(tr("Copy File Path"), QMessageBox::ActionRole);
    copyButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Blue));
    QPushButton *openButton = box.addButton(tr("Open Settings Folder"), QMessageBox::ActionRole);
    openButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Green));
    QPushButton *closeButton = box.addButton(tr("Close"), QMessageBox::AcceptRole);
    closeButton->setStyleSheet(Styles::flatButton(Styles::FlatColor::Grey));
    // Without a reject-role button QMessageBox would ignore Esc and the close button.
    box.setEscapeButton(closeButton);
    box.exec();

    // This is the path really in use, with the platform's separators, so it can be pasted into a
    // file manager as it stands. It matters most on Windows, where other reset texts show a
    // pattern.
    const QString path = QDir::toNativeSeparators(Settings::settingsFilePath());
    if (box.clickedButton() == copyButton) {
        QGuiApplication::clipboard()->setText(path);
        QMessageBox::information(
            parent, tr("Path Copied"),
            tr("The settings file path has been copied to clipboard:\n\n%1\n\nYou can paste "
               "this %2 to navigate directly to it.")
                .arg(path, inFileManager()));
    } else if (box.clickedButton() == openButton) {
        // Opens the folder and not the file, which the user is to delete rather than edit.
        // fromLocalFile builds a proper file URL from a path with spaces or a drive letter.
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QFileInfo(Settings::settingsFilePath()).absolutePath()));
        QMessageBox::information(parent, tr("Folder Opened"),
                                 tr("The settings folder has been opened %1.\n\nLook for the "
                                    "file named 'KorvalenPlayer.ini' and delete it.\nThen "
                                    "restart the application.")
                                     .arg(inFileManager()));
    }
}

// Hides the typed characters. As in styledInput, the text comes back after a cancel too, so
// callers must check ok before using it.
QString PasswordPrompts::getStyledPasswordInput(QWidget *parent, const QString &title,
                                                const QString &label, bool *ok)
{
    return styledInput(parent, title, label, QLineEdit::Password, ok);
}

// Leaves the typed text readable, as the security answer in the reset needs; the rule about
// checking ok is the same as for the password input.
QString PasswordPrompts::getStyledTextInput(QWidget *parent, const QString &title,
                                            const QString &label, bool *ok)
{
    return styledInput(parent, title, label, QLineEdit::Normal, ok);
}
