/*
 * Follows a soundprint through JSON, exported lists and the list saved beside a video. The print
 * is made of computed numbers and the videos are plain filler bytes, so nothing here decodes
 * sound. The tests share one folder and one video, and those that write the list beside the video
 * remove it at their end, so the next one starts without it. Lists are compared with their
 * metadata taken out, because that part changes with the time of saving.
 */
#include "SegmentStorage.h"
#include "Soundprint.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The "soundprint" field of a skip list: written on export when known, read back on import,
// ignored by the reader of the list beside the video, and absent from lists that never had one.
class tst_SoundprintDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printReadsBackWhatItWrites();
    void foreignPrintsAreRefused_data();
    void foreignPrintsAreRefused();
    void exportedPrintComesBackOnImport();
    void listWithPrintLoadsBesideItsVideo();
    void listWithoutPrintIsWrittenAsBefore();
    void fittedListBesideItsVideoKeepsItsPrint();

private:
    QTemporaryDir dir;
    QString video;
    Soundprint print;
    QList<Segment> segments;

    static QJsonObject withoutTimes(QJsonObject document);
};

void tst_SoundprintDocument::initTestCase()
{
    QVERIFY(dir.isValid());
    video = dir.filePath(QStringLiteral("film.mp4"));
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Filler that no player could open. The storage is given a real file of a known size, and its
    // sound is never needed here.
    file.write(QByteArray(4096, 'v'));
    file.close();
    std::vector<uint32_t> items;
    // The product wraps modulo 2^32, which is well defined for unsigned numbers. As the multiplier
    // is odd, the 500 items all differ, so a lost or swapped item shows up in the comparisons.
    for (uint32_t i = 0; i < 500; ++i)
        items.push_back(i * 2654435761u);
    // One item for every 1365 samples, which gives the rate of about 8.077 items a second checked
    // below; 500 items stand for roughly 62 s.
    print = Soundprint(items, 1365.0 / Soundprint::sampleRate, Soundprint::itemCentreSeconds);
    segments = { Segment(1000, 2000, QStringLiteral("one")),
                 Segment(5000, 7500, QStringLiteral("two")) };
}

// Takes the document by value, so removing the field leaves the caller's copy whole.
QJsonObject tst_SoundprintDocument::withoutTimes(QJsonObject document)
{
    document.remove(QStringLiteral("metadata"));
    return document;
}

void tst_SoundprintDocument::printReadsBackWhatItWrites()
{
    const QJsonObject json = print.toJson();
    QCOMPARE(json.value(QStringLiteral("algorithm")).toString(), QStringLiteral("chromaprint"));
    QVERIFY(std::abs(json.value(QStringLiteral("itemRate")).toDouble() - 8.077) < 0.001);
    const Soundprint back = Soundprint::fromJson(json);
    QVERIFY(back.items() == print.items());
    // QCOMPARE compares doubles with a relative tolerance, so a tiny rounding difference from the
    // JSON text would not fail here.
    QCOMPARE(back.secondsPerItem(), print.secondsPerItem());
}

void tst_SoundprintDocument::foreignPrintsAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("another algorithm") << "algorithm" << QJsonValue(QStringLiteral("other"));
    QTest::newRow("another version") << "version" << QJsonValue(99);
    QTest::newRow("another item rate") << "itemRate" << QJsonValue(4.0);
    QTest::newRow("damaged print") << "fingerprint" << QJsonValue(QStringLiteral("AQ!!x"));
    // A null value is the sign to remove the key instead of setting it.
    QTest::newRow("no print") << "fingerprint" << QJsonValue();
}

void tst_SoundprintDocument::foreignPrintsAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    // Starts from a valid print and changes a single key, so a refusal can come from that key
    // alone. Refusal shows as an empty print, which callers can test with isEmpty().
    QJsonObject json = print.toJson();
    if (value.isNull())
        json.remove(key);
    else
        json.insert(key, value);
    QVERIFY(Soundprint::fromJson(json).isEmpty());
}

void tst_SoundprintDocument::exportedPrintComesBackOnImport()
{
    SegmentStorage storage;
    const QString exported = dir.filePath(QStringLiteral("with-print.json"));
    QVERIFY(storage.exportSkipList(video, segments, exported, print.toJson()));
    SkipListImport import;
    QVERIFY(storage.readImport(exported, video, import));
    QCOMPARE(import.segments.size(), segments.size());
    // The import hands the print over as JSON; parsing it here checks the items themselves and not
    // merely that the field is there.
    QVERIFY(Soundprint::fromJson(import.soundprint).items() == print.items());
}

void tst_SoundprintDocument::listWithPrintLoadsBesideItsVideo()
{
    // The reader of the list beside a video passes over the field it does not use.
    SegmentStorage storage;
    // Exports to the very path where the storage looks for the video's own list, so loadSegments()
    // below reads a file that carries the extra field.
    QVERIFY(
        storage.exportSkipList(video, segments, storage.getSkipListPath(video), print.toJson()));
    QList<Segment> loaded;
    QCOMPARE(storage.loadSegments(video, loaded), SegmentStorage::LoadResult::Loaded);
    QCOMPARE(loaded.size(), segments.size());
    // The later test of the fitted list uses the same video and the same path, and must not find
    // this file there.
    QVERIFY(QFile::remove(storage.getSkipListPath(video)));
}

void tst_SoundprintDocument::listWithoutPrintIsWrittenAsBefore()
{
    SegmentStorage storage;
    const QString exported = dir.filePath(QStringLiteral("without-print.json"));
    QVERIFY(storage.exportSkipList(video, segments, exported));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!written.contains(QStringLiteral("soundprint")));
    // The exported file must hold the same content as the document built in memory, apart from the
    // metadata.
    QCOMPARE(withoutTimes(written), withoutTimes(storage.createSkipListJson(video, segments)));

    // Read and written back unchanged, it stays the same text but for the save times.
    SkipListImport import;
    QVERIFY(storage.readImport(exported, video, import));
    QVERIFY(import.soundprint.isEmpty());
    const QString again = dir.filePath(QStringLiteral("again.json"));
    // Passes on the empty print from the import. An empty one must leave the field out, not write
    // an empty field, or the comparison below would differ.
    QVERIFY(storage.exportSkipList(video, import.segments, again, import.soundprint));
    QFile againFile(again);
    QVERIFY(againFile.open(QIODevice::ReadOnly));
    // Both sides are parsed and written again in compact form, so the comparison covers keys and
    // values but not the spacing of the files.
    QCOMPARE(QJsonDocument(withoutTimes(QJsonDocument::fromJson(againFile.readAll()).object()))
                 .toJson(QJsonDocument::Compact),
             QJsonDocument(withoutTimes(written)).toJson(QJsonDocument::Compact));
}

// A list fitted to this copy is saved with the copy's print, which stays through every later load
// and save; the list of another video does not take it on.
void tst_SoundprintDocument::fittedListBesideItsVideoKeepsItsPrint()
{
    const QString besideList = SegmentStorage().getSkipListPath(video);
    {
        // The inner block destroys this storage before the next is created, so the print found
        // later has to come from what was saved and not from memory.
        SegmentStorage storage(dir.filePath(QStringLiteral("library")), nullptr);
        // Set before saving, as the list written by saveSegments() is to carry it.
        storage.setSoundprint(video, print.toJson());
        QVERIFY(storage.saveSegments(video, segments));
    }
    SegmentStorage reopened(dir.filePath(QStringLiteral("library")), nullptr);
    QList<Segment> loaded;
    QCOMPARE(reopened.loadSegments(video, loaded), SegmentStorage::LoadResult::Loaded);
    QVERIFY(Soundprint::fromJson(reopened.soundprint(video)).items() == print.items());
    // A real change to the list, made by a storage that was never given the print directly. The
    // save must still write the print along with the three segments.
    loaded.append(Segment(9000, 9500, QStringLiteral("three")));
    QVERIFY(reopened.saveSegments(video, loaded));
    SkipListImport read;
    // Reads the file beside the video itself, since asking the storage would not show whether the
    // print had reached that file.
    QVERIFY(reopened.readImport(besideList, video, read));
    QCOMPARE(read.segments.size(), loaded.size());
    QVERIFY(Soundprint::fromJson(read.soundprint).items() == print.items());

    const QString other = dir.filePath(QStringLiteral("other.mp4"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Differs from the first video in name, size and content, so the two cannot be taken for the
    // same film.
    file.write(QByteArray(8192, 'o'));
    file.close();
    // Asked of the storage that has just loaded and saved the first video's print, which is where
    // a print kept without regard to its video would leak into another list.
    QVERIFY(reopened.soundprint(other).isEmpty());
    QVERIFY(!reopened.createSkipListJson(other, segments).contains(QStringLiteral("soundprint")));
    QVERIFY(QFile::remove(besideList));
}

QTEST_GUILESS_MAIN(tst_SoundprintDocument)
#include "tst_SoundprintDocument.moc"
