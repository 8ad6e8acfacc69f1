#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "SegmentStorage.h"
#include "TestMedia.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;
// A seek lands well within this; playback alone would not get from one expectation to another.
constexpr int LandTimeout = 4000;
// Set once for the whole run in initTestCase() and typed by unlock(). The refusal test types a
// different word.
const QString Password = QStringLiteral("kids-never-guess");

// The way in which a protectedSeek() row moves the position.
enum class Action { Forward, Backward, SeekBar };

// Times are in milliseconds. With mute the segment silences the sound instead of being skipped,
// and the lock has to guard it all the same.
Segment segment(qint64 start, qint64 end, bool mute = false)
{
    Segment result(start, end, QStringLiteral("scene"));
    result.muteAudio = mute;
    return result;
}

// A playing position is checked loosely, since it moves on; a paused one within a frame.
bool isNear(qint64 time, qint64 expected, bool paused)
{
    // For an expected 70000, paused accepts 69960 to 70040, and playing accepts 69960 up to but
    // not including 72000. The upper bound keeps a position far beyond the target from passing.
    return paused ? qAbs(time - expected) <= 40 : time >= expected - 40 && time < expected + 2000;
}

} // namespace

// Lets the type be stored in a QVariant, which QTest::addColumn() and QFETCH need.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(ModalAnswerer::Answer)

class tst_MainWindowLock : public QObject, private ClipWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void protectedSeek_data();
    void protectedSeek();
    void jumpsThrottledPerDirection();
    void resumePosition_data();
    void resumePosition();
    void lockingJumpsOutOfMuteSegment();
    void lockingNeedsNoPassword();
    void refusedUnlockKeepsLock_data();
    void refusedUnlockKeepsLock();

private:
    // A failed check in these helpers leaves only the helper: the test function that called it is
    // marked as failed but still runs on.
    void playClip(qint64 resumePosition = 0);
    void unlock();
    void seekTo(qint64 time, bool paused);
};

void tst_MainWindowLock::initTestCase()
{
    // Comes before the password is set, so that what is stored through QStandardPaths goes to a
    // test location and not to the user's.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

void tst_MainWindowLock::init()
{
    QVERIFY(startClipWindow());
}

void tst_MainWindowLock::cleanup()
{
    stopClipWindow();
}

void tst_MainWindowLock::playClip(qint64 resumePosition)
{
    window->loadVideo(video, resumePosition);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    // A moving clock is awaited as well, so that a seek made right afterwards meets a video that
    // is really running.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 0, PlayTimeout);
}

void tst_MainWindowLock::unlock()
{
    // Queued before the click, because the dialogs run inside it and click() does not return until
    // they are closed. The first answer goes to the prompt, the second to the password entry.
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                  ModalAnswerer::typing(Password) });
    lockButton(*window)->click();
    QCOMPARE(lockButton(*window)->text(), QStringLiteral("🔓 UNLOCKED"));
    QVERIFY(!lockButton(*window)->isChecked());
}

void tst_MainWindowLock::seekTo(qint64 time, bool paused)
{
    VLCManager *engine = player(*window);
    // Pauses before seeking; the other way round the position would move on between the two calls.
    if (paused) {
        engine->pause();
        QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    }
    // Goes straight to the engine and not through the controls, so neither a jump nor the
    // throttling of jumps is involved in getting to the starting point.
    engine->setTime(time);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(engine->getTime(), time, paused), PlayTimeout);
    // Drops the notices of unlocking and loading, so that the first one in the log afterwards
    // belongs to the action under test.
    noticeLog->clear();
}

void tst_MainWindowLock::protectedSeek_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<Action>("action");
    QTest::addColumn<qint64>("seekBarTime");
    QTest::addColumn<qint64>("expectedTime");
    QTest::addColumn<bool>("expectPaused");
    QTest::addColumn<QString>("expectedNotice");

    const QList<Segment> at55 { segment(55000, 70000) };
    const QList<Segment> at60 { segment(60000, 70000) };
    const QList<Segment> touching { segment(55000, 70000), segment(70000, 80000, true) };
    const QList<Segment> overlapping { segment(60000, 75000), segment(70000, 80000) };

    QTest::newRow("locked, forward into 55-70 s")
        << true << at55 << false << qint64(50000) << Action::Forward << qint64(0) << qint64(70000)
        << false << QStringLiteral("→ Skipped locked segment: 01:10");
    QTest::newRow("locked, forward into touching segments")
        << true << touching << false << qint64(50000) << Action::Forward << qint64(0)
        << qint64(80000) << false << QStringLiteral("→ Skipped locked segment: 01:20");
    QTest::newRow("locked, backward into 60-70 s")
        << true << at60 << false << qint64(75000) << Action::Backward << qint64(0) << qint64(59960)
        << true << QStringLiteral("← Paused at segment start: 00:59");
    QTest::newRow("locked, backward into overlapping segments")
        << true << overlapping << false << qint64(87000) << Action::Backward << qint64(0)
        << qint64(59960) << true << QStringLiteral("← Paused at segment start: 00:59");
    QTest::newRow("locked, fine step at 59.8 s before 60-70 s")
        << true << at60 << true << qint64(59800) << Action::Forward << qint64(0) << qint64(70000)
        << true << QStringLiteral("→ Skipped locked segment: 01:10");
    QTest::newRow("locked, fine step back at 70.1 s after 60-70 s")
        << true << at60 << true << qint64(70100) << Action::Backward << qint64(0) << qint64(59960)
        << true << QStringLiteral("← Skipped locked segment: 00:59");
    QTest::newRow("locked, seek bar at 62 s in 60-70 s")
        << true << at60 << false << qint64(30000) << Action::SeekBar << qint64(62000)
        << qint64(59960) << true << QStringLiteral("🔒 Paused at segment start: 00:59");
    // Paused on the segment's first frame, it would stay on screen as a still.
    QTest::newRow("locked, paused, seek bar at the start of 60-70 s")
        << true << at60 << true << qint64(30000) << Action::SeekBar << qint64(60000)
        << qint64(59960) << true << QStringLiteral("🔒 Skipped locked segment: 00:59");
    QTest::newRow("locked, seek bar at 66 s in 60-70 s")
        << true << at60 << false << qint64(30000) << Action::SeekBar << qint64(66000)
        << qint64(70000) << false << QStringLiteral("🔒 Skipped locked segment: 01:10");
    QTest::newRow("locked, seek bar outside segments")
        << true << at60 << false << qint64(30000) << Action::SeekBar << qint64(90000)
        << qint64(90000) << false << QString();

    QTest::newRow("unlocked, forward")
        << false << at55 << false << qint64(50000) << Action::Forward << qint64(0) << qint64(60000)
        << false << QStringLiteral("→ +10s: 01:00");
    QTest::newRow("unlocked, backward")
        << false << at60 << false << qint64(75000) << Action::Backward << qint64(0) << qint64(65000)
        << false << QStringLiteral("← -10s: 01:05");
    QTest::newRow("unlocked, fine step forward")
        << false << at60 << true << qint64(59800) << Action::Forward << qint64(0) << qint64(60050)
        << true << QStringLiteral("→ +0.25s: 01:00");
    QTest::newRow("unlocked, fine step backward")
        << false << at60 << true << qint64(62000) << Action::Backward << qint64(0) << qint64(61750)
        << true << QStringLiteral("← -0.25s: 01:01");
    QTest::newRow("unlocked, seek bar at 62 s")
        << false << at60 << false << qint64(30000) << Action::SeekBar << qint64(62000)
        << qint64(62000) << false << QString();
}

void tst_MainWindowLock::protectedSeek()
{
    QFETCH(bool, locked);
    QFETCH(QList<Segment>, segments);
    QFETCH(bool, paused);
    QFETCH(qint64, from);
    QFETCH(Action, action);
    QFETCH(qint64, seekBarTime);
    QFETCH(qint64, expectedTime);
    QFETCH(bool, expectPaused);
    QFETCH(QString, expectedNotice);
    playClip();
    if (!locked)
        unlock();
    // The local list named segments hides the harness function of that name, hence the qualified
    // call.
    for (const Segment &each : segments)
        MainWindowHarness::segments(*window)->addSegment(each);
    seekTo(from, paused);
    VLCManager *engine = player(*window);

    switch (action) {
    case Action::Forward:
        emit controls(*window)->jumpForwardClicked();
        break;
    case Action::Backward:
        emit controls(*window)->jumpBackwardClicked();
        break;
    case Action::SeekBar:
        // The seek bar reports a fraction of the whole length, from 0 to 1, and not a time.
        emit controls(*window)->positionChanged(float(seekBarTime) / float(engine->getLength()));
        break;
    }

    QTRY_VERIFY2_WITH_TIMEOUT(isNear(engine->getTime(), expectedTime, expectPaused),
                              qPrintable(QString::number(engine->getTime())), LandTimeout);
    // Polled apart from the position, as the pause may take effect a little later than the seek.
    QTRY_COMPARE_WITH_TIMEOUT(engine->isPaused(), expectPaused, PlayTimeout);
    // Where a notice is expected, only the first since seekTo() is compared, so later ones do not
    // matter.
    if (expectedNotice.isEmpty())
        QCOMPARE(notices(), QStringList());
    else
        QCOMPARE(notices().value(0), expectedNotice);
}

void tst_MainWindowLock::jumpsThrottledPerDirection()
{
    playClip();
    // At 30.5 s a fine step either way stays between 30.25 and 30.75 s, so both notices read 00:30
    // wherever the engine stands when the second step is worked out.
    seekTo(30500, true);

    // Far quicker than one per 100 ms: the second and third are dropped, with one notice.
    for (int i = 0; i < 3; ++i)
        emit controls(*window)->jumpForwardClicked();
    // The other direction keeps its own pace.
    emit controls(*window)->jumpBackwardClicked();

    // Compares the whole list, so an extra notice for the third click would fail as well.
    QCOMPARE(notices(),
             QStringList({ QStringLiteral("→ +0.25s: 00:30"),
                           QStringLiteral("⏱️ Seeking too fast - please wait"),
                           QStringLiteral("← -0.25s: 00:30") }));
}

void tst_MainWindowLock::resumePosition_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<qint64>("resumeAt");
    QTest::addColumn<qint64>("expectedTime");
    QTest::addColumn<QString>("expectedNotice");
    // 62 s is nearer to the start, but unlike the seek bar a resume goes to the end, so that the
    // video can play on.
    QTest::newRow("locked, inside a segment")
        << true << qint64(62000) << qint64(70000)
        << QStringLiteral("🔒 Resume position in locked segment. Skipped to: 01:10");
    QTest::newRow("locked, outside segments")
        << true << qint64(30000) << qint64(30000) << QString();
    QTest::newRow("unlocked, inside a segment")
        << false << qint64(62000) << qint64(62000) << QString();
}

void tst_MainWindowLock::resumePosition()
{
    QFETCH(bool, locked);
    QFETCH(qint64, resumeAt);
    QFETCH(qint64, expectedTime);
    QFETCH(QString, expectedNotice);
    // Saved before loading, so that the segments are known when the resume position is applied.
    QVERIFY(SegmentStorage().saveSegments(video, { segment(60000, 70000) }));
    if (!locked)
        unlock();

    playClip(resumeAt);

    QTRY_VERIFY_WITH_TIMEOUT(isNear(player(*window)->getTime(), expectedTime, false), LandTimeout);
    const QString resumeNotice = QStringLiteral("🔒 Resume position");
    // This test does not clear the log, so notices from unlocking and loading are filtered out.
    // The comparison below then demands exactly one resume notice, or none.
    const QStringList seen = notices().filter(resumeNotice);
    QCOMPARE(seen, expectedNotice.isEmpty() ? QStringList() : QStringList { expectedNotice });
}

void tst_MainWindowLock::lockingJumpsOutOfMuteSegment()
{
    playClip();
    unlock();
    MainWindowHarness::segments(*window)->addSegment(segment(40000, 60000, true));
    // Possible only while unlocked. 45 s is nearer to the start, 5 s against 15 s, yet locking has
    // to move on to the end at 60 s.
    seekTo(45000, false);

    lockButton(*window)->click();

    QTRY_VERIFY_WITH_TIMEOUT(isNear(player(*window)->getTime(), 60000, false), LandTimeout);
    QCOMPARE(lockButton(*window)->text(), QStringLiteral("🔒 LOCKED"));
    QVERIFY(lockButton(*window)->isChecked());
    QCOMPARE(notices().value(0), QStringLiteral("🔒 Segment Lock ENABLED - Jumped to: 01:00"));
}

void tst_MainWindowLock::lockingNeedsNoPassword()
{
    unlock();
    QCOMPARE(lockButton(*window)->toolTip(),
             QStringLiteral("UNLOCKED: Normal seeking through segments"));

    lockButton(*window)->click(); // would block in exec() if it asked anything

    QVERIFY(lockButton(*window)->isChecked());
    QCOMPARE(lockButton(*window)->toolTip(),
             QStringLiteral("Click to UNLOCK (requires password)\n"
                            "LOCKED = Segments auto-skip when seeking"));
    // Looks at the last notice, as unlock() may have left earlier ones. No video is loaded, so
    // there is nothing to jump out of and the text names no position.
    QCOMPARE(notices().last(),
             QStringLiteral("🔒 Segment Lock ENABLED - Seeking will skip segments"));
}

void tst_MainWindowLock::refusedUnlockKeepsLock_data()
{
    // One answer per dialog, in the order in which they appear. The wrong password takes three:
    // the prompt, the entry and the box that reports the refusal.
    QTest::addColumn<QList<ModalAnswerer::Answer>>("answers");
    QTest::newRow("prompt cancelled")
        << QList<ModalAnswerer::Answer> { ModalAnswerer::clicking(QStringLiteral("Cancel")) };
    QTest::newRow("prompt escaped") << QList<ModalAnswerer::Answer> { ModalAnswerer::escaping() };
    QTest::newRow("wrong password")
        << QList<ModalAnswerer::Answer> { ModalAnswerer::clicking(QStringLiteral("Enter Password")),
                                          ModalAnswerer::typing(QStringLiteral("guess")),
                                          ModalAnswerer::clicking(QStringLiteral("OK")) };
}

void tst_MainWindowLock::refusedUnlockKeepsLock()
{
    QFETCH(QList<ModalAnswerer::Answer>, answers);
    playClip();
    MainWindowHarness::segments(*window)->addSegment(segment(60000, 70000));
    seekTo(30000, false);
    QStringList dialogs;
    ModalAnswerer::answerInTurn(answers, &dialogs);

    lockButton(*window)->click();

    // As many dialogs as answers: none was left out and no further one appeared. It also makes
    // first() below valid, since the list is then not empty.
    QCOMPARE(dialogs.size(), answers.size());
    QVERIFY(dialogs.first().startsWith(QLatin1String("Unlock Segments")));
    QCOMPARE(lockButton(*window)->text(), QStringLiteral("🔒 LOCKED"));
    QVERIFY(lockButton(*window)->isChecked());
    // Still protected: the seek bar cannot reach the middle of the segment.
    emit controls(*window)->positionChanged(66000.0f / float(player(*window)->getLength()));
    // 66 s is nearer to the end, 4 s against 6 s, so the lock sends the player to 70 s and lets it
    // play on.
    QTRY_VERIFY_WITH_TIMEOUT(isNear(player(*window)->getTime(), 70000, false), LandTimeout);
}

QTEST_MAIN(tst_MainWindowLock)
#include "tst_MainWindowLock.moc"
