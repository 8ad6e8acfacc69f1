#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QSettings;
class QWidget;

// The optional admin password and the security question that resets it, kept only as salted
// digests, and the prompts that guard every action a child could use to get around the filter.
class PasswordManager final
{
    Q_DECLARE_TR_FUNCTIONS(PasswordManager)

public:
    static PasswordManager *instance();
    ~PasswordManager();

    bool hasPassword() const;
    bool setPassword(const QString &password);
    bool verifyPassword(const QString &password) const;
    void clearPassword();

    bool hasSecurityQuestion() const;
    QString getSecurityQuestion() const;
    void setSecurityQuestion(const QString &question, const QString &answer);
    bool verifySecurityAnswer(const QString &answer) const;

    // The admin-password gate: true when the caller may go ahead. The reason is the title.
    bool requestPassword(QWidget *parent, const QString &reason);
    // Resets a forgotten password through the security question, with three attempts.
    bool resetPassword(QWidget *parent);
    static void showManualResetInstructions(QWidget *parent);
    // The questions offered when a security question is chosen.
    static const QStringList &securityQuestions();

    // Small dark dialogs with one line edit; *ok tells whether the user accepted.
    static QString getStyledPasswordInput(QWidget *parent, const QString &title,
                                          const QString &label, bool *ok);
    static QString getStyledTextInput(QWidget *parent, const QString &title, const QString &label,
                                      bool *ok);

    static const QString PASSWORD_KEY;
    static const QString PASSWORD_SALT_KEY;
    static const QString SECURITY_QUESTION_KEY;
    static const QString SECURITY_ANSWER_KEY;
    static const QString SECURITY_ANSWER_SALT_KEY;

private:
    PasswordManager();
    Q_DISABLE_COPY_MOVE(PasswordManager)

    bool offerNewPassword(QWidget *parent);
    void askForSecurityQuestion(QWidget *parent);
    bool resetPasswordInternal(QWidget *parent, int attemptsLeft);
    bool chooseNewPassword(QWidget *parent);

    bool matchesStoredDigest(const QString &text, const QString &digestKey,
                             const QString &saltKey) const;
    QString hashPassword(const QString &password, const QByteArray &salt) const;
    QByteArray generateSalt() const;

    std::unique_ptr<QSettings> settings;
};
