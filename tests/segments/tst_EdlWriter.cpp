/*
 * Checks the EDL text made from segments and that EdlReader gets the same segments back from it.
 * One table pins the exact bytes and the count of disabled segments left out. For Kodi,
 * overlapping records are written as they are; for MPlayer they are joined, split or moved so that
 * each record starts after the one above it has stopped. The round trip goes through a real file
 * and compares only enabled segments. The last test makes a write fail and requires the file that
 * was there before to remain.
 */
#include "EdlReader.h"
#include "EdlWriter.h"

#include "FullDisk.h"
#include "TestSegments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(EdlFormat)

using namespace TestSegments;

namespace {

// Start, end and action of each enabled segment, in time order: what a round trip keeps.
QString describeEnabled(QList<Segment> segments)
{
    // The sort goes by start time alone, and being stable it keeps segments with equal starts in
    // list order, so the text comes out the same on each run. The list is a copy, so the caller's
    // order is not touched.
    std::stable_sort(segments.begin(), segments.end());
    QStringList parts;
    for (const Segment &segment : segments)
        if (segment.enabled)
            parts.append(QStringLiteral("%1-%2 %3")
                             .arg(segment.startTime)
                             .arg(segment.endTime)
                             .arg(segment.muteAudio ? 1 : 0));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_EdlWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesRecords_data();
    void writesRecords();
    void roundTrip_data();
    void roundTrip();
    void failedWriteLeavesFileWhole();
};

void tst_EdlWriter::writesRecords_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<EdlFormat>("format");
    QTest::addColumn<QByteArray>("text");
    // Counts only segments dropped for being disabled; a mute swallowed by a skip is not included.
    QTest::addColumn<int>("disabledLeftOut");

    const auto MPlayer = EdlFormat::MPlayer;
    const auto Kodi = EdlFormat::Kodi;

    // The input is out of order on purpose, and the seconds are written with three decimals even
    // when these are zero.
    QTest::newRow("skip and mute, in time order")
        << QList<Segment> { mute(10000, 12500), skip(5000, 7001) } << MPlayer
        << QByteArray("5.000 7.001 0\n10.000 12.500 1\n") << 0;
    QTest::newRow("disabled left out") << QList<Segment> { skip(1, 2), disabled(mute(3, 4)) }
                                       << Kodi << QByteArray("0.001 0.002 0\n") << 1;
    // The skip that starts at 10000, just where another one ends, stays a record of its own.
    QTest::newRow("Kodi keeps overlaps")
        << QList<Segment> { skip(5000, 10000), mute(8000, 12000), skip(10000, 11000) } << Kodi
        << QByteArray("5.000 10.000 0\n8.000 12.000 1\n10.000 11.000 0\n") << 0;
    // Long times stay plain seconds, not hours and minutes: 3 h is 10800 s, and the 123 ms become
    // the decimals.
    QTest::newRow("long times") << QList<Segment> { skip(3 * 3600 * 1000 + 123,
                                                         3 * 3600 * 1000 + 60000) }
                                << MPlayer << QByteArray("10800.123 10860.000 0\n") << 0;
    // MPlayer drops a record that starts before or where the one above it stopped.
    QTest::newRow("MPlayer joins adjoining skips")
        << QList<Segment> { skip(15000, 16000), skip(16000, 17500) } << MPlayer
        << QByteArray("15.000 17.500 0\n") << 0;
    // The joined record ends at the latest end, not at the last one: the third mute stops at
    // 22.600, inside the 23.000 already reached.
    QTest::newRow("MPlayer joins overlapping mutes")
        << QList<Segment> { mute(20000, 22000), mute(21000, 23000), mute(22500, 22600) } << MPlayer
        << QByteArray("20.000 23.000 1\n") << 0;
    // A skip and a mute cannot be joined, so the later record gives up its first millisecond:
    // 36.000 becomes 36.001.
    QTest::newRow("MPlayer: skip after mute starts a millisecond later")
        << QList<Segment> { mute(34000, 36000), skip(36000, 37500) } << MPlayer
        << QByteArray("34.000 36.000 1\n36.001 37.500 0\n") << 0;
    // The mute is cut in two around the skip. Both records that follow another start a millisecond
    // late, at 12.001 and 14.001.
    QTest::newRow("MPlayer: skip wins over a mute across it")
        << QList<Segment> { mute(10000, 20000), skip(12000, 14000) } << MPlayer
        << QByteArray("10.000 12.000 1\n12.001 14.000 0\n14.001 20.000 1\n") << 0;
    // The skip already hides the sound, so the mute within it leaves no record.
    QTest::newRow("MPlayer: mute inside a skip")
        << QList<Segment> { skip(1000, 9000), mute(2000, 3000) } << MPlayer
        << QByteArray("1.000 9.000 0\n") << 0;
    QTest::newRow("nothing enabled")
        << QList<Segment> { disabled(skip(1000, 2000)) } << MPlayer << QByteArray() << 1;
}

void tst_EdlWriter::writesRecords()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(EdlFormat, format);

    const EdlWriteResult result = EdlWriter::write(segments, format);

    QTEST(result.text, "text");
    QTEST(result.disabledLeftOut, "disabledLeftOut");
    // Each record is one line with a line end, the last one included, so line ends and records
    // must agree in number.
    QCOMPARE(result.records, int(result.text.count('\n')));
}

void tst_EdlWriter::roundTrip_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<EdlFormat>("format");

    // Gaps lie between the enabled segments, so the MPlayer form has nothing to join or move and
    // must read back exactly. The times cover less than a second (42 ms) up to nearly three hours
    // (10740999 ms).
    const QList<Segment> separate { skip(5000, 7000), mute(10001, 12999), skip(42, 999),
                                    disabled(skip(1000, 2000)),
                                    mute(3600 * 1000 + 1, 2 * 3600 * 1000 + 59 * 60000 + 999) };
    QTest::newRow("MPlayer") << separate << EdlFormat::MPlayer;
    QTest::newRow("Kodi") << separate << EdlFormat::Kodi;
    // Kodi only, since the MPlayer form would change these times. Two segments share the start
    // 8000, so their order must survive as well.
    QTest::newRow("Kodi with overlaps")
        << QList<Segment> { skip(5000, 10000), mute(8000, 12000), skip(8000, 12000) }
        << EdlFormat::Kodi;
}

void tst_EdlWriter::roundTrip()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(EdlFormat, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.edl"));

    QVERIFY(EdlWriter::writeFile(path, segments, format).ok());
    const EdlReadResult read = EdlReader().readFile(path);

    QVERIFY(read.ok());
    QVERIFY(read.leftOut.isEmpty());
    // Labels and ids are not compared, because a record holds just start, stop and action.
    QCOMPARE(describeEnabled(read.segments), describeEnabled(segments));
}

void tst_EdlWriter::failedWriteLeavesFileWhole()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.edl"));
    {
        // The inner scope closes the file, and so writes its bytes out, before the writer is
        // pointed at the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1 2 0\n");
    }
    // Half-second gaps keep the records from being joined, so the text runs to 1000 lines and more
    // than 17000 bytes, far larger than the file it would replace.
    QList<Segment> many;
    for (int i = 0; i < 1000; ++i)
        many.append(skip(i * 1000, i * 1000 + 500));
    // Declared outside the scope below, so that it outlives the full disk and is checked once
    // files can be written again.
    EdlWriteResult result;
    {
        const FullDisk fullDisk;
        QVERIFY(fullDisk.isActive());
        result = EdlWriter::writeFile(path, many, EdlFormat::MPlayer);
    }

    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(QStringLiteral("list.edl")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1 2 0\n"));
    // Hidden files are counted too, so a temporary file left behind by the failed write would make
    // this 2.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
#else
    QSKIP("needs a file size limit");
#endif
}

QTEST_APPLESS_MAIN(tst_EdlWriter)
#include "tst_EdlWriter.moc"
