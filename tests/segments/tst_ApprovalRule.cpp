// The one rule of what the guard approves without the admin password, as a table of changes.
#include "ApprovalRule.h"

#include "TestSegments.h"

#include <QTest>

using namespace TestSegments;
using Change = ApprovalRule::Change;

// QTest keeps the table's values in QVariant, so the enum has to be a known metatype before
// addColumn can hold it. The macro specialises a Qt template and therefore stands outside the
// anonymous namespace.
Q_DECLARE_METATYPE(ApprovalRule::Change)

namespace {

Segment withSeverity(Segment segment, int severity)
{
    segment.severity = severity;
    return segment;
}

Segment withCategory(Segment segment, SegmentCategory category)
{
    segment.category = category;
    return segment;
}

// Changes the label and takes the id of a freshly built Segment, leaving times, action, category
// and severity alone. The row using it expects Same, so neither label nor id may count in the
// comparison.
Segment relabelled(Segment segment)
{
    segment.label = QStringLiteral("renamed");
    segment.id = Segment().id;
    return segment;
}

} // namespace

class tst_ApprovalRule : public QObject
{
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
};

void tst_ApprovalRule::changes_data()
{
    QTest::addColumn<QList<Segment>>("approved");
    QTest::addColumn<QList<Segment>>("proposed");
    QTest::addColumn<Change>("change");

    const QList<Segment> one { skip(10000, 20000) };
    QTest::newRow("unchanged") << one << one << Change::Same;
    QTest::newRow("renamed, new id")
        << one << QList<Segment> { relabelled(one.first()) } << Change::Same;
    // QList(one) makes a copy to append to, because one is const. The row holds that a disabled
    // segment filters nothing, so adding it is no change.
    QTest::newRow("a disabled one added")
        << one << (QList(one) << disabled(skip(30000, 40000))) << Change::Same;
    QTest::newRow("from nothing") << QList<Segment> {} << one << Change::FiltersMore;

    // Marking adds to the list.
    QTest::newRow("a segment added")
        << one << (QList(one) << mute(30000, 31000)) << Change::FiltersMore;
    QTest::newRow("widened") << one << QList<Segment> { skip(9000, 21000) } << Change::FiltersMore;
    QTest::newRow("enabled") << QList<Segment> { disabled(skip(10000, 20000)) } << one
                             << Change::FiltersMore;
    QTest::newRow("mute turned into skip")
        << QList<Segment> { mute(10000, 20000) } << one << Change::FiltersMore;
    QTest::newRow("blank turned into skip")
        << QList<Segment> { blank(10000, 20000) } << one << Change::FiltersMore;
    // The halves meet at 15000, so every moment stays covered. The list is still not the approved
    // one, hence FiltersMore and not Same.
    QTest::newRow("split in two that touch")
        << one << QList<Segment> { skip(10000, 15000), skip(15000, 20000) } << Change::FiltersMore;
    // Neither segment covers 10000-20000 alone; together they span 9000-21000. Coverage has to be
    // judged over the union of the proposed segments.
    QTest::newRow("covered by an overlapping pair")
        << one << QList<Segment> { skip(9000, 16000), skip(14000, 21000) } << Change::FiltersMore;
    QTest::newRow("more severe") << QList<Segment> { withSeverity(skip(10000, 20000), 2) }
                                 << QList<Segment> { withSeverity(skip(10000, 20000), 3) }
                                 << Change::FiltersMore;

    // What the child tried.
    QTest::newRow("removed") << one << QList<Segment> {} << Change::FiltersLess;
    QTest::newRow("disabled") << one << QList<Segment> { disabled(one.first()) }
                              << Change::FiltersLess;
    QTest::newRow("shrunk to 1 ms")
        << one << QList<Segment> { skip(10000, 10001) } << Change::FiltersLess;
    QTest::newRow("start moved 1 ms on")
        << one << QList<Segment> { skip(10001, 20000) } << Change::FiltersLess;
    // With its start after its end the segment covers nothing, so this counts as a loss just like
    // removal.
    QTest::newRow("turned round") << one << QList<Segment> { skip(20000, 10000) }
                                  << Change::FiltersLess;
    QTest::newRow("skip turned into mute")
        << one << QList<Segment> { mute(10000, 20000) } << Change::FiltersLess;
    QTest::newRow("skip turned into blank")
        << one << QList<Segment> { blank(10000, 20000) } << Change::FiltersLess;
    QTest::newRow("mute turned into blank")
        << QList<Segment> { mute(10000, 20000) } << QList<Segment> { blank(10000, 20000) }
        << Change::FiltersLess;
    // The counterpart of the touching pair: the stretch 15000-15001 is no longer skipped, and one
    // millisecond is enough for FiltersLess.
    QTest::newRow("a gap of 1 ms between two")
        << one << QList<Segment> { skip(10000, 15000), skip(15001, 20000) } << Change::FiltersLess;
    QTest::newRow("milder, so a profile lets it through")
        << QList<Segment> { withSeverity(skip(10000, 20000), 3) }
        << QList<Segment> { withSeverity(skip(10000, 20000), 1) } << Change::FiltersLess;
    QTest::newRow("another category, so a profile lets it through")
        << QList<Segment> { withCategory(skip(10000, 20000), SegmentCategory::Violence) }
        << QList<Segment> { withCategory(skip(10000, 20000), SegmentCategory::Language) }
        << Change::FiltersLess;
    // The total skipped time stays 20000 ms, yet 40000-50000 is lost. A gain elsewhere must not
    // outweigh a loss.
    QTest::newRow("one of two removed, another added")
        << QList<Segment> { skip(10000, 20000), skip(40000, 50000) }
        << QList<Segment> { skip(10000, 20000), skip(60000, 70000) } << Change::FiltersLess;
}

// Runs once for each row of changes_data(). Argument order matters: with the lists swapped,
// "removed" would look like an addition. QTEST takes the expected value from the "change" column.
void tst_ApprovalRule::changes()
{
    QFETCH(QList<Segment>, approved);
    QFETCH(QList<Segment>, proposed);

    QTEST(ApprovalRule::compare(approved, proposed), "change");
}

QTEST_APPLESS_MAIN(tst_ApprovalRule)
#include "tst_ApprovalRule.moc"
