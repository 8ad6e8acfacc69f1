/*
 * Checks the surface that shows the video: which mouse events become signals, that it is black
 * without media, and what can be seen on it while a video plays, has ended or is stopped. The
 * playback tests run once for each way of drawing, through outputs_data(), and get a real LibVLC
 * engine tied to the widget from attachedEngine(). Pictures are judged by counting or comparing
 * the pixels of grabs, so the windows are given fixed places and must be exposed first. Playback
 * and painting take their own time, which is why those checks are repeated until they hold or time
 * out.
 */
#include "VideoWidget.h"

#include "EngineState.h"
#include "ScreenGrab.h"
#include "TestMedia.h"
#include "VLCInitializer.h"
#include "VLCManager.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

class tst_VideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void press_data();
    void press();
    void doubleClickIsOneClickThenDoubleClick();
    void rightDoubleClickEmitsNothing();
    void moveWithoutButtonIsReported();
    void blackWithoutMedia();
    void waylandWithoutXWaylandSaysWhy_data();
    void waylandWithoutXWaylandSaysWhy();
    void playingVideoIsDrawn_data();
    void playingVideoIsDrawn();
    void endedVideoKeepsItsPictureWhenUncovered_data();
    void endedVideoKeepsItsPictureWhenUncovered();
    void windowGoingFromOverTheSurfaceIsReported_data();
    void windowGoingFromOverTheSurfaceIsReported();

private:
    // Both ways of showing the video, as rows.
    static void outputs_data();
    std::unique_ptr<VLCManager> attachedEngine(VideoWidget &widget);
};

void tst_VideoWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VideoWidget::construction()
{
    const VideoWidget widget;
    QVERIFY(widget.autoFillBackground());
    // The background fill uses the Window colour of the current group, so an inactive or disabled
    // window would turn another colour if one group were forgotten.
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(widget.palette().color(group, QPalette::Window), QColor(Qt::black));
    // Without tracking, Qt delivers move events only while a button is held.
    // moveWithoutButtonIsReported() sends its event directly and would not notice that it was off.
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
}

void tst_VideoWidget::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1;
    // The other buttons must not count as a click on the video.
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void tst_VideoWidget::press()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    VideoWidget widget;
    QSignalSpy clicked(&widget, &VideoWidget::clicked);
    QSignalSpy doubleClicked(&widget, &VideoWidget::doubleClicked);
    QTest::mouseClick(&widget, button);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(doubleClicked.count(), 0);
}

void tst_VideoWidget::doubleClickIsOneClickThenDoubleClick()
{
    VideoWidget widget;
    QSignalSpy clicked(&widget, &VideoWidget::clicked);
    QSignalSpy doubleClicked(&widget, &VideoWidget::doubleClicked);
    // What the window system delivers: press, release, double click, release.
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QTest::mouseDClick(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubleClicked.count(), 1);
}

void tst_VideoWidget::rightDoubleClickEmitsNothing()
{
    VideoWidget widget;
    QSignalSpy clicked(&widget, &VideoWidget::clicked);
    QSignalSpy doubleClicked(&widget, &VideoWidget::doubleClicked);
    QTest::mouseDClick(&widget, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(doubleClicked.count(), 0);
}

void tst_VideoWidget::moveWithoutButtonIsReported()
{
    VideoWidget widget;
    QSignalSpy moved(&widget, &VideoWidget::mouseMoved);
    // Sent, not warped: moving the shared pointer would disturb the other tests on this display.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), widget.mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once and leaves the event to its owner, so it can live on the stack
    // and the count can be checked right away.
    QCoreApplication::sendEvent(&widget, &move);
    QCOMPARE(moved.count(), 1);
}

void tst_VideoWidget::blackWithoutMedia()
{
    VideoWidget widget;
    widget.resize(320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(widget)), 0);
}

void tst_VideoWidget::outputs_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("LibVLC's window") << QByteArray("window");
    QTest::newRow("own painter") << QByteArray("frames");
}

// Returns null if any step fails, so callers verify the result. They declare the widget first and
// the manager after it, so the engine goes before the surface it draws on.
std::unique_ptr<VLCManager> tst_VideoWidget::attachedEngine(VideoWidget &widget)
{
    // Reads the current row of whichever test is calling, so that test's data function has to call
    // outputs_data().
    QFETCH(QByteArray, output);
    VLCInitializer initializer;
    initializer.start();
    // The instance may be taken only after the start has finished, hence the wait of up to 30
    // seconds.
    if (!initializer.wait(30000))
        return nullptr;
    auto manager = std::make_unique<VLCManager>();
    if (!manager->initializeWithInstance(initializer.releaseInstance()))
        return nullptr;
    // Set only around attach(), so the choice does not leak into later tests.
    qputenv("KORVALEN_VIDEO_OUTPUT", output);
    widget.attach(manager.get());
    qunsetenv("KORVALEN_VIDEO_OUTPUT");
    // Makes sure that the widget took the way the row asks for; otherwise both rows could pass by
    // testing the same one.
    if (widget.drawsFrames() != (output == "frames"))
        return nullptr;
    return manager;
}

void tst_VideoWidget::playingVideoIsDrawn_data()
{
    outputs_data();
}

void tst_VideoWidget::playingVideoIsDrawn()
{
    VideoWidget widget;
    widget.setGeometry(400, 300, 320, 240); // away from where a stray LibVLC window would open
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Attached only after the window is exposed, so that the engine gets a surface already on the
    // screen.
    const std::unique_ptr<VLCManager> manager = attachedEngine(widget);
    QVERIFY(manager);
    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    manager->play();
    // A time above 0 shows that playback is running, and only then is a picture expected. Half the
    // surface, the limit used below, is 38400 of 76800 pixels.
    QTRY_VERIFY_WITH_TIMEOUT(manager->getTime() > 0, 15000);
    // The test pattern covers most of the surface.
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(widget)) > 320 * 240 / 2, 15000);
}

void tst_VideoWidget::endedVideoKeepsItsPictureWhenUncovered_data()
{
    outputs_data();
}

// LibVLC's window draws nothing more once a video ended: what lay over it would stay there.
void tst_VideoWidget::endedVideoKeepsItsPictureWhenUncovered()
{
    VideoWidget widget;
    widget.setGeometry(400, 300, 320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const std::unique_ptr<VLCManager> manager = attachedEngine(widget);
    QVERIFY(manager);
    // Connected before play(), so the end of the video cannot be missed.
    QSignalSpy states(manager.get(), &VLCManager::stateChanged);
    QVERIFY(manager->openMedia(TestMedia::path(QStringLiteral("silent.mp4"))));
    manager->play();
    // Searches all the states recorded so far, because another may follow EndReached before the
    // next look.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(states.cbegin(), states.cend(),
                                         [](const QList<QVariant> &state) {
                                             return state.first().toInt()
                                                 == EngineState::EndReached;
                                         }),
                             30000);
    QImage last;
    // Takes a grab, then asks that it be mostly picture and that a second grab equal it. Only a
    // picture that has settled can serve as the reference for the comparison after uncovering.
    QTRY_VERIFY(
        (last = ScreenGrab::ofWidget(widget),
         ScreenGrab::nonBlackPixels(last) > 320 * 240 / 2 && ScreenGrab::ofWidget(widget) == last));

    QWidget cover;
    // Covers x 450 to 550 and y 350 to 430, wholly within the surface, which spans 400 to 720 and
    // 300 to 540.
    cover.setGeometry(450, 350, 100, 80);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();

    // The area under the cover must come back exactly, pixel for pixel, although no new frame
    // arrives.
    QTRY_COMPARE(ScreenGrab::ofWidget(widget), last);
    // Stopping takes it away.
    manager->stop();
    QTRY_COMPARE(ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(widget)), 0);
}

void tst_VideoWidget::windowGoingFromOverTheSurfaceIsReported_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("reports");
    QTest::newRow("over the surface") << QPoint(450, 350) << 1;
    // The surface ends at x 720, so a window starting at 800 does not touch it.
    QTest::newRow("beside it") << QPoint(800, 300) << 0;
}

void tst_VideoWidget::windowGoingFromOverTheSurfaceIsReported()
{
    QFETCH(QPoint, at);
    QFETCH(int, reports);
    VideoWidget widget;
    widget.setGeometry(400, 300, 320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy uncovered(&widget, &VideoWidget::uncovered);
    QWidget cover;
    cover.setGeometry(QRect(at, QSize(100, 80)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));

    cover.hide();

    // The report is due at once or never: the hide itself decides.
    const auto *due = widget.findChild<QTimer *>(QStringLiteral("uncoverTimer"));
    QVERIFY(due);
    // Decides the row with 0 reports: the comparison below would pass at once, before a late
    // signal could arrive, whereas a running timer betrays one that is still to come.
    QCOMPARE(due->isActive(), reports > 0);
    QTRY_COMPARE(uncovered.count(), reports);
}

void tst_VideoWidget::waylandWithoutXWaylandSaysWhy_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("saysWhy");
    QTest::newRow("X11") << "xcb" << false;
    QTest::newRow("Wayland") << "wayland" << true;
    QTest::newRow("Wayland with EGL") << "wayland-egl" << true;
    QTest::newRow("Windows") << "windows" << false;
}

// A picture LibVLC cannot draw is no black mystery: the surface names the reason and the cure.
void tst_VideoWidget::waylandWithoutXWaylandSaysWhy()
{
    QFETCH(QString, platform);
    // The platform name is passed in, so every case can be checked on whatever display the tests
    // run on.
    const QString reason = VideoWidget::pictureUnavailableReason(platform);
    // QTEST compares with the saysWhy column of the current row: only the two Wayland names may
    // give a reason.
    QTEST(!reason.isEmpty(), "saysWhy");
    if (!reason.isEmpty())
        QVERIFY(reason.contains(QStringLiteral("XWayland")));
}

QTEST_MAIN(tst_VideoWidget)
#include "tst_VideoWidget.moc"
