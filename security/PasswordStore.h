#pragma once

#include "PasswordBackend.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QSettings;

// The optional admin password and the security question that resets it, kept only as salted
// PBKDF2 digests in the settings file, and the count of wrong tries that slows guessing.
// No widgets: the prompts above it decide what the user sees.
class PasswordStore final : public PasswordBackend
{
public:
    using Check = PasswordBackend::Check;

    static const QString PASSWORD_KEY;
    static const QString PASSWORD_SALT_KEY;
    static const QString PASSWORD_ITERATIONS_KEY;
    static const QString SECURITY_QUESTION_KEY;
    static const QString SECURITY_ANSWER_KEY;
    static const QString SECURITY_ANSWER_SALT_KEY;
    static const QString SECURITY_ANSWER_ITERATIONS_KEY;
    static const QString PASSWORD_FAILURES_KEY;
    static const QString PASSWORD_LAST_FAILURE_KEY;
    static const QString ANSWER_FAILURES_KEY;
    static const QString ANSWER_LAST_FAILURE_KEY;

    // The cost of a new digest, and the least a stored one may have; a digest stored without its
    // count was made with the old one.
    static constexpr int DefaultIterations = 600000;
    static constexpr int LegacyIterations = 10000;
    // Wrong tries allowed before each further one has to wait.
    static constexpr int FreeTries = 3;

    explicit PasswordStore(const QString &filePath);
    ~PasswordStore() override;

    bool hasPassword() const override;
    // False when the password is empty or could not be written; then nothing changed.
    bool setPassword(const QString &password) override;
    // A plain comparison; it neither counts nor waits. True for anything while none is set.
    bool verifyPassword(const QString &password) const;
    // Removes the password together with the security question; false when not written.
    bool clearPassword();

    bool hasSecurityQuestion() const override;
    QString securityQuestion() const override;
    // False for a blank answer or when it could not be written; then the question stored
    // before stays.
    bool setSecurityQuestion(const QString &question, const QString &answer) override;
    bool verifySecurityAnswer(const QString &answer) const;

    // A try at the keyboard: a wrong one is counted (across restarts) and after FreeTries each
    // further one must wait longer; the right one clears the count and brings a digest of two
    // blocks down to one. A digest made with fewer iterations than iterations() never matches.
    Check tryPassword(const QString &password) override;
    Check trySecurityAnswer(const QString &answer) override;
    std::chrono::milliseconds passwordWait() const override;
    std::chrono::milliseconds answerWait() const override;
    int wrongAnswers() const override;

    // How long the try after this many wrong ones waits: nothing, then growing to a few seconds.
    static std::chrono::milliseconds waitAfter(int wrongTries);

    // Runs one digest's computation and returns when it is done; the work touches no settings.
    // The window runs it on a thread of its own so that it keeps drawing; by default it runs in
    // place.
    using DigestRunner = std::function<void(const std::function<void()> &work)>;
    void setDigestRunner(DigestRunner runner);

    // Tests: a clock they move by hand (milliseconds since the epoch), and cheaper digests.
    void setClock(std::function<qint64()> now);
    static void setIterationsForTesting(int iterations);
    static int iterations();

private:
    struct Secret
    {
        QString digestKey;
        QString saltKey;
        QString iterationsKey;
        QString failuresKey;
        QString lastFailureKey;
    };
    using Values = QList<std::pair<QString, QVariant>>;
    static const Secret passwordSecret;
    static const Secret answerSecret;

    bool matches(const Secret &secret, const QString &text, const QString &typed) const;
    Check attempt(const Secret &secret, const QString &text, const QString &typed);
    std::chrono::milliseconds waitFor(const Secret &secret) const;
    QString digest(const QString &text, const QByteArray &salt, int count, int length) const;
    // Empty when the digest could not be made.
    Values digestValues(const Secret &secret, const QString &text) const;
    bool write(const Values &values, const QStringList &removed = {});

    const QString filePath;
    std::unique_ptr<QSettings> settings;
    std::function<qint64()> now;
    DigestRunner runner;
};
