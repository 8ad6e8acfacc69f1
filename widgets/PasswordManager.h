#pragma once

#include "PasswordStore.h"

#include <QString>

class QWidget;

// The admin password under the names the player has always called it by. Each forwards: the
// checks to where the password is kept now (AdminPassword), a request to the one gate
// (AdminGate), the reset and the small inputs to the prompts.
class PasswordManager final
{
public:
    static PasswordManager *instance();

    bool hasPassword() const;
    bool setPassword(const QString &password);
    // A check that neither counts nor waits against the settings file; the guard counts each.
    bool verifyPassword(const QString &password) const;
    bool clearPassword();

    bool hasSecurityQuestion() const;
    QString getSecurityQuestion() const;
    bool setSecurityQuestion(const QString &question, const QString &answer);
    bool verifySecurityAnswer(const QString &answer) const;

    // True when the caller may go ahead; the reason is the title.
    bool requestPassword(QWidget *parent, const QString &reason);
    bool resetPassword(QWidget *parent);
    static void showManualResetInstructions(QWidget *parent);
    static QString getStyledPasswordInput(QWidget *parent, const QString &title,
                                          const QString &label, bool *ok);
    static QString getStyledTextInput(QWidget *parent, const QString &title, const QString &label,
                                      bool *ok);

    static inline const QString &PASSWORD_KEY = PasswordStore::PASSWORD_KEY;
    static inline const QString &PASSWORD_SALT_KEY = PasswordStore::PASSWORD_SALT_KEY;
    static inline const QString &SECURITY_QUESTION_KEY = PasswordStore::SECURITY_QUESTION_KEY;
    static inline const QString &SECURITY_ANSWER_KEY = PasswordStore::SECURITY_ANSWER_KEY;
    static inline const QString &SECURITY_ANSWER_SALT_KEY = PasswordStore::SECURITY_ANSWER_SALT_KEY;

private:
    PasswordManager() = default;
    Q_DISABLE_COPY_MOVE(PasswordManager)
};
