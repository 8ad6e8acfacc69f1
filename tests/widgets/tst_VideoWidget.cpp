#include "VideoWidget.h"

#include "ScreenGrab.h"
#include "TestMedia.h"
#include "VLCInitializer.h"
#include "VLCManager.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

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
    void playingVideoIsDrawn();
    void windowGoingFromOverTheSurfaceIsReported_data();
    void windowGoingFromOverTheSurfaceIsReported();
};

void tst_VideoWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VideoWidget::construction()
{
    const VideoWidget widget;
    QVERIFY(widget.autoFillBackground());
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(widget.palette().color(group, QPalette::Window), QColor(Qt::black));
    QVERIFY(widget.hasMouseTracking());
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
}

void tst_VideoWidget::press_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1;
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

void tst_VideoWidget::playingVideoIsDrawn()
{
    VideoWidget widget;
    widget.setGeometry(400, 300, 320, 240); // away from where a stray LibVLC window would open
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    VLCInitializer initializer;
    initializer.start();
    QVERIFY(initializer.wait(30000));
    VLCManager manager;
    QVERIFY(manager.initializeWithInstance(initializer.releaseInstance()));
    manager.setVideoWidget(reinterpret_cast<void *>(widget.winId()));
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    manager.play();
    QTRY_VERIFY_WITH_TIMEOUT(manager.getTime() > 0, 15000);
    // The test pattern covers most of the surface.
    QTRY_VERIFY_WITH_TIMEOUT(
        ScreenGrab::nonBlackPixels(ScreenGrab::ofWidget(widget)) > 320 * 240 / 2, 15000);
}

void tst_VideoWidget::windowGoingFromOverTheSurfaceIsReported_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("reports");
    QTest::newRow("over the surface") << QPoint(450, 350) << 1;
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
    QCOMPARE(due->isActive(), reports > 0);
    QTRY_COMPARE(uncovered.count(), reports);
}

QTEST_MAIN(tst_VideoWidget)
#include "tst_VideoWidget.moc"
