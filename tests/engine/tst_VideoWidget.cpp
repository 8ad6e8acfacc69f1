/*
 * Checks the video surface three ways: its properties at rest, the signals it makes of synthetic
 * mouse events, and what a real screen shows while LibVLC draws into its window. The pixel checks
 * count the non-black pixels grabbed at the widget's place on the screen: none without media, over
 * half the surface with it. The last test needs an X display, xdotool and the clip, and its order
 * matters: window shown, instance made, window handed over, media opened and played.
 */
#include "VideoWidget.h"

#include "TestMedia.h"
#include "VLCInitializer.h"
#include "VLCManager.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>

namespace {

// Reads the screen itself, because LibVLC draws into the native window past Qt, and rendering the
// widget would give only its black background.
QImage grabFromScreen(const QWidget &widget)
{
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
        .toImage();
}

int nonBlackPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The mask drops alpha: an opaque black pixel reads 0xff000000 and must count as 0.
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) != 0 ? 1 : 0;
    }
    return count;
}

// Real X pointer input, so that the events pass LibVLC's video window the way a user's do.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class tst_VideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    // QTest pairs this slot with press() by name, so the two must be renamed together.
    void press_data();
    void press();
    void doubleClickIsOneClickThenDoubleClick();
    void rightDoubleClickEmitsNothing();
    void moveWithoutButtonIsReported();
    void blackWithoutMedia();
    void playingVideoIsDrawnAndClicksStillArrive();
};

void tst_VideoWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VideoWidget::construction()
{
    const VideoWidget widget;
    QVERIFY(widget.autoFillBackground());
    // A palette keeps its colours per group, so black set for the active group alone would be lost
    // with the window's focus.
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(widget.palette().color(group, QPalette::Window), QColor(Qt::black));
    // Without tracking, Qt sends move events only while a button is down.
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
    // The double click event must not count as a second click: the sequence gives one of each
    // signal.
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
    widget.resize(320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy moved(&widget, &VideoWidget::mouseMoved);
    // Two different points, so at least one is a change wherever the pointer stood before.
    QTest::mouseMove(&widget, QPoint(10, 10));
    QTest::mouseMove(&widget, QPoint(200, 150));
    QTRY_VERIFY(!moved.isEmpty());
}

void tst_VideoWidget::blackWithoutMedia()
{
    VideoWidget widget;
    widget.resize(320, 240);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(nonBlackPixels(grabFromScreen(widget)), 0);
}

void tst_VideoWidget::playingVideoIsDrawnAndClicksStillArrive()
{
    // Declared before the manager and so destroyed after it: the window LibVLC was given outlives
    // the manager.
    VideoWidget widget;
    widget.resize(320, 240);
    widget.move(100, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    VLCInitializer initializer;
    initializer.start();
    QVERIFY(initializer.wait(30000));
    VLCManager manager;
    QVERIFY(manager.initializeWithInstance(initializer.releaseInstance()));
    // Must come before play(), or LibVLC opens a window of its own.
    manager.setVideoWidget(reinterpret_cast<void *>(widget.winId()));
    QVERIFY(manager.openMedia(TestMedia::path(QStringLiteral("clip.mp4"))));
    manager.play();
    QTRY_VERIFY_WITH_TIMEOUT(manager.getTime() > 0, 15000);
    // The test pattern covers most of the surface.
    QTRY_VERIFY_WITH_TIMEOUT(nonBlackPixels(grabFromScreen(widget)) > 320 * 240 / 2, 15000);

    QSignalSpy clicked(&widget, &VideoWidget::clicked);
    QSignalSpy doubleClicked(&widget, &VideoWidget::doubleClicked);
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    QVERIFY(xdotool({ QStringLiteral("mousemove"), QString::number(centre.x()),
                      QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1") }));
    QTRY_COMPARE(clicked.count(), 1);
    // Lets the double click interval run out, or the next pair's first press would make a double
    // click with the single click before it.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                      QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1") }));
    QTRY_COMPARE(doubleClicked.count(), 1);
    // One from the single click and one from the first press of the pair.
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(tst_VideoWidget)
#include "tst_VideoWidget.moc"
