/*
 * Builds a small list of segments and checks that their lengths are added up separately for each
 * action, and that a share of a video's length comes out as a percentage.
 */
#include "SegmentTotals.h"

#include <QTest>

class tst_SegmentTotals : public QObject
{
    Q_OBJECT

private slots:
    void kindsApart();
    void percentOfUnknownLength();
};

namespace {

Segment segment(qint64 start, qint64 end, Segment::Action action, bool enabled = true)
{
    Segment made(start, end, QStringLiteral("s"));
    made.setAction(action);
    made.enabled = enabled;
    return made;
}

} // namespace

// A muted scene is still seen: it never counts as skipped, nor does a switched-off segment.
void tst_SegmentTotals::kindsApart()
{
    const SegmentTotals totals = SegmentTotals::of({
        segment(0, 2500, Segment::Action::Skip),
        segment(10000, 15000, Segment::Action::Mute),
        segment(20000, 21000, Segment::Action::Blank),
        segment(30000, 40000, Segment::Action::Skip, false),
    });
    // Only the enabled skip counts: with the switched-off one, 10000 ms long, this would be 12500.
    QCOMPARE(totals.skippedMs, qint64(2500));
    QCOMPARE(totals.mutedMs, qint64(5000));
    QCOMPARE(totals.hiddenMs, qint64(1000));
    // 5000 ms of 100000 ms is 5 percent.
    QCOMPARE(SegmentTotals::percentOf(totals.mutedMs, 100000), 5.0);
}

void tst_SegmentTotals::percentOfUnknownLength()
{
    // A length of 0 gives 0 percent instead of a division by zero.
    QCOMPARE(SegmentTotals::percentOf(5000, 0), 0.0);
}

QTEST_GUILESS_MAIN(tst_SegmentTotals)
#include "tst_SegmentTotals.moc"
