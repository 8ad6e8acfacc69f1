/*
 * Drives a main window through opening videos by drop, by path and as a playlist, and checks what
 * it then shows: title, status text, segments in force, playlist place, picture and error box. A
 * fresh temporary folder and window are made before a test function or data row runs and are torn
 * down after it, so nothing carries over in the window itself. Loading goes on after the call that
 * starts it has returned, so the tests start a load, wait for the player or the title, and only
 * then compare the rest. Where a message box or a logged note is expected, the handler for it is
 * set up before the action that causes it.
 */
#include "MainWindowHarness.h"
#include "ModalAnswerer.h"
#include "SegmentStorage.h"
#include "ScreenGrab.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

// Upper limit in milliseconds for a wait on the player; a wait ends as soon as its condition
// holds, so only a failing test takes this long.
constexpr int PlayTimeout = 15000;

// The gap from 25000 to 40000 matters: failedOpenClearsThePreviousVideo starts playing at 30000,
// which lies in neither segment.
QList<Segment> twoSegments()
{
    return { Segment(20000, 25000, QStringLiteral("first")),
             Segment(40000, 45000, QStringLiteral("second")) };
}

// The shape of the picture on screen: width over height of what is not black in the widget.
double pictureShape(QWidget &widget)
{
    // The grab below takes whatever the screen shows at that place, so a window lying over this
    // one would be measured instead.
    widget.window()->raise();
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    const QImage image
        = QGuiApplication::primaryScreen()
              ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
              .toImage();
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. The result
    // is the bounding box of the bright pixels, so dark spots inside the picture do not matter:
    // bright pixels at (0, 60) and (639, 419) give 640 by 360.
    QRect picture;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The threshold lets nearly black pixels in the bars count as black; a single brighter
            // one would stretch the box.
            if (qGray(image.pixel(x, y)) > 32)
                picture |= QRect(x, y, 1, 1);
        }
    }
    // The cast keeps the fraction: 640 by 360 gives 1.78, where integers would give 1. An
    // all-black grab gives 0, which avoids a division by zero and matches no real shape, so a
    // caller that polls tries again.
    return picture.isEmpty() ? 0 : double(picture.width()) / picture.height();
}

QStringList skipListsIn(const QString &dir)
{
    return QDir(dir).entryList({ QStringLiteral("*.korvalen.json") }, QDir::Files);
}

} // namespace

class tst_MainWindowLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropLoadsAndPlays();
    void pictureIsWidescreen();
    void skipListOnLoad_data();
    void skipListOnLoad();
    void specialCharactersInPath();
    void supersededLoadChangesNothing();
    void dropsRefusedWhileLoading();
    void openFileRefusedWhileLoading();
    void undoStaysWithinTheVideo();
    void startPosition_data();
    void startPosition();
    void playlistPositionShown();
    void unplayableFile_data();
    void unplayableFile();
    void failedOpenClearsThePreviousVideo();

private:
    // Declared before the window, so that even without cleanup() the window is destroyed first and
    // the folder after it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowLoading::initTestCase()
{
    // Sends the standard paths to test locations, away from the user's own settings and data. It
    // has to come before init() makes the first window.
    QStandardPaths::setTestModeEnabled(true);
    // Some tests expect the window's note on a refused or cancelled load.
    QLoggingCategory::setFilterRules(QStringLiteral("korvalen.loading.debug=true"));
}

void tst_MainWindowLoading::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
}

void tst_MainWindowLoading::cleanup()
{
    // The window goes first so that it lets go of the video before the folder holding it is
    // removed.
    window.reset();
    dir.reset();
}

void tst_MainWindowLoading::dropLoadsAndPlays()
{
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());

    const DropResult result = dropFile(*window, video);

    QVERIFY(result.enterAccepted);
    QVERIFY(result.dropAccepted);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("clip.mp4")));
    QTRY_COMPARE(statusText(*window), QStringLiteral("Opened: clip.mp4"));
    const auto *overlay = window->findChild<QLabel *>(QStringLiteral("loadingOverlay"));
    // The overlay may not exist at all, which counts as hidden just as well.
    QVERIFY(!overlay || !overlay->isVisible());
    QTRY_COMPARE(player(*window)->getAspectRatio(), QStringLiteral("16:9"));
}

void tst_MainWindowLoading::pictureIsWidescreen()
{
    // clip.mp4 is 4:3; every video is shown 16:9.
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));
    // Waits for a second of playback, so that frames have reached the screen before the picture is
    // measured.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 1000, PlayTimeout);

    auto *surface = window->findChild<VideoWidget *>();
    // Grabs the screen anew on each try, as the picture may settle late. 16:9 is 1.778, so 1.728
    // to 1.828 passes, while the clip's own 4:3, 1.333, does not.
    QTRY_VERIFY2(qAbs(pictureShape(*surface) - 16.0 / 9.0) < 0.05,
                 qPrintable(QString::number(pictureShape(*surface))));
}

void tst_MainWindowLoading::skipListOnLoad_data()
{
    // The media file the skip list is made for; empty means that no list is put beside the video.
    QTest::addColumn<QString>("skipListOf");
    QTest::addColumn<int>("expectedSegments");
    QTest::addColumn<QString>("expectedMessage");
    QTest::newRow("matching") << QStringLiteral("clip.mp4") << 2
                              << QStringLiteral("Loaded 2 skip segment(s)");
    QTest::newRow("none") << QString() << 0 << QStringLiteral("Opened: clip.mp4");
}

void tst_MainWindowLoading::skipListOnLoad()
{
    QFETCH(QString, skipListOf);
    QFETCH(int, expectedSegments);
    QFETCH(QString, expectedMessage);
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    if (!skipListOf.isEmpty()) {
        // Written for that video, then put where this video's skip list belongs.
        QTemporaryDir other;
        // The copy is named clip.mp4 whatever its source, so the list is made for a file of the
        // same name as the video under test.
        const QString source
            = TestMedia::copyTo(skipListOf, other.path(), QStringLiteral("clip.mp4"));
        SegmentStorage storage;
        QVERIFY(storage.saveSegments(source, twoSegments()));
        // QFile::copy does not overwrite, so this also needs the video's folder to have no list
        // yet, which the fresh folder ensures.
        QVERIFY(QFile::copy(storage.getSkipListPath(source), storage.getSkipListPath(video)));
    }

    window->loadVideo(video);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(segments(*window)->segments().size(), expectedSegments);
    QCOMPARE(statusText(*window), expectedMessage);
}

void tst_MainWindowLoading::specialCharactersInPath()
{
    // In a URL '#' starts a fragment and '%' an escape, so a path turned into a URL or back
    // without proper encoding would be cut short or changed. The folder name carries the same
    // characters.
    const QString name = QStringLiteral("my clip #1 100% é.mp4");
    QDir(dir->path()).mkdir(QStringLiteral("a folder #2 50%"));
    const QString video = TestMedia::copyTo(name, dir->filePath(QStringLiteral("a folder #2 50%")));
    QVERIFY(SegmentStorage().saveSegments(video, { Segment(30000, 35000, QStringLiteral("x")) }));

    QVERIFY(dropFile(*window, video).dropAccepted);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(window->windowTitle(), titleFor(name));
    QCOMPARE(statusText(*window), QStringLiteral("Loaded 1 skip segment(s)"));
    QCOMPARE(segments(*window)->segments().size(), 1);
    // A time above zero shows that the engine itself opened the path, beyond the window having
    // taken it.
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 0, PlayTimeout);
}

void tst_MainWindowLoading::supersededLoadChangesNothing()
{
    const QString first
        = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path(), QStringLiteral("first.mp4"));
    const QString second = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                             QStringLiteral("second.mp4"));
    // Only the first video has a list, so any segment found at the end would have come from the
    // load that was given up.
    QVERIFY(SegmentStorage().saveSegments(first, twoSegments()));
    // ignoreMessage also fails the test if the message does not come, so this checks the
    // cancelling too. It has to be set before the second load.
    QTest::ignoreMessage(QtDebugMsg, "Cancelled previous video load to start new one");

    // No events are processed between the two calls, so the first load is still under way when the
    // second begins.
    window->loadVideo(first);
    window->loadVideo(second);

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("second.mp4")));
    QVERIFY(segments(*window)->segments().isEmpty());
    QCOMPARE(playlist(*window)->fileAt(0), second);
    QCOMPARE(playlist(*window)->count(), 1);
}

void tst_MainWindowLoading::dropsRefusedWhileLoading()
{
    const QString first
        = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path(), QStringLiteral("first.mp4"));
    const QString second = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                             QStringLiteral("second.mp4"));

    // The drop follows without waiting for playback, so it meets a load under way.
    window->loadVideo(first);
    const DropResult result = dropFile(*window, second);

    QVERIFY(!result.enterAccepted);
    QVERIFY(!result.dropAccepted);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(window->windowTitle(), titleFor(QStringLiteral("first.mp4")));
    QCOMPARE(playlist(*window)->count(), 1);
}

void tst_MainWindowLoading::openFileRefusedWhileLoading()
{
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()));
    // Expecting this note proves the refusal: the test fails if openFile() does not log it.
    QTest::ignoreMessage(QtDebugMsg, "Cannot open file - video is currently loading");

    window->openFile(); // returns at once instead of running the file dialog

    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
}

void tst_MainWindowLoading::undoStaysWithinTheVideo()
{
    const QString first
        = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path(), QStringLiteral("first.mp4"));
    // Another video: a copy of the first would find the first's list in the library.
    const QString second = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                             QStringLiteral("second.mp4"));
    QVERIFY(SegmentStorage().saveSegments(first, twoSegments()));
    window->loadVideo(first);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(segments(*window)->segments().size(), 2);

    window->loadVideo(second);
    // The title is awaited first because the first video may still be playing right after
    // loadVideo(), and isPlaying() alone could then be true for the wrong video.
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("second.mp4")),
                              PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    SegmentManager *manager = segments(*window);
    QVERIFY(!manager->canUndo());
    // Called although canUndo() is false: if the history reached back past the load, this would
    // bring the first video's two segments into the second.
    manager->undo();

    QVERIFY(manager->segments().isEmpty());
}

void tst_MainWindowLoading::startPosition_data()
{
    QTest::addColumn<qint64>("startPosition");
    QTest::newRow("from the beginning") << qint64(0);
    QTest::newRow("resumed at 60 s") << qint64(60000);
}

void tst_MainWindowLoading::startPosition()
{
    QFETCH(qint64, startPosition);
    window->loadVideo(TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path()), startPosition);

    if (startPosition > 0) {
        // A video played from its beginning would reach only about 15000 within the timeout, so
        // 60000 is met only by a seek.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() >= startPosition, PlayTimeout);
    } else {
        // By the time a second has played, a seek would have come.
        QTRY_VERIFY_WITH_TIMEOUT(player(*window)->getTime() > 1000, PlayTimeout);
        // Bounds the time from above too, since the wait before it would also pass after a jump to
        // a later place.
        QVERIFY(player(*window)->getTime() < 30000);
    }
}

// Several files are a playlist whose place is shown; one file opened later opens alone.
void tst_MainWindowLoading::playlistPositionShown()
{
    const QString first
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("first.mp4"));
    const QString second = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(),
                                             QStringLiteral("second.mp4"));
    const QString alone
        = TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path(), QStringLiteral("alone.mp4"));
    window->openPaths({ first, second });
    QTRY_COMPARE_WITH_TIMEOUT(playlistPosition(*window)->text(), QStringLiteral("Video 1 of 2"),
                              PlayTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);

    // Loading a file that is already in the playlist moves to its entry; the count stays 2 instead
    // of the list being replaced.
    window->loadVideo(second); // in the playlist: its place there
    QTRY_COMPARE_WITH_TIMEOUT(playlistPosition(*window)->text(), QStringLiteral("Video 2 of 2"),
                              PlayTimeout);
    QCOMPARE(playlist(*window)->count(), 2);

    window->loadVideo(alone);
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), titleFor(QStringLiteral("alone.mp4")),
                              PlayTimeout);
    // A file from outside replaces the two entries with itself, and a playlist of one shows no
    // position.
    QTRY_COMPARE(playlist(*window)->count(), 1);
    QVERIFY(!playlistPosition(*window)->isVisible());
}

void tst_MainWindowLoading::unplayableFile_data()
{
    // The file to copy in; empty stands for a path where nothing exists, and "." for the temporary
    // folder itself.
    QTest::addColumn<QString>("media");
    QTest::newRow("missing") << QString();
    QTest::newRow("zero bytes") << QStringLiteral("empty.mp4");
    QTest::newRow("truncated") << QStringLiteral("truncated.mp4");
    QTest::newRow("not media") << QStringLiteral("notmedia.mp4");
    QTest::newRow("a folder") << QStringLiteral(".");
}

void tst_MainWindowLoading::unplayableFile()
{
    QFETCH(QString, media);
    QString path = dir->filePath(QStringLiteral("gone.mp4"));
    if (media == QLatin1String("."))
        path = dir->path();
    else if (!media.isEmpty())
        path = TestMedia::copyTo(media, dir->path());
    QString boxText;
    QString fileText;
    // Set before the drop, because a modal box would otherwise wait for an answer that nobody
    // gives. The texts are read before OK is clicked, while the box still exists.
    ModalAnswerer::onNextModal([&boxText, &fileText](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxText = box->text();
            fileText = box->informativeText();
        }
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("OK"));
    });

    // The drop is accepted even for a path that cannot be played; the failure is told afterwards,
    // in the box.
    QVERIFY(dropFile(*window, path).dropAccepted);

    QTRY_VERIFY_WITH_TIMEOUT(!boxText.isEmpty(), PlayTimeout);
    // Either text will do, as a bad file may be noticed on opening or only once playback is tried.
    QVERIFY2(boxText == QLatin1String("Failed to open video file.")
                 || boxText == QLatin1String("Playback error occurred"),
             qPrintable(boxText));
    // The box names the file, and says where it is.
    const QFileInfo file(path);
    QCOMPARE(fileText,
             QStringLiteral("%1\n\nFull path: %2")
                 .arg(file.fileName(), QDir::toNativeSeparators(file.absoluteFilePath())));
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvalen Player"));
    // A failed open must not leave a skip list behind in the folder.
    QVERIFY(skipListsIn(dir->path()).isEmpty());

    // The player is still usable, and no second box followed the first.
    window->loadVideo(TestMedia::copyTo(QStringLiteral("silent.mp4"), dir->path()));
    QTRY_VERIFY_WITH_TIMEOUT(player(*window)->isPlaying(), PlayTimeout);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A file that opens but cannot be played takes the place of a playing video: nothing of that
// video stays on screen.
void tst_MainWindowLoading::failedOpenClearsThePreviousVideo()
{
    const QString clip = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path());
    QVERIFY(SegmentStorage().saveSegments(clip, twoSegments()));
    QVERIFY(playVideo(*window, clip));
    QVERIFY(playFrom(*window, 30000));
    auto *surface = window->findChild<VideoWidget *>();
    auto *timeLabel = controls(*window)->findChild<QLabel *>(QStringLiteral("timeLabel"));
    // Makes sure there is a picture first; without this, the check for a black surface at the end
    // would also pass if nothing had ever been drawn.
    QTRY_VERIFY(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*surface)) > 0);
    // Matches 00:30 to 00:39, so the label is known to show the clip's time before it is expected
    // to go back to zero.
    QTRY_VERIFY(timeLabel->text().startsWith(QLatin1String("00:3")));
    bool answered = false;
    ModalAnswerer::onNextModal([&answered](QWidget *modal) {
        answered = true;
        ModalAnswerer::clickButtonIn(modal, QStringLiteral("OK"));
    });

    QVERIFY(dropFile(*window, TestMedia::copyTo(QStringLiteral("notmedia.mp4"), dir->path()))
                .dropAccepted);

    QTRY_VERIFY_WITH_TIMEOUT(answered, PlayTimeout);
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvalen Player"));
    QCOMPARE(timeLabel->text(), QStringLiteral("00:00 / 00:00"));
    QCOMPARE(strip(*window)->value(), 0);
    QVERIFY(segments(*window)->segments().isEmpty());
    QVERIFY(!player(*window)->isPlaying());
    // Polled, unlike the checks before it, because the screen may be repainted a little after the
    // window's state has changed.
    QTRY_COMPARE(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(*surface)), 0);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_MainWindowLoading)
#include "tst_MainWindowLoading.moc"
