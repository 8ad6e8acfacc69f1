// The list library in the preferences: its size, and removing the lists of videos not seen for
// a year only when the parent says yes.
#include "ListLibrary.h"
#include "ListLibraryPanel.h"
#include "ModalAnswerer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Repeats one character 64 times, so 'a', 'b' and 'c' give fingerprints that share the number 1000
// and differ only in that string.
VideoFingerprint video(char hex)
{
    return VideoFingerprint(1000, QString(64, QLatin1Char(hex)));
}

} // namespace

class tst_ListLibraryPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void removesOldListsOnlyWhenConfirmed_data();
    void removesOldListsOnlyWhenConfirmed();

private:
    QString folder() const { return dir->filePath(QStringLiteral("lists")); }

    // Replaced before and deleted after each data row, so no list survives into the next one.
    std::unique_ptr<QTemporaryDir> dir;
};

// Writes lists for 'a', 'b' and 'c', then dates the first two 500 days back. That leaves two lists
// old enough to remove, while 'c' has to stay.
void tst_ListLibraryPanel::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    ListLibrary library(folder());
    for (const char hex : { 'a', 'b', 'c' })
        QVERIFY(library.write(video(hex), { { QStringLiteral("segments"), 1 } }));
    // Two were last seen more than a year ago.
    for (const char hex : { 'a', 'b' })
        library.noteSeen(video(hex), QDateTime::currentDateTime().addDays(-500));
}

void tst_ListLibraryPanel::cleanup()
{
    ModalAnswerer::cancelPending();
    dir.reset();
}

// With three lists written and two of them old, "Yes" leaves 3 - 2 = 1 and "No" leaves 3.
void tst_ListLibraryPanel::removesOldListsOnlyWhenConfirmed_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("yes") << "Yes" << 1;
    QTest::newRow("no") << "No" << 3;
}

void tst_ListLibraryPanel::removesOldListsOnlyWhenConfirmed()
{
    QFETCH(QString, answer);
    QFETCH(int, left);
    ListLibraryPanel panel(nullptr, folder());
    const auto *size = panel.findChild<QLabel *>(QStringLiteral("librarySizeLabel"));
    QVERIFY(size->text().contains(QStringLiteral("3 list(s)")));

    QStringList seen;
    ModalAnswerer::answerInTurn({ ModalAnswerer::clicking(answer) }, &seen);
    panel.findChild<QPushButton *>(QStringLiteral("removeOldListsButton"))->click();

    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().contains(QStringLiteral("Remove 2 list(s)")), qPrintable(seen.first()));
    // Counts through a new ListLibrary on the same folder, so the check does not depend on what
    // the panel itself believes. The label is compared separately below.
    QCOMPARE(ListLibrary(folder()).count(), left);
    QCOMPARE(QFileInfo::exists(ListLibrary(folder()).pathFor(video('c'))), true);
    QVERIFY(size->text().contains(QStringLiteral("%1 list(s)").arg(left)));
}

QTEST_MAIN(tst_ListLibraryPanel)
#include "tst_ListLibraryPanel.moc"
