// The guard's folder: its own user's alone, every file written whole, nothing named by what a
// caller sends but a well-formed fingerprint.
#include "GuardState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A well-formed key is a size, a colon and 64 hex digits. The digit c has a capital form, so the
// key still differs after toUpper().
const QString key = QStringLiteral("1234:") + QString(64, QLatin1Char('c'));

} // namespace

class tst_GuardState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void folderIsMadeForItsOwnerAlone();
    void folderOpenToOthersIsTightened();
    void linkInPlaceOfTheFolderIsRefused();
    void approvalsOutliveTheService();
    void keyNamesNoOtherFile_data();
    void keyNamesNoOtherFile();
    void protectionAndPolicyAreKept();

private:
    // QTest runs init() before each test function and each data row, so the old folder is deleted
    // and no state passes between tests.
    std::unique_ptr<QTemporaryDir> dir;
    // The path lies one level below the temporary folder and does not exist at first, so a test
    // can let open() create it or put something else there beforehand.
    QString folder() const { return dir->filePath(QStringLiteral("state")); }
};

void tst_GuardState::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_GuardState::folderIsMadeForItsOwnerAlone()
{
    GuardState state(folder());
    QString error;
    QVERIFY2(state.open(&error), qPrintable(error));
    constexpr QFileDevice::Permissions owner
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther
        | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // On Unix, Qt also reports User bits for whoever runs the test. The mask drops them, as they
    // would break the comparison with the Owner bits.
    QCOMPARE(QFileInfo(folder()).permissions() & (owner | others), owner);
}

void tst_GuardState::folderOpenToOthersIsTightened()
{
    QVERIFY(QDir().mkpath(folder()));
    // The folder starts with read and execute for others, so open() has to change a folder it did
    // not create.
    QVERIFY(QFile::setPermissions(folder(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    GuardState state(folder());
    QString error;
    QVERIFY2(state.open(&error), qPrintable(error));
    QVERIFY(!(QFileInfo(folder()).permissions() & QFileDevice::ReadOther));
}

// Pointing the state elsewhere through a link would hand it to whoever owns the target.
void tst_GuardState::linkInPlaceOfTheFolderIsRefused()
{
    // The target is a real folder, so the refusal cannot come from a dangling link.
    const QString target = dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::link(target, folder()));
    GuardState state(folder());
    QString error;
    QVERIFY(!state.open(&error));
    QVERIFY(!error.isEmpty());
}

void tst_GuardState::approvalsOutliveTheService()
{
    const QByteArray document = R"({"segments":[]})";
    {
        // The inner block destroys the first state before the second one is built, so the list can
        // only come back from disk.
        GuardState state(folder());
        QString error;
        QVERIFY(state.open(&error));
        QVERIFY(!state.approvedList(key));
        QVERIFY(state.approve(key, document));
    }
    GuardState again(folder());
    QString error;
    QVERIFY(again.open(&error));
    // A missing list becomes an empty array here, which differs from the document and fails the
    // comparison instead of reading an empty optional.
    QCOMPARE(again.approvedList(key).value_or(QByteArray()), document);
    // The key's checksum in capitals is the same video.
    QCOMPARE(again.approvedList(key.toUpper()).value_or(QByteArray()), document);
}

void tst_GuardState::keyNamesNoOtherFile_data()
{
    QTest::addColumn<QString>("badKey");
    QTest::newRow("the settings file") << QStringLiteral("../guard.ini");
    // The tail "../../" has 6 characters, and 58 more make 64. The length is right, so only the
    // characters can give the key away.
    QTest::newRow("a path after the size") << QStringLiteral("1:../../") + QString(58, 'a');
    QTest::newRow("no size") << QStringLiteral(":") + QString(64, 'a');
    QTest::newRow("a negative size") << QStringLiteral("-1:") + QString(64, 'a');
    QTest::newRow("not hex") << QStringLiteral("1:") + QString(64, 'z');
}

void tst_GuardState::keyNamesNoOtherFile()
{
    QFETCH(QString, badKey);
    GuardState state(folder());
    QString error;
    QVERIFY(state.open(&error));
    QVERIFY(!state.approve(badKey, "{}"));
    QVERIFY(!state.approvedList(badKey));
    // After open() and a refused approve(), the folder must list no file at all.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
}

void tst_GuardState::protectionAndPolicyAreKept()
{
    FamilyPolicy policy;
    policy.autoSkip = false;
    policy.unlisted = FamilyPolicy::Unlisted::Refuse;
    policy.viewerProfile = QJsonObject { { QStringLiteral("name"), QStringLiteral("Teen") } };
    {
        GuardState state(folder());
        QString error;
        QVERIFY(state.open(&error));
        QVERIFY(!state.isProtected());
        QCOMPARE(state.policy(), FamilyPolicy());
        QVERIFY(state.setProtected(true));
        QVERIFY(state.setPolicy(policy));
    }
    GuardState again(folder());
    // This second state is not opened first, so both values have to be readable without open().
    QVERIFY(again.isProtected());
    QCOMPARE(again.policy(), policy);
}

QTEST_GUILESS_MAIN(tst_GuardState)
#include "tst_GuardState.moc"
