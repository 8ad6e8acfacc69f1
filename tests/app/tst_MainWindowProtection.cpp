// The player on a computer the family protected, tried as the child would try it from the same
// account: the settings file edited or deleted, the skip list beside the video edited, damaged or
// deleted, the video copied elsewhere. The guard runs on a system bus of the test's own.
#include "AdminGate.h"
#include "AdminPassword.h"
#include "FamilyProtection.h"
#include "FilterEnforcer.h"
#include "GuardPasswords.h"
#include "GuardClient.h"
#include "GuardFixture.h"
#include "MainWindowHarness.h"
#include "PasswordDigest.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "PreferencesDialog.h"
#include "SegmentLock.h"
#include "SegmentStorage.h"
#include "SkipListProbe.h"
#include "Settings.h"
#include "StandInGate.h"
#include "TestMedia.h"
#include "VideoFingerprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using namespace SkipListProbe;

namespace {

// An upper limit for one wait. The last test doubles it, since its video has to play beyond 8 s
// and not merely start.
constexpr int PlayTimeout = 15000;
// init() turns protection on with this password. Tests that act as the parent get a token for it
// from the guard.
const QString parentPassword = QStringLiteral("parent's own");
// Shown in the filter status while the file beside the video differs from the approved list. The
// tests look for the whole sentence, so a change of wording in the player has to be made here too.
const QString changedText = QStringLiteral(
    "The skip list beside this video was changed outside the player: the approved list is in "
    "force");

// The first segment comes early, so that playback soon reaches it. The second begins at 20 s,
// which leaves 6 s to 20 s free for the segment that markOneSecond() adds.
QList<Segment> approvedSegments()
{
    return { Segment(3000, 6000, QStringLiteral("fight")),
             Segment(20000, 25000, QStringLiteral("later")) };
}

// Ways to spoil a skip list that was already approved. Except for the three that replace or remove
// the whole file, they change the first segment and leave the JSON valid.
enum class Edit { Deleted, Damaged, Disabled, Shrunk, Turned, OneRemoved, Unreadable };

} // namespace

// QTest::addColumn() and QFETCH() carry their values in QVariant, which has to know both enums.
// The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(FamilyPolicy::Unlisted)

class tst_MainWindowProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsFileDecidesNothing_data();
    void settingsFileDecidesNothing();
    void gateAsksTheGuard_data();
    void gateAsksTheGuard();
    void forgottenPasswordIsTheAdministrators();
    void policyDecidesTheStart_data();
    void policyDecidesTheStart();
    void approvedListHoldsWhateverHappensBeside_data();
    void approvedListHoldsWhateverHappensBeside();
    void parentApprovesTheChangedFile();
    void markingIsApprovedAsItIsSaved();
    void markingSetsTheDamagedFileAside();
    void lockBackOnGivesTheTokenBack();
    void preferencesShowThePolicy();
    void preferencesChangeThePolicy_data();
    void preferencesChangeThePolicy();
    void copiedVideoKeepsItsList();
    void listThatFiltersMoreIsTaken();
    void unlistedVideoPlaysAsThePolicySays_data();
    void unlistedVideoPlaysAsThePolicySays();
    void skipHoldsWithTheListAndTheSettingsDeleted();

private:
    // The order in a test matters: approve() first and edit() after it. The other way round, the
    // spoilt list would be the approved one.
    void approve(const QString &video, const QList<Segment> &segments);
    void edit(const QString &skipList, Edit how);
    // A second marked while the video plays, past the approved segments.
    void markOneSecond();

    // Holds the private bus and the guard for one row. Declared first and so destroyed last, which
    // lets a window go while the guard can still answer it.
    std::unique_ptr<GuardFixture> fixture;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowProtection::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowProtection::init()
{
    // A new guard for each row: approved lists, policy and tokens of one row must not decide the
    // next.
    fixture = std::make_unique<GuardFixture>();
    QString why;
    // Not every machine can run a bus of its own. There the test is reported as skipped, with the
    // reason, and not as a failure of the player.
    if (!fixture->start(&why))
        QSKIP(qPrintable(QStringLiteral("no private system bus with the guard: %1").arg(why)));
    // The password is passed on standard input, ended by a newline. Protection has to be on before
    // a test starts, so any exit code but 0 stops the row here.
    QCOMPARE(fixture
                 ->protect({ QStringLiteral("enable"), QStringLiteral("--password-stdin") },
                           parentPassword.toUtf8() + '\n')
                 .exitCode,
             0);
    // Has to follow the start of the fixture, which supplies the address, and to come before the
    // first question to FamilyProtection, or the player would look for the guard on another bus.
    GuardClient::setBusAddressForTesting(fixture->busAddress());
    QVERIFY(FamilyProtection::player().isOn());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_MainWindowProtection::cleanup()
{
    ModalAnswerer::cancelPending();
    // The window is taken down while its guard still runs, so that closing it does not meet a lost
    // connection.
    window.reset();
    // Points clients at a socket that does not exist before the bus is stopped, so that nothing
    // made after this reaches the bus being shut down or one of the machine's own.
    GuardClient::setBusAddressForTesting(QStringLiteral("unix:path=/nonexistent/korvalen-no-bus"));
    fixture.reset();
    dir.reset();
    // Removes passwords and defaults that a test wrote. The result is not looked at, because some
    // tests have already deleted the file themselves.
    QFile::remove(Settings::settingsFilePath());
}

// As the parent would, with the password: the list the player wrote, approved.
void tst_MainWindowProtection::approve(const QString &video, const QList<Segment> &segments)
{
    SegmentStorage storage;
    // The list is written by the player's own code, so the bytes approved below are just what the
    // player will find beside the video.
    QVERIFY(storage.saveSegments(video, segments));
    // The parent acts through a client of its own and keeps the token to this function. The
    // player's session, whose token other tests examine, is left without one.
    GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
    const std::optional<GuardClient::Answer> answer = parent.checkPassword(parentPassword);
    // The optional is tested before it is used, so a guard that gives no answer fails here and is
    // not read from.
    QVERIFY(answer && answer->check == PasswordBackend::Check::Accepted);
    // The list is filed under a key made from the video, not under its path, which lets a renamed
    // copy find it again. The token makes the guard accept it as the parent's.
    QCOMPARE(parent.proposeList(VideoFingerprint::ofFile(video).key(),
                                contents(storage.getSkipListPath(video)), answer->token),
             GuardClient::Proposal::Approved);
}

void tst_MainWindowProtection::edit(const QString &skipList, Edit how)
{
    QJsonObject document = QJsonDocument::fromJson(contents(skipList)).object();
    QJsonArray segments = document.value(QStringLiteral("segments")).toArray();
    // A copy, as are the array and the document: changing it alters nothing in them until it is
    // put back below.
    QJsonObject first = segments.at(0).toObject();
    // Cases that return have already done their own writing or removing. Those that break have
    // only changed the copy of the first segment, and the lines after the switch write it out.
    switch (how) {
    case Edit::Deleted:
        QVERIFY(QFile::remove(skipList));
        return;
    case Edit::Damaged:
        QVERIFY(writeContents(skipList, "{broken"));
        return;
    case Edit::Unreadable:
        QVERIFY(QFile::remove(skipList));
        // A folder now stands where the file was: the path exists but cannot be read as a file,
        // even by a user whom file permissions would not stop.
        QVERIFY(QDir().mkpath(skipList));
        return;
    case Edit::Disabled:
        first.insert(QStringLiteral("enabled"), false);
        break;
    case Edit::Shrunk:
        // For the first approved segment this gives 3000 to 3001, still a valid segment but one
        // that hides almost nothing.
        first.insert(QStringLiteral("endTime"),
                     first.value(QStringLiteral("startTime")).toInteger() + 1);
        break;
    case Edit::Turned:
        // Only the start is moved, so the segment now runs from 7000 to 6000 and ends before it
        // begins.
        first.insert(QStringLiteral("startTime"), 7000);
        break;
    case Edit::OneRemoved:
        // Leaves just the segment from 20000 to 25000, in a file that is well formed in every
        // other way.
        segments.removeAt(0);
        document.insert(QStringLiteral("segments"), segments);
        QVERIFY(writeContents(skipList, QJsonDocument(document).toJson()));
        return;
    }
    // Puts the copies back from the inside out: the segment into the array, the array into the
    // document, the document into the file.
    segments.replace(0, first);
    document.insert(QStringLiteral("segments"), segments);
    QVERIFY(writeContents(skipList, QJsonDocument(document).toJson()));
}

void tst_MainWindowProtection::settingsFileDecidesNothing_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("digests of the child's own password written in") << false;
    QTest::newRow("deleted") << true;
}

// The digests, the auto-skip default and the "no password, create one?" offer are the guard's.
void tst_MainWindowProtection::settingsFileDecidesNothing()
{
    QFETCH(bool, deleted);
    const QString childPassword = QStringLiteral("child");
    {
        // The inner block matters: QSettings writes the file when it is destroyed at the closing
        // brace, before the file is deleted or any question is asked.
        QSettings ini(Settings::settingsFilePath(), QSettings::IniFormat);
        const QByteArray salt = PasswordDigest::newSalt();
        // Digest, salt and iteration count belong together and agree, so the child's password
        // would be accepted if the settings file had any say.
        ini.setValue(
            PasswordStore::PASSWORD_KEY,
            PasswordDigest::digestText(childPassword, salt, 1, PasswordDigest::DigestLength));
        ini.setValue(PasswordStore::PASSWORD_SALT_KEY, QString::fromLatin1(salt.toBase64()));
        ini.setValue(PasswordStore::PASSWORD_ITERATIONS_KEY, 1);
        // The opposite of what is expected below: auto-skip must still read as on, since the
        // guard's policy decides it.
        ini.setValue(QStringLiteral("segments/skipModeDefault"), false);
    }
    if (deleted)
        QVERIFY(QFile::remove(Settings::settingsFilePath()));
    PasswordManager *passwords = PasswordManager::instance();

    // The same answers are expected in both rows, so neither writing into the file nor removing it
    // makes a difference.
    QVERIFY(passwords->hasPassword());
    QVERIFY(!passwords->verifyPassword(childPassword));
    QVERIFY(passwords->verifyPassword(parentPassword));
    QVERIFY(Settings::instance()->skipModeEnabledByDefault());
    QVERIFY(Settings::instance()->isFixedByFamilyPolicy());
}

void tst_MainWindowProtection::gateAsksTheGuard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the parent's password") << parentPassword << true;
    QTest::newRow("the child's own, written into the settings file") << "child" << false;
}

// The real prompts in front of the guard: the password typed goes to the guard, and its token
// stays for the approvals that follow.
void tst_MainWindowProtection::gateAsksTheGuard()
{
    QFETCH(QString, typed);
    QFETCH(bool, allowed);
    // Stored in the player's own password store, so that the second row types a password which is
    // right there but wrong for the guard.
    AdminPassword::ownStore().setPassword(QStringLiteral("child"));
    QWidget parent;
    // The prompts come one inside the other: a button opens the password box, then the text is
    // typed. A refusal brings one more box, which needs its own OK.
    QList<ModalAnswerer::Answer> answers {
        ModalAnswerer::clicking(QStringLiteral("Enter Password")), ModalAnswerer::typing(typed)
    };
    if (!allowed)
        answers << ModalAnswerer::clicking(QStringLiteral("OK"));
    QStringList seen;
    ModalAnswerer::answerInTurn(answers, &seen);

    AdminGate gate;
    const bool result = gate.requestPassword(&parent, QStringLiteral("Unlock Segments"));

    QCOMPARE(result, allowed);
    // Shows that exactly the expected boxes came up: two for the right password and three for the
    // wrong one.
    QCOMPARE(seen.size(), answers.size());
    // The token is there just after an accepted password; a refused one must leave the session
    // empty.
    QCOMPARE(FamilyProtection::player().passwords().token().isEmpty(), !allowed);
}

void tst_MainWindowProtection::forgottenPasswordIsTheAdministrators()
{
    QWidget parent;
    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Forgot Password?")),
                                  ModalAnswerer::clicking(QStringLiteral("OK")) },
                                &seen);

    // Asking about the forgotten password ends the request as refused. It must not become a way
    // round the password.
    QVERIFY(!PasswordManager::instance()->requestPassword(&parent, QStringLiteral("Unlock")));

    QCOMPARE(seen.size(), 2);
    // The second box names the command to run, since under protection the password is the guard's
    // and the player cannot set a new one.
    QVERIFY2(seen.at(1).contains(QStringLiteral("korvalen-protect reset")), qPrintable(seen.at(1)));
}

void tst_MainWindowProtection::policyDecidesTheStart_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("auto-skip and the lock on") << true;
    QTest::newRow("both off") << false;
}

// The family policy, not the settings file, says how the player starts.
void tst_MainWindowProtection::policyDecidesTheStart()
{
    QFETCH(bool, on);
    {
        QSettings ini(Settings::settingsFilePath(), QSettings::IniFormat);
        // The file says the opposite of the policy, so a player that followed the file would fail
        // both rows.
        ini.setValue(QStringLiteral("segments/skipModeDefault"), !on);
    }
    GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
    FamilyPolicy policy;
    policy.autoSkip = on;
    policy.lockAtStart = on;
    // Needs a token for the parent's password, and has to come before the window is made, because
    // the policy is read for its start.
    QVERIFY(parent.setPolicy(parent.checkPassword(parentPassword)->token, policy));

    window = startedWindow();
    QVERIFY(window);

    // Looks at the parts that do the work, the enforcer and the lock, and not at menu entries,
    // which could show one thing while another is in force.
    const auto *enforcer = window->findChild<FilterEnforcer *>(QStringLiteral("filterEnforcer"));
    const auto *lock = window->findChild<SegmentLock *>(QStringLiteral("segmentLock"));
    QVERIFY(enforcer && lock);
    QCOMPARE(enforcer->isSkipModeEnabled(), on);
    QCOMPARE(lock->isEnabled(), on);
}

void tst_MainWindowProtection::approvedListHoldsWhateverHappensBeside_data()
{
    QTest::addColumn<Edit>("how");
    QTest::newRow("deleted") << Edit::Deleted;
    QTest::newRow("damaged: {broken") << Edit::Damaged;
    QTest::newRow("made unreadable") << Edit::Unreadable;
    QTest::newRow("a segment disabled") << Edit::Disabled;
    QTest::newRow("a segment shrunk to 1 ms") << Edit::Shrunk;
    QTest::newRow("a segment ending before it starts") << Edit::Turned;
    QTest::newRow("a segment deleted") << Edit::OneRemoved;
}

void tst_MainWindowProtection::approvedListHoldsWhateverHappensBeside()
{
    QFETCH(Edit, how);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    edit(SegmentStorage().getSkipListPath(video), how);
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    // This gate refuses and writes down the reason of each request. The empty list at the end
    // shows that keeping the approved list in force asks for no password.
    window->setAdminGate(std::make_unique<StandInGate>(false, &reasons));

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(segments(*window)->segments().size(), approvedSegments().size());
    // The count alone is not enough: with the first segment disabled or turned round, the changed
    // file would also have two.
    for (const Segment &segment : segments(*window)->segments())
        QVERIFY(segment.enabled && segment.isValid());
    QVERIFY2(filterStatus(*window).contains(changedText), qPrintable(filterStatus(*window)));
    QVERIFY(reasons.isEmpty());
}

// The changed file stays out of force until the parent approves it with the password.
void tst_MainWindowProtection::parentApprovesTheChangedFile()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    edit(SegmentStorage().getSkipListPath(video), Edit::Disabled);
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    // This gate says yes without asking, so the test can look at what the window does once the
    // parent has agreed.
    window->setAdminGate(std::make_unique<StandInGate>(true, &reasons));
    window->loadVideo(video);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    auto *approveButton
        = window->findChild<QPushButton *>(QStringLiteral("approveBesideListButton"));
    QVERIFY(approveButton);
    QTRY_VERIFY(approveButton->isVisible());
    // The file beside the video has one disabled segment. Zero here shows that the approved list
    // is in force and not that file.
    QCOMPARE(segments(*window)->disabledSegmentCount(), 0);
    // What the real gate leaves behind when the right password was typed.
    QCOMPARE(FamilyProtection::player().passwords().tryPassword(parentPassword),
             PasswordBackend::Check::Accepted);

    approveButton->click();

    QCOMPARE(reasons, QStringList { QStringLiteral("Approve Skip List") });
    // From 0 to 1: the list from the file, with its disabled segment, has now replaced the one
    // that was in force.
    QCOMPARE(segments(*window)->disabledSegmentCount(), 1);
    QVERIFY(!approveButton->isVisible());
    QVERIFY(!filterStatus(*window).contains(changedText));
}

void tst_MainWindowProtection::markOneSecond()
{
    VLCManager *engine = player(*window);
    // Past 7000 the first approved segment, which ends at 6000, is over and the next begins at
    // 20000, so the new segment touches neither of them.
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() > 7000, PlayTimeout);
    const qint64 from = engine->getTime();
    window->markSegmentStart();
    // Measured in the time of the video and not of the clock: begun at 7200, the segment is ended
    // after 8200, even if playback is slow.
    QTRY_VERIFY_WITH_TIMEOUT(engine->getTime() > from + 1000, PlayTimeout);
    window->markSegmentEnd();
}

// A segment marked in the player filters more: the guard takes it without the password.
void tst_MainWindowProtection::markingIsApprovedAsItIsSaved()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(playVideo(*window, video));

    markOneSecond();
    // A failed check inside markOneSecond() returns from that helper alone. Without this question
    // the test would go on and report errors that merely follow from it.
    if (QTest::currentTestFailed())
        return;

    // Two approved segments and the marked one make three.
    QTRY_COMPARE(segments(*window)->segments().size(), approvedSegments().size() + 1);
    // Reads back from the guard with a fresh client that has typed no password, so the result is
    // what the guard holds and not what the window believes.
    GuardClient guard(fixture->busAddress(), QStringLiteral("reader"));
    const QJsonObject approved
        = QJsonDocument::fromJson(*guard.approvedList(VideoFingerprint::ofFile(video).key()))
              .object();
    // Offered as it was written, within the same save.
    QCOMPARE(approved.value(QStringLiteral("segments")).toArray().size(),
             approvedSegments().size() + 1);
}

// A damaged file beside the video blocks no marking: the first save keeps its bytes under a new
// name, says so once, and the new list is written and approved.
void tst_MainWindowProtection::markingSetsTheDamagedFileAside()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    const QString skipList = SegmentStorage().getSkipListPath(video);
    edit(skipList, Edit::Damaged);
    // Kept before the window can touch the file, to be compared byte by byte with the one set
    // aside.
    const QByteArray damaged = contents(skipList);
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(false, &reasons));
    QVERIFY(playVideo(*window, video));

    markOneSecond();
    if (QTest::currentTestFailed())
        return;

    QTRY_COMPARE(segments(*window)->segments().size(), approvedSegments().size() + 1);
    // The damaged file is looked for under its old name with ".unused-" and something more added,
    // in the folder of the video.
    const QStringList aside
        = QDir(dir->path())
              .entryList({ QFileInfo(skipList).fileName() + ".unused-*" }, QDir::Files);
    // Exactly one: none would mean that the damaged file was overwritten, and more that a later
    // save had set a file aside again.
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(QDir(dir->path()).filePath(aside.first())), damaged);
    const auto *home = window->findChild<QLabel *>(QStringLiteral("skipListHomeLabel"));
    QVERIFY(home);
    // The new name has to be shown in the window, so that the parent can find the old file.
    QVERIFY2(home->isVisible() && home->text().contains(aside.first()), qPrintable(home->text()));
    GuardClient guard(fixture->busAddress(), QStringLiteral("reader"));
    // Compares the bytes and not just the segments: what the guard approved has to be the file
    // that now lies beside the video.
    QCOMPARE(*guard.approvedList(VideoFingerprint::ofFile(video).key()), contents(skipList));
    QVERIFY(!filterStatus(*window).contains(changedText));
    // The gate would have refused. That it was never asked shows that marking works without the
    // password even after the damage.
    QVERIFY(reasons.isEmpty());
}

// The guard's token is the parent's session: the lock back on ends both.
void tst_MainWindowProtection::lockBackOnGivesTheTokenBack()
{
    window = startedWindow();
    QVERIFY(window);
    auto *lock = window->findChild<SegmentLock *>(QStringLiteral("segmentLock"));
    QVERIFY(lock);
    GuardPasswords &passwords = FamilyProtection::player().passwords();
    QCOMPARE(passwords.tryPassword(parentPassword), PasswordBackend::Check::Accepted);
    // A copy, because the session forgets its token when the lock is closed and the guard is to be
    // asked about the same one afterwards.
    const QString token = passwords.token();
    lock->unlock();
    // Shows that the token is good while the lock is open, so that the refusal below can be put
    // down to closing it.
    QVERIFY(FamilyProtection::player().guard().renewToken(token));

    lock->lock();

    QVERIFY(passwords.token().isEmpty());
    // Forgetting the token in the player is not enough: the guard must refuse it too, or a copy of
    // it would still open things.
    QVERIFY(!FamilyProtection::player().guard().renewToken(token));
}

// What the policy fixes is shown as such and cannot be changed where the settings file keeps it.
void tst_MainWindowProtection::preferencesShowThePolicy()
{
    GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
    FamilyPolicy policy;
    policy.autoSkip = false;
    policy.lockAtStart = false;
    // Refuse is not the default, which is Ask, so the box below can show it only by having read
    // the policy.
    policy.unlisted = FamilyPolicy::Unlisted::Refuse;
    policy.idleMinutes = 45;
    QVERIFY(parent.setPolicy(parent.checkPassword(parentPassword)->token, policy));
    QStringList reasons;
    StandInGate gate(true, &reasons);
    // Made after the policy was stored, since its boxes are expected to show that policy as soon
    // as the dialog exists.
    PreferencesDialog dialog(nullptr, &gate);

    // The ordinary boxes for these two values are still there but switched off, with a tool tip
    // that says why. The values can be changed in the policy panel instead.
    for (const char *fixed : { "autoSkipCheckBox", "idleMinutesSpinBox" }) {
        auto *widget = dialog.findChild<QWidget *>(QLatin1String(fixed));
        QVERIFY2(widget, fixed);
        QVERIFY2(!widget->isEnabled(), fixed);
        QVERIFY2(widget->toolTip().contains(QStringLiteral("family policy")), fixed);
    }
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("familyPolicyPanel")));
    // The entries carry the enum value as a number, so the check does not depend on the order or
    // the wording of the list.
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("policyUnlistedComboBox"))
                 ->currentData()
                 .toInt(),
             int(FamilyPolicy::Unlisted::Refuse));
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("policyAutoSkipCheckBox"))->isChecked());
    QVERIFY(
        !dialog.findChild<QCheckBox *>(QStringLiteral("policyLockAtStartCheckBox"))->isChecked());
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("policyIdleMinutesSpinBox"))->value(), 45);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("policyProfileComboBox"))->currentData(),
             ViewerProfile::everyoneName());
    // The rest of the player reads this limit through Settings, which has to give the policy's 45
    // and not a value from the settings file.
    QCOMPARE(Settings::instance()->adminIdleMinutes(), 45);
}

void tst_MainWindowProtection::preferencesChangeThePolicy_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("given");
    // Not fetched by name in the test: QTEST looks up the value of this column for the current row
    // itself.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    QTest::newRow("auto-skip off, password given")
        << "policyAutoSkipCheckBox" << true << true << true;
    QTest::newRow("auto-skip off, password refused")
        << "policyAutoSkipCheckBox" << false << true << false;
    QTest::newRow("lock off at start, password refused")
        << "policyLockAtStartCheckBox" << false << true << false;
    // The gate of this row would refuse, yet the change is expected to go through, which proves
    // that a stricter policy does not depend on it.
    QTest::newRow("unlisted videos refused: stricter, no password")
        << "policyUnlistedComboBox" << false << false << true;
}

// Through OK, to the guard: with the admin password when the change lets more through.
void tst_MainWindowProtection::preferencesChangeThePolicy()
{
    QFETCH(QString, box);
    QFETCH(bool, given);
    QFETCH(bool, changed);
    QStringList reasons;
    StandInGate gate(given, &reasons);
    // What the real gate leaves behind when the right password was typed.
    if (given)
        QCOMPARE(FamilyProtection::player().passwords().tryPassword(parentPassword),
                 PasswordBackend::Check::Accepted);
    // Taken before OK is pressed, so the check at the end compares the guard's policy with itself
    // and needs no list of defaults.
    const FamilyPolicy before = FamilyProtection::player().policy();
    auto dialog = std::make_unique<PreferencesDialog>(nullptr, &gate);
    // The row names either a check box or a list. The search by type gives null for a list, which
    // then has the entry for Refuse chosen by its value.
    if (auto *check = dialog->findChild<QCheckBox *>(box))
        check->setChecked(false);
    else
        dialog->findChild<QComboBox *>(box)->setCurrentIndex(
            dialog->findChild<QComboBox *>(box)->findData(int(FamilyPolicy::Unlisted::Refuse)));

    // Nothing is sent to the guard by changing a box; the request, and with it the question for
    // the password, comes with OK.
    dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();

    QTEST(!reasons.isEmpty(), "asked");
    const FamilyPolicy after = FamilyProtection::player().policy();
    QCOMPARE(after != before, changed);
}

// Found by its content, not by its place or name.
void tst_MainWindowProtection::copiedVideoKeepsItsList()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    QTemporaryDir elsewhere;
    // Another folder and another name, with no skip list beside it, so the only way to the
    // approved list is through the content of the video.
    const QString copy = QDir(elsewhere.path()).filePath(QStringLiteral("renamed.mp4"));
    QVERIFY(QFile::copy(video, copy));
    window = startedWindow();
    QVERIFY(window);

    window->loadVideo(copy);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(segments(*window)->segments().size(), approvedSegments().size());
    QVERIFY(!filterStatus(*window).contains(QStringLiteral("No skip list")));
}

// An edit that only adds to the filter is approved on the way, as marking is.
void tst_MainWindowProtection::listThatFiltersMoreIsTaken()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    // Written after the approval: the guard still holds two segments while the file has the same
    // two and one more from 40000 to 41000.
    QVERIFY(SegmentStorage().saveSegments(
        video, approvedSegments() << Segment(40000, 41000, QStringLiteral("added"))));
    window = startedWindow();
    QVERIFY(window);

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    // Three segments in force mean that the longer list was taken although nobody typed a
    // password.
    QCOMPARE(segments(*window)->segments().size(), approvedSegments().size() + 1);
    QVERIFY(!filterStatus(*window).contains(changedText));
}

void tst_MainWindowProtection::unlistedVideoPlaysAsThePolicySays_data()
{
    QTest::addColumn<FamilyPolicy::Unlisted>("unlisted");
    QTest::addColumn<bool>("given");
    // Holds the reasons given to the gate, not just whether it was asked, so a request with the
    // wrong reason fails as well.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("played");
    const QStringList password { QStringLiteral("Play Without an Approved Skip List") };
    QTest::newRow("play, with the notice")
        << FamilyPolicy::Unlisted::Play << false << QStringList() << true;
    // The default.
    QTest::newRow("ask, password given") << FamilyPolicy::Unlisted::Ask << true << password << true;
    QTest::newRow("ask, password refused")
        << FamilyPolicy::Unlisted::Ask << false << password << false;
    // The gate would agree here, but it must not even be asked: under Refuse the password opens
    // nothing.
    QTest::newRow("refuse") << FamilyPolicy::Unlisted::Refuse << true << QStringList() << false;
}

void tst_MainWindowProtection::unlistedVideoPlaysAsThePolicySays()
{
    QFETCH(FamilyPolicy::Unlisted, unlisted);
    QFETCH(bool, given);
    QFETCH(bool, played);
    // Ask is left unset on purpose, so that its two rows also prove that a newly protected
    // computer starts with it.
    if (unlisted != FamilyPolicy::Unlisted::Ask) {
        GuardClient parent(fixture->busAddress(), QStringLiteral("parent"));
        FamilyPolicy policy;
        policy.unlisted = unlisted;
        QVERIFY(parent.setPolicy(parent.checkPassword(parentPassword)->token, policy));
    }
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = startedWindow();
    QVERIFY(window);
    QStringList reasons;
    window->setAdminGate(std::make_unique<StandInGate>(given, &reasons));

    window->loadVideo(video);

    // Waits for something to happen in either case. Not playing is also true before the load has
    // begun, so the refused rows wait for the message instead.
    if (played)
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    else
        QTRY_VERIFY_WITH_TIMEOUT(statusText(*window).contains(QStringLiteral("Not played")),
                                 PlayTimeout);
    QTEST(reasons, "asked");
    QCOMPARE(player(*window)->isPlaying(), played);
    // A video that plays without an approved list, whether by policy or by password, must still
    // say so in the filter status.
    if (played)
        QVERIFY(filterStatus(*window).contains(QStringLiteral("No skip list")));
}

// The real engine: the list beside the video and the settings file both deleted, the approved
// skip segment is still skipped.
void tst_MainWindowProtection::skipHoldsWithTheListAndTheSettingsDeleted()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    approve(video, approvedSegments());
    // Removed after the approval and before the window starts, so the guard's copy is the only
    // list left.
    QVERIFY(QFile::remove(SegmentStorage().getSkipListPath(video)));
    QFile::remove(Settings::settingsFilePath());
    window = startedWindow();
    QVERIFY(window);
    // Made before the load, so that no time reported during the first seconds is missing from the
    // record.
    QSignalSpy ticks(player(*window), &VLCManager::timeChanged);

    window->loadVideo(video);

    // 8000 lies beyond the end of the first segment at 6000, so by then the jump has to have
    // happened.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 8000, 2 * PlayTimeout);
    // With an empty record the next check would pass without having looked at anything. Its range,
    // 3300 to 5900, is a little narrower than the segment, so a last report just after 3000 is
    // allowed.
    QVERIFY(!ticks.isEmpty());
    // The jump lands past 6 s; a report from inside would mean the segment played.
    QVERIFY2(!anyTickIn(ticks, 3300, 5900), "a time inside the skip segment was reported");
    // The approved list is used without being written back: the file that was deleted stays
    // deleted.
    QVERIFY(!QFile::exists(SegmentStorage().getSkipListPath(video)));
}

QTEST_MAIN(tst_MainWindowProtection)
#include "tst_MainWindowProtection.moc"
