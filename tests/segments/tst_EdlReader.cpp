/*
 * Feeds edit decision lists to EdlReader and checks the recognised format, the segments and the
 * reasons for lines left out. Most cases are rows of one table, read from bytes in memory with a
 * given frame rate and video length. The segments are flattened to a short text so that a row can
 * state its expectation as a string. Separate tests look at labels and ids, and at files on disk
 * that must be refused as a whole.
 */
#include "EdlReader.h"

#include <QTemporaryDir>
#include <QTest>

// Lets QTest store the format in a table column, which goes through QVariant.
Q_DECLARE_METATYPE(EdlFormat)

namespace {

// "5000-7000 skip, 10000-12500 mute": what a test can read at a glance.
QString describe(const QList<Segment> &segments)
{
    // Only times and the mute flag are shown, so other fields are not compared by the table. An
    // empty list gives an empty string.
    QStringList parts;
    for (const Segment &segment : segments)
        parts.append(QStringLiteral("%1-%2 %3")
                         .arg(segment.startTime)
                         .arg(segment.endTime)
                         .arg(segment.muteAudio ? QStringLiteral("mute") : QStringLiteral("skip")));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_EdlReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFile_data();
    void readsFile();
    void labelsRecordsInOrder();
    void reportsFileItCannotOpen();
    void refusesFileTooLargeForAnEdl();
};

void tst_EdlReader::readsFile_data()
{
    // In these rows a rate of 0.0 stands for an unknown frame rate and a length of 0 for an
    // unknown video length, which turns off the check against the end.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("framesPerSecond");
    QTest::addColumn<qint64>("lengthMs");
    QTest::addColumn<EdlFormat>("format");
    QTest::addColumn<QString>("segments");
    QTest::addColumn<QString>("leftOut");

    const auto MPlayer = EdlFormat::MPlayer;
    const auto Kodi = EdlFormat::Kodi;

    QTest::newRow("MPlayer skip and mute")
        << QByteArray("5 7 0\n10.5 12.25 1\n") << 0.0 << qint64(0) << MPlayer
        << "5000-7000 skip, 10500-12250 mute"
        << "";
    // Times are rounded to the nearest millisecond: 9.9999 s is 9999.9 ms and becomes 10000, while
    // 8.001 s stays 8001.
    QTest::newRow("MPlayer comments and blank lines")
        << QByteArray("# made by hand\n\n5 7 0\n   \n\t# indented comment\n8.001 9.9999 1\n") << 0.0
        << qint64(0) << MPlayer << "5000-7000 skip, 8001-10000 mute"
        << "";
    QTest::newRow("Windows line ends") << QByteArray("5 7 0\r\n8 9 1\r\n") << 0.0 << qint64(0)
                                       << MPlayer << "5000-7000 skip, 8000-9000 mute"
                                       << "";
    // The literal is split because a hex escape takes in every hex digit that follows; written in
    // one piece, the 5 would become part of \xBF.
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                         "5 7 0\n")
                                           << 0.0 << qint64(0) << MPlayer << "5000-7000 skip"
                                           << "";
    // A missing action means skip. It also marks the file as Kodi, since an MPlayer line must have
    // all three fields.
    QTest::newRow("Kodi seconds without action") << QByteArray("5 7\n12.5 13\n") << 0.0 << qint64(0)
                                                 << Kodi << "5000-7000 skip, 12500-13000 skip"
                                                 << "";
    // Hours may be left out: 01:00:05.5 is 3605.5 s, 02:03.5 is 123.5 s. A half millisecond rounds
    // up, so 2.0005 s gives 2001.
    QTest::newRow("Kodi time codes")
        << QByteArray("01:00:05.5 01:00:07.250 0\n02:03.5 02:04 1\n0:00:01 0:00:02.0005\n") << 0.0
        << qint64(0) << Kodi << "3605500-3607250 skip, 123500-124000 mute, 1000-2001 skip"
        << "";
    // Action 3, a commercial break, becomes a skip. Action 2 marks a point of interest and is
    // reported as left out.
    QTest::newRow("Kodi every action")
        << QByteArray("1 2 0\n3 4 1\n5 6 2\n7 8 3\n") << 0.0 << qint64(0) << Kodi
        << "1000-2000 skip, 3000-4000 mute, 7000-8000 skip"
        << "3: scene marker (action 2), not a segment";
    QTest::newRow("Kodi comments")
        << QByteArray("## made for the holiday\n1 2 ## the intro\n\n00:03 00:04 1 ##\n") << 0.0
        << qint64(0) << Kodi << "1000-2000 skip, 3000-4000 mute"
        << "";
    // Hand-written: '#' comment lines beside time codes, which make the file a Kodi one.
    QTest::newRow("Kodi with hash comments")
        << QByteArray("# Skip list for the holiday film\n00:01:05.5 00:01:07 0\n  # the swearing\n"
                      "00:02:00 00:02:03 1\n")
        << 0.0 << qint64(0) << Kodi << "65500-67000 skip, 120000-123000 mute"
        << "";
    QTest::newRow("Kodi with BOM and Windows line ends")
        << QByteArray("\xEF\xBB\xBF"
                      "00:00:05.000 00:00:07.000 0\r\n## note\r\n00:10 00:12.5 1\r\n")
        << 0.0 << qint64(0) << Kodi << "5000-7000 skip, 10000-12500 mute"
        << "";
    // A number right after '#' is a frame, not a comment: at 25 frames per second #125 is 5000 ms
    // and #1 is 40 ms.
    QTest::newRow("frame numbers, rate known")
        << QByteArray("#125 #175 0\n#250 #300 1\n#1 #2\n") << 25.0 << qint64(0) << Kodi
        << "5000-7000 skip, 10000-12000 mute, 40-80 skip"
        << "";
    // Only the line that needs the rate is left out; the one in seconds is still read.
    QTest::newRow("frame numbers, rate unknown")
        << QByteArray("#125 #175 0\n10 12 1\n") << 0.0 << qint64(0) << Kodi << "10000-12000 mute"
        << "1: frame number #125 needs the video's frame rate, which is not known";
    // Each bad line is reported with its own number and reason, and the good record before them
    // survives. Start and end must differ, so 16 to 16 is refused like 20 to 15.
    QTest::newRow("MPlayer bad lines")
        << QByteArray("5 7 0\nabc 9 0\n10 12 4\n13 14 0 extra\n-1 2 0\n20 15 0\n16 16 1\n") << 0.0
        << qint64(0) << MPlayer << "5000-7000 skip"
        << "2: \"abc\" is not a time\n"
           "3: unknown action \"4\" (MPlayer knows 0 skip and 1 mute)\n"
           "4: expected START STOP ACTION\n"
           "5: negative time -1\n"
           "6: starts at 20.000 s, not before its end at 15.000 s\n"
           "7: starts at 16.000 s, not before its end at 16.000 s";
    // In time codes, 61 seconds or 70 minutes are refused, not carried over. The rate is given
    // here, so "#12x" fails for its form and not for want of a rate.
    QTest::newRow("Kodi bad lines")
        << QByteArray("00:61 00:62 0\n1:2:3:4 5 0\n1 2 5\n1 2 3 4\n3\n01:70:00 02:00:00\n"
                      "#12x #13 0\n-00:05 00:06\n# a single hash\n4 5\n")
        << 25.0 << qint64(0) << Kodi << "4000-5000 skip"
        << "1: \"00:61\" is not a time\n"
           "2: \"1:2:3:4\" is not a time\n"
           "3: unknown action \"5\" (Kodi knows 0 cut, 1 mute, 2 scene marker, 3 commercial "
           "break)\n"
           "4: expected START STOP [ACTION]\n"
           "5: expected START STOP [ACTION]\n"
           "6: \"01:70:00\" is not a time\n"
           "7: \"#12x\" is not a time\n"
           "8: negative time -00:05"; // "# a single hash" is a comment
    // A record that runs past the end is left out whole, not shortened, even by 1 ms. Ending
    // exactly at 60000 is allowed.
    QTest::newRow("beyond the video's end")
        << QByteArray("50 59 0\n55 60.001 1\n59 60 1\n") << 0.0 << qint64(60000) << MPlayer
        << "50000-59000 skip, 59000-60000 mute"
        << "2: ends at 60.001 s, after the video's end at 60.000 s";
    // Records are neither merged nor resolved against each other, even where a skip and a mute
    // overlap.
    QTest::newRow("overlapping records kept")
        << QByteArray("5 10 0\n8 12 1\n9 11 0\n") << 0.0 << qint64(0) << MPlayer
        << "5000-10000 skip, 8000-12000 mute, 9000-11000 skip"
        << "";
    QTest::newRow("empty file") << QByteArray() << 0.0 << qint64(0) << MPlayer << ""
                                << "";
}

void tst_EdlReader::readsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(double, framesPerSecond);
    QFETCH(qint64, lengthMs);

    const EdlReadResult result = EdlReader(framesPerSecond, lengthMs).read(file);

    // Lines left out do not make the read fail; ok() holds for rows full of bad lines too.
    QVERIFY(result.ok());
    QTEST(result.format, "format");
    QTEST(describe(result.segments), "segments");
    // Strips every "line " from the text, which lets the table write "2: ..." for short. A message
    // containing those words elsewhere would lose them as well.
    QTEST(result.leftOutText().remove(QStringLiteral("line ")), "leftOut");
}

void tst_EdlReader::labelsRecordsInOrder()
{
    // The bad line between the records must not use up a number: the labels count segments, not
    // lines, so the third line becomes "EDL 2".
    const EdlReadResult result = EdlReader().read("1 2 0\nbad\n3 4 1\n");

    QCOMPARE(result.segments.size(), 2);
    QCOMPARE(result.segments.at(0).label, QStringLiteral("EDL 1"));
    QCOMPARE(result.segments.at(1).label, QStringLiteral("EDL 2"));
    QVERIFY(result.segments.at(0).enabled);
    QVERIFY(result.segments.at(0).id != result.segments.at(1).id);
}

void tst_EdlReader::reportsFileItCannotOpen()
{
    QTemporaryDir dir;
    // The directory exists but the file was never created, so opening it fails. The error has to
    // name the file, and no segments may come back.
    const EdlReadResult result = EdlReader().readFile(dir.filePath(QStringLiteral("none.edl")));

    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(QStringLiteral("none.edl")));
    QVERIFY(result.segments.isEmpty());
}

void tst_EdlReader::refusesFileTooLargeForAnEdl()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("film.edl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize() sets the length to 64 MiB without writing any content, which keeps the test quick
    // while the reported size is far beyond an edit list.
    QVERIFY(file.resize(64 * 1024 * 1024)); // sparse: a video renamed by mistake
    file.close();

    const EdlReadResult result = EdlReader().readFile(file.fileName());

    QVERIFY(!result.ok());
    QVERIFY(result.error.contains(QStringLiteral("too large")));
}

QTEST_APPLESS_MAIN(tst_EdlReader)
#include "tst_EdlReader.moc"
