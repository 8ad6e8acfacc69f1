// The list library alone: names by fingerprint, the index built as lists are written and built
// again from the names when it is lost, and removing the lists of videos not seen for a year.
#include "JsonFile.h"
#include "ListLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Repeats one digit 64 times, the length of checksum a list's name carries, so tests get distinct
// checksums by changing a single character. Pass a lower-case digit: namesAreTheFingerprint_data()
// has the upper-case form refused.
VideoFingerprint video(qint64 size, char hex)
{
    return VideoFingerprint(size, QString(64, QLatin1Char(hex)));
}

// The number of segments matters only for the file's content and size; the library tests never
// read the segments back. Three segments, for instance, start at 0, 1000 and 2000.
QJsonObject listDocument(int segments)
{
    QJsonArray array;
    for (int i = 0; i < segments; ++i)
        array.append(QJsonObject { { QStringLiteral("startTime"), i * 1000 } });
    return { { QStringLiteral("segments"), array } };
}

// Gives the library's index a modification time of its own, as writes far apart in time leave
// it: the file system's stamps may not tell two writes in one millisecond apart.
bool stampIndex(const QString &folder, const QDateTime &when)
{
    // ReadWrite keeps the content, where WriteOnly alone would empty the index. The file must be
    // open before its time can be set.
    QFile index(QDir(folder).filePath(QStringLiteral("index.txt")));
    return index.open(QIODevice::ReadWrite)
        && index.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

// Qt Test runs the private slots as tests, calls init() before each one and before each data row,
// and takes a test's rows from the slot of the same name ending in _data.
class tst_ListLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void namesAreTheFingerprint_data();
    void namesAreTheFingerprint();
    void writtenListIsFoundByAnotherLibrary();
    void lostOrDamagedIndexIsBuiltAgain_data();
    void lostOrDamagedIndexIsBuiltAgain();
    void listWithoutIndexEntryIsFound();
    void deletedListIsForgotten();
    void twoLibrariesOnOneFolderKeepEachOthersLists();
    void listsNotSeenForAYearAreRemoved();

private:
    // A folder inside the temporary one. init() does not create it, so each test begins without
    // it.
    QString folder() const { return dir->filePath(QStringLiteral("lists")); }

    std::unique_ptr<QTemporaryDir> dir;
};

void tst_ListLibrary::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its files. No list
    // or index can therefore leak from one test or data row into the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_ListLibrary::namesAreTheFingerprint_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("key"); // empty: not a list of the library
    const QString hex(64, QLatin1Char('a'));
    QTest::newRow("a list") << "1234-" + hex + ".korvalen.json"
                            << "1234:" + hex;
    QTest::newRow("the index") << "index.txt" << QString();
    // The name begins exactly like a valid one, so matching only the front of it would count a
    // file set aside as a list.
    QTest::newRow("set aside") << "1234-" + hex + ".korvalen.json.unused-20270101-120000"
                               << QString();
    QTest::newRow("upper-case checksum") << "1234-" + hex.toUpper() + ".korvalen.json" << QString();
    QTest::newRow("short checksum") << "1234-abc.korvalen.json" << QString();
    QTest::newRow("no size") << "-" + hex + ".korvalen.json" << QString();
    // Sizes 01234 and 1234 are the same number. Accepting both would give one fingerprint two file
    // names, and the way back through fileNameFor() could return only one of them.
    QTest::newRow("leading zero") << "01234-" + hex + ".korvalen.json" << QString();
}

void tst_ListLibrary::namesAreTheFingerprint()
{
    QFETCH(QString, fileName);
    QFETCH(QString, key);
    const VideoFingerprint print = ListLibrary::fingerprintOfFileName(fileName);
    // An invalid fingerprint has an empty key, so this one comparison covers accepted and refused
    // names alike.
    QCOMPARE(print.key(), key);
    if (print.isValid())
        QCOMPARE(ListLibrary::fileNameFor(print), fileName);
}

void tst_ListLibrary::writtenListIsFoundByAnotherLibrary()
{
    const VideoFingerprint print = video(1000, 'b');
    ListLibrary writer(folder());
    QVERIFY(writer.find(print).isEmpty());
    QVERIFY(writer.write(print, listDocument(2)));
    const QString path = QDir(folder()).filePath(ListLibrary::fileNameFor(print));
    QCOMPARE(writer.find(print), path);

    // A second object has none of the writer's memory, so what it answers has to come from the
    // folder.
    ListLibrary reader(folder());
    QCOMPARE(reader.find(print), path);
    QCOMPARE(reader.count(), 1);
    QCOMPARE(reader.totalBytes(), QFileInfo(path).size());
    QVERIFY(reader.find(video(1001, 'b')).isEmpty()); // another size, another video
    QVERIFY(reader.find(video(1000, 'c')).isEmpty());
    QVERIFY(reader.find(VideoFingerprint()).isEmpty());
}

void tst_ListLibrary::lostOrDamagedIndexIsBuiltAgain_data()
{
    QTest::addColumn<QByteArray>("index"); // null: deleted
    QTest::newRow("deleted") << QByteArray();
    QTest::newRow("not an index") << QByteArray("{\"lists\": {");
    QTest::newRow("empty") << QByteArray("");
}

void tst_ListLibrary::lostOrDamagedIndexIsBuiltAgain()
{
    QFETCH(QByteArray, index);
    {
        // The block ends this library's life before the index is removed, so the rebuilding is
        // left to the new library below.
        ListLibrary library(folder());
        for (const char hex : { 'a', 'b', 'c' })
            QVERIFY(library.write(video(500, hex), listDocument(1)));
    }
    const QString indexPath = QDir(folder()).filePath(QStringLiteral("index.txt"));
    QVERIFY(QFile::remove(indexPath));
    // Must be isNull() and not isEmpty(): the "empty" row is an empty but non-null array, and it
    // has to leave an index file of zero bytes rather than none.
    if (!index.isNull()) {
        // Closed at the end of this block, which puts the bytes on disk before the next library
        // reads them.
        QFile file(indexPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(index);
    }

    ListLibrary library(folder());
    // Asked before any find(), because a find() can add a missing list to the index by itself, as
    // listWithoutIndexEntryIsFound() shows. The count of 3 must come from the rebuilding.
    QCOMPARE(library.count(), 3);
    for (const char hex : { 'a', 'b', 'c' })
        QVERIFY(!library.find(video(500, hex)).isEmpty());
    QCOMPARE(ListLibrary(folder()).count(), 3); // and the index is whole again
}

void tst_ListLibrary::listWithoutIndexEntryIsFound()
{
    ListLibrary library(folder());
    QVERIFY(library.write(video(10, 'a'), listDocument(1)));
    // Written while the index could not be (or copied in by hand).
    const VideoFingerprint print = video(20, 'd');
    // Goes past the library, so the file has its proper name but the index knows nothing of it.
    QVERIFY(JsonFile::write(library.pathFor(print), listDocument(3)));

    ListLibrary other(folder());
    // A readable index is taken at its word: the second file is not counted until find() asks for
    // it by name and adds it, which takes the count from 1 to 2.
    QCOMPARE(other.count(), 1);
    QCOMPARE(other.find(print), library.pathFor(print));
    QCOMPARE(other.count(), 2);
    QCOMPARE(ListLibrary(folder()).count(), 2); // and the index now says so
}

void tst_ListLibrary::deletedListIsForgotten()
{
    const VideoFingerprint print = video(10, 'e');
    ListLibrary library(folder());
    QVERIFY(library.write(print, listDocument(1)));
    // Deleted behind the library's back, while its index still lists the file.
    QVERIFY(QFile::remove(library.pathFor(print)));

    QVERIFY(library.find(print).isEmpty());
    QCOMPARE(library.count(), 0);
    // A new library agrees, so the entry is gone for later readers too and not just from this
    // object's memory.
    QCOMPARE(ListLibrary(folder()).count(), 0);
}

void tst_ListLibrary::twoLibrariesOnOneFolderKeepEachOthersLists()
{
    const QString index = QDir(folder()).filePath(QStringLiteral("index.txt"));
    ListLibrary first(folder());
    ListLibrary second(folder());
    QCOMPARE(second.count(), 0); // read before the first writes
    QVERIFY(first.write(video(1, 'a'), listDocument(1)));
    const QDateTime firstWrote = QFileInfo(index).lastModified();
    QVERIFY(second.write(video(2, 'b'), listDocument(1)));
    const QDateTime secondWrote = QFileInfo(index).lastModified();
    // Each write after the other's within one tick of the file system's clock: the index's
    // time stays what the other library saw.
    QVERIFY(stampIndex(folder(), firstWrote));
    // With the time set back to what first saw after its own write, the time alone cannot tell it
    // that second has written since. It must still keep video 2 when it writes video 3.
    QVERIFY(first.write(video(3, 'c'), listDocument(1)));
    QVERIFY(stampIndex(folder(), secondWrote));

    QCOMPARE(ListLibrary(folder()).count(), 3);
    QCOMPARE(first.count(), 3);
    QCOMPARE(second.count(), 3);
}

void tst_ListLibrary::listsNotSeenForAYearAreRemoved()
{
    const VideoFingerprint old = video(100, 'a');
    const VideoFingerprint recent = video(200, 'b');
    const VideoFingerprint seenAgain = video(300, 'c');
    {
        ListLibrary library(folder());
        for (const VideoFingerprint &print : { old, recent, seenAgain })
            QVERIFY(library.write(print, listDocument(1)));
    }
    const QDateTime now = QDateTime::currentDateTime();
    {
        // Dates are noted in one library and judged in another, so they have to survive on disk
        // between the two.
        ListLibrary library(folder());
        library.noteSeen(old, now.addDays(-400));
        library.noteSeen(seenAgain, now.addDays(-400));
        library.noteSeen(recent, now.addDays(-300));
    }

    ListLibrary library(folder());
    library.noteSeen(seenAgain); // opened today
    // With the limit at 365 days, old (400) falls outside and recent (300) inside. seenAgain was
    // also at 400, but the later note replaces that date, which leaves one list to remove.
    const QDateTime cutoff = now.addDays(-365);
    QCOMPARE(library.countNotSeenSince(cutoff), 1);
    QCOMPARE(library.removeNotSeenSince(cutoff), 1);

    QVERIFY(!QFileInfo::exists(library.pathFor(old)));
    QVERIFY(library.find(old).isEmpty());
    QVERIFY(!library.find(recent).isEmpty());
    QVERIFY(!library.find(seenAgain).isEmpty());
    QCOMPARE(ListLibrary(folder()).count(), 2);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ListLibrary)
#include "tst_ListLibrary.moc"
