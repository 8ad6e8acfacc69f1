/*
 * Checks a horizontal timeline slider through its public calls, its signals and grabbed pictures:
 * time mapping, painting of segments and of a marking in progress, right-click selection, edge
 * dragging and hover cursor. Most cases build a Strip of known width, so pixelFor turns a time
 * into the x to click or the pixel to read. Synthetic mouse events then go in, and signal spies or
 * picture comparisons show what came out. During a drag, Strip writes reported edges into its own
 * list and hands that back to the widget. The numbers hold only under the style set in
 * initTestCase, which has to run first.
 */
#include "PositionStrip.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// Under Fusion the groove spans the whole widget and the slider is 15 px thick, so a strip
// 615 px wide maps times onto x = 7 .. 607: with a 60 s video one pixel is exactly 100 ms.
constexpr int stripWidth = 615;
// In milliseconds. The length also sets the scale: 60000 ms over the 600 px between x = 7 and x =
// 607. Changing it or stripWidth alone makes pixelFor wrong.
constexpr qint64 videoLength = 60000;

// Inverse of the widget's positionToTime for the 60 s video at full strip width: 30000 ms gives 7
// + 300 = 307. The integer division drops parts of a pixel, so 30049 ms also lands on 307. With
// another duration the result is just an x on the strip, not the place of that time.
int pixelFor(qint64 ms)
{
    return 7 + int(ms / 100);
}

Segment makeSegment(qint64 start, qint64 end, const QString &label, bool mute = false)
{
    Segment segment(start, end, label);
    segment.muteAudio = mute;
    return segment;
}

// A strip with a list of segments that, like the main window, takes every reported edge change
// into its list and hands the list back.
struct Strip
{
    // The order of the setup matters: the size comes first because the pixel scale depends on it,
    // and the segments come from the list that the handler below later edits. A duration of 0
    // stands for having no video loaded.
    explicit Strip(const QList<Segment> &initial, qint64 duration = videoLength)
        : segments(initial)
    {
        timeline.resize(stripWidth, timeline.sizeHint().height());
        timeline.setVideoDuration(duration);
        timeline.setSegments(segments);
        // This connection is made before a case attaches its spies. Slots run in connection order,
        // so the list is already updated and handed back when a spy records the signal. Capturing
        // this is sound because the widget member makes Strip non-copyable, so the object stays
        // where it was built.
        QObject::connect(&timeline, &PositionStrip::segmentEdgeAdjusted, &timeline,
                         [this](const QString &id, qint64 start, qint64 end) {
                             for (Segment &segment : segments) {
                                 // Matched by id, not by index or label, since the id is what the
                                 // signal carries. Only the two times are replaced; label and mute
                                 // flag stay as they were.
                                 if (segment.id == id) {
                                     segment.startTime = start;
                                     segment.endTime = end;
                                 }
                             }
                             timeline.setSegments(segments);
                         });
        timeline.show();
    }

    int grooveY() const { return timeline.height() / 2; }

    // Turns the id carried by a signal back into the label a case was written with. An unknown id
    // gives an empty string, which matches none of the labels used here.
    QString labelOf(const QString &id) const
    {
        for (const Segment &segment : segments) {
            if (segment.id == id)
                return segment.label;
        }
        return QString();
    }

    // The index refers to Strip's own list and must be within it. Selecting matters for more than
    // colour: edges can be dragged only on the selected segment.
    void select(int index) { timeline.setSelectedSegmentId(segments.at(index).id); }

    // Presses at fromX, visits the given x values in order and releases at the last one, all at
    // mid-height. The list must not be empty, because last() needs an element. Releasing where the
    // last move ended means the release brings no new position.
    void drag(int fromX, const QList<int> &toX)
    {
        QTest::mousePress(&timeline, Qt::LeftButton, {}, QPoint(fromX, grooveY()));
        for (int x : toX)
            QTest::mouseMove(&timeline, QPoint(x, grooveY()));
        QTest::mouseRelease(&timeline, Qt::LeftButton, {}, QPoint(toX.last(), grooveY()));
    }

    QImage image() { return timeline.grab().toImage(); }

    PositionStrip timeline { Qt::Horizontal };
    QList<Segment> segments;
};

// Columns of the groove's middle row in which two pictures of the strip differ.
QList<int> changedColumns(const QImage &before, const QImage &after)
{
    QList<int> columns;
    const int y = before.height() / 2;
    for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) != after.pixel(x, y))
            columns.append(x);
    }
    return columns;
}

// Sorts by differences between channels, not exact values, so shading by the style does not
// matter. For example (230, 60, 60) is red with r - g = 170 and g - b = 0. (255, 140, 0) also has
// r - g above 100, but g - b = 140 rules out red and makes it orange. Greys have no differences
// and end as other.
QString colourName(QRgb rgb)
{
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    if (b - r > 100)
        return QStringLiteral("blue");
    if (r - g > 100 && qAbs(g - b) < 30)
        return QStringLiteral("red");
    if (r - g > 20 && g - b > 50)
        return QStringLiteral("orange");
    return QStringLiteral("other");
}

} // namespace

// Qt Test calls the private slots in declaration order. A slot whose name ends in _data fills a
// table first, and its partner then runs once per row, fetching columns by name, so the names and
// types in addColumn and QFETCH must agree.
class tst_PositionStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timeToPosition_data();
    void timeToPosition();
    void positionToTime_data();
    void positionToTime();

    void paintsSegmentInItsColour_data();
    void paintsSegmentInItsColour();
    void emptySegmentIsTwoPixelsWide();
    void segmentsWithinOnePixelPaintAsOne_data();
    void segmentsWithinOnePixelPaintAsOne();
    void lastSegmentReachesTheEnd();
    void emptiedListPaintsNothing();
    void paintsNothingWithoutVideo();
    void markingGrowsFromStartToPosition_data();
    void markingGrowsFromStartToPosition();

    void rightClickSelects_data();
    void rightClickSelects();
    void rightClickWithoutVideoDoesNothing();

    void edgeDragClamps_data();
    void edgeDragClamps();
    void edgeDragStepsFromAdjustedSegment();
    void previewComesBeforeAdjustment();
    void moveThatChangesNothingReportsNothing();
    void noEdgeGrab_data();
    void noEdgeGrab();
    void hoverCursor_data();
    void hoverCursor();
};

// Runs once before the other slots. Test mode sends QStandardPaths to separate locations, away
// from the user's real settings and data. The style has to be set before a widget is measured, as
// slider thickness and groove span depend on it.
void tst_PositionStrip::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Positions are thousandths of the duration: 59999 * 1000 / 60000 is 999.98 and becomes 999, while
// 90000 ms is held at 1000. A duration of 0 must yield 0 instead of a division by zero.
void tst_PositionStrip::timeToPosition_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("perMille");
    QTest::newRow("half") << qint64(60000) << qint64(30000) << 500;
    QTest::newRow("truncated, not rounded") << qint64(60000) << qint64(59999) << 999;
    QTest::newRow("a third") << qint64(3) << qint64(1) << 333;
    QTest::newRow("the end") << qint64(60000) << qint64(60000) << 1000;
    QTest::newRow("past the end stays on the strip") << qint64(60000) << qint64(90000) << 1000;
    QTest::newRow("no video") << qint64(0) << qint64(5000) << 0;
}

// Uses a bare widget that is neither resized nor shown, since this mapping depends on the duration
// alone and not on pixels.
void tst_PositionStrip::timeToPosition()
{
    QFETCH(qint64, duration);
    QFETCH(qint64, ms);
    QFETCH(int, perMille);
    PositionStrip timeline(Qt::Horizontal);
    timeline.setVideoDuration(duration);
    QCOMPARE(timeline.timeToPosition(ms), perMille);
}

// With the 60 s video, x = 157 is 150 px into the span, so 15000 ms. Points outside 7 .. 607, even
// negative ones, take the nearer end. With a 1000 ms video one pixel is 1.67 ms, so x = 8
// truncates to 1.
void tst_PositionStrip::positionToTime_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("origin") << videoLength << 7 << qint64(0);
    QTest::newRow("left of the origin") << videoLength << 2 << qint64(0);
    QTest::newRow("outside on the left") << videoLength << -40 << qint64(0);
    QTest::newRow("a quarter") << videoLength << 157 << qint64(15000);
    QTest::newRow("middle") << videoLength << 307 << qint64(30000);
    QTest::newRow("end of the span") << videoLength << 607 << qint64(60000);
    QTest::newRow("right of the span") << videoLength << 612 << qint64(60000);
    QTest::newRow("truncated") << qint64(1000) << 8 << qint64(1);
    QTest::newRow("no video") << qint64(0) << 307 << qint64(0);
}

void tst_PositionStrip::positionToTime()
{
    QFETCH(qint64, duration);
    QFETCH(int, x);
    QFETCH(qint64, ms);
    Strip strip({}, duration);
    QCOMPARE(strip.timeline.positionToTime(x), ms);
}

// The selection colour takes precedence over the mute colour, so both selected rows expect blue.
void tst_PositionStrip::paintsSegmentInItsColour_data()
{
    QTest::addColumn<bool>("mute");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("colour");
    QTest::newRow("skip") << false << false << QStringLiteral("red");
    QTest::newRow("mute") << true << false << QStringLiteral("orange");
    QTest::newRow("selected skip") << false << true << QStringLiteral("blue");
    QTest::newRow("selected mute") << true << true << QStringLiteral("blue");
}

void tst_PositionStrip::paintsSegmentInItsColour()
{
    QFETCH(bool, mute);
    QFETCH(bool, selected);
    QFETCH(QString, colour);
    Strip strip({ makeSegment(20000, 40000, QStringLiteral("a"), mute) });
    if (selected)
        strip.select(0);
    const QImage image = strip.image();
    QCOMPARE(colourName(image.pixel(pixelFor(30000), strip.grooveY())), colour);
    // 10 s lies outside the 20-40 s segment, so this catches a fill that covers more than its own
    // range.
    QCOMPARE(colourName(image.pixel(pixelFor(10000), strip.grooveY())), QStringLiteral("other"));
}

// Start and end are equal, so the width in pixels would be zero. The widget still has to paint
// columns 307 and 308, otherwise such a segment could not be seen.
void tst_PositionStrip::emptySegmentIsTwoPixelsWide()
{
    Strip strip({});
    const QImage plain = strip.image();
    strip.timeline.setSegments({ makeSegment(30000, 30000, QStringLiteral("point")) });
    QCOMPARE(changedColumns(plain, strip.image()),
             QList<int>({ pixelFor(30000), pixelFor(30000) + 1 }));
}

void tst_PositionStrip::segmentsWithinOnePixelPaintAsOne_data()
{
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QString>("colour");
    QTest::newRow("skip") << false << QStringLiteral("red");
    QTest::newRow("mute") << true << QStringLiteral("orange");
}

void tst_PositionStrip::segmentsWithinOnePixelPaintAsOne()
{
    QFETCH(bool, mute);
    QFETCH(QString, colour);
    Strip strip({});
    const QImage plain = strip.image();
    // The times run from 30000 to 30050 ms, which all fall on x = 307, so the group gets the same
    // two-pixel minimum width as a single short segment.
    QList<Segment> tiny; // fifty 1 ms segments inside one 100 ms pixel
    for (int i = 0; i < 50; ++i)
        tiny << makeSegment(30000 + i, 30001 + i, QStringLiteral("t%1").arg(i), mute);
    strip.timeline.setSegments(tiny);
    const QImage image = strip.image();
    QCOMPARE(changedColumns(plain, image), QList<int>({ pixelFor(30000), pixelFor(30000) + 1 }));
    // One fill, not fifty stacked: the same colour as a single segment there.
    strip.timeline.setSegments({ tiny.first() });
    QCOMPARE(strip.image().pixel(pixelFor(30000), strip.grooveY()),
             image.pixel(pixelFor(30000), strip.grooveY()));
    QCOMPARE(colourName(image.pixel(pixelFor(30000), strip.grooveY())), colour);
}

// The last segment ends at 65000 ms, beyond the 60 s video. Its fill must run up to the end of the
// span at 607 and no further: x = 606 is red, x = 609 is not.
void tst_PositionStrip::lastSegmentReachesTheEnd()
{
    Strip strip({ makeSegment(10000, 12000, QStringLiteral("a")),
                  makeSegment(59000, videoLength + 5000, QStringLiteral("last")) });
    const QImage image = strip.image();
    QCOMPARE(colourName(image.pixel(pixelFor(59000), strip.grooveY())), QStringLiteral("red"));
    QCOMPARE(colourName(image.pixel(pixelFor(videoLength) - 1, strip.grooveY())),
             QStringLiteral("red"));
    QCOMPARE(colourName(image.pixel(pixelFor(videoLength) + 2, strip.grooveY())),
             QStringLiteral("other"));
}

void tst_PositionStrip::emptiedListPaintsNothing()
{
    Strip strip({});
    const QImage plain = strip.image();
    strip.timeline.setSegments({ makeSegment(10000, 20000, QStringLiteral("a")) });
    // Shows that the segment did change the picture; without this the final comparison would also
    // pass if nothing were ever painted.
    QVERIFY(strip.image() != plain);
    strip.timeline.setSegments({});
    QCOMPARE(strip.image(), plain);
}

void tst_PositionStrip::paintsNothingWithoutVideo()
{
    Strip strip({}, 0);
    // Moves the handle to the middle before the first picture, so the marking set below from 0
    // would have a visible extent if it were drawn.
    strip.timeline.setValue(500);
    const QImage plain = strip.image();
    strip.timeline.setSegments({ makeSegment(0, 100000, QStringLiteral("all")) });
    strip.timeline.setCurrentMarkingStart(0);
    QCOMPARE(strip.image(), plain);
}

// The marking starts at 10000 ms, which is slider value 166 (10000 * 1000 / 60000, truncated).
// Values of 100 and 166 leave nothing to fill; 500 is 30 s and gives a marking from x = 107 to x =
// 307.
void tst_PositionStrip::markingGrowsFromStartToPosition_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("before the start") << 100 << false;
    QTest::newRow("at the start") << 166 << false;
    QTest::newRow("after the start") << 500 << true;
}

void tst_PositionStrip::markingGrowsFromStartToPosition()
{
    QFETCH(int, value);
    QFETCH(bool, drawn);
    Strip strip({});
    // Set before the reference picture, so the handle is in the same place in both and only the
    // marking can differ.
    strip.timeline.setValue(value);
    const QImage plain = strip.image();
    strip.timeline.setCurrentMarkingStart(10000);
    const QList<int> changed = changedColumns(plain, strip.image());
    if (!drawn) {
        QVERIFY2(changed.isEmpty(), qPrintable(QString::number(changed.size())));
        return;
    }
    // Filled from the marking start to the handle, with a 2 px outline around it.
    QVERIFY(!changed.isEmpty());
    QVERIFY(qAbs(changed.first() - pixelFor(10000)) <= 2);
    QVERIFY(qAbs(changed.last() - pixelFor(30000)) <= 2);

    strip.timeline.clearCurrentMarking();
    // Compares the whole picture, not just the middle row, so leftovers of the outline above or
    // below would show too.
    QCOMPARE(strip.image(), plain);
}

// An empty name means that no signal is expected. Both ends of a segment count as inside: x = 257
// is 25000 ms and still hits b, while 258 is 25100 ms and misses. At 17 s both a and b match, and
// list order decides.
void tst_PositionStrip::rightClickSelects_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("selected");
    // a: 10-20 s, b: 15-25 s (overlapping a), c: 40-50 s; one pixel is 100 ms.
    QTest::newRow("at a's start") << pixelFor(10000) << QStringLiteral("a");
    QTest::newRow("just before a") << pixelFor(10000) - 1 << QString();
    QTest::newRow("overlap: first in list wins") << pixelFor(17000) << QStringLiteral("a");
    QTest::newRow("at b's end") << pixelFor(25000) << QStringLiteral("b");
    QTest::newRow("just after b") << pixelFor(25000) + 1 << QString();
    QTest::newRow("between segments") << pixelFor(32000) << QString();
    QTest::newRow("at c's start") << pixelFor(40000) << QStringLiteral("c");
    QTest::newRow("at c's end") << pixelFor(50000) << QStringLiteral("c");
}

void tst_PositionStrip::rightClickSelects()
{
    QFETCH(int, x);
    QFETCH(QString, selected);
    Strip strip({ makeSegment(10000, 20000, QStringLiteral("a")),
                  makeSegment(15000, 25000, QStringLiteral("b")),
                  makeSegment(40000, 50000, QStringLiteral("c"), true) });
    QSignalSpy clicked(&strip.timeline, &PositionStrip::segmentClicked);
    QTest::mouseClick(&strip.timeline, Qt::RightButton, {}, QPoint(x, strip.grooveY()));
    if (selected.isEmpty()) {
        QCOMPARE(clicked.count(), 0);
        return;
    }
    QCOMPARE(clicked.count(), 1);
    // The signal carries an id, so it is translated to the label that the table uses.
    QCOMPARE(strip.labelOf(clicked.first().first().toString()), selected);
}

// The segment starts at 0, which is also the time positionToTime gives without a video. A hit test
// on time alone would therefore match, so the widget has to look at the duration as well.
void tst_PositionStrip::rightClickWithoutVideoDoesNothing()
{
    Strip strip({ makeSegment(0, 60000, QStringLiteral("all")) }, 0);
    QSignalSpy clicked(&strip.timeline, &PositionStrip::segmentClicked);
    QTest::mouseClick(&strip.timeline, Qt::RightButton, {}, QPoint(300, strip.grooveY()));
    QCOMPARE(clicked.count(), 0);
}

// The dragged edge stays within 0 and the video length and at least 100 ms from the other edge,
// which does not move. The preview is the clamped time of the dragged edge, not the raw pointer
// time.
void tst_PositionStrip::edgeDragClamps_data()
{
    QTest::addColumn<qint64>("segmentStart");
    QTest::addColumn<qint64>("segmentEnd");
    QTest::addColumn<int>("fromX");
    QTest::addColumn<int>("toX");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("preview");
    const qint64 a = 20000, b = 30000;
    const int start = pixelFor(a), end = pixelFor(b);
    QTest::newRow("start to the left")
        << a << b << start << pixelFor(12000) << qint64(12000) << b << qint64(12000);
    QTest::newRow("start stops at 0") << a << b << start << 0 << qint64(0) << b << qint64(0);
    QTest::newRow("start stops 100 ms before the end")
        << a << b << start << stripWidth - 1 << qint64(29900) << b << qint64(29900);
    // The limit of 100 ms before the end would be 90 - 100 = -10, so the floor of 0 has to win.
    // Both edges lie on x = 7 here, and the expected result shows that the start is the one
    // grabbed.
    QTest::newRow("start of a segment shorter than 100 ms stays at 0")
        << qint64(50) << qint64(90) << pixelFor(0) << pixelFor(9000) << qint64(0) << qint64(90)
        << qint64(0);
    QTest::newRow("end to the right")
        << a << b << end << pixelFor(45000) << a << qint64(45000) << qint64(45000);
    // The edge jumps to the pointer's time and does not keep the 8 px offset of the grab; keeping
    // it would give 44200 instead of 45000.
    QTest::newRow("end grabbed from 8 px away")
        << a << b << end + 8 << pixelFor(45000) << a << qint64(45000) << qint64(45000);
    QTest::newRow("end stops at the length")
        << a << b << end << stripWidth - 1 << a << videoLength << videoLength;
    QTest::newRow("end stops 100 ms after the start")
        << a << b << end << 0 << a << qint64(20100) << qint64(20100);
}

void tst_PositionStrip::edgeDragClamps()
{
    QFETCH(qint64, segmentStart);
    QFETCH(qint64, segmentEnd);
    QFETCH(int, fromX);
    QFETCH(int, toX);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, preview);
    Strip strip({ makeSegment(segmentStart, segmentEnd, QStringLiteral("a")) });
    strip.select(0);
    QSignalSpy previews(&strip.timeline, &PositionStrip::previewTimeRequested);
    QSignalSpy adjusted(&strip.timeline, &PositionStrip::segmentEdgeAdjusted);

    strip.drag(fromX, { toX });

    // One move gives exactly one report, so neither the press nor the release may add another. The
    // arguments are id, start and end, in that order.
    QCOMPARE(adjusted.count(), 1);
    QCOMPARE(adjusted.first().at(0).toString(), strip.segments.first().id);
    QCOMPARE(adjusted.first().at(1).toLongLong(), start);
    QCOMPARE(adjusted.first().at(2).toLongLong(), end);
    QCOMPARE(previews.count(), 1);
    QCOMPARE(previews.first().first().toLongLong(), preview);
}

void tst_PositionStrip::edgeDragStepsFromAdjustedSegment()
{
    // Each step starts from the list handed back after the previous one.
    Strip strip({ makeSegment(20000, 30000, QStringLiteral("a")) });
    strip.select(0);
    QSignalSpy adjusted(&strip.timeline, &PositionStrip::segmentEdgeAdjusted);

    // The last step goes back from 50 s to 35 s, so an edge that could only grow, or that added up
    // distances, would end at the wrong time.
    strip.drag(pixelFor(30000), { pixelFor(40000), pixelFor(50000), pixelFor(35000) });

    QCOMPARE(adjusted.count(), 3);
    QCOMPARE(adjusted.at(0).at(2).toLongLong(), qint64(40000));
    QCOMPARE(adjusted.at(1).at(2).toLongLong(), qint64(50000));
    QCOMPARE(adjusted.at(2).at(2).toLongLong(), qint64(35000));
    QCOMPARE(strip.segments.first().endTime, qint64(35000));

    // Released: moving over the strip drags nothing any more.
    QTest::mouseMove(&strip.timeline, QPoint(pixelFor(55000), strip.grooveY()));
    QCOMPARE(adjusted.count(), 3);
}

void tst_PositionStrip::previewComesBeforeAdjustment()
{
    Strip strip({ makeSegment(20000, 30000, QStringLiteral("a")) });
    strip.select(0);
    // Both handlers write into one list because two separate spies would give the counts but not
    // the order between the signals. With a direct connection each entry is added during the emit.
    QStringList order;
    connect(&strip.timeline, &PositionStrip::previewTimeRequested, &strip.timeline,
            [&order](qint64 ms) { order << QStringLiteral("preview %1").arg(ms); });
    connect(&strip.timeline, &PositionStrip::segmentEdgeAdjusted, &strip.timeline,
            [&order](const QString &, qint64 start, qint64) {
                order << QStringLiteral("adjust %1").arg(start);
            });

    strip.drag(pixelFor(20000), { pixelFor(22000), pixelFor(24000) });

    QCOMPARE(order,
             QStringList({ QStringLiteral("preview 22000"), QStringLiteral("adjust 22000"),
                           QStringLiteral("preview 24000"), QStringLiteral("adjust 24000") }));
}

// A report is due only when the clamped time differs from the current one. The vertical moves keep
// x = 207 and so 20000 ms. Then x = 614 is held at 29900 and reported once, and x = 613, still
// right of the span, gives 29900 again and stays silent.
void tst_PositionStrip::moveThatChangesNothingReportsNothing()
{
    Strip strip({ makeSegment(20000, 30000, QStringLiteral("a")) });
    strip.select(0);
    QSignalSpy previews(&strip.timeline, &PositionStrip::previewTimeRequested);
    QSignalSpy adjusted(&strip.timeline, &PositionStrip::segmentEdgeAdjusted);

    // Straight up and down over the edge, then on against the clamp.
    const int start = pixelFor(20000);
    QTest::mousePress(&strip.timeline, Qt::LeftButton, {}, QPoint(start, strip.grooveY()));
    QTest::mouseMove(&strip.timeline, QPoint(start, 0));
    QTest::mouseMove(&strip.timeline, QPoint(start, strip.timeline.height() - 1));
    QTest::mouseMove(&strip.timeline, QPoint(stripWidth - 1, strip.grooveY()));
    QTest::mouseMove(&strip.timeline, QPoint(stripWidth - 2, strip.grooveY()));
    QTest::mouseRelease(&strip.timeline, Qt::LeftButton, {}, QPoint(stripWidth - 2, 0));

    QCOMPARE(adjusted.count(), 1);
    QCOMPARE(previews.count(), 1);
    QCOMPARE(strip.segments.first().startTime, qint64(29900));
}

void tst_PositionStrip::noEdgeGrab_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<bool>("selected");
    QTest::newRow("no selection") << videoLength << false;
    QTest::newRow("no video") << qint64(0) << true;
}

// Checks the refusal twice: by asking the detection directly and by a real drag from x = 207 to
// 107. The drag must leave the segment alone yet still work as an ordinary slider press.
void tst_PositionStrip::noEdgeGrab()
{
    QFETCH(qint64, duration);
    QFETCH(bool, selected);
    Strip strip({ makeSegment(20000, 30000, QStringLiteral("a")) }, duration);
    if (selected)
        strip.select(0);
    QSignalSpy adjusted(&strip.timeline, &PositionStrip::segmentEdgeAdjusted);
    QSignalSpy previews(&strip.timeline, &PositionStrip::previewTimeRequested);
    // This signal belongs to the Qt base class, so seeing it proves that the press was passed on
    // and not swallowed.
    QSignalSpy sliderActions(&strip.timeline, &QAbstractSlider::actionTriggered);

    QVERIFY(!strip.timeline.detectEdgeAtPosition(pixelFor(20000), strip.grooveY()).found);
    strip.drag(pixelFor(20000), { pixelFor(10000) });

    QCOMPARE(adjusted.count(), 0);
    QCOMPARE(previews.count(), 0);
    // The press went to the slider's own handling instead.
    QVERIFY(sliderActions.count() > 0);
}

// The grab range is 8 px inclusive: with the end edge at x = 307, 315 shows the resize cursor and
// 316 does not. The middle of the segment, x = 257, is 50 px from either edge.
void tst_PositionStrip::hoverCursor_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("cursor");
    QTest::newRow("on the start edge")
        << videoLength << true << pixelFor(20000) << int(Qt::SizeHorCursor);
    QTest::newRow("on the end edge")
        << videoLength << true << pixelFor(30000) + 8 << int(Qt::SizeHorCursor);
    QTest::newRow("9 px past the end edge")
        << videoLength << true << pixelFor(30000) + 9 << int(Qt::ArrowCursor);
    QTest::newRow("inside the segment")
        << videoLength << true << pixelFor(25000) << int(Qt::ArrowCursor);
    QTest::newRow("not selected") << videoLength << false << pixelFor(20000)
                                  << int(Qt::ArrowCursor);
    QTest::newRow("no video") << qint64(0) << true << pixelFor(20000) << int(Qt::ArrowCursor);
}

void tst_PositionStrip::hoverCursor()
{
    QFETCH(qint64, duration);
    QFETCH(bool, selected);
    QFETCH(int, x);
    QFETCH(int, cursor);
    Strip strip({ makeSegment(20000, 30000, QStringLiteral("a")) }, duration);
    if (selected)
        strip.select(0);
    QVERIFY(QTest::qWaitForWindowExposed(&strip.timeline));

    // Start away from the segment, then hover onto the point.
    QTest::mouseMove(&strip.timeline, QPoint(pixelFor(50000), strip.grooveY()));
    // Establishes the arrow first, so a resize cursor seen afterwards must come from the second
    // move.
    QCOMPARE(strip.timeline.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&strip.timeline, QPoint(x, strip.grooveY()));
    QCOMPARE(int(strip.timeline.cursor().shape()), cursor);
}

int main(int argc, char *argv[])
{
    // Pure widget tests: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before this line. The application object must also exist before any widget is created.
    QApplication app(argc, argv);
    tst_PositionStrip test;
    // The result is the number of failed checks, so the process exits with 0 only if none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PositionStrip.moc"
