/*
 * Checks subtitle parsing on two routes and compares the results as plain strings. One route hands
 * decoded text to SubtitleFile::parse(). The other writes bytes to a temporary file and goes
 * through SubtitleFile::read(), which delivers cues by callback. The data functions fill tables
 * with a file name and what is expected or needed to build it, and the test of the same name runs
 * once for each row. The last tests set the two routes against each other on a long file and check
 * that a cancelled read delivers nothing.
 */
#include "SubtitleDecoder.h"
#include "SubtitleFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// Each cue as "start-end text", lines of the text joined by '|'; each problem as "line: reason".
namespace {

// Keeps the order of the cues, so a comparison checks order as well as content. The text goes in
// by the last arg(), after both times, so a "%1" inside a cue would not be taken for a
// placeholder.
QStringList cueTexts(const SubtitleParse &parse)
{
    QStringList texts;
    for (const SubtitleCue &cue : parse.cues)
        texts << QStringLiteral("%1-%2 %3")
                     .arg(cue.startTime)
                     .arg(cue.endTime)
                     .arg(QString(cue.text).replace(QLatin1Char('\n'), QLatin1Char('|')));
    return texts;
}

QStringList problemTexts(const SubtitleParse &parse)
{
    QStringList texts;
    for (const SubtitleProblem &problem : parse.problems)
        texts << QStringLiteral("%1: %2").arg(problem.line).arg(problem.reason);
    return texts;
}

// The three bytes of the UTF-8 byte order mark, put before the text in some encoding rows.
const QByteArray bom("\xEF\xBB\xBF");

// A file read from disk as the scan reads it, a piece at a time, its cues gathered.
struct ReadFile
{
    // What read() returned: whether the file was readable, its encoding and its problems.
    SubtitleFile file;
    // The cues from the callback and a copy of the problems, in the shape cueTexts() and
    // problemTexts() take.
    SubtitleParse parsed;
};

ReadFile readFile(const QString &path)
{
    ReadFile read;
    const std::atomic_bool cancel { false };
    std::atomic_int percent { 0 };
    // The callback holds a reference to the local result, so it may run only until read() returns.
    // The percentage is required by the call but not looked at here.
    read.file = SubtitleFile::read(
        path, [&read](SubtitleCue &&cue) { read.parsed.cues.append(std::move(cue)); }, cancel,
        percent);
    read.parsed.problems = read.file.problems;
    return read;
}

// Returns void because QVERIFY leaves the function with a bare return. A failed open is recorded
// as a test failure, but the caller goes on. The file is closed when the function ends, so the
// bytes can be read back afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes written to a file of that name in a folder of its own, and read.
ReadFile readBytes(const QString &fileName, const QByteArray &bytes)
{
    // The folder is removed when this function returns, so the file is read to its end before that
    // and only the gathered result leaves.
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    writeFile(path, bytes);
    return readFile(path);
}

} // namespace

class tst_SubtitleParsers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data", so the two must be renamed
    // together.
    void parse_data();
    void parse();
    void encoding_data();
    void encoding();
    void cueLines();
    void filesBeside();
    void unreadableFile();
    void readInPiecesAsWhole_data();
    void readInPiecesAsWhole();
    void cancelledReadStops();
};

void tst_SubtitleParsers::parse_data()
{
    // The column names and types must match the QFETCH lines in parse(), and each row streams its
    // values in this order.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<QStringList>("problems");

    // Tags, the position after the end time and the {\an8} override leave no trace in the text.
    // Times become milliseconds: 00:01:02,050 is 62 * 1000 + 50 = 62050.
    QTest::newRow("srt") << "a.srt"
                         << QByteArray(
                                "1\n00:00:01,000 --> 00:00:02,500\nHello <i>there</i>\nfriend\n\n"
                                "2\n00:01:02,050 --> 00:01:03,000 X1:10 X2:20\n{\\an8}Top\n")
                         << QStringList { "1000-2500 Hello there|friend", "62050-63000 Top" }
                         << QStringList {};
    // Blank lines before the first cue, a cue without a counter and a doubled blank line between
    // cues must all pass without a problem being reported.
    QTest::newRow("srt crlf, no counter, extra blank lines")
        << "a.srt"
        << QByteArray("\r\n\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n\r\n"
                      "7\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n")
        << QStringList { "1000-2000 One", "3000-4000 Two" } << QStringList {};
    QTest::newRow("srt overlapping cues kept")
        << "a.srt"
        << QByteArray("1\n00:00:01,000 --> 00:00:05,000\nLong\n\n"
                      "2\n00:00:02,000 --> 00:00:03,000\nInside\n")
        << QStringList { "1000-5000 Long", "2000-3000 Inside" } << QStringList {};
    QTest::newRow("srt malformed cues skipped")
        << "a.srt"
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nGood\n\n"
                      "2\n00:00:03,000 00:00:04,000\nNo arrow\n\n"
                      "3\n00:00:05,000 --> 00:00:04,000\nBackwards\n\n"
                      "4\n00:00:75,000 --> 00:00:80,000\nBad seconds\n\n"
                      "5\n00:00:09,000 --> soon\nBad end\n\n"
                      "6\n00:00:10,000 --> 00:00:11,000\nAlso good\n")
        << QStringList { "1000-2000 Good", "10000-11000 Also good" }
        << QStringList { "6: no timing line (\"start --> end\")", "10: ends before it starts",
                         "14: unreadable start time", "18: unreadable end time" };

    // The title, header line, NOTE and STYLE blocks, cue name, cue settings and voice tag are
    // passed over silently, and entities are decoded. Hours may be left out: 00:01.000 is 1000 and
    // 01:00:00.000 is 3600000.
    QTest::newRow("vtt") << "a.vtt"
                         << QByteArray("WEBVTT - a title\nKind: captions\n\n"
                                       "NOTE a comment\nover two lines\n\n"
                                       "STYLE\n::cue { color: red }\n\n"
                                       "intro\n00:01.000 --> 00:02.000 align:start position:10%\n"
                                       "<v Bob>Hi &amp; <b>bye</b></v>\n\n"
                                       "01:00:00.000 --> 01:00:01.500\nLate &lt;3\n")
                         << QStringList { "1000-2000 Hi & bye", "3600000-3601500 Late <3" }
                         << QStringList {};
    QTest::newRow("vtt overlapping and malformed")
        << "a.vtt"
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:04.000\nA\n\n00:02.000 --> 00:03.000\nB\n\n"
                      "id\n00:05.000 --> 00:xx.000\nC\n")
        << QStringList { "1000-4000 A", "2000-3000 B" }
        << QStringList { "10: unreadable end time" };
    QTest::newRow("vtt without header still read")
        << "a.vtt" << QByteArray("00:01.000 --> 00:02.000\nA\n") << QStringList { "1000-2000 A" }
        << QStringList { "1: no \"WEBVTT\" header" };

    const QByteArray assHeader("[Script Info]\nTitle: x\n\n[V4+ Styles]\n"
                               "Format: Name, Fontname\nStyle: Default,Arial\n\n[Events]\n");
    // Text is the last field, so the comma in "Hello, you" belongs to it and does not split it. \N
    // becomes a line break and \h a space. Fractions are hundredths: 1.50 seconds is 1500.
    QTest::newRow("ass") << "a.ass"
                         << assHeader
            + "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
              "Comment: 0,0:00:00.00,0:00:09.00,Default,,0,0,0,,not a cue\n"
              "Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,{\\i1}Hello{\\i0}, you\\Nthere\n"
              "Dialogue: 0,0:00:02.00,0:00:02.50,Default,,0,0,0,,Over\\hlap\n"
                         << QStringList { "1500-3000 Hello, you|there", "2000-2500 Over lap" }
                         << QStringList {};
    // The first field is called Marked and holds "Marked=0", which is not a plain number, and the
    // cue must be read all the same.
    QTest::newRow("ssa with its own field order")
        << "a.ssa"
        << QByteArray("[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, "
                      "MarginV, Effect, Text\n"
                      "Dialogue: Marked=0,0:00:04.00,0:00:05.00,Default,,0000,0000,0000,,Old\n")
        << QStringList { "4000-5000 Old" } << QStringList {};
    QTest::newRow("ass malformed dialogue skipped")
        << "a.ass"
        << assHeader
            + "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
              "Dialogue: 0,0:00:01.00,0:00:02.00\n"
              "Dialogue: 0,0:00:0x.00,0:00:02.00,Default,,0,0,0,,Bad\n"
              "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,Good\n"
        << QStringList { "3000-4000 Good" }
        << QStringList { "10: too few fields", "11: unreadable start time" };
    // A Dialogue line in another section is neither a cue nor a problem.
    QTest::newRow("ass dialogue outside events ignored")
        << "a.ass" << QByteArray("[Script Info]\nDialogue: 0,0:00:01.00,0:00:02.00,,,,,,,x\n")
        << QStringList {} << QStringList {};
}

void tst_SubtitleParsers::parse()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, cues);
    QFETCH(QStringList, problems);

    // The text comes from the row's bytes and only the name is passed along, so this route needs
    // no file on disk.
    const SubtitleParse parsed = SubtitleFile::parse(SubtitleDecoder::decode(bytes), fileName);
    QCOMPARE(cueTexts(parsed), cues);
    QCOMPARE(problemTexts(parsed), problems);
}

void tst_SubtitleParsers::encoding_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");

    // A cue without its text; each row that uses it appends the text in its own encoding.
    const QByteArray srt("1\n00:00:01,000 --> 00:00:02,000\n");
    // Holds characters of two, three and four bytes, so every longer UTF-8 length is met.
    QTest::newRow("utf-8") << "a.srt" << srt + "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80\n"
                           << QStringLiteral("Café — \U0001F600") << "UTF-8";
    QTest::newRow("utf-8 with bom") << "a.srt" << bom + srt + "Caf\xC3\xA9\n"
                                    << QStringLiteral("Café") << "UTF-8";
    // The byte E9 would open a three-byte character in UTF-8, but a space follows it, so the text
    // is not valid UTF-8 and must be read as Latin-1.
    QTest::newRow("latin-1") << "a.srt" << srt + "Caf\xE9 \xE0 la cr\xE8me\n"
                             << QStringLiteral("Café à la crème") << "Latin-1";
    // A mark left in the text would stand before "WEBVTT" and hide the header, which would show as
    // a problem. The literal is split before the "e" because a hex escape would otherwise swallow
    // that letter as a further digit.
    QTest::newRow("vtt with bom") << "a.vtt"
                                  << bom
            + "WEBVTT\n\n00:01.000 --> 00:02.000\nStra\xC3\x9F"
              "e\n" << QStringLiteral("Straße")
                                  << "UTF-8";
    // The events section has no Format line, so the fields must be found by a default order. The
    // carriage return must not stay at the end of the text.
    QTest::newRow("ass latin-1 crlf")
        << "a.ass"
        << QByteArray("[Events]\r\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Ni\xF1o\r\n")
        << QStringLiteral("Niño") << "Latin-1";
}

void tst_SubtitleParsers::encoding()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, encoding);

    const ReadFile read = readBytes(fileName, bytes);
    QVERIFY(read.file.readable);
    QCOMPARE(SubtitleDecoder::encodingName(read.file.encoding), encoding);
    QVERIFY2(read.parsed.problems.isEmpty(), qPrintable(problemTexts(read.parsed).join('\n')));
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(read.parsed.cues.size(), 1);
    QCOMPARE(read.parsed.cues.first().text, text);
}

void tst_SubtitleParsers::cueLines()
{
    const SubtitleParse parsed = SubtitleFile::parse(
        QStringLiteral("\n\n1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> "
                       "00:00:04,000\nB\n"),
        QStringLiteral("x.srt"));
    QCOMPARE(parsed.cues.size(), 2);
    QCOMPARE(parsed.cues.at(0).line, 4);
    QCOMPARE(parsed.cues.at(1).line, 8);
}

void tst_SubtitleParsers::filesBeside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The brackets would be a character set in a wildcard pattern, so the names must be matched
    // literally. The extension may be in capitals, but another base name, an extra "EN" part or a
    // .txt ending rules a file out.
    for (const char *name : { "film [1].mp4", "film [1].srt", "film [1].EN.srt", "film [1].VTT",
                              "film [1].txt", "film.srt", "film [1].ass" }) {
        // Opening for writing creates an empty file, so the search must go by names alone.
        QFile file(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList found
        = SubtitleFile::filesBeside(dir.filePath(QStringLiteral("film [1].mp4")));
    QStringList names;
    for (const QString &path : found)
        names << QFileInfo(path).fileName();
    // The expected order puts capitals before small letters, hence VTT first. The parentheses keep
    // the commas of the list from splitting the macro's arguments.
    QCOMPARE(names, (QStringList { "film [1].VTT", "film [1].ass", "film [1].srt" }));
}

void tst_SubtitleParsers::unreadableFile()
{
    const ReadFile missing = readFile(QStringLiteral("/nonexistent/x.srt"));
    QVERIFY(!missing.file.readable);
    QCOMPARE(missing.parsed.problems.size(), 1);
    QCOMPARE(missing.parsed.problems.first().line, 0);
}

// A file is read in pieces: a line end, a letter of two bytes or a cue cut between two pieces
// reads as the whole text does.
void tst_SubtitleParsers::readInPiecesAsWhole_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("encoding");

    QTest::newRow("srt utf-8 crlf") << "a.srt"
                                    << "UTF-8";
    QTest::newRow("srt utf-16 le") << "a.srt"
                                   << "UTF-16LE";
    QTest::newRow("vtt utf-16 be") << "a.vtt"
                                   << "UTF-16BE";
    QTest::newRow("ass utf-8") << "a.ass"
                               << "UTF-8";
}

void tst_SubtitleParsers::readInPiecesAsWhole()
{
    QFETCH(QString, fileName);
    QFETCH(QString, encoding);

    const bool ass = fileName.endsWith(QLatin1String(".ass"));
    QString text = fileName.endsWith(QLatin1String(".vtt"))
        ? QStringLiteral("WEBVTT\r\n\r\n")
        : (ass ? QStringLiteral("[Events]\r\n") : QString());
    // Cues of uneven lengths, so that the pieces end everywhere in them.
    for (int i = 0; i < 20000; ++i) {
        // One to seven words and the cue's index: 0 gives "Café 0" and 8 gives "Café Café 8". The
        // index makes each text unique, so a lost, doubled or swapped cue shows.
        const QString words = QStringLiteral("Café ").repeated(i % 7 + 1) + QString::number(i);
        // Cue i starts at i seconds and lasts half a second: 61 gives 0:01:01.00 to 0:01:01.50.
        // Minutes wrap after an hour, so cue 3600 has the times of cue 0 again and the file is not
        // in order of time.
        if (ass)
            text += QStringLiteral("Dialogue: 0,0:%1:%2.00,0:%1:%2.50,Default,,0,0,0,,%3\r\n")
                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(words);
        else
            text += QStringLiteral("%1\r\n00:%2:%3.000 --> 00:%2:%3.500\r\n%4\r\n\r\n")
                        .arg(i + 1)
                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(words);
    }
    // SRT writes a comma before the milliseconds. The patterns include the arrow or the line end,
    // so only timings are touched.
    if (!ass)
        text.replace(QStringLiteral(".000 -->"), QStringLiteral(",000 -->"))
            .replace(QStringLiteral(".500\r\n"), QStringLiteral(",500\r\n"));
    // Turns the commas back into points for WebVTT; neither the header nor the words contain a
    // comma.
    if (fileName.endsWith(QLatin1String(".vtt")))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    // No flag asks for a byte order mark, so the UTF-16 rows must be recognised without one.
    QStringEncoder encoder(encoding.toLatin1().constData());
    const QByteArray bytes = encoder.encode(text);
    const ReadFile read = readBytes(fileName, bytes);
    QVERIFY(read.file.readable);
    const SubtitleParse whole = SubtitleFile::parse(text, fileName);
    // Without this count, two routes that both found nothing would agree and pass.
    QCOMPARE(whole.cues.size(), 20000);
    QCOMPARE(cueTexts(read.parsed), cueTexts(whole));
    QCOMPARE(problemTexts(read.parsed), problemTexts(whole));
}

void tst_SubtitleParsers::cancelledReadStops()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.srt"));
    // A thousand good cues, so that a count of zero can come only from the cancelling.
    writeFile(path, QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n").repeated(1000));
    // Set before the call, so the read meets it from the start.
    const std::atomic_bool cancel { true };
    std::atomic_int percent { 0 };
    int cues = 0;
    const SubtitleFile file = SubtitleFile::read(
        path, [&cues](SubtitleCue &&) { ++cues; }, cancel, percent);
    // A cancelled read reports the file as not readable, just as a missing one does.
    QVERIFY(!file.readable);
    QCOMPARE(cues, 0);
}

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(tst_SubtitleParsers)
#include "tst_SubtitleParsers.moc"
