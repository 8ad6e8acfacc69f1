#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <chrono>

class PasswordBackend;
class QWidget;

// The dialogs in front of the password store: the admin-password gate, the first-time offer,
// the reset by the security question, the manual-reset guide, and the two steps the preferences
// dialog shares with them (a new password given twice, a security question with its answer).
class PasswordPrompts final
{
    Q_DECLARE_TR_FUNCTIONS(PasswordPrompts)

public:
    explicit PasswordPrompts(PasswordBackend &store);

    // True when the caller may go ahead; the reason is the title.
    bool requestPassword(QWidget *parent, const QString &reason);
    // The password given again before it is changed or removed; never offers to create one.
    bool confirmPassword(QWidget *parent, const QString &title, const QString &label,
                         const QString &wrongText);
    // Resets a forgotten password through the security question.
    bool resetPassword(QWidget *parent);

    // The gate's dark inputs and boxes, or Qt's plain ones as the preferences dialog has them.
    enum class Look { Styled, Plain };

    struct NewPasswordTexts
    {
        QString title;
        QString label;
        QString confirmTitle;
        QString confirmLabel;
        QString mismatchText;
        QString failureText;
    };
    enum class NewPassword { Cancelled, Mismatch, NotStored, Stored };
    // Asks twice and stores it; a mismatch or a failed write has been told to the user.
    NewPassword chooseNewPassword(QWidget *parent, Look look, const NewPasswordTexts &texts);

    enum class Question { Cancelled, NoAnswer, NotStored, Stored };
    // Offers the questions and stores the one chosen with its answer; an answer of blanks alone
    // is no answer (it would let any blank reply reset the password).
    Question chooseSecurityQuestion(QWidget *parent, Look look);

    static void showManualResetInstructions(QWidget *parent);
    static const QStringList &securityQuestions();

    // Small dark dialogs with one line edit; *ok tells whether the user accepted.
    static QString getStyledPasswordInput(QWidget *parent, const QString &title,
                                          const QString &label, bool *ok);
    static QString getStyledTextInput(QWidget *parent, const QString &title, const QString &label,
                                      bool *ok);

private:
    bool accepts(QWidget *parent, const QString &password, Look look, const QString &wrongTitle,
                 const QString &wrongText);
    bool offerNewPassword(QWidget *parent);
    void askForSecurityQuestion(QWidget *parent);
    bool resetPasswordInternal(QWidget *parent);
    bool chooseResetPassword(QWidget *parent);
    static void showWait(QWidget *parent, std::chrono::milliseconds wait);

    PasswordBackend &store;
};
