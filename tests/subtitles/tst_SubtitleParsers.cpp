/*
 * Checks the path from raw bytes to cues: SubtitleDecoder turns bytes into text, and
 * SubtitleFile::parse turns the text into cues and problems according to the file name. The parse
 * table works in memory, while the encoding tests write a temporary file and go through
 * SubtitleFile::read. The remaining tests cover cue line numbers, the search for subtitles next to
 * a video, and a path that cannot be opened. Results are flattened to strings first, so that a
 * failed comparison prints something readable.
 */
#include "SubtitleDecoder.h"
#include "SubtitleFile.h"

#include <QTemporaryDir>
#include <QTest>

// Each cue as "start-end text", lines of the text joined by '|'; each problem as "line: reason".
namespace {

// Copies the text of a cue before replacing its line breaks, because QString::replace changes the
// string it is called on and the parse is const.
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

// The UTF-8 byte order mark, put in front of test input to show that it does not end up in the
// cues.
const QByteArray bom("\xEF\xBB\xBF");

} // namespace

class tst_SubtitleParsers : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void encoding_data();
    void encoding();
    void cueLines();
    void filesBeside();
    void unreadableFile();
};

void tst_SubtitleParsers::parse_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<QStringList>("problems");

    // 00:01:02,050 is 62 seconds and 50 milliseconds, hence 62050. The coordinates after the end
    // time, the italic tags and the braced override must all vanish from the result.
    QTest::newRow("srt") << "a.srt"
                         << QByteArray(
                                "1\n00:00:01,000 --> 00:00:02,500\nHello <i>there</i>\nfriend\n\n"
                                "2\n00:01:02,050 --> 00:01:03,000 X1:10 X2:20\n{\\an8}Top\n")
                         << QStringList { "1000-2500 Hello there|friend", "62050-63000 Top" }
                         << QStringList {};
    // The first cue has no counter line and the second has one. Neither the extra blank lines nor
    // the 7 may turn into cue text or a problem.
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

    // Hours may be left out, so 00:01.000 is 1000, while 01:00:00.000 is 3600000. Comment and
    // style blocks, the cue identifier and the settings after the end time give no cue and no
    // problem. An escaped less-than sign must survive as text instead of being removed as the
    // start of a tag.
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
    // A missing header is noted as a problem, but the cue is still returned, so a parse can hold
    // both.
    QTest::newRow("vtt without header still read")
        << "a.vtt" << QByteArray("00:01.000 --> 00:02.000\nA\n") << QStringList { "1000-2000 A" }
        << QStringList { "1: no \"WEBVTT\" header" };

    const QByteArray assHeader("[Script Info]\nTitle: x\n\n[V4+ Styles]\n"
                               "Format: Name, Fontname\nStyle: Default,Arial\n\n[Events]\n");
    // The fractions are hundredths of a second: 0:00:01.50 is 1500. Text is the last field and may
    // itself contain commas, so "Hello, you" must not be split. \N becomes a line break and \h a
    // space.
    QTest::newRow("ass") << "a.ass"
                         << assHeader
            + "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
              "Comment: 0,0:00:00.00,0:00:09.00,Default,,0,0,0,,not a cue\n"
              "Dialogue: 0,0:00:01.50,0:00:03.00,Default,,0,0,0,,{\\i1}Hello{\\i0}, you\\Nthere\n"
              "Dialogue: 0,0:00:02.00,0:00:02.50,Default,,0,0,0,,Over\\hlap\n"
                         << QStringList { "1500-3000 Hello, you|there", "2000-2500 Over lap" }
                         << QStringList {};
    // Marked stands where the other rows have Layer, and its value "Marked=0" is not a plain
    // number. There are no script info or style sections before the events either.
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
    // The same kind of line under another section is neither a cue nor a problem.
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

    // Ends right after the timing line, so whatever a row appends becomes the text of the single
    // cue.
    const QByteArray srt("1\n00:00:01,000 --> 00:00:02,000\n");
    QTest::newRow("utf-8") << "a.srt" << srt + "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80\n"
                           << QStringLiteral("Café — \U0001F600") << "UTF-8";
    QTest::newRow("utf-8 with bom") << "a.srt" << bom + srt + "Caf\xC3\xA9\n"
                                    << QStringLiteral("Café") << "UTF-8";
    // 0xE9 would begin a three-byte UTF-8 sequence, but a space follows it, so the bytes are not
    // valid UTF-8 and Latin-1 is expected instead.
    QTest::newRow("latin-1") << "a.srt" << srt + "Caf\xE9 \xE0 la cr\xE8me\n"
                             << QStringLiteral("Café à la crème") << "Latin-1";
    // The literal is split before the last "e" because a hex escape takes in as many hex digits as
    // follow it; unsplit, the "e" would become part of \x9F.
    QTest::newRow("vtt with bom") << "a.vtt"
                                  << bom
            + "WEBVTT\n\n00:01.000 --> 00:02.000\nStra\xC3\x9F"
              "e\n" << QStringLiteral("Straße")
                                  << "UTF-8";
    // There is no Format line here, so the fields have to be found by a default order.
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

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes, which must be on disk before read opens the same path.
    file.close();

    const SubtitleFile read = SubtitleFile::read(path);
    QVERIFY(read.readable);
    QCOMPARE(SubtitleDecoder::encodingName(read.encoding), encoding);
    // Prints the problems on failure, which tells more than a wrong cue count would.
    QVERIFY2(read.parsed.problems.isEmpty(), qPrintable(problemTexts(read.parsed).join('\n')));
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
    // Leading blank lines count: two of them and the counter put the first timing line at 4,
    // counted from 1.
    QCOMPARE(parsed.cues.at(0).line, 4);
    QCOMPARE(parsed.cues.at(1).line, 8);
}

void tst_SubtitleParsers::filesBeside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The brackets matter: taken as a wildcard pattern, "film [1]" would match "film 1" and not
    // this name. Names with an added language part, another base name or another extension must be
    // left out. The files stay empty, as just their names are looked at.
    for (const char *name : { "film [1].mp4", "film [1].srt", "film [1].EN.srt", "film [1].VTT",
                              "film [1].txt", "film.srt", "film [1].ass" }) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList found
        = SubtitleFile::filesBeside(dir.filePath(QStringLiteral("film [1].mp4")));
    QStringList names;
    for (const QString &path : found)
        names << QFileInfo(path).fileName();
    // The order is checked too: upper-case "VTT" comes before lower-case "ass". The extra
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(names, (QStringList { "film [1].VTT", "film [1].ass", "film [1].srt" }));
}

void tst_SubtitleParsers::unreadableFile()
{
    const SubtitleFile missing = SubtitleFile::read(QStringLiteral("/nonexistent/x.srt"));
    QVERIFY(!missing.readable);
    QCOMPARE(missing.parsed.problems.size(), 1);
    QCOMPARE(missing.parsed.problems.first().line, 0);
}

QTEST_APPLESS_MAIN(tst_SubtitleParsers)
#include "tst_SubtitleParsers.moc"
