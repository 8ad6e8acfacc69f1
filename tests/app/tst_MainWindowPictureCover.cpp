/*
 * Plays a clip with one blank segment in a started main window and judges the result by a grab of
 * the video widget, the enforcer's state and the sound output. Each test gets its own folder and
 * window from init(), and cleanup() takes them down again. The one test follows playback in order,
 * before, inside and after the segment, so its checks depend on the playback time not overtaking
 * them.
 */
#include "FilterEnforcer.h"
#include "MainWindowHarness.h"
#include "PasswordManager.h"
#include "ScreenGrab.h"
#include "SinkListener.h"
#include "TestMedia.h"
#include "TestSegments.h"
#include "VideoWidget.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;
using namespace TestSegments;

namespace {

constexpr int PlayTimeout = 15000;
// The video fills most of the surface; the cover's notice is a few hundred grey pixels.
constexpr int PictureShown = 10000;
constexpr int NoticeAtMost = 3000;

// The same count tells the two pictures apart: more than 10000 lit pixels means video, and from 1
// to 2999 means only the notice of the cover.
int shownPixels(MainWindow &window)
{
    return ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*window.findChild<VideoWidget *>()));
}

} // namespace

// A blank segment on the real engine: the cover, not the video, is on the screen while the sound
// plays on, and the picture is back after it.
class tst_MainWindowPictureCover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blankSegmentCoversThePictureAndKeepsTheSound();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPictureCover::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowPictureCover::init()
{
    // The password manager is one instance for the whole process, so it is cleared before the
    // window starts.
    PasswordManager::instance()->clearPassword();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    window->resize(800, 600);
}

void tst_MainWindowPictureCover::cleanup()
{
    // The window goes first, because the clip it plays lies in the folder that is removed next.
    window.reset();
    dir.reset();
}

void tst_MainWindowPictureCover::blankSegmentCoversThePictureAndKeepsTheSound()
{
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
    segments(*window)->addSegment(blank(10000, 14000, QStringLiteral("B")));
    QSignalSpy hidden(enforcer(*window), &FilterEnforcer::pictureHidden);

    QVERIFY(playFrom(*window, 8000));
    QTRY_VERIFY_WITH_TIMEOUT(shownPixels(*window) > PictureShown, PlayTimeout);
    QVERIFY(!enforcer(*window)->isPictureHidden());

    // 300 ms into the segment, which leaves the enforcer time to act on its start at 10000.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 10300, PlayTimeout);
    QVERIFY(enforcer(*window)->isPictureHidden());
    QCOMPARE(hidden.size(), 1);
    QVERIFY(player(*window)->getTime() < 13000); // not jumped over
    const int covered = shownPixels(*window);
    QVERIFY2(covered > 0 && covered < NoticeAtMost, qPrintable(QString::number(covered)));

    QVERIFY(!player(*window)->isMuted());
    SinkListener sink;
    if (sink.start())
        QTRY_VERIFY_WITH_TIMEOUT(sink.heardTone(), 3000);
    else
        qWarning("parec is not installed: the sound was not listened to");
    // Listening may take up to 3 s, so this makes sure playback is still inside the segment; after
    // 14000 the pixel count below would measure the returned picture.
    QVERIFY(player(*window)->getTime() < 14000);
    QVERIFY(shownPixels(*window) < NoticeAtMost);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= 14300, PlayTimeout);
    QTRY_VERIFY(!enforcer(*window)->isPictureHidden());
    QTRY_VERIFY_WITH_TIMEOUT(shownPixels(*window) > PictureShown, PlayTimeout);
}

QTEST_MAIN(tst_MainWindowPictureCover)
#include "tst_MainWindowPictureCover.moc"
