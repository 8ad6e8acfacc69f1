// The start-up prompt as a returning or first-time user meets it: the resume dialog and what
// each answer does, the box for a remembered video that is gone, and the welcome box.
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "ResumeManager.h"
#include "TestMedia.h"
#include "VideoLoadingController.h"

#include <QCheckBox>
#include <QGraphicsBlurEffect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace MainWindowHarness;

namespace {

// In milliseconds. Waits on playback use this instead of the five seconds that QTRY_VERIFY allows
// by default.
constexpr int PlayTimeout = 15000;
// Matched against the start of a recorded dialog text, where the title comes first.
const QString OpenDialogTitle = QStringLiteral("Open Video File");

// Empties the stored resume data, so that what one test or data row remembered cannot decide which
// box the next one meets. The temporary QSettings writes the change out when it is destroyed at
// the end of the statement.
void forgetResumeFile()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KorvalenPlayer"),
              QStringLiteral("resume"))
        .clear();
}

// Sets up a returning user: a stored path and position, with the start-up question switched on.
// The file need not exist, which videoNotFound() relies on.
void remember(const QString &path, qint64 position)
{
    ResumeManager resume;
    resume.saveResumePosition(path, position);
    resume.setShouldAskOnStartup(true);
}

// The blur the box's parent window carries while the box is open; 0 when it carries none.
qreal blurBehind(const QWidget *box)
{
    // A box without a parent, a parent without an effect and an effect of another kind all give a
    // null pointer here, and so 0.
    const auto *blur = qobject_cast<const QGraphicsBlurEffect *>(
        box->parentWidget() ? box->parentWidget()->graphicsEffect() : nullptr);
    return blur ? blur->blurRadius() : 0;
}

// Builds an answer that reads the blur before it clicks, because the click ends the box and the
// blur is expected to go with it. The button text is copied into the answer, but blur is a bare
// pointer and must outlive it.
ModalAnswerer::Answer clickingNotingBlur(const QString &button, qreal *blur)
{
    return [button, blur](QWidget *box) {
        *blur = blurBehind(box);
        ModalAnswerer::clickButtonIn(box, button);
    };
}

// A dialog's text as ModalAnswerer saw it: its title first, then its labels.
bool shows(const QString &seen, const QString &title, const QString &text)
{
    // The newline makes the title match as a whole first line, so a longer title that merely
    // begins the same way fails.
    return seen.startsWith(title + QLatin1Char('\n')) && seen.contains(text);
}

// What the user should end up with after answering the prompt; verifyOutcome() turns each value
// into checks.
enum class Outcome { PlaysFromPosition, PlaysFromStart, OpenDialog, Closes };

} // namespace

// Lets QTest store an Outcome in a data column and QFETCH read it back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Outcome)

class tst_MainWindowResume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noPromptWhenSwitchedOff_data();
    void noPromptWhenSwitchedOff();
    void resumeDialog_data();
    void resumeDialog();
    void videoNotFound();
    void welcome_data();
    void welcome();

private:
    void verifyOutcome(Outcome outcome, qint64 position, const QStringList &seen);

    // Declared before window, so that the directory outlives the window that may be using a file
    // in it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowResume::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The Open dialog must be one of ours, which the test can answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_MainWindowResume::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    forgetResumeFile();
}

void tst_MainWindowResume::cleanup()
{
    // Runs after the test function has returned, even on a failure, so a leftover answer could
    // still point at that function's seen or blur. Answers therefore go first, then the window,
    // then the directory holding its video.
    ModalAnswerer::cancelPending();
    window.reset();
    dir.reset();
}

// The list is taken by reference because it is still growing: the Open dialog's entry may be added
// while the waits below run the event loop. A copy would never show it.
void tst_MainWindowResume::verifyOutcome(Outcome outcome, qint64 position, const QStringList &seen)
{
    switch (outcome) {
    case Outcome::PlaysFromPosition:
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
        // Playing alone would also be true of a start from 0, so the time must reach the
        // remembered position, such as 30000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= position, PlayTimeout);
        break;
    case Outcome::PlaysFromStart:
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
        // Past the moment a resume seek would have happened.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 1000, PlayTimeout);
        // The bound lies below the remembered 30000 ms. Playback from the start has just passed
        // 1000, while a resumed one would read 30000 or more.
        QVERIFY2(player(*window)->getTime() < 20000,
                 qPrintable(QString::number(player(*window)->getTime())));
        break;
    case Outcome::OpenDialog:
        QTRY_VERIFY(!seen.isEmpty() && seen.last().startsWith(OpenDialogTitle));
        // The text can be recorded while the dialog is still open, so wait for it to close before
        // looking at the window.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!player(*window)->isPlaying());
        QVERIFY(window->isVisible());
        break;
    case Outcome::Closes:
        // Closing is seen as the window being hidden. The test still owns the object, so its
        // player can be asked afterwards.
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!player(*window)->isPlaying());
        break;
    }
}

void tst_MainWindowResume::noPromptWhenSwitchedOff_data()
{
    // Covers both states that would otherwise bring up a box: a remembered video and none at all.
    QTest::addColumn<bool>("resumeData");
    QTest::newRow("a video to resume") << true;
    QTest::newRow("first run") << false;
}

void tst_MainWindowResume::noPromptWhenSwitchedOff()
{
    QFETCH(bool, resumeData);
    if (resumeData)
        remember(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()), 30000);
    // Has to follow remember(), which switches the question on.
    ResumeManager().setShouldAskOnStartup(false);
    QStringList seen;
    // Answers a prompt that should not come, rather than hang on it; cleanup() drops it.
    ModalAnswerer::answerInTurn({ ModalAnswerer::escaping() }, &seen, 60000);

    window = startedWindow(StartupPrompt::Shown);
    QVERIFY(window);
    // The prompt is asked for when its timer runs, and any box it opens is up before it returns.
    const auto *prompt = window->findChild<QTimer *>(QStringLiteral("startupPromptTimer"));
    QVERIFY(prompt);
    QTRY_VERIFY(!prompt->isActive());

    QVERIFY(seen.isEmpty());
    QVERIFY(!window->findChild<VideoLoadingController *>()->isLoading());
    QVERIFY(!player(*window)->isPlaying());
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvalen Player"));
}

void tst_MainWindowResume::resumeDialog_data()
{
    // An empty button stands for pressing Escape. In the row with position 0 the dialog is still
    // expected, but continuing then means playing from the start.
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("dontAskAgain");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("continue") << qint64(30000) << QStringLiteral("Continue Video") << false
                              << Outcome::PlaysFromPosition;
    QTest::newRow("continue from 0")
        << qint64(0) << QStringLiteral("Continue Video") << false << Outcome::PlaysFromStart;
    QTest::newRow("start over, don't ask again")
        << qint64(30000) << QStringLiteral("Start Over") << true << Outcome::PlaysFromStart;
    QTest::newRow("open new video")
        << qint64(30000) << QStringLiteral("Open New Video") << false << Outcome::OpenDialog;
    QTest::newRow("escape") << qint64(30000) << QString() << false << Outcome::OpenDialog;
    QTest::newRow("exit, don't ask again")
        << qint64(30000) << QStringLiteral("Exit App") << true << Outcome::Closes;
}

void tst_MainWindowResume::resumeDialog()
{
    QFETCH(qint64, position);
    QFETCH(QString, button);
    QFETCH(bool, dontAskAgain);
    QFETCH(Outcome, outcome);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    remember(video, position);
    const ModalAnswerer::Answer answer = [button, dontAskAgain](QWidget *dialog) {
        // The box is ticked before the button is pressed, since the press ends the dialog.
        if (auto *box = dialog->findChild<QCheckBox *>())
            box->setChecked(dontAskAgain);
        if (button.isEmpty())
            ModalAnswerer::escaping()(dialog);
        else
            ModalAnswerer::clickButtonIn(dialog, button);
    };
    QStringList seen;
    // The second answer dismisses the Open dialog in the rows that lead to one. In the others it
    // stays unused until cleanup() drops it.
    ModalAnswerer::answerInTurn({ answer, ModalAnswerer::escaping() }, &seen);

    window = startedWindow(StartupPrompt::Shown);
    QVERIFY(window);

    QTRY_VERIFY(!seen.isEmpty());
    QVERIFY2(seen.first().contains(QLatin1String("Welcome back!")), qPrintable(seen.first()));
    verifyOutcome(outcome, position, seen);
    // Read through a new ResumeManager, so it is the stored choice that counts. Ticking the box
    // must turn the question off, and leaving it unticked must keep it on, whichever button was
    // used.
    QCOMPARE(ResumeManager().shouldAskOnStartup(), !dontAskAgain);
}

void tst_MainWindowResume::videoNotFound()
{
    // Only a path inside the new directory; no file is created there.
    const QString missing = dir->filePath(QStringLiteral("gone.mp4"));
    remember(missing, 30000);
    qreal blur = 0;
    QStringList seen;
    ModalAnswerer::answerInTurn(
        { clickingNotingBlur(QStringLiteral("Open Video"), &blur), ModalAnswerer::escaping() },
        &seen);

    window = startedWindow(StartupPrompt::Shown);
    QVERIFY(window);

    // One entry for the box and one for the Open dialog that its button leads to.
    QTRY_COMPARE(seen.size(), 2);
    QVERIFY2(shows(seen.first(), QStringLiteral("Video Not Found"),
                   QStringLiteral("The last video file no longer exists.\n\n"
                                  "Click below to open a new video.")),
             qPrintable(seen.first()));
    // Which file: its name, and where it was.
    QVERIFY2(
        seen.first().contains(
            QStringLiteral("gone.mp4\n\nFull path: %1").arg(QDir::toNativeSeparators(missing))),
        qPrintable(seen.first()));
    // Noted while the box was open. It began as 0, so a parent without blur would fail here.
    QCOMPARE(blur, 10.0);
    // The position is not used for this outcome, so 0 is just a filler.
    verifyOutcome(Outcome::OpenDialog, 0, seen);
    QCOMPARE(window->graphicsEffect(), nullptr);
    // The stale entry stays until the next save replaces it.
    QCOMPARE(ResumeManager().getLastVideoPath(), missing);
}

void tst_MainWindowResume::welcome_data()
{
    // Escape closes the application here, unlike in the resume dialog, where it leads to the Open
    // dialog.
    QTest::addColumn<QString>("button");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("open video") << QStringLiteral("Open Video") << Outcome::OpenDialog;
    QTest::newRow("exit app") << QStringLiteral("Exit App") << Outcome::Closes;
    QTest::newRow("escape") << QString() << Outcome::Closes;
}

void tst_MainWindowResume::welcome()
{
    QFETCH(QString, button);
    QFETCH(Outcome, outcome);
    qreal blur = 0;
    // Both branches note the blur before they answer. They capture or point to the local blur,
    // which has to last until the box has been answered.
    const ModalAnswerer::Answer answer = button.isEmpty()
        ? [&blur](QWidget *box) {
              blur = blurBehind(box);
              ModalAnswerer::escaping()(box);
          }
        : clickingNotingBlur(button, &blur);
    QStringList seen;
    ModalAnswerer::answerInTurn({ answer, ModalAnswerer::escaping() }, &seen);

    // init() has emptied the resume data and nothing is remembered here, so the window starts as
    // on a first run.
    window = startedWindow(StartupPrompt::Shown);
    QVERIFY(window);

    QTRY_VERIFY(!seen.isEmpty());
    QVERIFY2(shows(seen.first(), QStringLiteral("Welcome to Korvalen Player"),
                   QStringLiteral("Welcome!\n\nClick below to open your first video.")),
             qPrintable(seen.first()));
    QCOMPARE(blur, 10.0);
    verifyOutcome(outcome, 0, seen);
    // Holds for both outcomes, as a closed window is hidden but not yet destroyed.
    QCOMPARE(window->graphicsEffect(), nullptr);
}

QTEST_MAIN(tst_MainWindowResume)
#include "tst_MainWindowResume.moc"
