/*
 * Opens the segment manager from a running main window and checks who gets in, what playback does
 * meanwhile, and how the dialog and the player exchange positions. Each test queues its answers to
 * the coming dialogs first, then makes the call that opens them, and looks at the results once
 * that call has returned. The answers report back through pointers and references to the test's
 * locals, so they must be done, or cancelled by cleanup(), before those locals are used no more.
 * The password is set once for the whole run, while the folder, the video copy and the window are
 * new for each test.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "PasswordManager.h"
#include "SegmentManagerDialog.h"
#include "TestMedia.h"
#include "TimeFormat.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace MainWindowHarness;
using namespace ModalAnswerer;

namespace {

constexpr int PlayTimeout = 15000;
const QString Password = QStringLiteral("kids-never-guess");

// Answers the segment manager once the condition holds (or after a while), noting whether it
// did, with the dialog's own action, then closes it.
Answer whenManagerOpen(const std::function<bool()> &condition, bool *held,
                       const std::function<void(SegmentManagerDialog *)> &action = {})
{
    // The answer runs after this function has returned, so condition and action are captured by
    // copy. Of held only the pointer is copied: the bool itself must live until the dialog has
    // been answered.
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<SegmentManagerDialog *>(modal);
        // With another modal in front, held keeps the false its caller gave it, so the check on it
        // fails.
        if (!dialog) {
            qWarning("Not the segment manager: %s", qPrintable(modal->windowTitle()));
            return;
        }
        // A child of the dialog, so polling ends with the dialog even if the condition is not met.
        auto *poll = new QTimer(dialog);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(poll, &QTimer::timeout, dialog, [=] {
            // When the time is up the dialog is still acted on and closed, which lets the opening
            // call return; the test then fails on held instead of hanging.
            if (!condition() && !waited.hasExpired(PlayTimeout))
                return;
            *held = condition();
            // Stopped before the action, which may run an event loop of its own, as the add
            // button's editor does; further ticks would start the action again.
            poll->stop();
            if (action)
                action(dialog);
            clickButtonIn(dialog, QStringLiteral("Close"));
        });
        poll->start(20);
    };
}

} // namespace

class tst_MainWindowSegmentManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutVideoTellsSoAndAsksNoPassword();
    void refusedPasswordOpensNothingAndKeepsPlaying();
    void pausesWhileOpenAndPlaysAfter();
    void rowMenuJumpSeeksThePlayer();
    void opensCentredOnTheWindow();
    void addStartsAtThePlayersPosition();

private:
    void playClip();
    static QList<Answer> passwordAnd(const Answer &managerAnswer);

    // The folder must outlast the window that plays a video from it: cleanup() resets the window
    // first, and the declaration order does the same on destruction.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    QString video;
};

void tst_MainWindowSegmentManager::initTestCase()
{
    // Comes before the password is set, so that paths looked up through QStandardPaths from here
    // on are the test ones.
    QStandardPaths::setTestModeEnabled(true);
    PasswordStore::setIterationsForTesting(1000); // the digests' cost is not under test here
    QVERIFY(PasswordManager::instance()->setPassword(Password));
}

void tst_MainWindowSegmentManager::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowSegmentManager::cleanup()
{
    // A test that failed early may leave answers queued that point at its locals, so they go
    // before the window does.
    cancelPending();
    window.reset();
    dir.reset();
}

void tst_MainWindowSegmentManager::playClip()
{
    window->loadVideo(video);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    // The state can turn to playing before the clock moves; the tests work with positions, so wait
    // until it has left 0.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 0, PlayTimeout);
}

QList<Answer> tst_MainWindowSegmentManager::passwordAnd(const Answer &managerAnswer)
{
    // Three modals in a row: the notice with its button, the password input, then the manager
    // itself.
    return { clicking(QStringLiteral("Enter Password")), typing(Password), managerAnswer };
}

void tst_MainWindowSegmentManager::withoutVideoTellsSoAndAsksNoPassword()
{
    QStringList seen;
    // The second answer is there for a password prompt that should not come: it would close it and
    // make seen two entries long.
    answerInTurn({ clicking(QStringLiteral("OK")), escaping() }, &seen);

    window->openSegmentManager();

    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().contains(QStringLiteral("No Video")));
    QVERIFY(seen.first().contains(QStringLiteral("Please open a video first.")));
}

void tst_MainWindowSegmentManager::refusedPasswordOpensNothingAndKeepsPlaying()
{
    playClip();
    QStringList seen;
    answerInTurn({ clicking(QStringLiteral("Cancel")), escaping() }, &seen);

    // Through the control bar's button, so that its connection to the window is covered as well.
    controls(*window)->findChild<QPushButton *>(QStringLiteral("segmentManagerButton"))->click();

    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().contains(QStringLiteral("Segment Manager Access")));
    QVERIFY(window->findChildren<SegmentManagerDialog *>().isEmpty());
    QVERIFY(!player(*window)->isPaused());
}

void tst_MainWindowSegmentManager::pausesWhileOpenAndPlaysAfter()
{
    playClip();
    bool pausedWhileOpen = false;
    answerInTurn(passwordAnd(
        whenManagerOpen([this] { return player(*window)->isPaused(); }, &pausedWhileOpen)));

    window->openSegmentManager();

    QVERIFY(pausedWhileOpen);
    // Playback resumes some time after the dialog has closed, hence a wait and not a plain check.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
}

void tst_MainWindowSegmentManager::rowMenuJumpSeeksThePlayer()
{
    playClip();
    // At 30 s, out of reach of normal playback: from near 0 the final wait of 15 s gets to about
    // 15 000 ms, so only the jump can bring the time to 30 000.
    segments(*window)->addSegment(Segment(30000, 40000, QStringLiteral("scene")));
    bool pausedWhileOpen = false;
    answerInTurn(passwordAnd(whenManagerOpen(
        [this] { return player(*window)->isPaused(); }, &pausedWhileOpen,
        [](SegmentManagerDialog *dialog) {
            auto *table = dialog->findChild<QTableView *>(QStringLiteral("segmentTable"));
            // The row's menu: its jump item, chosen once the menu is up.
            auto *chooser = new QTimer(dialog);
            QObject::connect(chooser, &QTimer::timeout, dialog, [chooser] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                chooser->stop();
                for (QAction *item : menu->actions()) {
                    if (item->text() == QStringLiteral("Jump to Segment in Player"))
                        item->trigger();
                }
                menu->close();
            });
            // Started before the signal is sent, because the handler may not return until its menu
            // has been closed.
            chooser->start(20);
            emit table->customContextMenuRequested(
                table->visualRect(table->model()->index(0, 3)).center());
        })));

    window->openSegmentManager();

    QVERIFY(pausedWhileOpen);
    QCOMPARE(statusText(*window), QStringLiteral("Jumped to segment at 00:30"));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 30000, PlayTimeout);
}

// Over the player, as every dialog opens.
void tst_MainWindowSegmentManager::opensCentredOnTheWindow()
{
    playClip();
    bool pausedWhileOpen = false;
    QPoint offCentre;
    answerInTurn(passwordAnd(whenManagerOpen(
        [this] { return player(*window)->isPaused(); }, &pausedWhileOpen,
        [&](SegmentManagerDialog *dialog) {
            // As far as the screen lets it be.
            const QRect area = dialog->screen()->availableGeometry();
            QRect centred = dialog->frameGeometry();
            centred.moveCenter(window->frameGeometry().center());
            // For a screen from 0 to 1919 and a dialog 800 wide, left is held between 0 and 1119.
            // The inner max matters for a dialog wider than the screen: std::clamp needs an upper
            // bound that is not below the lower one.
            centred.moveLeft(std::clamp(centred.left(), area.left(),
                                        std::max(area.left(), area.right() - centred.width())));
            centred.moveTop(std::clamp(centred.top(), area.top(),
                                       std::max(area.top(), area.bottom() - centred.height())));
            offCentre = dialog->frameGeometry().topLeft() - centred.topLeft();
        })));

    window->openSegmentManager();

    QVERIFY(pausedWhileOpen);
    // Both directions add up: 25 px across and 20 px down make 45 and fail.
    QVERIFY2(offCentre.manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1, %2 px off").arg(offCentre.x()).arg(offCentre.y())));
}

// A new segment starts where the player stands.
void tst_MainWindowSegmentManager::addStartsAtThePlayersPosition()
{
    playClip();
    // Well off the start, so that a segment beginning at 0 could not pass for one at the player's
    // position.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 2000, PlayTimeout);
    bool pausedWhileOpen = false;
    qint64 position = -1;
    QString start;
    QString end;
    answerInTurn(passwordAnd(whenManagerOpen(
        [this] { return player(*window)->isPaused(); }, &pausedWhileOpen,
        [&](SegmentManagerDialog *dialog) {
            position = player(*window)->getTime();
            // Set up before the click, which may not return until the editor is closed. The player
            // is paused by now, so position still holds when the editor fills in its start time.
            onNextModal([&](QWidget *editor) {
                start = editor->findChild<QLineEdit *>(QStringLiteral("startTimeEdit"))->text();
                end = editor->findChild<QLineEdit *>(QStringLiteral("endTimeEdit"))->text();
                clickButtonIn(editor, QStringLiteral("Cancel"));
            });
            dialog->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        })));

    window->openSegmentManager();

    QVERIFY(pausedWhileOpen);
    QVERIFY(position > 0);
    QCOMPARE(start, TimeFormat::formatPrecise(position));
    QCOMPARE(end, TimeFormat::formatPrecise(position + SegmentManagerDialog::addedSegmentLengthMs));
    // The editor was cancelled, so nothing may have been added.
    QVERIFY(segments(*window)->segments().isEmpty());
}

QTEST_MAIN(tst_MainWindowSegmentManager)
#include "tst_MainWindowSegmentManager.moc"
