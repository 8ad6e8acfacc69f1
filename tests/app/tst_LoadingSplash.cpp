/*
 * Checks the loading splash's size, place and window flags, its spinner's timing and wrap-around,
 * what it paints, its message, and that closing it stops the timer. Tests that need an exact angle
 * stop the timer and call updateSpinner() themselves, so that the angle depends only on the number
 * of calls. The painting test reads single pixels from a grabbed image instead of comparing whole
 * pictures.
 */
#include "LoadingSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

class tst_LoadingSplash : public QObject
{
    Q_OBJECT

private slots:
    void isAFramelessCardCentredOnTheScreen();
    void spinnerTimerTicksEvery16ms();
    void spinnerWrapsBeforeAFullTurn();
    void paintsCardAndSpinnerArc_data();
    void paintsCardAndSpinnerArc();
    void setMessageShowsTheText();
    void closeStopsTheSpinner();
};

namespace {

// Uses limits, not one exact colour, so smoothed edges of the arc still count. The card's grey of
// about 45 fails on blue.
bool isSpinnerBlue(const QColor &pixel)
{
    return pixel.blue() > 180 && pixel.red() < 120 && pixel.alpha() > 200;
}

} // namespace

void tst_LoadingSplash::isAFramelessCardCentredOnTheScreen()
{
    LoadingSplash splash;
    QCOMPARE(splash.size(), QSize(450, 350));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(splash.testAttribute(Qt::WA_ShowWithoutActivating));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the full screen area: at 1920 x 1080 the corner is at (735, 365).
    QCOMPARE(splash.pos(), QPoint((screen.width() - 450) / 2, (screen.height() - 350) / 2));
}

void tst_LoadingSplash::spinnerTimerTicksEvery16ms()
{
    LoadingSplash splash;
    auto *timer = splash.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 16);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(splash.currentSpinnerAngle(), 0);
    // Waits in the event loop, without which the timer could not fire.
    QTRY_VERIFY(splash.currentSpinnerAngle() != 0);
}

void tst_LoadingSplash::spinnerWrapsBeforeAFullTurn()
{
    LoadingSplash splash;
    splash.findChild<QTimer *>()->stop();
    // Each tick adds 6 degrees: 59 ticks give 354, and the 60th gives 0 instead of 360.
    for (int tick = 0; tick < 59; ++tick)
        splash.updateSpinner();
    QCOMPARE(splash.currentSpinnerAngle(), 354);
    splash.updateSpinner();
    QCOMPARE(splash.currentSpinnerAngle(), 0);
}

void tst_LoadingSplash::paintsCardAndSpinnerArc_data()
{
    // The arc spans 270 degrees counter-clockwise from its start angle, leaving one quadrant open.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QPoint>("onArc");
    QTest::addColumn<QPoint>("inGap");
    // Offsets from the centre, with y growing downwards. From three o'clock the arc runs over the
    // top and the left to the bottom, so the lower right quadrant stays open.
    QTest::newRow("start at three o'clock") << 0 << QPoint(21, -21) << QPoint(21, 21);
    // 15 ticks of 6 degrees make 90, which moves the gap to the upper right.
    QTest::newRow("start at twelve o'clock") << 15 << QPoint(21, 21) << QPoint(21, -21);
}

void tst_LoadingSplash::paintsCardAndSpinnerArc()
{
    QFETCH(int, ticks);
    QFETCH(QPoint, onArc);
    QFETCH(QPoint, inGap);

    LoadingSplash splash;
    splash.findChild<QTimer *>()->stop();
    for (int tick = 0; tick < ticks; ++tick)
        splash.updateSpinner();
    const QImage image = splash.grab().toImage();
    // Half of 450 x 350. Image pixels equal widget coordinates only at a device pixel ratio of 1.
    const QPoint centre(225, 175);

    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // rounded corner
    const QColor card = image.pixelColor(12, 12);
    // Red may be 43 to 47, but the alpha must be exact.
    QVERIFY2(qAbs(card.red() - 45) <= 2 && card.red() == card.blue() && card.alpha() == 240,
             qPrintable(card.name(QColor::HexArgb)));
    QVERIFY(isSpinnerBlue(image.pixelColor(centre + onArc)));
    QVERIFY(!isSpinnerBlue(image.pixelColor(centre + inGap)));
}

void tst_LoadingSplash::setMessageShowsTheText()
{
    LoadingSplash splash;
    auto *label = splash.findChild<QLabel *>(QStringLiteral("messageLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Initializing application..."));
    splash.setMessage(QStringLiteral("Loading video player engine..."));
    QCOMPARE(label->text(), QStringLiteral("Loading video player engine..."));
}

void tst_LoadingSplash::closeStopsTheSpinner()
{
    LoadingSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.close();
    QVERIFY(!splash.isVisible());
    // Closing only hides the splash, which still exists here, so its timer has to be stopped
    // explicitly.
    QVERIFY(!splash.findChild<QTimer *>()->isActive());
}

QTEST_MAIN(tst_LoadingSplash)
#include "tst_LoadingSplash.moc"
