/*
 * Drives the static RecentFiles list through additions, repeats, removal and clearing, and
 * compares the order and length of what files() returns. The list belongs to no object, so the
 * tests share it: init() empties it before each one, and initTestCase() first moves Qt to its test
 * locations.
 */
#include "RecentFiles.h"

#include <QStandardPaths>
#include <QTest>

class tst_RecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { RecentFiles::clear(); }
    void keepsTheNewestTenFirst();
    void openingAgainMovesToTheFront();
    void removeDropsOnlyThatVideo();
    void clearEmptiesTheList();
};

void tst_RecentFiles::keepsTheNewestTenFirst()
{
    // With a maximum of 10 this adds 0.mp4 to 11.mp4; 0 and 1 fall off the old end, leaving 11
    // first and 2 last. The literals below hold only for that maximum.
    for (int i = 0; i < RecentFiles::maximumCount + 2; ++i)
        RecentFiles::add(QStringLiteral("/videos/%1.mp4").arg(i));
    const QStringList files = RecentFiles::files();
    QCOMPARE(files.size(), RecentFiles::maximumCount);
    QCOMPARE(files.first(), QStringLiteral("/videos/11.mp4"));
    QCOMPARE(files.last(), QStringLiteral("/videos/2.mp4"));
}

void tst_RecentFiles::openingAgainMovesToTheFront()
{
    RecentFiles::add(QStringLiteral("/videos/a.mp4"));
    RecentFiles::add(QStringLiteral("/videos/b.mp4"));
    RecentFiles::add(QStringLiteral("/videos/a.mp4"));
    QCOMPARE(RecentFiles::files(),
             QStringList({ QStringLiteral("/videos/a.mp4"), QStringLiteral("/videos/b.mp4") }));
}

void tst_RecentFiles::removeDropsOnlyThatVideo()
{
    RecentFiles::add(QStringLiteral("/videos/a.mp4"));
    RecentFiles::add(QStringLiteral("/videos/b.mp4"));
    RecentFiles::remove(QStringLiteral("/videos/b.mp4"));
    QCOMPARE(RecentFiles::files(), QStringList({ QStringLiteral("/videos/a.mp4") }));
}

void tst_RecentFiles::clearEmptiesTheList()
{
    RecentFiles::add(QStringLiteral("/videos/a.mp4"));
    RecentFiles::clear();
    QVERIFY(RecentFiles::files().isEmpty());
}

QTEST_GUILESS_MAIN(tst_RecentFiles)
#include "tst_RecentFiles.moc"
