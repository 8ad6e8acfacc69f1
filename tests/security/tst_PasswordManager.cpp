/*
 * Tests the password and security question kept by the PasswordManager singleton, and the PBKDF2
 * and comparison functions of PasswordDigest beneath it. The singleton lives through the whole
 * run, so isolation comes from init(), which empties the settings file before each test and each
 * data row. Tests act through manager and then open the same file with file() to inspect the raw
 * keys or to damage them. A test that edits the file calls sync() before it asks manager again.
 */
#include "PasswordDigest.h"
#include "PasswordManager.h"
#include "Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class tst_PasswordManager : public QObject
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
    void brokenSaltFailsVerification();

private:
    // Gives a new QSettings on the file for each call. QSettings cannot be copied; returning it by
    // value works because the object is built directly in the caller (guaranteed since C++17).
    static QSettings file()
    {
        return QSettings(Settings::settingsFilePath(), QSettings::IniFormat);
    }
    // Null until initTestCase() has fetched the shared instance. Nothing here deletes it.
    PasswordManager *manager = nullptr;
};

void tst_PasswordManager::initTestCase()
{
    // Comes before instance(), so that a path looked up while the singleton is created is already
    // a test path.
    QStandardPaths::setTestModeEnabled(true);
    manager = PasswordManager::instance();
}

void tst_PasswordManager::init()
{
    // This wipes the preferences too, as they live in the same file as the password. A test that
    // needs a preference has to set it itself.
    QSettings settings(Settings::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}

void tst_PasswordManager::pbkdf2MatchesPublishedVectors_data()
{
    // RFC 7914, section 11.
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    // The expected values are 128 hex digits, that is 64 bytes or two SHA-256 blocks. That also
    // covers the second block, which a 32-byte request would never reach.
    QTest::newRow("passwd/salt/1")
        << QByteArray("passwd") << QByteArray("salt") << 1
        << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                      "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("Password/NaCl/80000")
        << QByteArray("Password") << QByteArray("NaCl") << 80000
        << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                      "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

void tst_PasswordManager::pbkdf2MatchesPublishedVectors()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    // toHex() writes lower-case digits, so the expected text has to be lower case as well.
    QCOMPARE(PasswordDigest::pbkdf2Sha256(password, salt, iterations, 64).toHex(), expected);
}

void tst_PasswordManager::constantTimeEquals_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QByteArray("0a1b2c") << QByteArray("0a1b2c") << true;
    QTest::newRow("last differs") << QByteArray("0a1b2c") << QByteArray("0a1b2d") << false;
    QTest::newRow("first differs") << QByteArray("0a1b2c") << QByteArray("1a1b2c") << false;
    // Equal up to the end of the shorter value: a comparison that stopped there would wrongly call
    // these the same.
    QTest::newRow("prefix") << QByteArray("0a1b2c") << QByteArray("0a1b") << false;
    QTest::newRow("empty and text") << QByteArray() << QByteArray("0a") << false;
    QTest::newRow("case") << QByteArray("ab") << QByteArray("AB") << false;
}

void tst_PasswordManager::constantTimeEquals()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    QCOMPARE(PasswordDigest::constantTimeEquals(a, b), equal);
    // Swapping the arguments runs the rows of unequal length with the shorter value on either
    // side.
    QCOMPARE(PasswordDigest::constantTimeEquals(b, a), equal);
}

void tst_PasswordManager::verifiesDigestsMadeElsewhere()
{
    // Made with Python's hashlib.pbkdf2_hmac("sha256", text.encode(), bytes(range(16)), 10000,
    // 64), so the iteration count, length, UTF-8 encoding and hex form are all pinned down.
    QSettings settings = file();
    // The keys are written directly rather than with setPassword(). A change made to both storing
    // and checking would still agree with itself, but not with these fixed digests.
    settings.setValue(PasswordManager::PASSWORD_KEY,
                      "31cfe8def816146b522abf98b3f727f59e9dd1804189537254c76b2aee9decd8"
                      "d5d21103b6957bb54a36c745e8ef2e26f8e7f601b62906feb65178ef8d446fe8");
    settings.setValue(PasswordManager::PASSWORD_SALT_KEY, "AAECAwQFBgcICQoLDA0ODw==");
    settings.setValue(PasswordManager::SECURITY_QUESTION_KEY, "What was your childhood nickname?");
    settings.setValue(PasswordManager::SECURITY_ANSWER_KEY,
                      "4d8b7c7e0db27f3a65422f8b7327e22eabe670d371c3c637c8a42d79e2adb9ec"
                      "62e24d812a27f6ba58b494ce316cb926b34f2711b7a4a07f7ec02e9e9383617a");
    settings.setValue(PasswordManager::SECURITY_ANSWER_SALT_KEY, "AAECAwQFBgcICQoLDA0ODw==");
    settings.sync();

    QVERIFY(manager->verifyPassword(QStringLiteral("Pässwörd 7")));
    // Differs from the right password in one letter, a for ä, so accents must not be dropped
    // before hashing.
    QVERIFY(!manager->verifyPassword(QStringLiteral("Passwörd 7")));
    // Outer blanks and capitals are ignored for answers, but the full text is still needed: the
    // first word alone fails below.
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral(" Rex the Dog ")));
    QVERIFY(!manager->verifySecurityAnswer(QStringLiteral("rex")));
}

void tst_PasswordManager::emptyPasswordIsRefused()
{
    QVERIFY(!manager->setPassword(QString()));
    QVERIFY(!manager->hasPassword());
    // A refused call must not leave a salt or another partial entry behind.
    QVERIFY(file().allKeys().isEmpty());

    QVERIFY(manager->setPassword(QStringLiteral("first")));
    const QString digest = file().value(PasswordManager::PASSWORD_KEY).toString();
    QVERIFY(!manager->setPassword(QString()));
    // Each successful set draws a new salt and so changes the digest. An unchanged digest
    // therefore shows that the refused call wrote nothing.
    QCOMPARE(file().value(PasswordManager::PASSWORD_KEY).toString(), digest);
    QVERIFY(manager->verifyPassword(QStringLiteral("first")));
}

void tst_PasswordManager::anyInputPassesWithoutPassword_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("anything at all");
}

void tst_PasswordManager::anyInputPassesWithoutPassword()
{
    QFETCH(QString, input);
    QVERIFY(!manager->hasPassword());
    // Without a password nothing is locked, so the check succeeds for whatever is typed. A caller
    // that must tell an open state from a right password has to ask hasPassword().
    QVERIFY(manager->verifyPassword(input));
}

void tst_PasswordManager::passwordIsComparedExactly_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same") << QStringLiteral("Open Sesame") << true;
    QTest::newRow("lower case") << QStringLiteral("open sesame") << false;
    QTest::newRow("trailing space") << QStringLiteral("Open Sesame ") << false;
    QTest::newRow("leading space") << QStringLiteral(" Open Sesame") << false;
    // Once a password exists, empty input is an ordinary wrong attempt, unlike in the case without
    // a password.
    QTest::newRow("empty") << QString() << false;
}

void tst_PasswordManager::passwordIsComparedExactly()
{
    QFETCH(QString, attempt);
    QFETCH(bool, accepted);
    // Set again for each row, since init() has emptied the file in between.
    QVERIFY(manager->setPassword(QStringLiteral("Open Sesame")));
    QVERIFY(manager->hasPassword());
    QCOMPARE(manager->verifyPassword(attempt), accepted);
}

void tst_PasswordManager::answerIgnoresCaseAndSurroundingBlanks_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as stored") << QStringLiteral("Mister Whiskers") << true;
    QTest::newRow("lower case") << QStringLiteral("mister whiskers") << true;
    QTest::newRow("upper case") << QStringLiteral("MISTER WHISKERS") << true;
    QTest::newRow("surrounding blanks") << QStringLiteral("  Mister Whiskers \t") << true;
    // Blanks are dropped at the ends only. The two spaces between the words are neither merged nor
    // removed, so they do not match the single one.
    QTest::newRow("space inside") << QStringLiteral("Mister  Whiskers") << false;
    QTest::newRow("no space") << QStringLiteral("MisterWhiskers") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_PasswordManager::answerIgnoresCaseAndSurroundingBlanks()
{
    QFETCH(QString, attempt);
    QFETCH(bool, accepted);
    manager->setPassword(QStringLiteral("pw"));
    manager->setSecurityQuestion(QStringLiteral("What was the name of your first pet?"),
                                 QStringLiteral("Mister Whiskers"));
    QVERIFY(manager->hasSecurityQuestion());
    QCOMPARE(manager->getSecurityQuestion(),
             QStringLiteral("What was the name of your first pet?"));
    QCOMPARE(manager->verifySecurityAnswer(attempt), accepted);
}

void tst_PasswordManager::questionNeedsQuestionAndAnswerDigest()
{
    QVERIFY(!manager->hasSecurityQuestion());
    QVERIFY(manager->getSecurityQuestion().isEmpty());
    // The opposite of verifyPassword(): with no question set, no answer is right. Otherwise an
    // empty answer could open the way where no question was ever chosen.
    QVERIFY(!manager->verifySecurityAnswer(QString()));

    manager->setSecurityQuestion(QStringLiteral("What is your favorite movie?"),
                                 QStringLiteral("Heidi"));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("heidi")));

    QSettings settings = file();
    // The question text stays in the file, yet without a digest to compare with it no longer
    // counts as set.
    settings.remove(PasswordManager::SECURITY_ANSWER_KEY);
    settings.sync();
    QVERIFY(!manager->hasSecurityQuestion());
    QVERIFY(!manager->verifySecurityAnswer(QStringLiteral("heidi")));

    // The answer salt is not needed for the question to count as set.
    manager->setSecurityQuestion(QStringLiteral("What is your favorite movie?"),
                                 QStringLiteral("Heidi"));
    settings.remove(PasswordManager::SECURITY_ANSWER_SALT_KEY);
    settings.sync();
    QVERIFY(manager->hasSecurityQuestion());
}

void tst_PasswordManager::settingPasswordKeepsTheQuestion()
{
    manager->setPassword(QStringLiteral("one"));
    manager->setSecurityQuestion(QStringLiteral("What city were you born in?"),
                                 QStringLiteral("Bern"));
    // Replacing the password touches its own digest and salt; the question and its answer stay
    // usable.
    QVERIFY(manager->setPassword(QStringLiteral("two")));
    QVERIFY(!manager->verifyPassword(QStringLiteral("one")));
    QVERIFY(manager->verifyPassword(QStringLiteral("two")));
    QVERIFY(manager->verifySecurityAnswer(QStringLiteral("bern")));
}

void tst_PasswordManager::clearRemovesPasswordAndQuestion()
{
    // A value outside the security group, to tell a cleared group from a cleared file.
    Settings::instance()->setDefaultVolume(70);
    manager->setPassword(QStringLiteral("pw"));
    manager->setSecurityQuestion(QStringLiteral("What city were you born in?"),
                                 QStringLiteral("Bern"));
    manager->clearPassword();
    QVERIFY(!manager->hasPassword());
    QVERIFY(!manager->hasSecurityQuestion());
    QSettings settings = file();
    // Within the group allKeys() lists just the keys below security/, so it can be empty although
    // the volume is still stored.
    settings.beginGroup(QStringLiteral("security"));
    QVERIFY(settings.allKeys().isEmpty());
    settings.endGroup();
    // Preferences share the file and survive.
    QCOMPARE(Settings::instance()->defaultVolume(), 70);
}

void tst_PasswordManager::everySetDrawsAFreshSalt()
{
    manager->setPassword(QStringLiteral("same"));
    const QString salt1 = file().value(PasswordManager::PASSWORD_SALT_KEY).toString();
    const QString digest1 = file().value(PasswordManager::PASSWORD_KEY).toString();
    manager->setPassword(QStringLiteral("same"));
    const QString salt2 = file().value(PasswordManager::PASSWORD_SALT_KEY).toString();
    const QString digest2 = file().value(PasswordManager::PASSWORD_KEY).toString();
    // The same password gives two different digests because the salt goes into the hash. Equal
    // digests would reveal that two stored passwords are equal.
    QVERIFY(salt1 != salt2);
    QVERIFY(digest1 != digest2);
    QVERIFY(manager->verifyPassword(QStringLiteral("same")));

    manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a"));
    const QString answer1 = file().value(PasswordManager::SECURITY_ANSWER_KEY).toString();
    manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("a"));
    // The answer gets a new salt on each set too, seen here through its digest alone.
    QVERIFY(answer1 != file().value(PasswordManager::SECURITY_ANSWER_KEY).toString());
}

void tst_PasswordManager::storedFormat()
{
    // 64 bytes at two hex digits each make 128 characters.
    const QRegularExpression digest(QStringLiteral("^[0-9a-f]{128}$"));
    // 16 bytes are five groups of three and one byte over. Base64 turns the groups into 20
    // characters and the last byte into two more and the padding, hence 22 and "==".
    const QRegularExpression salt(QStringLiteral("^[A-Za-z0-9+/]{22}==$"));
    // Salts are random, so several rounds are checked rather than one lucky text.
    for (int i = 0; i < 5; ++i) {
        manager->setPassword(QStringLiteral("pw %1").arg(i));
        manager->setSecurityQuestion(QStringLiteral("q"), QStringLiteral("answer %1").arg(i));
        const QSettings settings = file();
        for (const QString &key :
             { PasswordManager::PASSWORD_KEY, PasswordManager::SECURITY_ANSWER_KEY })
            QVERIFY(digest.match(settings.value(key).toString()).hasMatch());
        for (const QString &key :
             { PasswordManager::PASSWORD_SALT_KEY, PasswordManager::SECURITY_ANSWER_SALT_KEY }) {
            const QString text = settings.value(key).toString();
            QVERIFY2(salt.match(text).hasMatch(), qPrintable(text));
            QCOMPARE(QByteArray::fromBase64(text.toLatin1()).size(), 16);
        }
    }
}

void tst_PasswordManager::nothingIsStoredInTheClear()
{
    manager->setPassword(QStringLiteral("CorrectHorse"));
    manager->setSecurityQuestion(QStringLiteral("What was your childhood nickname?"),
                                 QStringLiteral("Sparky"));
    QFile ini(Settings::settingsFilePath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The content is lowered as a whole, so the lower-case searches below would find the secrets
    // in whatever case they were written.
    const QByteArray content = ini.readAll().toLower();
    QVERIFY(content.contains("[security]"));
    // The question has to be shown to the user and is therefore kept readable. Finding it also
    // proves that the file was really written before the two absences are checked.
    QVERIFY(content.contains("childhood nickname"));
    QVERIFY(!content.contains("correcthorse"));
    QVERIFY(!content.contains("sparky"));
}

void tst_PasswordManager::brokenSaltFailsVerification()
{
    manager->setPassword(QStringLiteral("pw"));
    QSettings settings = file();
    settings.setValue(PasswordManager::PASSWORD_SALT_KEY, QStringLiteral("!!not base64!!"));
    settings.sync();
    // The digest is still there, so the password counts as set. Damage to the salt must end in a
    // refusal, not in the free pass given when no password exists.
    QVERIFY(manager->hasPassword());
    QVERIFY(!manager->verifyPassword(QStringLiteral("pw")));
}

QTEST_GUILESS_MAIN(tst_PasswordManager)
#include "tst_PasswordManager.moc"
