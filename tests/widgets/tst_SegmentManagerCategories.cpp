/*
 * Checks that a segment's category and severity reach the manager dialog's table, its category
 * filter and its totals line. One test adds four segments to a SegmentManager, opens the dialog on
 * it and reads the widgets by object name. It then narrows the filter, adds a segment while the
 * filter is set and widens it again, so the steps build on one another.
 */
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SegmentTableModel.h"
#include "TestMedia.h"
#include "TestSegments.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace SegmentTable;
using namespace TestSegments;

namespace {

// Takes the segment by value and returns the changed copy, so it can wrap a builder call such as
// skip() inline.
Segment rated(Segment segment, SegmentCategory category, int severity)
{
    segment.category = category;
    segment.severity = severity;
    return segment;
}

} // namespace

// The manager's category and severity columns, its filter by category and its count of each.
class tst_SegmentManagerCategories : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void columnsFilterAndStatistics();
};

void tst_SegmentManagerCategories::initTestCase()
{
    // Points the standard folders at Qt's test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SegmentManagerCategories::columnsFilterAndStatistics()
{
    QTemporaryDir dir;
    const QString video = TestMedia::copyTo(QStringLiteral("clip.mp4"), dir.path());
    SegmentManager manager;
    SegmentStorage storage;
    manager.addSegment(rated(skip(10000, 20000, "fight"), SegmentCategory::Violence, 1));
    manager.addSegment(rated(blank(30000, 35000, "scene"), SegmentCategory::Nudity, 2));
    manager.addSegment(rated(mute(40000, 45000, "words"), SegmentCategory::Violence, 3));
    // Not passed through rated(), so this row shows the defaults, expected below as "Other" and "3
    // strong".
    manager.addSegment(skip(50000, 51000, "other"));
    SegmentManagerDialog dialog(&manager, &storage, video, 120000);
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("segmentTable"));
    auto *filter = dialog.findChild<QComboBox *>(QStringLiteral("categoryFilter"));
    auto *perCategory = dialog.findChild<QLabel *>(QStringLiteral("categoryStatisticsLabel"));
    QVERIFY(table && filter && perCategory);
    const auto text = [table](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };

    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(text(1, CategoryColumn), QStringLiteral("Nudity"));
    QCOMPARE(text(1, SeverityColumn), QStringLiteral("2 moderate"));
    QCOMPARE(text(3, CategoryColumn), QStringLiteral("Other"));
    QCOMPARE(text(3, SeverityColumn), QStringLiteral("3 strong"));
    // Skips and mutes add up within a category: Violence is the 10 s skip plus the 5 s mute,
    // 15.0s.
    QCOMPARE(perCategory->text(),
             QStringLiteral("Violence: 2 (15.0s) · Nudity: 1 (5.0s) · Other: 1 (1.0s)"));

    filter->setCurrentIndex(filter->findText(QStringLiteral("Violence")));
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(text(0, CategoryColumn), QStringLiteral("Violence"));
    // The second visible row is the manager's third segment, since the Nudity one between them is
    // filtered out.
    QCOMPARE(table->model()->index(1, 0).data(SegmentIdRole).toString(),
             manager.segments().at(2).id);
    // A change to the list keeps the filter.
    manager.addSegment(rated(skip(60000, 61000, "kick"), SegmentCategory::Violence, 2));
    QCOMPARE(table->model()->rowCount(), 3);

    // The first entry lifts the filter: the four segments and the added "kick" make five rows.
    filter->setCurrentIndex(0);
    QCOMPARE(table->model()->rowCount(), 5);
}

QTEST_MAIN(tst_SegmentManagerCategories)
#include "tst_SegmentManagerCategories.moc"
