/*
 * Guards features behind one admin password, kept in the settings file as a salted digest next to
 * an optional security question and its digested answer. requestPassword is the gate: it offers to
 * create a password when none is stored, otherwise asks for it or goes to the reset by security
 * question. The prompts collect text in modal dialogs and hand it to the store methods, which
 * alone write the settings. A prompt's result tells the caller whether to go ahead. When the
 * question cannot help, the user is shown how to delete the settings file by hand.
 */
#include "PasswordManager.h"

#include "PasswordDigest.h"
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
#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

// Existing settings files are read by these names. Under a changed name a stored password would no
// longer be found, and hasPassword would report that none is set.
const QString PasswordManager::PASSWORD_KEY = QStringLiteral("security/password_hash");
const QString PasswordManager::PASSWORD_SALT_KEY = QStringLiteral("security/password_salt");
const QString PasswordManager::SECURITY_QUESTION_KEY = QStringLiteral("security/question");
const QString PasswordManager::SECURITY_ANSWER_KEY = QStringLiteral("security/answer_hash");
const QString PasswordManager::SECURITY_ANSWER_SALT_KEY = QStringLiteral("security/answer_salt");

namespace {

// The count is not stored with the digest, so changing it makes every password and answer already
// saved fail to verify.
constexpr int digestIterations = 10000;
// In bytes; the stored hex text is twice as long, 128 characters. A stored digest of another
// length never matches, because the comparison turns down unequal sizes first.
constexpr int digestLength = 64;
// Each salt is stored beside its digest and read back whole, so digests made with another salt
// length would still verify.
constexpr int saltLength = 16;
constexpr int resetAttempts = 3;

// Saving and checking an answer both pass through here, so " Rex " and "rex" count as the same.
// Blanks inside the answer stay. A change to these steps can make answers already stored fail.
QString normalizedAnswer(const QString &answer)
{
    return answer.toLower().trimmed();
}

// Asks for one line of text in a modal dialog. The text comes back even after Cancel, so the
// caller has to look at ok before using it.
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
        = buttons->addButton(PasswordManager::tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setStyleSheet(Styles::confirmButton());
    // Enter in the text field presses this button.
    okButton->setDefault(true);
    buttons->addButton(PasswordManager::tr("Cancel"), QDialogButtonBox::RejectRole)
        ->setStyleSheet(Styles::neutralButton());
    // The button box only emits signals; without these two connections neither button would close
    // the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    edit->setFocus();
    // exec blocks until the dialog is closed. The dialog lives on the stack, so its widgets still
    // exist when the text is read below.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return edit->text();
}

// The reset texts name Windows places; elsewhere they point at the real file and the desktop's
// own file manager.
QString settingsFileLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral(
        R"(C:\Users\[YourUsername]\AppData\Local\KorvalenPlayer\KorvalenPlayer.ini)");
#else
    return QDir::toNativeSeparators(Settings::settingsFilePath());
#endif
}

QString inFileManager()
{
#ifdef Q_OS_WIN
    return PasswordManager::tr("in File Explorer");
#else
    return PasswordManager::tr("in your file manager");
#endif
}

QString findTheFileSteps()
{
#ifdef Q_OS_WIN
    return PasswordManager::tr(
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
    const QString folder
        = QDir::toNativeSeparators(QFileInfo(Settings::settingsFilePath()).absolutePath());
    // The steps are HTML, so the folder is escaped before it goes in for %1; a folder name with &
    // or < would otherwise be read as markup.
    return PasswordManager::tr(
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

// Joins the introduction, the steps for the platform and the notes into one HTML text, which
// showManualResetInstructions displays as rich text.
QString manualResetGuide()
{
    return PasswordManager::tr("<h2>📖 Manual Password Reset Instructions</h2>"
                               "<p><b>If you've forgotten both your password and security "
                               "answer, you'll need to manually reset by deleting the settings "
                               "file.</b></p>")
        + findTheFileSteps()
        + PasswordManager::tr(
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

// The list is built at the first call and kept, so its texts stay in the language active then. The
// settings hold the chosen question as text, not as an index, so reordering this list does not
// disturb a stored one.
const QStringList &PasswordManager::securityQuestions()
{
    static const QStringList questions {
        PasswordManager::tr("What was the name of your first pet?"),
        PasswordManager::tr("What is your mother's maiden name?"),
        PasswordManager::tr("What city were you born in?"),
        PasswordManager::tr("What was the name of your elementary school?"),
        PasswordManager::tr("What is your favorite movie?"),
        PasswordManager::tr("What was your childhood nickname?"),
    };
    return questions;
}

// Created at first use and destroyed at program exit; callers must not delete it.
PasswordManager *PasswordManager::instance()
{
    static PasswordManager manager;
    return &manager;
}

// Opens the file that Settings names, in INI format, so the password shares it with the
// preferences. That is why deleting this one file, as the reset guide describes, removes the
// password too.
PasswordManager::PasswordManager()
    : settings(std::make_unique<QSettings>(Settings::settingsFilePath(), QSettings::IniFormat))
{
}

// Defined here, where QSettings is a complete type, as the unique_ptr needs in order to delete it.
PasswordManager::~PasswordManager() = default;

// --- Store ---------------------------------------------------------------------------------

bool PasswordManager::hasPassword() const
{
    return settings->contains(PASSWORD_KEY);
}

// Refuses an empty password and leaves the stored one alone. A fresh salt goes with each change,
// so setting the same password again gives a different digest. The security question is not
// touched.
bool PasswordManager::setPassword(const QString &password)
{
    if (password.isEmpty())
        return false;
    const QByteArray salt = generateSalt();
    settings->setValue(PASSWORD_KEY, hashPassword(password, salt));
    // The salt's raw bytes are stored as Base64 text; matchesStoredDigest decodes them before
    // hashing.
    settings->setValue(PASSWORD_SALT_KEY, QString::fromLatin1(salt.toBase64()));
    settings->sync();
    return true;
}

// With no password stored any input passes, since nothing is protected then. Callers that need to
// tell the two cases apart ask hasPassword first.
bool PasswordManager::verifyPassword(const QString &password) const
{
    if (!hasPassword())
        return true;
    return matchesStoredDigest(password, PASSWORD_KEY, PASSWORD_SALT_KEY);
}

// The question and answer go together with the password, so a later reset cannot rest on an answer
// given for a password that is gone.
void PasswordManager::clearPassword()
{
    for (const QString &key : { PASSWORD_KEY, PASSWORD_SALT_KEY, SECURITY_QUESTION_KEY,
                                SECURITY_ANSWER_KEY, SECURITY_ANSWER_SALT_KEY })
        settings->remove(key);
    settings->sync();
}

// A question without its answer digest cannot be checked, so both must be there.
bool PasswordManager::hasSecurityQuestion() const
{
    return settings->contains(SECURITY_QUESTION_KEY) && settings->contains(SECURITY_ANSWER_KEY);
}

QString PasswordManager::getSecurityQuestion() const
{
    return settings->value(SECURITY_QUESTION_KEY).toString();
}

// The question is stored readable because it has to be shown again; the answer is kept only as a
// digest. It gets its own salt, apart from the password's, and replaces any earlier question and
// answer.
void PasswordManager::setSecurityQuestion(const QString &question, const QString &answer)
{
    const QByteArray salt = generateSalt();
    settings->setValue(SECURITY_QUESTION_KEY, question);
    settings->setValue(SECURITY_ANSWER_KEY, hashPassword(normalizedAnswer(answer), salt));
    settings->setValue(SECURITY_ANSWER_SALT_KEY, QString::fromLatin1(salt.toBase64()));
    settings->sync();
}

// Without a question the result is false, the opposite of verifyPassword without a password: a
// right answer opens the way to a new password, so a missing one must not count as right.
bool PasswordManager::verifySecurityAnswer(const QString &answer) const
{
    if (!hasSecurityQuestion())
        return false;
    return matchesStoredDigest(normalizedAnswer(answer), SECURITY_ANSWER_KEY,
                               SECURITY_ANSWER_SALT_KEY);
}

// A digest cannot be turned back into its text, so the given text is hashed with the stored salt
// and the two hex strings are compared. For answers the caller normalises the text first.
bool PasswordManager::matchesStoredDigest(const QString &text, const QString &digestKey,
                                          const QString &saltKey) const
{
    const QByteArray salt = QByteArray::fromBase64(settings->value(saltKey).toString().toLatin1());
    const QByteArray stored = settings->value(digestKey).toString().toLatin1();
    // Both sides are hex text, and toHex writes lower case, so a digest stored in upper case would
    // not match.
    return PasswordDigest::constantTimeEquals(hashPassword(text, salt).toLatin1(), stored);
}

// Hashes the UTF-8 form, so letters outside Latin-1 count too. The result depends on the text, the
// salt and the two digest constants; all must be the same when saving and when checking.
QString PasswordManager::hashPassword(const QString &password, const QByteArray &salt) const
{
    return QString::fromLatin1(
        PasswordDigest::pbkdf2Sha256(password.toUtf8(), salt, digestIterations, digestLength)
            .toHex());
}

QByteArray PasswordManager::generateSalt() const
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    // The array starts uninitialised, so each byte has to be written. One 32-bit number is drawn
    // per byte and its low eight bits are kept: 0x12345678 gives 0x78.
    for (char &byte : salt)
        byte = static_cast<char>(QRandomGenerator::global()->generate() & 0xff);
    return salt;
}

// --- Prompts -------------------------------------------------------------------------------

bool PasswordManager::requestPassword(QWidget *parent, const QString &reason)
{
    // Nothing to ask for yet, so the outcome depends on whether the user wants a password.
    if (!hasPassword())
        return offerNewPassword(parent);

    // The values are the positions of the first two buttons in the list below; the two must be
    // kept in the same order.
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
    // A finished reset returns true, so the user gets in without typing the new password once
    // more.
    if (choice == ForgotPassword)
        return resetPasswordInternal(parent, resetAttempts);
    // Cancel, like any other result, denies access.
    if (choice != EnterPassword)
        return false;

    bool ok = false;
    const QString password
        = getStyledPasswordInput(parent, reason, tr("Enter admin password:"), &ok);
    // Checked before the text is used, because a cancelled dialog still returns what was typed.
    if (!ok)
        return false;
    if (verifyPassword(password))
        return true;
    StyledMessageBox::inform(parent, tr("Access Denied"), tr("Incorrect password!"),
                             QMessageBox::Warning);
    return false;
}

// Returns whether the caller may go ahead, not whether a password was made. Declining, cancelling
// or leaving the field empty gives true; only two entries that differ give false.
bool PasswordManager::offerNewPassword(QWidget *parent)
{
    // Declining leaves the features unprotected, so the caller goes ahead.
    if (!StyledMessageBox::askYesNo(
            parent, tr("First Time Setup"),
            tr("No admin password is set. Would you like to create one now?\n\n"
               "This password will protect segment management features.\n"
               "If you choose 'No', segments will remain unprotected.")))
        return true;

    bool ok = false;
    const QString password
        = getStyledPasswordInput(parent, tr("Create Admin Password"),
                                 tr("Enter a new admin password:\n(Leave empty to skip)"), &ok);
    if (!ok || password.isEmpty())
        return true;
    const QString confirmation = getStyledPasswordInput(parent, tr("Confirm Password"),
                                                        tr("Re-enter password to confirm:"), &ok);
    if (!ok)
        return true;
    if (confirmation != password) {
        StyledMessageBox::inform(parent, tr("Password Mismatch"),
                                 tr("Passwords do not match. Access denied."),
                                 QMessageBox::Warning);
        return false;
    }

    // Saved before the question is asked, so a user who gives up on the question still has a
    // working password. It cannot be refused here, as an empty one has already returned.
    setPassword(password);
    QMessageBox::information(parent, tr("Set Security Question"),
                             tr("Great! Now please set a security question.\n\n"
                                "This will help you reset your password if you forget it."));
    askForSecurityQuestion(parent);
    return true;
}

// Has no result to report: the password is in force already, and the question only decides whether
// resetPasswordInternal can help later.
void PasswordManager::askForSecurityQuestion(QWidget *parent)
{
    bool ok = false;
    // The list is not editable, so the question is one of securityQuestions, with the first
    // preselected.
    const QString question = QInputDialog::getItem(parent, tr("Choose Security Question"),
                                                   tr("Select a security question:"),
                                                   securityQuestions(), 0, false, &ok);
    if (!ok)
        return;
    const QString answer = getStyledTextInput(
        parent, tr("Security Answer"), tr("Question: %1\n\nYour Answer:").arg(question), &ok);
    // An answer of blanks alone would normalise to nothing and accept any blank reply.
    if (ok && !normalizedAnswer(answer).isEmpty()) {
        setSecurityQuestion(question, answer);
        QMessageBox::information(parent, tr("Setup Complete"),
                                 tr("Admin password and security question have been set "
                                    "successfully!\n\nRemember your password and security "
                                    "answer."));
    } else {
        QMessageBox::warning(parent, tr("Warning"),
                             tr("Security question was not set.\n\nYou can still use the "
                                "password, but password reset won't be available."));
    }
}

// Each call from outside starts with the full number of attempts.
bool PasswordManager::resetPassword(QWidget *parent)
{
    return resetPasswordInternal(parent, resetAttempts);
}

// Calls itself for each new try, with one attempt fewer. Starting at 3, a first wrong answer
// reports 2 remaining, a second reports 1, and a third ends the reset. True means a new password
// has been stored.
bool PasswordManager::resetPasswordInternal(QWidget *parent, int attemptsLeft)
{
    // Without a question there is nothing to check the user against, so only the way by hand is
    // left.
    if (!hasSecurityQuestion()) {
        StyledMessageBox::inform(
            parent, tr("Cannot Reset Password"),
            tr("No security question was set for this password.\n\nTo reset your password, "
               "you'll need to manually delete the settings file:\n\nLocation: %1\n\nOr search "
               "for 'KorvalenPlayer.ini' %2 and delete it.")
                .arg(settingsFileLocation(), inFileManager()),
            QMessageBox::Critical);
        return false;
    }

    // The question is escaped because it is put between bold tags here; the plain text label in
    // styledInput needs no such step. Result 0 is the first button, OK.
    const int proceed = StyledMessageBox::exec(
        parent, QMessageBox::Question, tr("Reset Password - Security Question"),
        tr("Answer your security question to reset your password:"),
        { { tr("OK"), QMessageBox::AcceptRole, Styles::confirmButton() },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::neutralButton() } },
        true, 0, QStringLiteral("<b>%1</b>").arg(getSecurityQuestion().toHtmlEscaped()));
    if (proceed != 0)
        return false;

    bool ok = false;
    const QString answer
        = getStyledTextInput(parent, tr("Security Answer"), tr("Your Answer:"), &ok);
    // Cancelling or leaving the answer empty ends the whole reset instead of using up an attempt.
    if (!ok || answer.isEmpty())
        return false;
    if (verifySecurityAnswer(answer))
        return chooseNewPassword(parent);

    // attemptsLeft still counts the answer just given, so 1 means that this was the last.
    if (attemptsLeft <= 1) {
        const int choice = StyledMessageBox::exec(
            parent, QMessageBox::Critical, tr("Too Many Failed Attempts"),
            tr("You have exceeded the maximum number of security answer attempts."),
            { { tr("Show Reset Instructions"), QMessageBox::AcceptRole, Styles::confirmButton() },
              { tr("Cancel"), QMessageBox::RejectRole, Styles::neutralButton() } },
            true, -1,
            tr("For security reasons, you must manually reset your password by deleting the "
               "settings file."));
        if (choice == 0)
            showManualResetInstructions(parent);
        return false;
    }

    // As in requestPassword, the values follow the order of the buttons.
    enum { TryAgain, ShowInstructions };
    const int choice = StyledMessageBox::exec(
        parent, QMessageBox::Warning, tr("Incorrect Answer"),
        tr("The security answer you provided is incorrect.\n\nAttempts remaining: %1")
            .arg(attemptsLeft - 1),
        { { tr("Try Again"), QMessageBox::ActionRole, Styles::flatButton(Styles::FlatColor::Blue) },
          { tr("Show Reset Instructions"), QMessageBox::HelpRole,
            Styles::flatButton(Styles::FlatColor::Orange) },
          { tr("Cancel"), QMessageBox::RejectRole, Styles::flatButton(Styles::FlatColor::Grey) } },
        false, TryAgain,
        tr("Would you like to see instructions for manually resetting your password?"));
    // The inner call's result is passed up, so a right answer at a later try still reports success
    // to the first caller.
    if (choice == TryAgain)
        return resetPasswordInternal(parent, attemptsLeft - 1);
    if (choice == ShowInstructions)
        showManualResetInstructions(parent);
    return false;
}

// Runs only after a right answer and does not ask for the old password. Giving up returns false,
// unlike in offerNewPassword, because here the old password is still in force.
bool PasswordManager::chooseNewPassword(QWidget *parent)
{
    QMessageBox::information(parent, tr("Security Answer Verified"),
                             tr("Your security answer is correct!\n\n"
                                "You can now set a new password."));
    bool ok = false;
    const QString password = getStyledPasswordInput(
        parent, tr("Set New Password"),
        tr("Enter a new admin password:\n(Choose something kids can't guess)"), &ok);
    if (!ok || password.isEmpty())
        return false;
    const QString confirmation = getStyledPasswordInput(
        parent, tr("Confirm New Password"), tr("Re-enter the new password to confirm:"), &ok);
    if (!ok)
        return false;
    // Nothing has been written up to this point, so a mismatch leaves the old password working.
    if (confirmation != password) {
        StyledMessageBox::inform(parent, tr("Password Mismatch"),
                                 tr("The passwords do not match. Password was not reset."),
                                 QMessageBox::Warning);
        return false;
    }
    if (!setPassword(password)) {
        StyledMessageBox::inform(parent, tr("Error"),
                                 tr("Failed to reset password. Please try again."),
                                 QMessageBox::Critical);
        return false;
    }
    StyledMessageBox::inform(parent, tr("Password Reset Successful"),
                             tr("Your admin password has been reset successfully!\n\n"
                                "Please remember your new password."));
    return true;
}

// Shows the guide and can copy the file's path or open its folder; the deleting is left to the
// user.
void PasswordManager::showManualResetInstructions(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, tr("Manual Password Reset Guide"), manualResetGuide(),
                    QMessageBox::NoButton, parent);
    // The guide is HTML and must be rendered as such.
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

    // The real path on every platform, unlike the pattern that settingsFileLocation gives on
    // Windows.
    const QString path = QDir::toNativeSeparators(Settings::settingsFilePath());
    // The buttons belong to the box, which lives until the method returns, so they can still be
    // compared after exec.
    if (box.clickedButton() == copyButton) {
        QGuiApplication::clipboard()->setText(path);
        QMessageBox::information(
            parent, tr("Path Copied"),
            tr("The settings file path has been copied to clipboard:\n\n%1\n\nYou can paste "
               "this %2 to navigate directly to it.")
                .arg(path, inFileManager()));
    } else if (box.clickedButton() == openButton) {
        // Opens the folder, not the file, since opening the file itself would start whatever
        // program handles it.
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QFileInfo(Settings::settingsFilePath()).absolutePath()));
        QMessageBox::information(parent, tr("Folder Opened"),
                                 tr("The settings folder has been opened %1.\n\nLook for the "
                                    "file named 'KorvalenPlayer.ini' and delete it.\nThen "
                                    "restart the application.")
                                     .arg(inFileManager()));
    }
}

// The password echo mode hides what is typed.
QString PasswordManager::getStyledPasswordInput(QWidget *parent, const QString &title,
                                                const QString &label, bool *ok)
{
    return styledInput(parent, title, label, QLineEdit::Password, ok);
}

// The answer stays readable while it is typed.
QString PasswordManager::getStyledTextInput(QWidget *parent, const QString &title,
                                            const QString &label, bool *ok)
{
    return styledInput(parent, title, label, QLineEdit::Normal, ok);
}
