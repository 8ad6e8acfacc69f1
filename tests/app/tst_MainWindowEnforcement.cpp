/*
 * Checks how a main window acts on skip and mute segments while a video plays, and who may switch
 * skip mode off. Some tests play the clip across a segment and look at which times the engine
 * reported; others pause it and hand made-up times to the filter through tick(), which makes the
 * moment of the decision exact. Both read the outcome from two spies that init() attaches to a new
 * window: one on the status bar's messages, one on the player's time reports. Segments are added
 * once the clip is playing, and playback then starts shortly before them.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "TestMedia.h"
#include "TestSegments.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using namespace TestSegments;

namespace {

constexpr int PlayTimeout = 15000;

// Keeps the messages in the order they were shown, so tests can count them and compare their
// sequence. An empty prefix matches every message.
QStringList noticesStartingWith(const QSignalSpy &notices, const QString &prefix)
{
    QStringList found;
    for (const QList<QVariant> &arguments : notices) {
        const QString text = arguments.at(0).toString();
        if (text.startsWith(prefix))
            found.append(text);
    }
    return found;
}

// A time report as the engine delivers it, straight to the filter.
void tick(MainWindow &window, qint64 time)
{
    // The time given need not agree with where the player stands, so a paused video can be made to
    // "reach" any segment.
    enforcer(window)->onTimeReport(time);
}

} // namespace

class tst_MainWindowEnforcement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chainJumpsOnce_data();
    void chainJumpsOnce();
    void noSkipWithin300msOfASeek();
    void lockOffPlaysThroughButStillMutes();
    void skipModeOffDoesNothing();
    void disabledSegmentPlaysThrough();
    void muteOverSkip();
    void subtitleTrackRestored();
    void skipWhilePausedStaysPaused();
    void chainIgnoresSegmentsEndingAtTheirStart_data();
    void chainIgnoresSegmentsEndingAtTheirStart();
    void switchingSkipModeOffAsksThePassword_data();
    void switchingSkipModeOffAsksThePassword();
    void switchingSkipModeOnAsksNothing();

private:
    void addSegments(const QList<Segment> &list);
    void playClip();

    // Declared so that destruction, which runs in reverse, takes the spies before the window and
    // the window before the folder, the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> notices;
    std::unique_ptr<QSignalSpy> ticks;
};

void tst_MainWindowEnforcement::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
}

void tst_MainWindowEnforcement::init()
{
    // The password manager is one instance for the whole run, so a password set by an earlier test
    // would otherwise still guard this one.
    PasswordManager::instance()->clearPassword();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    // Attached once the window has started, so messages shown during start-up are not counted.
    notices = std::make_unique<QSignalSpy>(window->statusBar(), &QStatusBar::messageChanged);
    ticks = std::make_unique<QSignalSpy>(player(*window), &VLCManager::timeChanged);
}

void tst_MainWindowEnforcement::cleanup()
{
    // Answers left over from a test that stopped early must not reach a dialog of the next one.
    ModalAnswerer::cancelPending();
    ticks.reset();
    notices.reset();
    // The window goes before the folder that holds the video it has open.
    window.reset();
    dir.reset();
}

void tst_MainWindowEnforcement::addSegments(const QList<Segment> &list)
{
    for (const Segment &segment : list)
        segments(*window)->addSegment(segment);
}

void tst_MainWindowEnforcement::playClip()
{
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
}

// Every shape of chain is tried on the filter alone (tst_FilterEnforcer); here the real engine
// plays through one.
void tst_MainWindowEnforcement::chainJumpsOnce_data()
{
    QTest::addColumn<QList<Segment>>("chain");
    QTest::addColumn<qint64>("landing");
    QTest::addColumn<QString>("notice");
    // A (10 to 20 s) overlaps B (15 to 30 s), and C (30 to 35 s) starts where B ends, so one jump
    // from A lands at 35000. They are added as C, A, B, yet the notice names them in order of
    // time.
    QTest::newRow("three, out of order")
        << QList<Segment> { skip(30000, 35000, "C"), skip(10000, 20000, "A"),
                            skip(15000, 30000, "B") }
        << qint64(35000) << QStringLiteral("⚡ Skipped: A, B, C");
}

void tst_MainWindowEnforcement::chainJumpsOnce()
{
    QFETCH(QList<Segment>, chain);
    QFETCH(qint64, landing);
    QFETCH(QString, notice);
    playClip();
    addSegments(chain);

    QVERIFY(playFrom(*window, 9000));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= landing, PlayTimeout);

    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")), QStringList { notice });
    // For this chain the range is 10500 to 34500. A jump made in stages would leave reports near
    // 20000 or 30000, between the segments.
    QVERIFY(!anyTickIn(*ticks, 10500, landing - 500));
    // Playback has to go on after landing, not merely arrive there.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > landing + 500, PlayTimeout);
    QVERIFY(player(*window)->isPlaying());
}

void tst_MainWindowEnforcement::noSkipWithin300msOfASeek()
{
    playClip();
    addSegments({ skip(10000, 20000, "A"), skip(40000, 50000, "B") });
    // Paused, so that playback does not mix its own progress with the times handed in below.
    player(*window)->pause();
    QTRY_VERIFY(player(*window)->isPaused());

    QElapsedTimer sinceSeek;
    tick(*window, 12000);
    // Started right after the report that makes the jump over A, as the pause between jumps is
    // counted from that seek.
    sinceSeek.start();
    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")), QStringList { "⚡ Skipped: A" });
    // 45000 lies inside B, but it comes too soon after the seek, so the count of skip notices
    // stays at one.
    tick(*window, 45000);
    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")).size(), 1);

    // The macro evaluates the lambda again on each try, so the same time is reported until the
    // filter acts on it. One report would not do, as those within the 300 ms are dropped.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            tick(*window, 45000);
            return noticesStartingWith(*notices, QStringLiteral("⚡")).size() == 2;
        }(),
        5000);
    QVERIFY(sinceSeek.elapsed() >= 300);
    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")).last(), "⚡ Skipped: B");
    // The landing may fall up to a second short of B's end at 50000.
    QTRY_VERIFY(player(*window)->getTime() >= 49000);
}

// With the lock off the skip is played through, while the mute is still applied: the two kinds of
// segment are not switched together.
void tst_MainWindowEnforcement::lockOffPlaysThroughButStillMutes()
{
    playClip();
    QVERIFY(unlockWithoutPassword(*window));
    addSegments({ skip(10000, 11000, "S"), mute(11500, 12500, "M") });

    QVERIFY(playFrom(*window, 9500));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isSilenced(), PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 12600, PlayTimeout);

    // Reports from the middle of the skip prove that it was played. The missing notice alone would
    // not show that.
    QVERIFY(anyTickIn(*ticks, 10200, 10800));
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("⚡")).isEmpty());
    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("🔇")),
             QStringList { "🔇 Audio Muted: M" });
    // Waited for, since the sound may come back a little after the position has passed 12600.
    QTRY_COMPARE(noticesStartingWith(*notices, QStringLiteral("🔊")),
                 QStringList { "🔊 Audio Restored" });
    QTRY_VERIFY(!player(*window)->isSilenced());
}

void tst_MainWindowEnforcement::skipModeOffDoesNothing()
{
    playClip();
    ModalAnswerer::clickButton(QStringLiteral("No")); // no password yet: none is created
    // The answer above has to be waiting already, because the dialog opens inside this call.
    window->toggleSkipMode();
    QCOMPARE(statusText(*window), QStringLiteral("Skip Mode: OFF"));
    addSegments({ skip(10000, 11000, "S"), mute(11500, 12500, "M") });

    QVERIFY(playFrom(*window, 9500));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 12600, PlayTimeout);

    QVERIFY(anyTickIn(*ticks, 10200, 10800));
    QVERIFY(anyTickIn(*ticks, 11700, 12300));
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("⚡")).isEmpty());
    // By now the mute's end at 12500 has passed, so it is the missing notice that shows the sound
    // was never cut; the check after it shows that none is left silenced.
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("🔇")).isEmpty());
    QVERIFY(!player(*window)->isSilenced());
}

// A disabled segment must act as if it were not there. The two adjoin at 11000, so one run up to
// 12100 passes both.
void tst_MainWindowEnforcement::disabledSegmentPlaysThrough()
{
    playClip();
    Segment disabled = skip(10000, 11000, "S");
    disabled.enabled = false;
    Segment disabledMute = mute(11000, 12000, "M");
    disabledMute.enabled = false;
    addSegments({ disabled, disabledMute });

    QVERIFY(playFrom(*window, 9500));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 12100, PlayTimeout);

    QVERIFY(anyTickIn(*ticks, 10200, 10800));
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("⚡")).isEmpty());
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("🔇")).isEmpty());
}

// Where a mute and a skip overlap, the mute wins until it ends. Starting at 13500, inside both,
// the clip plays silenced to 15000 and then jumps to 20000.
void tst_MainWindowEnforcement::muteOverSkip()
{
    playClip();
    addSegments({ mute(5000, 15000, "M"), skip(10000, 20000, "S") });

    QVERIFY(playFrom(*window, 13500));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 20000, PlayTimeout);

    // Played inside the mute segment, silenced, up to its end; then one jump over the rest.
    QVERIFY(anyTickIn(*ticks, 14000, 14900));
    QVERIFY(!anyTickIn(*ticks, 15500, 19500));
    // The empty prefix takes every message, which is needed to check what came directly after
    // what.
    const QStringList all = noticesStartingWith(*notices, QString());
    const qsizetype skipped = all.indexOf(QStringLiteral("⚡ Skipped: S"));
    // Above zero means the notice was found and that at least one message came before it.
    QVERIFY(skipped > 0);
    // value() gives an empty string past the end of the list, so a missing message fails the
    // comparison instead of stopping the run.
    QCOMPARE(all.value(skipped + 1), QStringLiteral("🔊 Audio Restored"));
    QCOMPARE(all.count(QStringLiteral("⚡ Skipped: S")), 1);
    QVERIFY(noticesStartingWith(*notices, QStringLiteral("🔇")).size() == 1);
    QTRY_VERIFY(!player(*window)->isSilenced());
}

void tst_MainWindowEnforcement::subtitleTrackRestored()
{
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("subs.mkv"), dir->path())));
    VLCManager *engine = player(*window);
    // The track ids are known only after the engine has read the file, hence the wait.
    QTRY_VERIFY(engine->getFirstEnabledSubtitleTrackId() >= 0);
    const int track = engine->getFirstEnabledSubtitleTrackId();
    // Chosen explicitly, so the test knows which track has to come back after the mute.
    engine->setSubtitleTrack(track);
    QTRY_COMPARE(engine->getSubtitleTrack(), track);
    addSegments({ mute(3000, 4500, "M") });

    QTRY_COMPARE_WITH_TIMEOUT(noticesStartingWith(*notices, QStringLiteral("🔇")),
                              QStringList { "🔇 Audio & Subtitles Muted: M" }, PlayTimeout);
    // No track is selected, and that is already so when the notice shows; the silence is waited
    // for separately.
    QCOMPARE(engine->getSubtitleTrack(), -1);
    QTRY_VERIFY(engine->isSilenced());

    QTRY_COMPARE_WITH_TIMEOUT(noticesStartingWith(*notices, QStringLiteral("🔊")),
                              QStringList { "🔊 Audio & Subtitles Restored" }, PlayTimeout);
    // Restored at the segment's end, not before it: every report from here on lies past it.
    const qsizetype restoredAt = ticks->size();
    QTRY_VERIFY(ticks->size() > restoredAt);
    QVERIFY(ticks->at(restoredAt).at(0).toLongLong() >= 4500);
    QCOMPARE(engine->getSubtitleTrack(), track);
    QTRY_VERIFY(!engine->isSilenced());
}

void tst_MainWindowEnforcement::skipWhilePausedStaysPaused()
{
    playClip();
    VLCManager *engine = player(*window);
    engine->pause();
    QTRY_VERIFY(engine->isPaused());
    addSegments({ skip(10000, 20000, "A") });

    // The video is paused, so the report that meets the segment is handed in; the jump must move
    // the position without starting playback.
    tick(*window, 12000);

    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")), QStringList { "⚡ Skipped: A" });
    QTRY_VERIFY(engine->getTime() >= 20000);

    const qint64 landed = engine->getTime();
    // Nothing is left to act (the decision is the filter's tests'): the skip asked for no play,
    // and the clock stands still while paused, so no step is planned.
    QCoreApplication::processEvents();
    QVERIFY(!scheduler(*window)->clock().isRunning());
    QVERIFY(engine->isPaused());
    // Compared with the position just after landing, which shows that the video did not creep on.
    QCOMPARE(engine->getTime(), landed);
}

void tst_MainWindowEnforcement::chainIgnoresSegmentsEndingAtTheirStart_data()
{
    QTest::addColumn<qint64>("brokenEnd");
    // The first row makes a segment of no length, the second one that ends 5 s before it starts,
    // inside A.
    QTest::newRow("end at its start") << qint64(20000);
    QTest::newRow("end before its start") << qint64(15000);
}

void tst_MainWindowEnforcement::chainIgnoresSegmentsEndingAtTheirStart()
{
    QFETCH(qint64, brokenEnd);
    playClip();
    // Added with valid times and changed afterwards; its new start at 20000 is exactly where A
    // ends.
    const Segment broken = skip(25000, 26000, "broken");
    addSegments({ skip(10000, 20000, "A"), broken });
    // Only an update can make such a segment; it starts where the chain would go on.
    Segment changed = broken;
    changed.startTime = 20000;
    changed.endTime = brokenEnd;
    segments(*window)->updateSegment(broken.id, changed);
    // Makes sure the update kept the odd end. Had it been corrected or refused, the rest would
    // test an ordinary chain.
    QCOMPARE(segments(*window)->findSegmentById(broken.id)->endTime, brokenEnd);
    player(*window)->pause();
    QTRY_VERIFY(player(*window)->isPaused());

    tick(*window, 12000);

    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("⚡")), QStringList { "⚡ Skipped: A" });
    QTRY_VERIFY(player(*window)->getTime() >= 20000);
    // The jump ends with A: less than a second past 20000, and above all not back at 15000.
    QVERIFY(player(*window)->getTime() < 21000);
}

void tst_MainWindowEnforcement::switchingSkipModeOffAsksThePassword_data()
{
    QTest::addColumn<QList<ModalAnswerer::Answer>>("answers");
    QTest::addColumn<bool>("switchedOff");
    using namespace ModalAnswerer;
    QTest::newRow("cancelled") << QList<Answer> { clicking("Cancel") } << false;
    // A wrong password takes one answer more than a right one, the OK after it.
    QTest::newRow("wrong password")
        << QList<Answer> { clicking("Enter Password"), typing("wrong"), clicking("OK") } << false;
    QTest::newRow("right password")
        << QList<Answer> { clicking("Enter Password"), typing("secret") } << true;
}

void tst_MainWindowEnforcement::switchingSkipModeOffAsksThePassword()
{
    QFETCH(QList<ModalAnswerer::Answer>, answers);
    QFETCH(bool, switchedOff);
    QVERIFY(PasswordManager::instance()->setPassword(QStringLiteral("secret")));
    addSegments({ skip(10000, 20000, "A") });
    QStringList seen;
    ModalAnswerer::answerInTurn(answers, &seen);

    window->toggleSkipMode();

    // Shows that the question was about switching the mode off, and not some other dialog that
    // took the answer.
    QVERIFY(seen.first().contains(QStringLiteral("Disable Auto-Skip")));
    // 12000 lies inside A, so whether a segment is found there tells if skip mode is in force. No
    // video is needed for that.
    QCOMPARE(segments(*window)->findSegmentAtTime(12000) == nullptr, switchedOff);
    QCOMPARE(noticesStartingWith(*notices, QStringLiteral("Skip Mode: OFF")).size(),
             switchedOff ? 1 : 0);
}

void tst_MainWindowEnforcement::switchingSkipModeOnAsksNothing()
{
    QVERIFY(PasswordManager::instance()->setPassword(QStringLiteral("secret")));
    addSegments({ skip(10000, 20000, "A") });
    // Switching off first needs the password; this is only the way to the state the test starts
    // from.
    ModalAnswerer::answerInTurn(
        { ModalAnswerer::clicking("Enter Password"), ModalAnswerer::typing("secret") });
    window->toggleSkipMode();
    QVERIFY(!segments(*window)->findSegmentAtTime(12000));
    bool asked = false;
    // Set after the first switch, so it can catch only a question asked by the second. It cancels
    // such a dialog, so the test would fail and not hang.
    ModalAnswerer::onNextModal([&asked](QWidget *modal) {
        asked = true;
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("Cancel"));
    });

    window->toggleSkipMode();

    QVERIFY(!asked);
    QVERIFY(segments(*window)->findSegmentAtTime(12000));
    QCOMPARE(statusText(*window), QStringLiteral("⚡ Skip Mode: ON"));
}

QTEST_MAIN(tst_MainWindowEnforcement)
#include "tst_MainWindowEnforcement.moc"
