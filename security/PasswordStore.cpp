#include "PasswordStore.h"

#include "PasswordDigest.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

#include <algorithm>

const QString PasswordStore::PASSWORD_KEY = QStringLiteral("security/password_hash");
const QString PasswordStore::PASSWORD_SALT_KEY = QStringLiteral("security/password_salt");
const QString PasswordStore::PASSWORD_ITERATIONS_KEY
    = QStringLiteral("security/password_iterations");
const QString PasswordStore::SECURITY_QUESTION_KEY = QStringLiteral("security/question");
const QString PasswordStore::SECURITY_ANSWER_KEY = QStringLiteral("security/answer_hash");
const QString PasswordStore::SECURITY_ANSWER_SALT_KEY = QStringLiteral("security/answer_salt");
const QString PasswordStore::SECURITY_ANSWER_ITERATIONS_KEY
    = QStringLiteral("security/answer_iterations");
const QString PasswordStore::PASSWORD_FAILURES_KEY = QStringLiteral("security/password_failures");
const QString PasswordStore::PASSWORD_LAST_FAILURE_KEY
    = QStringLiteral("security/password_last_failure");
const QString PasswordStore::ANSWER_FAILURES_KEY = QStringLiteral("security/answer_failures");
const QString PasswordStore::ANSWER_LAST_FAILURE_KEY
    = QStringLiteral("security/answer_last_failure");

const PasswordStore::Secret PasswordStore::passwordSecret { PASSWORD_KEY, PASSWORD_SALT_KEY,
                                                            PASSWORD_ITERATIONS_KEY,
                                                            PASSWORD_FAILURES_KEY,
                                                            PASSWORD_LAST_FAILURE_KEY };
const PasswordStore::Secret PasswordStore::answerSecret {
    SECURITY_ANSWER_KEY, SECURITY_ANSWER_SALT_KEY, SECURITY_ANSWER_ITERATIONS_KEY,
    ANSWER_FAILURES_KEY, ANSWER_LAST_FAILURE_KEY
};

namespace {

using std::chrono::milliseconds;

constexpr milliseconds firstWait { 1000 };
constexpr milliseconds longestWait { 5000 };
// A count beyond this was not written by this program, and it would hang the check.
constexpr int mostIterations = 10 * PasswordStore::DefaultIterations;

int digestIterations = PasswordStore::DefaultIterations;

// Composed and decomposed forms of the same letters are one password.
QString normalizedPassword(const QString &password)
{
    return password.normalized(QString::NormalizationForm_C);
}

QString normalizedAnswer(const QString &answer)
{
    return normalizedPassword(answer).toLower().trimmed();
}

// Digests made before normalisation hold the answer as it was typed.
QString typedAnswer(const QString &answer)
{
    return answer.toLower().trimmed();
}

} // namespace

PasswordStore::PasswordStore(const QString &filePath)
    : filePath(filePath)
    , settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
    , now(&QDateTime::currentMSecsSinceEpoch)
    , runner([](const std::function<void()> &work) { work(); })
{
}

PasswordStore::~PasswordStore() = default;

bool PasswordStore::hasPassword() const
{
    return settings->contains(PASSWORD_KEY);
}

bool PasswordStore::setPassword(const QString &password)
{
    if (password.isEmpty())
        return false;
    const Values values = digestValues(passwordSecret, normalizedPassword(password));
    return !values.isEmpty() && write(values, { PASSWORD_FAILURES_KEY, PASSWORD_LAST_FAILURE_KEY });
}

bool PasswordStore::verifyPassword(const QString &password) const
{
    return !hasPassword() || matches(passwordSecret, normalizedPassword(password), password);
}

bool PasswordStore::clearPassword()
{
    return write({},
                 { PASSWORD_KEY, PASSWORD_SALT_KEY, PASSWORD_ITERATIONS_KEY, SECURITY_QUESTION_KEY,
                   SECURITY_ANSWER_KEY, SECURITY_ANSWER_SALT_KEY, SECURITY_ANSWER_ITERATIONS_KEY,
                   PASSWORD_FAILURES_KEY, PASSWORD_LAST_FAILURE_KEY, ANSWER_FAILURES_KEY,
                   ANSWER_LAST_FAILURE_KEY });
}

bool PasswordStore::hasSecurityQuestion() const
{
    return settings->contains(SECURITY_QUESTION_KEY) && settings->contains(SECURITY_ANSWER_KEY);
}

QString PasswordStore::securityQuestion() const
{
    return settings->value(SECURITY_QUESTION_KEY).toString();
}

bool PasswordStore::setSecurityQuestion(const QString &question, const QString &answer)
{
    // An answer of blanks alone would let any blank reply through.
    if (normalizedAnswer(answer).isEmpty())
        return false;
    Values values = digestValues(answerSecret, normalizedAnswer(answer));
    if (values.isEmpty())
        return false;
    values.prepend({ SECURITY_QUESTION_KEY, question });
    return write(values, { ANSWER_FAILURES_KEY, ANSWER_LAST_FAILURE_KEY });
}

bool PasswordStore::verifySecurityAnswer(const QString &answer) const
{
    return hasSecurityQuestion()
        && matches(answerSecret, normalizedAnswer(answer), typedAnswer(answer));
}

PasswordStore::Check PasswordStore::tryPassword(const QString &password)
{
    if (!hasPassword())
        return Check::Accepted;
    const Check check = attempt(passwordSecret, normalizedPassword(password), password);
    // The adult is at the keyboard: the answer's count starts again too.
    if (check == Check::Accepted) {
        settings->remove(ANSWER_FAILURES_KEY);
        settings->remove(ANSWER_LAST_FAILURE_KEY);
        settings->sync();
    }
    return check;
}

PasswordStore::Check PasswordStore::trySecurityAnswer(const QString &answer)
{
    if (!hasSecurityQuestion())
        return Check::Refused;
    return attempt(answerSecret, normalizedAnswer(answer), typedAnswer(answer));
}

std::chrono::milliseconds PasswordStore::passwordWait() const
{
    return waitFor(passwordSecret);
}

std::chrono::milliseconds PasswordStore::answerWait() const
{
    return waitFor(answerSecret);
}

int PasswordStore::wrongAnswers() const
{
    return settings->value(ANSWER_FAILURES_KEY, 0).toInt();
}

std::chrono::milliseconds PasswordStore::waitAfter(int wrongTries)
{
    if (wrongTries < FreeTries)
        return milliseconds(0);
    const int doublings = std::min(wrongTries - FreeTries, 8);
    return std::min(firstWait * (1 << doublings), longestWait);
}

void PasswordStore::setClock(std::function<qint64()> clock)
{
    now = std::move(clock);
}

void PasswordStore::setDigestRunner(DigestRunner digestRunner)
{
    runner = std::move(digestRunner);
}

void PasswordStore::setIterationsForTesting(int iterations)
{
    digestIterations = iterations;
}

int PasswordStore::iterations()
{
    return digestIterations;
}

// Checks the normalised text, and for a digest from before normalisation the text as typed.
bool PasswordStore::matches(const Secret &secret, const QString &text, const QString &typed) const
{
    // A cheaper digest than this program writes was not made by it, or was made long ago: taking
    // it would let anyone who can write the file choose the password, at a cost of their choice.
    const int count = settings->value(secret.iterationsKey, LegacyIterations).toInt();
    if (count < iterations() || count > mostIterations)
        return false;
    const QByteArray salt
        = QByteArray::fromBase64(settings->value(secret.saltKey).toString().toLatin1());
    const QString storedText = settings->value(secret.digestKey).toString();
    // The stored text's length tells a digest of two blocks, made before, from one of one.
    const int length = PasswordDigest::storedLength(storedText);
    if (length == 0)
        return false;
    const QByteArray stored = storedText.toLatin1();
    const auto matchesText = [&](const QString &candidate) {
        return PasswordDigest::constantTimeEquals(digest(candidate, salt, count, length).toLatin1(),
                                                  stored);
    };
    if (matchesText(text))
        return true;
    return !settings->contains(secret.iterationsKey) && typed != text && matchesText(typed);
}

PasswordStore::Check PasswordStore::attempt(const Secret &secret, const QString &text,
                                            const QString &typed)
{
    if (waitFor(secret) > milliseconds(0))
        return Check::TooSoon;
    if (!matches(secret, text, typed)) {
        // Kept even when the file cannot be written: the cache still counts for this run.
        settings->setValue(secret.failuresKey, settings->value(secret.failuresKey, 0).toInt() + 1);
        settings->setValue(secret.lastFailureKey, now());
        settings->sync();
        return Check::Refused;
    }
    settings->remove(secret.failuresKey);
    settings->remove(secret.lastFailureKey);
    settings->sync();
    // A digest longer than today's is made again while the right text is at hand; should that
    // fail to be made or written, the old one still holds.
    const bool longer = PasswordDigest::storedLength(settings->value(secret.digestKey).toString())
        != PasswordDigest::DigestLength;
    if (longer) {
        const Values values = digestValues(secret, text);
        if (!values.isEmpty())
            write(values);
    }
    return Check::Accepted;
}

// Measured from the last wrong try; a clock set back cannot make it longer than the step.
std::chrono::milliseconds PasswordStore::waitFor(const Secret &secret) const
{
    const milliseconds step = waitAfter(settings->value(secret.failuresKey, 0).toInt());
    if (step == milliseconds(0))
        return step;
    const qint64 last = settings->value(secret.lastFailureKey, 0).toLongLong();
    const milliseconds left(last + step.count() - now());
    return std::clamp(left, milliseconds(0), step);
}

QString PasswordStore::digest(const QString &text, const QByteArray &salt, int count,
                              int length) const
{
    QString result;
    runner([&] { result = PasswordDigest::digestText(text, salt, count, length); });
    return result;
}

PasswordStore::Values PasswordStore::digestValues(const Secret &secret, const QString &text) const
{
    const QByteArray salt = PasswordDigest::newSalt();
    const QString digestText = digest(text, salt, iterations(), PasswordDigest::DigestLength);
    if (digestText.isEmpty())
        return {};
    return { { secret.digestKey, digestText },
             { secret.saltKey, QString::fromLatin1(salt.toBase64()) },
             { secret.iterationsKey, iterations() } };
}

// All or nothing: when the file cannot take the change, the shared cache is put back as it was,
// so the program never believes what the file does not hold.
bool PasswordStore::write(const Values &values, const QStringList &removed)
{
    // What the program knows now, taken before a fresh object may read a changed file.
    Values before;
    QStringList absent;
    const auto remember = [&](const QString &key) {
        if (settings->contains(key))
            before.append({ key, settings->value(key) });
        else
            absent.append(key);
    };
    for (const auto &change : values)
        remember(change.first);
    for (const QString &key : removed)
        remember(key);

    // A fresh object each time: QSettings keeps the first error it met for good.
    QSettings file(filePath, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        file.setValue(key, value);
    for (const QString &key : removed)
        file.remove(key);
    file.sync();
    if (file.status() == QSettings::NoError) {
        // The digests are for no other account to attack at leisure.
        QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    for (const auto &[key, value] : before)
        file.setValue(key, value);
    for (const QString &key : absent)
        file.remove(key);
    return false;
}
