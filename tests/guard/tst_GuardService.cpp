// The guard on a system bus of the test's own, asked as the player and the administrator's tool
// ask it, and tried as a child would: the password's digests and the count of wrong tries out of
// the child's reach, a token that works only for the connection it was given to, and changes to
// an approved list that filter less refused without the admin password.
#include "GuardClient.h"
#include "GuardFixture.h"
#include "GuardService.h"
#include "GuardState.h"
#include "SegmentStorage.h"
#include "TestSegments.h"
#include "VideoFingerprint.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSegments;

namespace {

const QString parentPassword = QStringLiteral("Tr0mbone & kites");

QByteArray listDocument(const QString &video, const QList<Segment> &segments)
{
    return QJsonDocument(SegmentStorage().createSkipListJson(video, segments))
        .toJson(QJsonDocument::Compact);
}

} // namespace

class tst_GuardService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusAnswersEitherWay();
    void enableTakesThePasswordFromStandardInput();
    void childCannotChangeTheProtection_data();
    void childCannotChangeTheProtection();
    void stateIsOutOfTheChildsReach();
    void tokenWorksOnlyForItsConnection();
    void wrongTriesAreCountedAcrossRestarts();
    void listChanges_data();
    void listChanges();
    void policyChanges_data();
    void policyChanges();
    void tokenLivesForTheIdleTime();
    void firstListNeedsThePasswordUnlessUnlistedVideosPlay();
    void fingerprintNamesNoPath_data();
    void fingerprintNamesNoPath();
    void disableAndReset();
    void endsWhenIdle();

private:
    bool enable();
    std::unique_ptr<GuardClient> client(const QString &name = QStringLiteral("player"));
    QString videoFile();

    std::unique_ptr<GuardFixture> fixture;
    std::unique_ptr<QTemporaryDir> media;
};

void tst_GuardService::init()
{
    fixture = std::make_unique<GuardFixture>();
    QString why;
    if (!fixture->start(&why))
        QSKIP(qPrintable(QStringLiteral("no private system bus with the guard: %1").arg(why)));
    media = std::make_unique<QTemporaryDir>();
}

void tst_GuardService::cleanup()
{
    fixture.reset();
    media.reset();
}

bool tst_GuardService::enable()
{
    return fixture
               ->protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") },
                         parentPassword.toUtf8() + '\n')
               .exitCode
        == 0;
}

std::unique_ptr<GuardClient> tst_GuardService::client(const QString &name)
{
    return std::make_unique<GuardClient>(fixture->busAddress(), name);
}

// A small file stands for the video: the guard only sees its fingerprint.
QString tst_GuardService::videoFile()
{
    const QString path = media->filePath(QStringLiteral("film.mp4"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(300000, 'v'));
    return path;
}

void tst_GuardService::statusAnswersEitherWay()
{
    const GuardFixture::Run before = fixture->protect({ QStringLiteral("status") });
    QCOMPARE(before.exitCode, 0);
    QCOMPARE(before.out, QByteArray("not protected\n"));
    QVERIFY(enable());
    const GuardFixture::Run after = fixture->protect({ QStringLiteral("status") });
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(after.out, QByteArray("protected\n"));

    fixture->stopGuard();
    const GuardFixture::Run noGuard = fixture->protect({ QStringLiteral("status") });
    QCOMPARE(noGuard.exitCode, 2);
    QVERIFY(noGuard.out.isEmpty());
}

void tst_GuardService::enableTakesThePasswordFromStandardInput()
{
    QCOMPARE(fixture->protect({ QStringLiteral("enable") }, "x\n").exitCode, 2);
    QCOMPARE(fixture->protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") }, "")
                 .exitCode,
             2);
    QVERIFY(enable());
    const std::optional<GuardClient::Answer> answer = client()->checkPassword(parentPassword);
    QVERIFY(answer);
    QCOMPARE(answer->check, PasswordStore::Check::Accepted);
    // Enabling again with another password does not take the guard over.
    QCOMPARE(fixture
                 ->protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") },
                           "child's own\n")
                 .exitCode,
             1);
}

void tst_GuardService::childCannotChangeTheProtection_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("enable") << QStringLiteral("Enable");
    QTest::newRow("disable") << QStringLiteral("Disable");
    QTest::newRow("reset") << QStringLiteral("Reset");
}

void tst_GuardService::childCannotChangeTheProtection()
{
    QFETCH(QString, method);
    if (!fixture->twoUsers())
        QSKIP("the child's uid differs from the administrator's only when the test runs as root");
    QVERIFY(enable());

    const GuardFixture::Run call = fixture->childCalls(method, { parentPassword });

    QVERIFY2(call.exitCode != 0, call.out.constData());
    QVERIFY2(call.err.contains("AccessDenied"), call.err.constData());
    QCOMPARE(fixture->protect({ QStringLiteral("status") }).out, QByteArray("protected\n"));
    QCOMPARE(client()->checkPassword(parentPassword)->check, PasswordStore::Check::Accepted);
}

// The digests and the count of wrong tries cannot be read for an offline attack, nor replaced.
void tst_GuardService::stateIsOutOfTheChildsReach()
{
    if (!fixture->twoUsers())
        QSKIP("the guard runs as a user of its own only when the test runs as root");
    QVERIFY(enable());
    QVERIFY(client()->checkPassword(QStringLiteral("wrong")));
    const QString ini = QDir(fixture->stateFolder()).filePath(QStringLiteral("guard.ini"));
    QVERIFY(QFile::exists(ini));

    QVERIFY(fixture->asChild({ QStringLiteral("cat"), ini }).exitCode != 0);
    QVERIFY(fixture->asChild({ QStringLiteral("ls"), fixture->stateFolder() }).exitCode != 0);
    QVERIFY(fixture
                ->asChild({ QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("echo >> '%1'").arg(ini) })
                .exitCode
            != 0);
    QVERIFY(fixture->asChild({ QStringLiteral("rm"), QStringLiteral("-f"), ini }).exitCode != 0
            || QFile::exists(ini));
    QCOMPARE(client()->checkPassword(parentPassword)->check, PasswordStore::Check::Accepted);
}

void tst_GuardService::tokenWorksOnlyForItsConnection()
{
    QVERIFY(enable());
    const std::unique_ptr<GuardClient> parent = client(QStringLiteral("parent"));
    const std::unique_ptr<GuardClient> child = client(QStringLiteral("child"));
    const std::optional<GuardClient::Answer> answer = parent->checkPassword(parentPassword);
    QVERIFY(answer && answer->check == PasswordStore::Check::Accepted);
    FamilyPolicy loose;
    loose.autoSkip = false;

    // Seen on the bus or guessed, it opens nothing for another connection or another user.
    QVERIFY(!child->setPolicy(answer->token, loose));
    QVERIFY(
        fixture->childCalls(QStringLiteral("SetPassword"), { answer->token, QStringLiteral("x") })
            .out.contains("boolean false"));
    QVERIFY(!child->setPolicy(QString(), loose));
    QCOMPARE(child->policy(), FamilyPolicy());

    QVERIFY(parent->setPolicy(answer->token, loose));
    QCOMPARE(child->policy()->autoSkip, false);
    parent->releaseToken(answer->token);
    FamilyPolicy looser = loose;
    looser.lockAtStart = false;
    QVERIFY(!parent->setPolicy(answer->token, looser));
}

// The wait after wrong tries is the guard's: restarting it, or anything the child's account can
// delete, does not start the count again.
void tst_GuardService::wrongTriesAreCountedAcrossRestarts()
{
    QVERIFY(enable());
    for (int i = 0; i < PasswordStore::FreeTries; ++i) {
        const std::optional<GuardClient::Answer> wrong
            = client()->checkPassword(QStringLiteral("no"));
        QVERIFY(wrong);
        QCOMPARE(wrong->check, PasswordStore::Check::Refused);
    }
    fixture->stopGuard();
    QString why;
    QVERIFY2(fixture->startGuard(&why), qPrintable(why));

    // Refused or told to wait, it waits either way: a fresh count would not.
    const std::optional<GuardClient::Answer> next = client()->checkPassword(QStringLiteral("no"));
    QVERIFY(next);
    QVERIFY(next->check != PasswordStore::Check::Accepted);
    QVERIFY(next->wait.count() > 0);
}

void tst_GuardService::listChanges_data()
{
    QTest::addColumn<QList<Segment>>("changed");
    QTest::addColumn<bool>("approvedWithoutPassword");

    QTest::newRow("a segment added")
        << QList<Segment> { skip(10000, 20000), mute(30000, 31000) } << true;
    QTest::newRow("widened") << QList<Segment> { skip(9000, 21000) } << true;
    QTest::newRow("disabled") << QList<Segment> { disabled(skip(10000, 20000)) } << false;
    QTest::newRow("shrunk to 1 ms") << QList<Segment> { skip(10000, 10001) } << false;
    QTest::newRow("start after its end") << QList<Segment> { skip(20000, 10000) } << false;
    QTest::newRow("deleted") << QList<Segment> {} << false;
    QTest::newRow("skip turned into mute") << QList<Segment> { mute(10000, 20000) } << false;
}

// The routes of an edited skip list, proposed as the child's account could propose them.
void tst_GuardService::listChanges()
{
    QFETCH(QList<Segment>, changed);
    QFETCH(bool, approvedWithoutPassword);
    QVERIFY(enable());
    const QString video = videoFile();
    const QString key = VideoFingerprint::ofFile(video).key();
    const std::unique_ptr<GuardClient> parent = client(QStringLiteral("parent"));
    const QString token = parent->checkPassword(parentPassword)->token;
    const QByteArray approved = listDocument(video, { skip(10000, 20000) });
    QCOMPARE(parent->proposeList(key, approved, token), GuardClient::Proposal::Approved);

    const QByteArray edited = listDocument(video, changed);
    const std::unique_ptr<GuardClient> child = client(QStringLiteral("child"));

    QCOMPARE(child->proposeList(key, edited, QString()),
             approvedWithoutPassword ? GuardClient::Proposal::Approved
                                     : GuardClient::Proposal::NeedsPassword);
    QCOMPARE(*child->approvedList(key), approvedWithoutPassword ? edited : approved);
    // The parent's token is no help to another connection.
    QCOMPARE(child->proposeList(key, edited, token),
             approvedWithoutPassword ? GuardClient::Proposal::Approved
                                     : GuardClient::Proposal::NeedsPassword);
    QCOMPARE(parent->proposeList(key, edited, token), GuardClient::Proposal::Approved);
    QCOMPARE(*child->approvedList(key), edited);
}

void tst_GuardService::policyChanges_data()
{
    QTest::addColumn<QVariantMap>("change");
    QTest::addColumn<bool>("takenWithoutPassword");
    const QString profile = QStringLiteral("viewerProfile");
    const QString unlisted = QStringLiteral("unlisted");
    const QString idle = QStringLiteral("idleMinutes");
    // From the base policy of the test: auto-skip and the lock on, unlisted videos ask, a
    // profile that lets mild violence play, ten minutes idle.
    QTest::newRow("auto-skip off")
        << QVariantMap { { QStringLiteral("autoSkip"), false } } << false;
    QTest::newRow("lock off at start")
        << QVariantMap { { QStringLiteral("lockAtStart"), false } } << false;
    QTest::newRow("unlisted videos play") << QVariantMap { { unlisted, "play" } } << false;
    QTest::newRow("unlisted videos refused") << QVariantMap { { unlisted, "refuse" } } << true;
    QTest::newRow("a profile that applies fewer segments")
        << QVariantMap { { profile, R"({"name":"Teen","thresholds":{"Violence":3}})" } } << false;
    QTest::newRow("a profile that applies more segments")
        << QVariantMap { { profile, R"({"name":"Teen","thresholds":{}})" } } << true;
    QTest::newRow("a longer idle time") << QVariantMap { { idle, 30 } } << false;
    QTest::newRow("a shorter idle time") << QVariantMap { { idle, 2 } } << true;
}

// A change of the policy that lets more through needs the admin token; a stricter one is taken
// from anyone, as a list that filters more is.
void tst_GuardService::policyChanges()
{
    QFETCH(QVariantMap, change);
    QFETCH(bool, takenWithoutPassword);
    QVERIFY(enable());
    const std::unique_ptr<GuardClient> parent = client(QStringLiteral("parent"));
    const QString token = parent->checkPassword(parentPassword)->token;
    QVariantMap base = FamilyPolicy().toMap();
    base.insert(QStringLiteral("viewerProfile"),
                QStringLiteral(R"({"name":"Teen","thresholds":{"Violence":2}})"));
    base.insert(QStringLiteral("idleMinutes"), 10);
    QVERIFY(parent->setPolicy(token, FamilyPolicy::fromMap(base)));
    QVariantMap changedMap = base;
    for (auto it = change.cbegin(); it != change.cend(); ++it)
        changedMap.insert(it.key(), it.value());
    const FamilyPolicy changed = FamilyPolicy::fromMap(changedMap);
    const std::unique_ptr<GuardClient> child = client(QStringLiteral("child"));

    QCOMPARE(child->setPolicy(QString(), changed), takenWithoutPassword);
    QCOMPARE(*child->policy(), takenWithoutPassword ? changed : FamilyPolicy::fromMap(base));
    // The parent's token is no help to another connection, and the parent's own takes it.
    QVERIFY(parent->setPolicy(token, FamilyPolicy::fromMap(base)));
    QCOMPARE(child->setPolicy(token, changed), takenWithoutPassword);
    QVERIFY(parent->setPolicy(token, changed));
    QCOMPARE(*child->policy(), changed);
}

// The admin token lives as the player's session does: the policy's idle time after its last use,
// at most two hours, and not a moment once given back.
void tst_GuardService::tokenLivesForTheIdleTime()
{
    PasswordStore::setIterationsForTesting(1000);
    const QTemporaryDir folder;
    GuardState state(folder.filePath(QStringLiteral("state")));
    QString why;
    QVERIFY2(state.open(&why), qPrintable(why));
    QVERIFY(state.passwords().setPassword(parentPassword));
    QVERIFY(state.setProtected(true));
    GuardService guard(state, 0);
    auto time = std::chrono::steady_clock::now();
    guard.setClock([&time] { return time; });
    using std::chrono::minutes;

    const QString token
        = guard.CheckPassword(parentPassword).value(QStringLiteral("token")).toString();
    QVERIFY(!token.isEmpty());
    FamilyPolicy policy;
    policy.idleMinutes = 10;
    QVERIFY(guard.SetPolicy(token, policy.toMap()));
    time += minutes(9);
    QVERIFY(guard.RenewToken(token));
    time += minutes(9); // eighteen since the password, nine since the last use
    QVERIFY(guard.RenewToken(token));
    time += minutes(11);
    QVERIFY(!guard.RenewToken(token));

    const QString longer
        = guard.CheckPassword(parentPassword).value(QStringLiteral("token")).toString();
    policy.idleMinutes = 500;
    QVERIFY(guard.SetPolicy(longer, policy.toMap()));
    QCOMPARE(FamilyPolicy::fromMap(guard.Policy()).idleMinutes, FamilyPolicy::maxIdleMinutes);
    time += minutes(FamilyPolicy::maxIdleMinutes - 1);
    QVERIFY(guard.RenewToken(longer));
    guard.ReleaseToken(longer);
    QVERIFY(!guard.RenewToken(longer));
}

void tst_GuardService::firstListNeedsThePasswordUnlessUnlistedVideosPlay()
{
    QVERIFY(enable());
    const QString video = videoFile();
    const QString key = VideoFingerprint::ofFile(video).key();
    const QByteArray empty = listDocument(video, {});
    const std::unique_ptr<GuardClient> player = client();

    // An empty list approved would let a video that asks play without the password.
    QCOMPARE(player->proposeList(key, empty, QString()), GuardClient::Proposal::NeedsPassword);
    QCOMPARE(*player->approvedList(key), QByteArray());

    const QString token = player->checkPassword(parentPassword)->token;
    FamilyPolicy playing;
    playing.unlisted = FamilyPolicy::Unlisted::Play;
    QVERIFY(player->setPolicy(token, playing));
    player->releaseToken(token);
    QCOMPARE(player->proposeList(key, empty, QString()), GuardClient::Proposal::Approved);
}

void tst_GuardService::fingerprintNamesNoPath_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("a path") << QStringLiteral("../../guard.ini");
    QTest::newRow("a path after the size") << QStringLiteral("300000:../../../etc/passwd");
    QTest::newRow("too short") << QStringLiteral("300000:abc");
    QTest::newRow("empty") << QString();
}

void tst_GuardService::fingerprintNamesNoPath()
{
    QFETCH(QString, key);
    QVERIFY(enable());
    const std::unique_ptr<GuardClient> player = client();
    const QString token = player->checkPassword(parentPassword)->token;
    const QByteArray document = listDocument(videoFile(), { skip(0, 1000) });

    QCOMPARE(player->proposeList(key, document, token), GuardClient::Proposal::Invalid);
    QCOMPARE(*player->approvedList(key), QByteArray());
    // A list is filed under the fingerprint it was made for, and only there.
    const QString other = QStringLiteral("5:") + QString(64, QLatin1Char('a'));
    QCOMPARE(player->proposeList(other, document, token), GuardClient::Proposal::Invalid);
}

void tst_GuardService::disableAndReset()
{
    QVERIFY(enable());
    QCOMPARE(
        fixture
            ->protect({ QStringLiteral("disable"), QStringLiteral("--password-stdin") }, "wrong\n")
            .exitCode,
        1);
    QCOMPARE(fixture->protect({ QStringLiteral("status") }).out, QByteArray("protected\n"));

    // The forgotten password: root alone sets a new one.
    QCOMPARE(fixture->protect({ QStringLiteral("reset") }, "a new one\n").exitCode, 0);
    QCOMPARE(client()->checkPassword(parentPassword)->check, PasswordStore::Check::Refused);
    QCOMPARE(fixture
                 ->protect({ QStringLiteral("disable"), QStringLiteral("--password-stdin") },
                           "a new one\n")
                 .exitCode,
             0);
    QCOMPARE(fixture->protect({ QStringLiteral("status") }).out, QByteArray("not protected\n"));
}

// Started by the bus when asked, it does not stay for good.
void tst_GuardService::endsWhenIdle()
{
    fixture->stopGuard();
    QString why;
    QVERIFY2(fixture->startGuard(&why, { QStringLiteral("--idle-exit"), QStringLiteral("1") }),
             qPrintable(why));
    QVERIFY(client()->isProtected());
    QTRY_VERIFY_WITH_TIMEOUT(!fixture->guardRunning(), 10000);
}

QTEST_GUILESS_MAIN(tst_GuardService)
#include "tst_GuardService.moc"
