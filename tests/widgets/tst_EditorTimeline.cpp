/*
 * Drives an EditorTimeline through its setters and through simulated mouse events, then checks its
 * getters, signals, tooltip and painted pixels. Each run starts with a new widget of fixed size,
 * on which a pixel stands for a whole number of milliseconds. The mouse tests place the range and
 * the scrubber with arrange() first and attach their spies afterwards, so that only the mouse is
 * counted. Two sets of rules are pinned down: setters stay silent and accept an end before the
 * start, while drags emit signals and keep start and end 1000 ms apart.
 */
#include "EditorTimeline.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

// Width 1050 leaves a 1024 px track between the 13 px margins; 5 120 000 ms make 5000 ms a pixel,
// so track x = 13 + time / 5000 maps both ways without rounding. Handles sit at y = 23.
namespace {

constexpr int trackWidth = 1024;
constexpr qint64 duration = 5120000;
constexpr qint64 msPerPixel = duration / trackWidth;
constexpr int handleY = 23;

// The division drops the remainder: 104999 lands on column 33 just as 100000 does. A time has to
// be a multiple of 5000 to come back unchanged from a press on its column.
int xOf(qint64 time)
{
    return 13 + int(time / msPerPixel);
}

// The default height hits the handles; a test passes another y to press beside or below them.
QPoint at(qint64 time, int y = handleY)
{
    return QPoint(xOf(time), y);
}

} // namespace

class tst_EditorTimeline : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and around each data row, so no
    // row sees the range left by the one before.
    void init();
    void cleanup();

    void setterClamps_data();
    void setterClamps();
    void settersDoNotEmit();

    void dragClamps_data();
    void dragClamps();
    void dragEmitsChangedThenDragging();
    void unchangedDragEmitsNothing();
    void handlePrecedence_data();
    void handlePrecedence();
    void scrubberOutsideRangeIsGrabbedAndClamped();

    void clickSeeksOncePerPress();
    void noVideoIgnoresMouse();
    void rightButtonIgnored();

    void scrubberTooltip_data();
    void scrubberTooltip();

    void paintsRangeHandlesAndLine();
    void paintsOnlyTrackWithoutVideo();

private:
    // Sets the range and the scrubber through the setters.
    void arrange(qint64 start, qint64 end, qint64 scrubber);

    // Made in init() without a parent, so cleanup() has to delete it.
    EditorTimeline *timeline = nullptr;
};

void tst_EditorTimeline::init()
{
    timeline = new EditorTimeline;
    // The height of 50 keeps y = 45 inside the widget and below the handles, where the click and
    // paint tests probe.
    timeline->resize(trackWidth + 26, 50);
    timeline->setVideoDuration(duration);
    timeline->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline));
}

void tst_EditorTimeline::cleanup()
{
    delete timeline;
    timeline = nullptr;
}

void tst_EditorTimeline::arrange(qint64 start, qint64 end, qint64 scrubber)
{
    // The scrubber is placed before the range narrows, so it may be left outside it.
    timeline->setStartTime(0);
    // With the range open to the whole video, arrange(100000, 1000000, 1500000) can set the
    // scrubber to 1500000, and the later setters leave it there. Set last, it would be clamped to
    // 1000000.
    timeline->setEndTime(duration);
    timeline->setScrubberTime(scrubber);
    timeline->setStartTime(start);
    timeline->setEndTime(end);
}

void tst_EditorTimeline::setterClamps_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("scrubber");
    QTest::addColumn<qint64>("expectedStart");
    QTest::addColumn<qint64>("expectedEnd");
    QTest::addColumn<qint64>("expectedScrubber");
    QTest::newRow("inside") << qint64(1000) << qint64(9000) << qint64(5000) << qint64(1000)
                            << qint64(9000) << qint64(5000);
    QTest::newRow("negative start") << qint64(-500) << qint64(9000) << qint64(5000) << qint64(0)
                                    << qint64(9000) << qint64(5000);
    QTest::newRow("end past video")
        << qint64(1000) << duration + 1 << qint64(5000) << qint64(1000) << duration << qint64(5000);
    QTest::newRow("scrubber before start") << qint64(1000) << qint64(9000) << qint64(10)
                                           << qint64(1000) << qint64(9000) << qint64(1000);
    QTest::newRow("scrubber after end") << qint64(1000) << qint64(9000) << qint64(20000)
                                        << qint64(1000) << qint64(9000) << qint64(9000);
    // Only drags keep the segment 1000 ms long; the dialog's fields may say otherwise.
    QTest::newRow("start after end") << qint64(9000) << qint64(1000) << qint64(5000) << qint64(9000)
                                     << qint64(1000) << qint64(9000);
}

void tst_EditorTimeline::setterClamps()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, scrubber);
    timeline->setStartTime(start);
    timeline->setEndTime(end);
    // The scrubber comes last because it is clamped to the range as it stands at the call. In the
    // row "start after end" the range is 9000 to 1000, and the scrubber asked for at 5000 ends on
    // the start, 9000.
    timeline->setScrubberTime(scrubber);
    QTEST(timeline->getStartTime(), "expectedStart");
    QTEST(timeline->getEndTime(), "expectedEnd");
    QTEST(timeline->getScrubberTime(), "expectedScrubber");
}

void tst_EditorTimeline::settersDoNotEmit()
{
    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QSignalSpy ends(timeline, &EditorTimeline::endTimeChanged);
    QSignalSpy scrubs(timeline, &EditorTimeline::scrubberDragging);
    // The spies are already attached here, so the five setter calls inside arrange() are counted
    // too. Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    arrange(10000, 50000, 20000);
    timeline->setCurrentTime(30000);
    QCOMPARE(starts.count() + ends.count() + scrubs.count(), 0);
    QCOMPARE(timeline->getCurrentTime(), qint64(30000));
}

// The targets far outside show the clamps. S pulled to x = 1000 asks for (1000 - 13) * 5000 =
// 4935000 and stops at 1000000 - 1000 = 999000. E pulled to x = 0 stops at 100000 + 1000 = 101000.
// E pulled to x = 2000, beyond the widget's 1050 px, asks for 9935000 and stops at the video's
// end.
void tst_EditorTimeline::dragClamps_data()
{
    QTest::addColumn<bool>("dragStart");
    QTest::addColumn<int>("toX");
    QTest::addColumn<qint64>("expected");
    // The segment is 100 s .. 1000 s (S at 33 px, E at 213 px); the scrubber waits at 313 px.
    QTest::newRow("S right stops 1 s before E") << true << 1000 << qint64(999000);
    // Left of the margin the column stands for a negative time, (0 - 13) * 5000 = -65000, which
    // has to become 0.
    QTest::newRow("S left stops at 0") << true << 0 << qint64(0);
    QTest::newRow("S inside") << true << xOf(300000) << qint64(300000);
    QTest::newRow("E left stops 1 s after S") << false << 0 << qint64(101000);
    QTest::newRow("E right stops at video end") << false << 2000 << duration;
    QTest::newRow("E inside") << false << xOf(2000000) << qint64(2000000);
}

void tst_EditorTimeline::dragClamps()
{
    QFETCH(bool, dragStart);
    QFETCH(int, toX);
    QFETCH(qint64, expected);
    // The scrubber is put 100 px right of E because it wins over both handles where their boxes
    // overlap, and would be dragged instead.
    arrange(100000, 1000000, 1500000);

    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QSignalSpy ends(timeline, &EditorTimeline::endTimeChanged);
    const QPoint handle = dragStart ? at(100000) : at(1000000);
    QTest::mousePress(timeline, Qt::LeftButton, {}, handle);
    QTest::mouseMove(timeline, QPoint(toX, handleY));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, QPoint(toX, handleY));

    QSignalSpy &moved = dragStart ? starts : ends;
    QCOMPARE((dragStart ? ends : starts).count(), 0);
    // One move gives one signal; the release on the same spot must not add a second.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toLongLong(), expected);
    QCOMPARE(dragStart ? timeline->getStartTime() : timeline->getEndTime(), expected);
}

void tst_EditorTimeline::dragEmitsChangedThenDragging()
{
    arrange(100000, 1000000, 1000000);
    // The lambdas write to this local by reference, so nothing may drag the timeline once the
    // function returns. The connections end when cleanup() deletes the widget.
    QList<QString> order;
    connect(timeline, &EditorTimeline::startTimeChanged, this,
            [&order](qint64 t) { order << QStringLiteral("changed %1").arg(t); });
    connect(timeline, &EditorTimeline::startMarkerDragging, this,
            [&order](qint64 t) { order << QStringLiteral("dragging %1").arg(t); });
    QTest::mousePress(timeline, Qt::LeftButton, {}, at(100000));
    QTest::mouseMove(timeline, at(200000));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, at(200000));
    // Comparing the whole list checks the order and also that neither signal is repeated on
    // release.
    QCOMPARE(order, QList<QString>({ "changed 200000", "dragging 200000" }));
}

// Signals follow a change of the time, not the movement of the mouse. Three moves and a release
// bring one change, from 100000 to 999000, and so one signal of each kind.
void tst_EditorTimeline::unchangedDragEmitsNothing()
{
    arrange(100000, 1000000, 1000000);
    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QSignalSpy dragging(timeline, &EditorTimeline::startMarkerDragging);
    QTest::mousePress(timeline, Qt::LeftButton, {}, at(100000));
    QTest::mouseMove(timeline, at(100000, handleY + 3)); // same column: same time
    QCOMPARE(starts.count(), 0);
    QTest::mouseMove(timeline, QPoint(1000, handleY)); // clamps to 999 s
    QTest::mouseMove(timeline, QPoint(1030, handleY)); // still 999 s
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, QPoint(1030, handleY));
    QCOMPARE(starts.count(), 1);
    QCOMPARE(dragging.count(), 1);
}

void tst_EditorTimeline::handlePrecedence_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("scrubber");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("grabbed");
    // S at 23 px and E at 25 px: their boxes overlap.
    QTest::newRow("scrubber over S and E")
        << qint64(50000) << qint64(60000) << qint64(50000) << at(50000) << "scrubber";
    // The scrubber is sent far off, to 813 px, so that only S and E compete for the press.
    QTest::newRow("S over E") << qint64(50000) << qint64(60000) << qint64(4000000) << at(50000)
                              << "start";
    // The press is at x = 25 + 7 = 32, which is 7 px from E's centre but 9 px from S's. S would
    // win if its box reached that far.
    QTest::newRow("E beside S") << qint64(50000) << qint64(60000) << qint64(4000000)
                                << at(60000) + QPoint(7, 0) << "end";
    // The scrubber's box is grown by 5 px: 12 px right of its centre still grabs it.
    QTest::newRow("scrubber's grown box") << qint64(50000) << qint64(1000000) << qint64(500000)
                                          << at(500000) + QPoint(12, 12) << "scrubber";
    // One pixel further than the row above: the press at 113 + 13 = 126 misses the scrubber and
    // counts as a click on the track.
    QTest::newRow("just outside scrubber's box")
        << qint64(50000) << qint64(1000000) << qint64(500000) << at(500000) + QPoint(13, 0)
        << "seek";
}

void tst_EditorTimeline::handlePrecedence()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, scrubber);
    QFETCH(QPoint, press);
    QFETCH(QString, grabbed);
    arrange(start, end, scrubber);

    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QSignalSpy ends(timeline, &EditorTimeline::endTimeChanged);
    QSignalSpy scrubs(timeline, &EditorTimeline::scrubberDragging);
    QSignalSpy seeks(timeline, &EditorTimeline::seekRequested);
    QTest::mousePress(timeline, Qt::LeftButton, {}, press);
    // The move must change the time, or a grabbed handle would stay silent. Even in the narrow
    // range 50000 to 60000 it does: S goes to 59000, and the scrubber to 60000.
    QTest::mouseMove(timeline, press + QPoint(40, 0));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, press + QPoint(40, 0));

    const QString actual = scrubs.count() ? "scrubber"
        : starts.count()                  ? "start"
        : ends.count()                    ? "end"
        : seeks.count()                   ? "seek"
                                          : "nothing";
    QCOMPARE(actual, grabbed);
    // The chain above names the first signal it finds, so this sum makes sure that no other one
    // came with it.
    QCOMPARE(starts.count() + ends.count() + scrubs.count() + seeks.count(), 1);
}

void tst_EditorTimeline::scrubberOutsideRangeIsGrabbedAndClamped()
{
    // Setters move the range without moving the scrubber: it is left outside, undrawn.
    arrange(100000, 1000000, 1500000);
    // Confirms the starting point: if a setter had pulled the scrubber into the range, the press
    // below would miss it.
    QCOMPARE(timeline->getScrubberTime(), qint64(1500000));

    // S (at 20 px) and E (at 200 px) sit far from the scrubber (at 300 px).
    QSignalSpy scrubs(timeline, &EditorTimeline::scrubberDragging);
    QTest::mousePress(timeline, Qt::LeftButton, {}, at(1500000));
    // Two pixels are enough to start the clamp: the time asked for is past the end, so the
    // scrubber jumps to 1000000. The release adds no second signal.
    QTest::mouseMove(timeline, at(1500000) + QPoint(2, 0));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, at(1500000));
    QCOMPARE(scrubs.count(), 1);
    QCOMPARE(scrubs.at(0).at(0).toLongLong(), qint64(1000000));
    QCOMPARE(timeline->getScrubberTime(), qint64(1000000));
}

void tst_EditorTimeline::clickSeeksOncePerPress()
{
    arrange(100000, 1000000, 100000);
    QSignalSpy seeks(timeline, &EditorTimeline::seekRequested);
    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QTest::mousePress(timeline, Qt::LeftButton, {}, at(500000));
    // The seek belongs to the press, before any move or release.
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.at(0).at(0).toLongLong(), qint64(500000));
    QTest::mouseMove(timeline, at(700000));
    // Column 33 is where S and the scrubber sit. What is dragged is settled by the press, so a
    // move that reaches a handle later does not grab it.
    QTest::mouseMove(timeline, at(100000));
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, at(100000));
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(starts.count(), 0);

    // Below the handles, a click on the range seeks as well.
    QTest::mouseClick(timeline, Qt::LeftButton, {}, at(100000, 45));
    QCOMPARE(seeks.count(), 2);
    QCOMPARE(seeks.at(1).at(0).toLongLong(), qint64(100000));
}

void tst_EditorTimeline::noVideoIgnoresMouse()
{
    arrange(100000, 1000000, 100000);
    // Set after arrange(), so the widget still had a range and handles when the video went away.
    // The presses below try the track's left edge, its middle and the area under the handles.
    timeline->setVideoDuration(0);
    QSignalSpy seeks(timeline, &EditorTimeline::seekRequested);
    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    QSignalSpy scrubs(timeline, &EditorTimeline::scrubberDragging);
    for (const QPoint &p : { QPoint(13, handleY), QPoint(500, handleY), QPoint(500, 45) }) {
        QTest::mousePress(timeline, Qt::LeftButton, {}, p);
        QTest::mouseMove(timeline, p + QPoint(100, 0));
        QTest::mouseRelease(timeline, Qt::LeftButton, {}, p + QPoint(100, 0));
    }
    QCOMPARE(seeks.count() + starts.count() + scrubs.count(), 0);
}

void tst_EditorTimeline::rightButtonIgnored()
{
    arrange(100000, 1000000, 1000000);
    QSignalSpy seeks(timeline, &EditorTimeline::seekRequested);
    QSignalSpy starts(timeline, &EditorTimeline::startTimeChanged);
    // The first press is on the open range, where the left button would seek; the second is on S,
    // where it would start a drag.
    QTest::mousePress(timeline, Qt::RightButton, {}, at(500000));
    QTest::mouseRelease(timeline, Qt::RightButton, {}, at(500000));
    QTest::mousePress(timeline, Qt::RightButton, {}, at(100000));
    QTest::mouseMove(timeline, at(300000));
    QTest::mouseRelease(timeline, Qt::RightButton, {}, at(300000));
    QCOMPARE(seeks.count() + starts.count(), 0);
}

// The text has an hours part only from one hour on: 65000 ms is 1 min 5 s, "01:05", and 3600000 ms
// is "01:00:00".
void tst_EditorTimeline::scrubberTooltip_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("65 s") << qint64(65000) << "01:05";
    QTest::newRow("one hour") << qint64(3600000) << "01:00:00";
}

void tst_EditorTimeline::scrubberTooltip()
{
    QFETCH(qint64, time);
    QFETCH(QString, text);
    arrange(0, duration, duration);
    // Scrubber and E share this column at the video's end, and the press takes the scrubber, whose
    // drag brings up the tooltip.
    QTest::mousePress(timeline, Qt::LeftButton, {}, at(duration));
    QTest::mouseMove(timeline, at(time));
    // The tooltip is polled with the event loop running, since it need not appear or vanish within
    // the mouse call itself.
    QTRY_COMPARE(QToolTip::text(), text);
    QTest::mouseRelease(timeline, Qt::LeftButton, {}, at(time));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_EditorTimeline::paintsRangeHandlesAndLine()
{
    // S at 113, E at 513, the current time at 313, the scrubber at 413.
    arrange(500000, 2500000, 2000000);
    timeline->setCurrentTime(1500000);
    // Pixels are read at widget coordinates, which match the image's at a device pixel ratio of 1.
    QImage image = timeline->grab().toImage();

    const QColor track(100, 100, 100);
    const QColor diamond(255, 193, 7);
    QCOMPARE(image.pixelColor(xOf(4000000), 21), track); // right of the range
    // Column 213 lies between S and the time line, clear of every handle, so it shows the fill of
    // the range. The colour is held to bounds instead of one exact value.
    const QColor range = image.pixelColor(xOf(1000000), 21);
    QVERIFY2(range.blue() > 150 && range.red() < 60, qPrintable(range.name()));
    // Row 17 is above the track, which fills rows 20 to 25, so white here can come from the time
    // line only.
    QCOMPARE(image.pixelColor(xOf(1500000), 17), QColor(Qt::white)); // the time line
    QCOMPARE(image.pixelColor(xOf(500000) - 5, handleY), QColor(76, 175, 80));
    QCOMPARE(image.pixelColor(xOf(2500000) - 5, handleY), QColor(244, 67, 54));
    const QPoint diamondInside(xOf(2000000) - 1, handleY - 6);
    QCOMPARE(image.pixelColor(diamondInside), diamond);

    // A scrubber left outside the range by the setters is not drawn.
    timeline->setEndTime(1800000);
    image = timeline->grab().toImage();
    QCOMPARE(timeline->getScrubberTime(), qint64(2000000));
    // The end is now at column 373, so nothing else is drawn around column 412. Row 17 must then
    // look like row 45, which is plain background.
    QCOMPARE(image.pixelColor(diamondInside), image.pixelColor(diamondInside.x(), 45));

    // Time 0 draws no line.
    timeline->setCurrentTime(0);
    image = timeline->grab().toImage();
    // Column 13 is where a line for time 0 would stand; S is 100 px away and cannot cover it.
    QCOMPARE(image.pixelColor(13, 17), image.pixelColor(13, 45));
}

void tst_EditorTimeline::paintsOnlyTrackWithoutVideo()
{
    arrange(500000, 2500000, 1000000);
    timeline->setVideoDuration(0);
    const QImage image = timeline->grab().toImage();
    const QColor track(100, 100, 100);
    for (int x = 13; x < 13 + trackWidth; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            const bool inTrack = y >= 20 && y < 26;
            // Fails both ways: on a track pixel of another colour, and on the track's colour
            // outside rows 20 to 25. A leftover handle, range or time line would show as one or
            // the other. The side margins are not looked at.
            if (inTrack != (c == track))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(c.name())));
        }
    }
}

QTEST_MAIN(tst_EditorTimeline)
#include "tst_EditorTimeline.moc"
