#pragma once

#include "PasswordStore.h"

#include <QString>
#include <QStringList>

#include <memory>

class PasswordPrompts;
class QWidget;

// The process-wide admin password: the store on the settings file and the prompts in front of
// it. Everything here forwards to one of the two.
class PasswordManager final
{
public:
    static PasswordManager *instance();
    ~PasswordManager();

    bool hasPassword() const;
    bool setPassword(const QString &password);
    bool verifyPassword(const QString &password) const;
    bool clearPassword();

    bool hasSecurityQuestion() const;
    QString getSecurityQuestion() const;
    bool setSecurityQuestion(const QString &question, const QString &answer);
    bool verifySecurityAnswer(const QString &answer) const;

    // The admin-password gate: true when the caller may go ahead. The reason is the title.
    bool requestPassword(QWidget *parent, const QString &reason);
    // The password given again before it is changed or removed.
    bool confirmPassword(QWidget *parent, const QString &title, const QString &label,
                         const QString &wrongText);
    // Resets a forgotten password through the security question.
    bool resetPassword(QWidget *parent);
    // Under family protection the guard's admin token is the gate's session: each use renews it
    // (false once it lapsed), and it is given back when the session ends. Without protection
    // the session is the gate's alone.
    bool renewSession();
    void endSession();
    static void showManualResetInstructions(QWidget *parent);
    // The questions offered when a security question is chosen.
    static const QStringList &securityQuestions();

    // Small dark dialogs with one line edit; *ok tells whether the user accepted.
    static QString getStyledPasswordInput(QWidget *parent, const QString &title,
                                          const QString &label, bool *ok);
    static QString getStyledTextInput(QWidget *parent, const QString &title, const QString &label,
                                      bool *ok);

    PasswordStore &store();
    PasswordPrompts &prompts();
    // Where the password is checked now: the guard under family protection, else the store.
    PasswordBackend &backend();

    static inline const QString &PASSWORD_KEY = PasswordStore::PASSWORD_KEY;
    static inline const QString &PASSWORD_SALT_KEY = PasswordStore::PASSWORD_SALT_KEY;
    static inline const QString &SECURITY_QUESTION_KEY = PasswordStore::SECURITY_QUESTION_KEY;
    static inline const QString &SECURITY_ANSWER_KEY = PasswordStore::SECURITY_ANSWER_KEY;
    static inline const QString &SECURITY_ANSWER_SALT_KEY = PasswordStore::SECURITY_ANSWER_SALT_KEY;

private:
    PasswordManager();
    Q_DISABLE_COPY_MOVE(PasswordManager)

    PasswordPrompts &promptsFor(PasswordBackend &checker);

    std::unique_ptr<PasswordStore> passwordStore;
    std::unique_ptr<PasswordPrompts> passwordPrompts;
    std::unique_ptr<PasswordPrompts> guardPrompts;
};
