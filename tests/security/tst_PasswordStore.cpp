/*
 * Tests password hashing and the store that keeps a password and a security question in an INI
 * file. Each test gets its own folder, a new store and a low iteration count from init(), and it
 * reads or alters the same file through QSettings to see what was written or to plant digests from
 * elsewhere. The verify calls only answer yes or no, while the try calls also count failures,
 * impose waits and may rewrite an old digest. Time comes from a clock held by the test class, so
 * waits are tested without sleeping.
 */
#include "PasswordDigest.h"
#include "PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using std::chrono::milliseconds;

namespace {

// Cheap digests keep the suite fast; storedCountIsTheRealDefault checks the real one.
constexpr int testIterations = 1000;

// The umlauts make the Unicode form matter. Composed, the text is 10 characters and 12 bytes of
// UTF-8; decomposed, each umlaut takes 3 bytes instead of 2, which gives 14 bytes and so another
// digest.
const QString legacyPassword = QStringLiteral("Pässwörd 7");
// Made with Python's hashlib.pbkdf2_hmac("sha256", text.encode(), bytes(range(16)), 10000,
// 64), so the iteration count, length, UTF-8 encoding and hex form are all pinned down.
const char legacyPasswordDigest[]
    = "31cfe8def816146b522abf98b3f727f59e9dd1804189537254c76b2aee9decd8"
      "d5d21103b6957bb54a36c745e8ef2e26f8e7f601b62906feb65178ef8d446fe8";
// The same, of the decomposed form (NFD) of the password.
const char legacyDecomposedDigest[]
    = "1d361331696c110f8791af0c602bf96b00e22027c79fbee8f144c2d076a3d3d2"
      "4f42cd713932839c33558c230d2a8242f115ca60eaff315975dac40d6fe3dd60";
const char legacySalt[] = "AAECAwQFBgcICQoLDA0ODw==";

// The file holds the salt as base64 text, while the digest functions take raw bytes. Mixing the
// two would give a different digest.
QByteArray legacySaltBytes()
{
    return QByteArray::fromBase64(legacySalt);
}

} // namespace

class tst_PasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pbkdf2MatchesPublishedVectors_data();
    void pbkdf2MatchesPublishedVectors();
    void constantTimeEquals_data();
    void constantTimeEquals();
    void verifiesDigestsMadeElsewhere();
    void emptyPasswordIsRefused();
    void anyInputPassesWithoutPassword_data();
    void anyInputPassesWithoutPassword();
    void passwordIsComparedExactly_data();
    void passwordIsComparedExactly();
    void answerIgnoresCaseAndSurroundingBlanks_data();
    void answerIgnoresCaseAndSurroundingBlanks();
    void questionNeedsQuestionAndAnswerDigest();
    void settingPasswordKeepsTheQuestion();
    void clearRemovesPasswordAndQuestion();
    void everySetDrawsAFreshSalt();
    void storedFormat();
    void nothingIsStoredInTheClear();
    void fileIsTheOwnersAlone();
    void brokenSaltFailsVerification();
    void digestOfUnknownLengthIsRefused_data();
    void digestOfUnknownLengthIsRefused();
    void everyDigestGoesThroughTheRunner();
    void blankAnswerIsRefused();
    void storedCountIsTheRealDefault();
    void composedAndDecomposedAreOnePassword_data();
    void composedAndDecomposedAreOnePassword();
    void legacyDigestOfTheTypedFormStillVerifies();
    void cheaperDigestIsRefusedNotUpgraded_data();
    void cheaperDigestIsRefusedNotUpgraded();
    void longDigestAtTodaysCostIsShortened();
    void wrongTryLeavesTheLegacyDigest();
    void unwritableFileStoresNothing();
    void unwritableFileKeepsThePassword();
    void waitGrows_data();
    void waitGrows();
    void wrongPasswordsAreCountedAndWaited();
    void wrongAnswersAreCountedAcrossRestarts();
    void rightPasswordClearsTheAnswerCount();
    void settingBackTheClockDoesNotLengthenTheWait();

private:
    // QSettings can be neither copied nor moved, and this return works because C++17 builds the
    // object directly in the caller. Objects for the same path in one process see each other's
    // changes.
    QSettings file() const { return QSettings(path(), QSettings::IniFormat); }
    QString path() const { return dir->filePath(QStringLiteral("KorvalenPlayer.ini")); }
    // Gives the raw bytes, past any QSettings cache. A file that cannot be opened reads as empty.
    QByteArray fileText() const;
    void storeLegacyDigests(const char *passwordDigest);
    // A negative value sets the clock back.
    void advance(qint64 ms) { clock += ms; }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PasswordStore> manager;
    // Milliseconds. One test object serves the whole run and init() does not reset this, so the
    // time carries over from test to test. Rely on differences, not on the absolute value.
    qint64 clock = 1'700'000'000'000;
};

QByteArray tst_PasswordStore::fileText() const
{
    QFile ini(path());
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

// Writes a password and an answer as older files held them: 128 hex digits each and no iteration
// count. Leaving out the count is the point, since the store then has to assume the legacy cost.
void tst_PasswordStore::storeLegacyDigests(const char *passwordDigest)
{
    QSettings settings = file();
    settings.setValue(PasswordStore::PASSWORD_KEY, passwordDigest);
    settings.setValue(PasswordStore::PASSWORD_SALT_KEY, legacySalt);
    settings.setValue(PasswordStore::SECURITY_QUESTION_KEY, "What was your childhood nickname?");
    settings.setValue(PasswordStore::SECURITY_ANSWER_KEY,
                      "4d8b7c7e0db27f3a65422f8b7327e22eabe670d371c3c637c8a42d79e2adb9ec"
                      "62e24d812a27f6ba58b494ce316cb926b34f2711b7a4a07f7ec02e9e9383617a");
    settings.setValue(PasswordStore::SECURITY_ANSWER_SALT_KEY, legacySalt);
    // Writes the keys to disk now, so the test does not depend on when the local object is
    // destroyed.
    settings.sync();
}

void tst_PasswordStore::initTestCase()
{
    // Sends QStandardPaths to test locations, so that code asking for the settings folder does not
    // get the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_PasswordStore::init()
{
    // The count is static and some tests raise it, so it has to be set again before each test.
    PasswordStore::setIterationsForTesting(testIterations);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    manager = std::make_unique<PasswordStore>(path());
    // The lambda reads the member at each call, so advance() takes effect on a store that already
    // exists.
    manager->setClock([this] { return clock; });
}

void tst_PasswordStore::pbkdf2MatchesPublishedVectors_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    // The well-known PBKDF2-HMAC-SHA-256 vectors, one block.
    QTest::newRow("password/salt/1")
        << QByteArray("password") << QByteArray("salt") << 1
        << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("password/salt/4096")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // Made by Qt's QPasswordDigestor, which computed the stored digests before OpenSSL did.
    QTest::newRow("old digestor/10000")
        << QStringLiteral("Korvalen öld digest").toUtf8() << legacySaltBytes() << 10000
        << QByteArray("67617558b7375c7e5259c2a308df4b8942a38f2aa884d75297ff04c8813db01d"
                      "7e1ddf3a0ab44506c81a466c2ffb829a5928746281211bccdb24b495e54187bf");
    // RFC 7914, section 11: two blocks.
    QTest::newRow("passwd/salt/1")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                      "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("Password/NaCl/80000")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                      "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

void tst_PasswordStore::pbkdf2MatchesPublishedVectors()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    // The wanted length follows from the expected text at two hex digits per byte: 64 digits ask
    // for 32 bytes, one SHA-256 block, and 128 digits ask for 64 bytes, two blocks.
    QCOMPARE(
        PasswordDigest::pbkdf2Sha256(password, salt, iterations, int(expected.size() / 2)).toHex(),
        expected);
}

void tst_PasswordStore::constantTimeEquals_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QByteArray("0a1b2c") << QByteArray("0a1b2c") << true;
    QTest::newRow("last differs") << QByteArray("0a1b2c") << QByteArray("0a1b2d") << false;
    QTest::newRow("first differs") << QByteArray("0a1b2c") << QByteArray("1a1b2c") << false;
    // A loop over the shorter length alone would call these two equal.
    QTest::newRow("prefix") << QByteArray("0a1b2c") << QByteArray("0a1b") << false;
    QTest::newRow("empty and text") << QByteArray() << QByteArray("0a") << false;
    QTest::newRow("case") << QByteArray("ab") << QByteArray("AB") << false;
}

void tst_PasswordStore::constantTimeEquals()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    QCOMPARE(PasswordDigest::constantTimeEquals(a, b), equal);
    // Swapping the arguments puts the shorter value first as well, so the result may not depend on
    // which side is longer.
    QCOMPARE(PasswordDigest::constantTimeEquals(b, a), equal);
}

void tst_PasswordStore::verifiesDigestsMadeElsewhere()
{
    // The count in force is 1000, below the legacy cost, so these digests are not turned away as
    // too cheap. The opposite case is in cheaperDigestIsRefusedNotUpgraded.
    storeLegacyDigests(legacyPasswordDigest);
    QVERIFY(manager->verifyPassword(legacyPassword));
    QVERIFY(!manager->verifyPassword(QStringLiteral("Passwörd 7")));
    // The answer is trimmed and its case folded before hashing, so this matches a digest made from
    // the plain lower-case text.
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral(" Rex the Dog ")));
    QVERIFY(!manager->verifySecurityAnswer(QStringLiteral("rex")));
}

void tst_PasswordStore::emptyPasswordIsRefused()
{
    QVERIFY(!manager->setPassword(QString()));
    QVERIFY(!manager->hasPassword());
    // A refused set leaves no key behind, not even a salt.
    QVERIFY(file().allKeys().isEmpty());

    QVERIFY(manager->setPassword(QStringLiteral("first")));
    const QString digest = file().value(PasswordStore::PASSWORD_KEY).toString();
    QVERIFY(!manager->setPassword(QString()));
    // An unchanged digest proves that nothing was rewritten, since even the same password would
    // give another digest under a new salt.
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString(), digest);
    QVERIFY(manager->verifyPassword(QStringLiteral("first")));
}

void tst_PasswordStore::anyInputPassesWithoutPassword_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("anything at all");
}

void tst_PasswordStore::anyInputPassesWithoutPassword()
{
    QFETCH(QString, input);
    QVERIFY(!manager->hasPassword());
    // Without a password nothing is locked, so verifyPassword() says yes to any input. A damaged
    // entry must therefore still count as a password, which later tests check.
    QVERIFY(manager->verifyPassword(input));
}

void tst_PasswordStore::passwordIsComparedExactly_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << QStringLiteral("Open Sesame") << true;
    QTest::newRow("lower case") << QStringLiteral("open sesame") << false;
    // Passwords are not trimmed and their case is kept, unlike security answers.
    QTest::newRow("trailing space") << QStringLiteral("Open Sesame ") << false;
    QTest::newRow("leading space") << QStringLiteral(" Open Sesame") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_PasswordStore::passwordIsComparedExactly()
{
    QFETCH(QString, attempt);
    QFETCH(bool, accepted);
    QVERIFY(manager->setPassword(QStringLiteral("Open Sesame")));
    QVERIFY(manager->hasPassword());
    QCOMPARE(manager->verifyPassword(attempt), accepted);
}

void tst_PasswordStore::answerIgnoresCaseAndSurroundingBlanks_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as stored") << QStringLiteral("Mister Whiskers") << true;
    QTest::newRow("lower case") << QStringLiteral("mister whiskers") << true;
    QTest::newRow("upper case") << QStringLiteral("MISTER WHISKERS") << true;
    QTest::newRow("surrounding blanks") << QStringLiteral("  Mister Whiskers \t") << true;
    // Only blanks at the two ends are dropped. A second space inside makes a different answer.
    QTest::newRow("space inside") << QStringLiteral("Mister  Whiskers") << false;
    QTest::newRow("no space") << QStringLiteral("MisterWhiskers") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_PasswordStore::answerIgnoresCaseAndSurroundingBlanks()
{
    QFETCH(QString, attempt);
    QFETCH(bool, accepted);
    manager->setPassword(QStringLiteral("pw"));
    manager->setSecurityQuestion(QStringLiteral("What was the name of your first pet?"),
                                 QStringLiteral("Mister Whiskers"));
    QVERIFY(manager->hasSecurityQuestion());
    QCOMPARE(manager->securityQuestion(), QStringLiteral("What was the name of your first pet?"));
    QCOMPARE(manager->verifySecurityAnswer(attempt), accepted);
}

void tst_PasswordStore::questionNeedsQuestionAndAnswerDigest()
{
    QVERIFY(!manager->hasSecurityQuestion());
    QVERIFY(manager->securityQuestion().isEmpty());
    // Unlike the password check, a missing answer refuses: with no question set, nothing typed may
    // pass, not even an empty answer.
    QVERIFY(!manager->verifySecurityAnswer(QString()));

    manager->setSecurityQuestion(QStringLiteral("What is your favorite movie?"),
                                 QStringLiteral("Heidi"));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("heidi")));

    QSettings settings = file();
    // The question text stays in the file. Without the digest there is nothing to check an answer
    // against, so the question must no longer be offered.
    settings.remove(PasswordStore::SECURITY_ANSWER_KEY);
    settings.sync();
    QVERIFY(!manager->hasSecurityQuestion());
    QVERIFY(!manager->verifySecurityAnswer(QStringLiteral("heidi")));

    // The answer salt is not needed for the question to count as set.
    manager->setSecurityQuestion(QStringLiteral("What is your favorite movie?"),
                                 QStringLiteral("Heidi"));
    settings.remove(PasswordStore::SECURITY_ANSWER_SALT_KEY);
    settings.sync();
    QVERIFY(manager->hasSecurityQuestion());
}

void tst_PasswordStore::settingPasswordKeepsTheQuestion()
{
    manager->setPassword(QStringLiteral("one"));
    manager->setSecurityQuestion(QStringLiteral("What city were you born in?"),
                                 QStringLiteral("Bern"));
    QVERIFY(manager->setPassword(QStringLiteral("two")));
    QVERIFY(!manager->verifyPassword(QStringLiteral("one")));
    QVERIFY(manager->verifyPassword(QStringLiteral("two")));
    // The answer has its own salt and digest, so a new password does not disturb it.
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("bern")));
}

void tst_PasswordStore::clearRemovesPasswordAndQuestion()
{
    QSettings preferences = file();
    // A key outside the security group, placed first so that clearing has something it must leave
    // alone.
    preferences.setValue(QStringLiteral("playback/defaultVolume"), 70);
    preferences.sync();
    manager->setPassword(QStringLiteral("pw"));
    manager->setSecurityQuestion(QStringLiteral("What city were you born in?"),
                                 QStringLiteral("Bern"));
    manager->clearPassword();
    QVERIFY(!manager->hasPassword());
    QVERIFY(!manager->hasSecurityQuestion());
    QSettings settings = file();
    // Inside the group allKeys() lists only the keys below "security/", so an empty list means no
    // salt, count or failure entry was left over either.
    settings.beginGroup(QStringLiteral("security"));
    QVERIFY(settings.allKeys().isEmpty());
    settings.endGroup();
    // Preferences share the file and survive.
    QCOMPARE(file().value(QStringLiteral("playback/defaultVolume")).toInt(), 70);
}

void tst_PasswordStore::everySetDrawsAFreshSalt()
{
    manager->setPassword(QStringLiteral("same"));
    const QString salt1 = file().value(PasswordStore::PASSWORD_SALT_KEY).toString();
    const QString digest1 = file().value(PasswordStore::PASSWORD_KEY).toString();
    manager->setPassword(QStringLiteral("same"));
    const QString salt2 = file().value(PasswordStore::PASSWORD_SALT_KEY).toString();
    const QString digest2 = file().value(PasswordStore::PASSWORD_KEY).toString();
    // With a fixed salt, equal passwords would have equal digests, and the file would show that a
    // password was set again unchanged.
    QVERIFY(salt1 != salt2);
    QVERIFY(digest1 != digest2);
    QVERIFY(manager->verifyPassword(QStringLiteral("same")));

    // The same holds for the answer: the digests of two identical settings must differ.
    manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a"));
    const QString answer1 = file().value(PasswordStore::SECURITY_ANSWER_KEY).toString();
    manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a"));
    QVERIFY(answer1 != file().value(PasswordStore::SECURITY_ANSWER_KEY).toString());
}

void tst_PasswordStore::storedFormat()
{
    // One block: a check costs one PBKDF2 run, as a guess does.
    const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    // 16 bytes are five groups of three and one byte over. The groups give 20 base64 characters,
    // and the last byte gives 2 more and the padding "==", hence 22 before the equals signs.
    const QRegularExpression salt(QStringLiteral("^[A-Za-z0-9+/]{22}==$"));
    // Salts are random, so several rounds give a formatting slip that depends on the bytes more
    // chances to show.
    for (int i = 0; i < 5; ++i) {
        manager->setPassword(QStringLiteral("pw %1").arg(i));
        manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("answer %1").arg(i));
        const QSettings settings = file();
        for (const QString &key :
             { PasswordStore::PASSWORD_KEY, PasswordStore::SECURITY_ANSWER_KEY })
            QVERIFY(digest.match(settings.value(key).toString()).hasMatch());
        for (const QString &key :
             { PasswordStore::PASSWORD_SALT_KEY, PasswordStore::SECURITY_ANSWER_SALT_KEY }) {
            const QString text = settings.value(key).toString();
            QVERIFY2(salt.match(text).hasMatch(), qPrintable(text));
            // The pattern only checks the text. Decoding confirms that all 16 bytes come back.
            QCOMPARE(QByteArray::fromBase64(text.toLatin1()).size(), 16);
        }
    }
}

void tst_PasswordStore::nothingIsStoredInTheClear()
{
    manager->setPassword(QStringLiteral("CorrectHorse"));
    manager->setSecurityQuestion(QStringLiteral("What was your childhood nickname?"),
                                 QStringLiteral("Sparky"));
    // Lower-casing the content finds the secrets in any case, which matters because answers are
    // folded before they are hashed.
    const QByteArray content = fileText().toLower();
    QVERIFY(content.contains("[security]"));
    // The question has to be stored readable, as it is shown to the user. Only the answer is
    // hashed.
    QVERIFY(content.contains("childhood nickname"));
    QVERIFY(!content.contains("correcthorse"));
    QVERIFY(!content.contains("sparky"));
}

void tst_PasswordStore::fileIsTheOwnersAlone()
{
    QVERIFY(manager->setPassword(QStringLiteral("secret")));
    // The User bits, which Qt adds for whoever runs the test, are masked out, and the rest must be
    // exactly owner read and write. Mode 0600 passes, while 0640 leaves ReadGroup over and fails.
    const auto ownerAlone = [this] {
        return (QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser))
            == (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    QVERIFY(ownerAlone());
    // The preferences written into the same file later keep it so.
    QSettings preferences = file();
    preferences.setValue(QStringLiteral("playback/defaultVolume"), 40);
    preferences.sync();
    QVERIFY(ownerAlone());
}

void tst_PasswordStore::brokenSaltFailsVerification()
{
    manager->setPassword(QStringLiteral("pw"));
    QSettings settings = file();
    settings.setValue(PasswordStore::PASSWORD_SALT_KEY, QStringLiteral("!!not base64!!"));
    settings.sync();
    // The damaged entry still counts as a password. If it did not, any input would pass and
    // spoiling the salt would unlock the player.
    QVERIFY(manager->hasPassword());
    QVERIFY(!manager->verifyPassword(QStringLiteral("pw")));
}

void tst_PasswordStore::digestOfUnknownLengthIsRefused_data()
{
    // Lengths are in hex digits. The accepted ones are 64 and 128, for 32 and 64 bytes, and each
    // row misses both.
    QTest::addColumn<int>("length");
    // The key is present but empty, which has to mean a password nobody can match, not that no
    // password is set.
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte short") << 62;
    QTest::newRow("odd") << 65;
    QTest::newRow("three blocks") << 192;
}

// Only the two lengths this program writes are compared, whatever the digest's prefix holds.
void tst_PasswordStore::digestOfUnknownLengthIsRefused()
{
    QFETCH(int, length);
    QVERIFY(manager->setPassword(QStringLiteral("pw")));
    QSettings settings = file();
    // PBKDF2 computes its blocks independently, so a 96-byte digest begins with the very bytes of
    // the shorter ones. Each cut of it is a correct prefix for the right password and salt, and
    // only its length can lead to the refusal.
    const QString full = PasswordDigest::digestText(
        QStringLiteral("pw"),
        QByteArray::fromBase64(settings.value(PasswordStore::PASSWORD_SALT_KEY).toByteArray()),
        testIterations, 96);
    settings.setValue(PasswordStore::PASSWORD_KEY, full.left(length));
    settings.sync();
    QVERIFY(manager->hasPassword());
    QVERIFY(!manager->verifyPassword(QStringLiteral("pw")));
    QCOMPARE(manager->tryPassword(QStringLiteral("pw")), PasswordStore::Check::Refused);
}

// The window runs digests on a worker thread through the runner, so none may bypass it.
void tst_PasswordStore::everyDigestGoesThroughTheRunner()
{
    // Captured by reference, so the counting runner must not outlive this function's use of it. It
    // is replaced further down.
    int runs = 0;
    manager->setDigestRunner([&runs](const std::function<void()> &work) {
        ++runs;
        work();
    });
    QVERIFY(manager->setPassword(QStringLiteral("pw")));
    QCOMPARE(runs, 1);
    QVERIFY(manager->verifyPassword(QStringLiteral("pw")));
    QCOMPARE(runs, 2);
    QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    // A wrong password costs one digest, the same as a right one.
    QCOMPARE(runs, 3);
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a")));
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral("a")), PasswordStore::Check::Accepted);
    // Two more since the last count: one to store the answer and one to check it.
    QCOMPARE(runs, 5);

    // A runner that did not run the work leaves no digest to match or to store.
    manager->setDigestRunner([](const std::function<void()> &) {});
    // The right password is refused here. An empty result must not be taken as a match.
    QVERIFY(!manager->verifyPassword(QStringLiteral("pw")));
    const QString stored = file().value(PasswordStore::PASSWORD_KEY).toString();
    // Setting fails as well, and the digest already stored stays as it is.
    QVERIFY(!manager->setPassword(QStringLiteral("other")));
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString(), stored);
}

void tst_PasswordStore::blankAnswerIsRefused()
{
    // The answer is trimmed first, so blanks alone are an empty answer. Stored, it would let an
    // empty input pass.
    QVERIFY(!manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral(" \t ")));
    QVERIFY(!manager->hasSecurityQuestion());
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a")));
    QVERIFY(!manager->setSecurityQuestion(QStringLiteral("other"), QString()));
    // The refused call must not change the question either, or the new question would stand beside
    // the old answer's digest.
    QCOMPARE(manager->securityQuestion(), QStringLiteral("q"));
}

void tst_PasswordStore::storedCountIsTheRealDefault()
{
    // Undoes the low count from init() for this one test. The next init() lowers it again.
    PasswordStore::setIterationsForTesting(PasswordStore::DefaultIterations);
    QCOMPARE(PasswordStore::DefaultIterations, 600000);
    QVERIFY(manager->setPassword(QStringLiteral("slow")));
    QCOMPARE(file().value(PasswordStore::PASSWORD_ITERATIONS_KEY).toInt(), 600000);
    const QByteArray salt = QByteArray::fromBase64(
        file().value(PasswordStore::PASSWORD_SALT_KEY).toString().toLatin1());
    // Repeats the computation with the salt from the file. This shows that the count written
    // beside the digest is the one it was made with.
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString(),
             PasswordDigest::digestText(QStringLiteral("slow"), salt, 600000, 32));
}

void tst_PasswordStore::composedAndDecomposedAreOnePassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    const QString composed = QStringLiteral("Crème brûlée");
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    // Without this check, a source text in which both forms are equal would make the rows pass
    // without testing anything.
    QVERIFY(composed != decomposed);
    QTest::newRow("composed, typed decomposed") << composed << decomposed;
    QTest::newRow("decomposed, typed composed") << decomposed << composed;
}

void tst_PasswordStore::composedAndDecomposedAreOnePassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QVERIFY(manager->setPassword(stored));
    QVERIFY(manager->verifyPassword(typed));
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), stored));
    // Upper case on top of the other Unicode form: the answer has to be brought to one form and
    // one case together.
    QVERIFY(manager->verifySecurityAnswer(typed.toUpper()));
}

void tst_PasswordStore::legacyDigestOfTheTypedFormStillVerifies()
{
    // An old digest made of a decomposed password, before passwords were normalised.
    storeLegacyDigests(legacyDecomposedDigest);
    // Only the bytes as typed match this digest, so a store that tried the composed form alone
    // would lock out the owner of such a password.
    QVERIFY(manager->verifyPassword(legacyPassword.normalized(QString::NormalizationForm_D)));
    QVERIFY(!manager->verifyPassword(QStringLiteral("Passwörd 7")));
}

void tst_PasswordStore::cheaperDigestIsRefusedNotUpgraded_data()
{
    QTest::addColumn<int>("storedIterations");
    QTest::addColumn<bool>("countStored");
    // A digest of the child's own password at one round, written into the file by hand.
    QTest::newRow("one round") << 1 << true;
    // The highest count that is still too low, to catch a comparison that is off by one.
    QTest::newRow("one round less than today") << 2 * PasswordStore::LegacyIterations - 1 << true;
    // With no count in the file the store assumes the legacy one, which is half of what this test
    // requires.
    QTest::newRow("old cost, no count stored") << PasswordStore::LegacyIterations << false;
}

void tst_PasswordStore::cheaperDigestIsRefusedNotUpgraded()
{
    QFETCH(int, storedIterations);
    QFETCH(bool, countStored);
    // Today's count is set to twice the legacy one, so that legacy digests fall below it.
    PasswordStore::setIterationsForTesting(2 * PasswordStore::LegacyIterations);
    const QString password = QStringLiteral("child's own");
    // The digest is correct for the password, salt and count, so only its low cost can explain the
    // refusal.
    const QString digest = PasswordDigest::digestText(password, legacySaltBytes(), storedIterations,
                                                      PasswordDigest::DigestLength);
    QSettings settings = file();
    settings.setValue(PasswordStore::PASSWORD_KEY, digest);
    settings.setValue(PasswordStore::PASSWORD_SALT_KEY, legacySalt);
    if (countStored)
        settings.setValue(PasswordStore::PASSWORD_ITERATIONS_KEY, storedIterations);
    settings.sync();

    QVERIFY(!manager->verifyPassword(password));
    QCOMPARE(manager->tryPassword(password), PasswordStore::Check::Refused);
    // Left as it was: the parent sees the password refused instead of the child's taking hold.
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString(), digest);
    // No count may be added: writing today's count beside the old digest would claim a cost it was
    // not made with.
    QCOMPARE(file().contains(PasswordStore::PASSWORD_ITERATIONS_KEY), countStored);
}

// A build before this one stored two blocks at today's count; the right password leaves one.
void tst_PasswordStore::longDigestAtTodaysCostIsShortened()
{
    const QString password = QStringLiteral("two blocks");
    QSettings settings = file();
    // Two blocks are 64 bytes, stored as 128 hex digits.
    settings.setValue(PasswordStore::PASSWORD_KEY,
                      PasswordDigest::digestText(password, legacySaltBytes(), testIterations,
                                                 PasswordDigest::LegacyDigestLength));
    settings.setValue(PasswordStore::PASSWORD_SALT_KEY, legacySalt);
    settings.setValue(PasswordStore::PASSWORD_ITERATIONS_KEY, testIterations);
    settings.sync();
    // A plain verify accepts the long digest but does not touch the file, as the length checked
    // after the wrong try shows.
    QVERIFY(manager->verifyPassword(password));

    QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString().size(),
             2 * PasswordDigest::LegacyDigestLength);
    // Only now is the plain password known to be right, so this is where the store can hash it
    // again: 128 digits become 64 at the same count.
    QCOMPARE(manager->tryPassword(password), PasswordStore::Check::Accepted);
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString().size(),
             2 * PasswordDigest::DigestLength);
    QCOMPARE(file().value(PasswordStore::PASSWORD_ITERATIONS_KEY).toInt(), testIterations);
    QVERIFY(manager->verifyPassword(password));
    QVERIFY(!manager->verifyPassword(QStringLiteral("wrong")));
}

void tst_PasswordStore::wrongTryLeavesTheLegacyDigest()
{
    storeLegacyDigests(legacyPasswordDigest);
    // With the count raised, the stored digest is out of date. A wrong try must not be the
    // occasion to replace it, or the wrong password would become the valid one.
    PasswordStore::setIterationsForTesting(2 * PasswordStore::LegacyIterations);
    QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    QCOMPARE(file().value(PasswordStore::PASSWORD_KEY).toString(),
             QLatin1String(legacyPasswordDigest));
    // A count written here would make the store check the old digest at the wrong cost from then
    // on.
    QVERIFY(!file().contains(PasswordStore::PASSWORD_ITERATIONS_KEY));
}

// Root writes through any mode bits, so the file is placed under a plain file instead: no one
// can create it there.
void tst_PasswordStore::unwritableFileStoresNothing()
{
    QFile blocker(dir->filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PasswordStore store(dir->filePath(QStringLiteral("not-a-folder/KorvalenPlayer.ini")));

    QVERIFY(!store.setPassword(QStringLiteral("secret")));
    // The failed write must not live on in memory: the store may not report a password that the
    // file does not hold.
    QVERIFY(!store.hasPassword());
    // With no password stored any input passes, so a failed set leaves the player open instead of
    // locked with a password nobody can check.
    QVERIFY(store.verifyPassword(QStringLiteral("anything")));
    QVERIFY(!store.setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a")));
    QVERIFY(!store.hasSecurityQuestion());
}

// A folder nobody may change, root included, as a read-only or full disk behaves: the file can
// still be read, no new one can take its place.
void tst_PasswordStore::unwritableFileKeepsThePassword()
{
    // Both are stored while the folder can still be changed, and the bytes kept in before are what
    // must remain at the end.
    QVERIFY(manager->setPassword(QStringLiteral("old")));
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a")));
    const QByteArray before = fileText();
    // The immutable flag stops entries from being added, renamed or removed in the folder.
    // execute() also returns non-zero when chattr is absent or lacks the rights, and the test is
    // then skipped.
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), dir->path() }) != 0)
        QSKIP("chattr +i is not available on this file system");
    // Runs on every way out, including the return inside a failed QVERIFY. With the flag still
    // set, QTemporaryDir could not delete the folder.
    const auto release = qScopeGuard([this] {
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), dir->path() });
    });

    QVERIFY(!manager->setPassword(QStringLiteral("new")));
    QVERIFY(manager->verifyPassword(QStringLiteral("old")));
    QVERIFY(!manager->verifyPassword(QStringLiteral("new")));
    QVERIFY(!manager->setSecurityQuestion(QStringLiteral("other"), QStringLiteral("b")));
    QCOMPARE(manager->securityQuestion(), QStringLiteral("q"));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("a")));
    // Clearing needs a write too, so it has to report failure and leave both password and question
    // in force.
    QVERIFY(!manager->clearPassword());
    QVERIFY(manager->hasPassword());
    QVERIFY(manager->hasSecurityQuestion());
    // Byte for byte the same, so none of the three refused changes got through in part.
    QCOMPARE(fileText(), before);
}

void tst_PasswordStore::waitGrows_data()
{
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<int>("wait");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("two") << 2 << 0;
    // From the third wrong try the wait starts at 1000 ms and doubles: 1000, 2000, 4000. The sixth
    // would give 8000 and is cut to the limit of 5000.
    QTest::newRow("three") << 3 << 1000;
    QTest::newRow("four") << 4 << 2000;
    QTest::newRow("five") << 5 << 4000;
    QTest::newRow("six") << 6 << 5000;
    // Doubling this often would overflow an integer, so the limit has to hold without computing
    // the full power.
    QTest::newRow("very many") << 100000 << 5000;
}

void tst_PasswordStore::waitGrows()
{
    QFETCH(int, wrongTries);
    QFETCH(int, wait);
    QCOMPARE(PasswordStore::waitAfter(wrongTries), milliseconds(wait));
}

void tst_PasswordStore::wrongPasswordsAreCountedAndWaited()
{
    QVERIFY(manager->setPassword(QStringLiteral("right")));
    for (int i = 0; i < PasswordStore::FreeTries; ++i) {
        // Checked before each free try, so no wait may appear until the last of them has failed.
        QCOMPARE(manager->passwordWait(), milliseconds(0));
        QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    }
    QCOMPARE(manager->passwordWait(), milliseconds(1000));
    // Too soon even for the right one, and not counted.
    QCOMPARE(manager->tryPassword(QStringLiteral("right")), PasswordStore::Check::TooSoon);
    advance(400);
    // The wait is what remains of it, not its full length: 1000 less the 400 that have passed.
    QCOMPARE(manager->passwordWait(), milliseconds(600));
    advance(600);
    QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    // This is the fourth counted failure, hence 2000. Had the try made too soon been counted, it
    // would be the fifth and the wait 4000.
    QCOMPARE(manager->passwordWait(), milliseconds(2000));
    advance(2000);
    QCOMPARE(manager->tryPassword(QStringLiteral("right")), PasswordStore::Check::Accepted);
    QCOMPARE(manager->passwordWait(), milliseconds(0));
    // The accepted try set the count back to zero, so this failure is the first free one again and
    // brings no wait.
    QCOMPARE(manager->tryPassword(QStringLiteral("wrong")), PasswordStore::Check::Refused);
    QCOMPARE(manager->passwordWait(), milliseconds(0));
}

void tst_PasswordStore::wrongAnswersAreCountedAcrossRestarts()
{
    QVERIFY(manager->setPassword(QStringLiteral("right")));
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("Rex")));
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral("max")), PasswordStore::Check::Refused);
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral("bello")), PasswordStore::Check::Refused);
    QCOMPARE(manager->wrongAnswers(), 2);
    // The count is in the file right after the try, not only when the store is destroyed, so
    // ending the program early does not erase it.
    QVERIFY(fileText().contains("answer_failures=2"));

    // The next run of the program reads the count from the file.
    manager.reset();
    manager = std::make_unique<PasswordStore>(path());
    // A new store does not know the test's clock and needs it before any wait is asked for.
    manager->setClock([this] { return clock; });
    QCOMPARE(manager->wrongAnswers(), 2);
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral("fido")), PasswordStore::Check::Refused);
    // Two failures from before the restart and one after it make three, which brings the first
    // wait.
    QCOMPARE(manager->answerWait(), milliseconds(1000));
    // The right answer given too early is not accepted, and it does not clear the count either.
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral("rex")), PasswordStore::Check::TooSoon);
    advance(1000);
    QCOMPARE(manager->trySecurityAnswer(QStringLiteral(" REX ")), PasswordStore::Check::Accepted);
    QCOMPARE(manager->wrongAnswers(), 0);
    // The password's own count is apart.
    QCOMPARE(manager->passwordWait(), milliseconds(0));
}

void tst_PasswordStore::rightPasswordClearsTheAnswerCount()
{
    QVERIFY(manager->setPassword(QStringLiteral("right")));
    QVERIFY(manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("Rex")));
    for (int i = 0; i < 4; ++i) {
        // Ten seconds is more than the longest wait of five, so each try is checked and counted
        // instead of being turned away as too soon.
        advance(10000);
        QCOMPARE(manager->trySecurityAnswer(QStringLiteral("max")), PasswordStore::Check::Refused);
    }
    QCOMPARE(manager->tryPassword(QStringLiteral("right")), PasswordStore::Check::Accepted);
    // Whoever knows the password has no need to wait for the answer, so the four failures and
    // their wait are dropped together.
    QCOMPARE(manager->wrongAnswers(), 0);
    QCOMPARE(manager->answerWait(), milliseconds(0));
}

void tst_PasswordStore::settingBackTheClockDoesNotLengthenTheWait()
{
    QVERIFY(manager->setPassword(QStringLiteral("right")));
    for (int i = 0; i < PasswordStore::FreeTries; ++i)
        manager->tryPassword(QStringLiteral("wrong"));
    // One hour back. Taken simply as end time less current time, the remaining wait would be
    // 3,601,000 ms; it has to stay at the 1000 that three failures bring.
    advance(-3600 * 1000);
    QCOMPARE(manager->passwordWait(), milliseconds(1000));
}

QTEST_GUILESS_MAIN(tst_PasswordStore)
#include "tst_PasswordStore.moc"
