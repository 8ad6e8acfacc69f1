/*
 * Checks how segments turn into horizontal pixel runs: their order, least width, merging by fill,
 * the separate selected run and lookup by pixel window. layoutOf pushes a list through rebuild
 * with a fixed time-to-pixel function, so no widget is involved, and lefts reduces runs to their
 * left edges for comparison.
 */
#include "SegmentStripLayout.h"

#include <QTest>

namespace {

using Run = SegmentStripLayout::Run;
using Fill = SegmentStripLayout::Fill;

// One pixel a second.
SegmentStripLayout layoutOf(const QList<Segment> &segments, const QString &selected = {})
{
    SegmentStripLayout layout;
    // The division truncates: 1999 ms lands on pixel 1, so a short segment can start and end on
    // the same pixel.
    layout.rebuild(segments, selected, [](qint64 ms) { return int(ms / 1000); });
    return layout;
}

Segment segment(qint64 startSeconds, qint64 endSeconds, bool mute = false)
{
    Segment made(startSeconds * 1000, endSeconds * 1000, QString());
    made.muteAudio = mute;
    return made;
}

QList<int> lefts(const std::vector<Run> &runs)
{
    QList<int> found;
    for (const Run &run : runs)
        found << run.left;
    return found;
}

} // namespace

class tst_SegmentStripLayout : public QObject
{
    Q_OBJECT

private slots:
    void visible_data();
    void visible();
    void narrowNeighboursMergeByFill();
    void selectedIsKeptApart();
    void emptyListHasNoRuns();
};

void tst_SegmentStripLayout::visible_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("expected");
    // Runs at 0-100 (long), 10-20, 200-210, 400-402 (the last, narrow).
    QTest::newRow("everything") << 0 << 1000 << QList<int>({ 0, 10, 200, 400 });
    // The 10-20 run starts later but ends earlier than the long one, so a lookup may not assume
    // that right edges ascend with left edges.
    QTest::newRow("inside the long first run") << 50 << 60 << QList<int>({ 0 });
    QTest::newRow("gap") << 150 << 190 << QList<int>();
    // Runs are half-open: one that ends at 210 does not cover pixel 210.
    QTest::newRow("touching a right edge only") << 210 << 300 << QList<int>();
    QTest::newRow("the last run") << 401 << 500 << QList<int>({ 400 });
    QTest::newRow("past the end") << 500 << 600 << QList<int>();
    QTest::newRow("left edge exclusive of right") << 190 << 200 << QList<int>();
}

void tst_SegmentStripLayout::visible()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QList<int>, expected);
    // The segments go in unsorted while the expected edges ascend, so the order is checked too.
    const SegmentStripLayout layout
        = layoutOf({ segment(200, 210), segment(10, 20), segment(0, 100), segment(400, 400) });
    QCOMPARE(lefts(layout.visible(left, right)), expected);
}

void tst_SegmentStripLayout::narrowNeighboursMergeByFill()
{
    QList<Segment> segments;
    for (int i = 0; i < 1000; ++i) // a thousand 0.1 s segments over a hundred pixels
        segments << Segment(i * 100, i * 100 + 50, QString());
    segments << segment(50, 50, true);
    const SegmentStripLayout layout = layoutOf(segments);
    QCOMPARE(layout.allRuns().size(), size_t(2));
    QCOMPARE(layout.allRuns().at(0).left, 0);
    // The last segment starts at 99900 ms, pixel 99, and the two-pixel minimum takes the run to
    // 101.
    QCOMPARE(layout.allRuns().at(0).right(), 101);
    QVERIFY(layout.allRuns().at(0).fill == Fill::Skip);
    // Pixel 50 lies inside the merged run, yet the different fill keeps this one apart.
    QCOMPARE(layout.allRuns().at(1).left, 50);
    QVERIFY(layout.allRuns().at(1).fill == Fill::Mute);
}

void tst_SegmentStripLayout::selectedIsKeptApart()
{
    // Shares its times with the first list entry, so only the id can tell them apart.
    const Segment chosen = segment(30, 30);
    const SegmentStripLayout layout
        = layoutOf({ segment(30, 30), chosen, segment(31, 31) }, chosen.id);
    QVERIFY(layout.selectedRun());
    QCOMPARE(layout.selectedRun()->left, 30);
    QCOMPARE(layout.selectedRun()->width, SegmentStripLayout::minimumWidth);
    // The other two cover 30-32 and 31-33 and merge; the selected segment adds no run here.
    QCOMPARE(lefts(layout.allRuns()), QList<int>({ 30 }));
}

void tst_SegmentStripLayout::emptyListHasNoRuns()
{
    const SegmentStripLayout layout = layoutOf({});
    QVERIFY(layout.allRuns().empty());
    QVERIFY(layout.visible(0, 1000).empty());
    QVERIFY(!layout.selectedRun());
}

QTEST_APPLESS_MAIN(tst_SegmentStripLayout)
#include "tst_SegmentStripLayout.moc"
