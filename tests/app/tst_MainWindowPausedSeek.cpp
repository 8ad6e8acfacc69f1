// The seek bar while the video is paused: a click on the groove and a drag of the handle both
// seek through the lock's one path, and the time label follows though no time reports come.
#include "MainWindowHarness.h"
#include "ScreenGrab.h"
#include "SegmentLock.h"
#include "TestMedia.h"
#include "VideoWidget.h"

#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace MainWindowHarness;

namespace {

constexpr int PlayTimeout = 15000;
// Within a second of the aim: a pixel of the strip is a fraction of a second of the clip.
constexpr qint64 Tolerance = 1000;

QPoint handleCentre(const QSlider &slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.state |= QStyle::State_Horizontal;
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

// The current time of the label's "current / total" text, in ms; -1 when it is not one.
qint64 labelTime(const QLabel &label)
{
    const QString current = label.text().section(QStringLiteral(" / "), 0, 0);
    const QStringList fields = current.split(QLatin1Char(':'));
    if (fields.size() < 2)
        return -1;
    qint64 seconds = 0;
    for (const QString &field : fields)
        seconds = seconds * 60 + field.toLongLong();
    return seconds * 1000;
}

} // namespace

class tst_MainWindowPausedSeek : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seekBarWhilePaused_data();
    void seekBarWhilePaused();
    void pausedPictureIsDrawnAgainWhenUncovered_data();
    void pausedPictureIsDrawnAgainWhenUncovered();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindowPausedSeek::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_MainWindowPausedSeek::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    window = startedWindow();
    QVERIFY(window);
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
}

void tst_MainWindowPausedSeek::cleanup()
{
    window.reset();
    dir.reset();
}

void tst_MainWindowPausedSeek::seekBarWhilePaused_data()
{
    QTest::addColumn<bool>("drag");
    QTest::addColumn<double>("fraction");
    QTest::newRow("click on the groove at 3/4") << false << 0.75;
    QTest::newRow("handle dragged to 1/2") << true << 0.5;
}

void tst_MainWindowPausedSeek::seekBarWhilePaused()
{
    QFETCH(bool, drag);
    QFETCH(double, fraction);
    VLCManager *engine = player(*window);
    engine->pause();
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    auto *label = controls(*window)->findChild<QLabel *>(QStringLiteral("timeLabel"));
    QVERIFY(label);
    const qint64 before = labelTime(*label);
    QVERIFY2(before >= 0 && before < 10000, qPrintable(label->text()));

    PositionStrip *timeline = strip(*window);
    const qint64 length = engine->getLength();
    const qint64 aim = qint64(fraction * double(length));
    const QPoint target(stripPoint(*timeline, aim).x(), handleCentre(*timeline).y());
    if (drag) {
        const QPoint from = handleCentre(*timeline);
        QTest::mousePress(timeline, Qt::LeftButton, {}, from);
        QTest::mouseMove(timeline, (from + target) / 2);
        QTest::mouseMove(timeline, target);
        QTest::mouseRelease(timeline, Qt::LeftButton, {}, target);
    } else {
        QTest::mouseClick(timeline, Qt::LeftButton, {}, target);
    }

    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(engine->getTime() - aim) < Tolerance,
                              qPrintable(QString::number(engine->getTime())), PlayTimeout);
    QVERIFY(engine->isPaused());
    QTRY_VERIFY2(qAbs(labelTime(*label) - aim) < Tolerance, qPrintable(label->text()));
}

// A window that lay over the paused picture has gone. LibVLC's own window is made to draw it
// again by a seek to where playback stands, through the lock like every seek; the program's own
// painter draws the kept picture again with no seek at all.
void tst_MainWindowPausedSeek::pausedPictureIsDrawnAgainWhenUncovered_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("seeks");
    QTest::newRow("LibVLC's window") << QByteArray("window") << 1;
    QTest::newRow("own painter") << QByteArray("frames") << 0;
}

void tst_MainWindowPausedSeek::pausedPictureIsDrawnAgainWhenUncovered()
{
    QFETCH(QByteArray, output);
    QFETCH(int, seeks);
    window.reset();
    qputenv("KORVALEN_VIDEO_OUTPUT", output);
    window = startedWindow();
    qunsetenv("KORVALEN_VIDEO_OUTPUT");
    QVERIFY(window);
    QVERIFY(playVideo(*window, TestMedia::copyTo(QStringLiteral("clip.mp4"), dir->path())));
    auto *surface = window->findChild<VideoWidget *>();
    QCOMPARE(surface->drawsFrames(), output == "frames");

    VLCManager *engine = player(*window);
    engine->pause();
    QTRY_VERIFY_WITH_TIMEOUT(engine->isPaused(), PlayTimeout);
    auto *lock = window->findChild<SegmentLock *>();
    QVERIFY(lock);
    QSignalSpy sought(lock, &SegmentLock::sought);
    // The paused picture as it stands, once LibVLC has settled on it.
    QImage picture;
    QTRY_VERIFY_WITH_TIMEOUT(
        (picture = ScreenGrab::ofWidget(*surface),
         ScreenGrab::nonBlackPixels(picture) > 0 && ScreenGrab::ofWidget(*surface) == picture),
        PlayTimeout);
    QWidget cover;
    cover.setGeometry(QRect(surface->mapToGlobal(QPoint(40, 40)), QSize(200, 120)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QCOMPARE(sought.count(), 0);

    cover.hide();

    QTRY_COMPARE(sought.count(), seeks);
    if (seeks > 0)
        QVERIFY(qAbs(sought.first().first().toLongLong() - engine->getTime()) < Tolerance);
    else
        QTRY_COMPARE(ScreenGrab::ofWidget(*surface), picture);
    QVERIFY(engine->isPaused());
}

QTEST_MAIN(tst_MainWindowPausedSeek)
#include "tst_MainWindowPausedSeek.moc"
