/*
 * Feeds JSON bytes through a buffer to the streaming reader and compares the outcome, the rest of
 * the document and the segments with what fromDocument makes of the parsed tree. Well-formed
 * lists, odd JSON and seeded random damage all go through compareWithDocument, so no expected
 * values are written out for them. The other tests check that a segment read and written again
 * gives the same bytes, that an identifier keeps its text, and where the size limit lies.
 */
#include "SkipListReader.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

// The streaming reader is held to what QJsonDocument makes of the same bytes.
class tst_SkipListReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQJsonDocument_data();
    void readsAsQJsonDocument();
    void damagedFilesReadAsQJsonDocument();
    void everyFieldWritesBackByteForByte_data();
    void everyFieldWritesBackByteForByte();
    void segmentIdKeepsTextThatIsNoWrittenUuid_data();
    void segmentIdKeepsTextThatIsNoWrittenUuid();
    void refusesMoreThanTheLimit();

private:
    // The default limit of 1 MiB is far above the lists made here, so it matters only to the test
    // that passes its own.
    static SkipListReader::Result streamed(const QByteArray &bytes, qint64 maxBytes = 1 << 20);
    static void compareWithDocument(const QByteArray &bytes);
};

namespace {

// The members stand in alphabetical order without spaces, as QJsonDocument writes an object in
// compact form. everyFieldWritesBackByteForByte compares bytes, so a member added here must go in
// its sorted place.
const QByteArray playerSegment = R"({"created":"2026-11-02T20:15:30","enabled":true,)"
                                 R"("endTime":9000,"id":"{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",)"
                                 R"("label":"Skip Segment","locked":false,"muteAudio":false,)"
                                 R"("startTime":4000})";

// Takes the inside of the segment array, commas included, so that rows can put in elements that
// are not segments. Empty bytes give an empty array.
QByteArray document(const QByteArray &segments)
{
    return R"({"metadata":{"author":"Anonymous"},"segments":[)" + segments
        + R"(],"version":"1.0","videoFile":{"fileName":"film.mkv","fileSize":5}})";
}

} // namespace

SkipListReader::Result tst_SkipListReader::streamed(const QByteArray &bytes, qint64 maxBytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // QVERIFY returns without a value and so does not fit a function that returns a result; qFatal
    // ends the run instead.
    if (!buffer.open(QIODevice::ReadOnly))
        qFatal("A buffer that does not open");
    return SkipListReader::read(buffer, maxBytes);
}

void tst_SkipListReader::compareWithDocument(const QByteArray &bytes)
{
    const SkipListReader::Result read = streamed(bytes);
    // Bytes that QJsonDocument refuses, or whose top level is not an object, give an empty object
    // here. The streaming reader must then report what fromDocument reports for an empty object.
    const SkipListReader::Result expected
        = SkipListReader::fromDocument(QJsonDocument::fromJson(bytes).object());
    QCOMPARE(read.outcome, expected.outcome);
    QCOMPARE(read.document, expected.document);
    QCOMPARE(read.hasSegmentArray, expected.hasSegmentArray);
    QCOMPARE(read.unusable, expected.unusable);
    QCOMPARE(read.usable.size(), expected.usable.size());
    for (qsizetype i = 0; i < read.usable.size(); ++i) {
        Segment is = read.usable.at(i);
        const Segment &was = expected.usable.at(i);
        // A segment without an identifier gets a new one each time it is read.
        if (!bytes.contains(was.id.toString().toUtf8()))
            is.id = was.id;
        QVERIFY2(is.hasSameFields(was), QJsonDocument(is.toJson()).toJson().constData());
    }
}

void tst_SkipListReader::readsAsQJsonDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("as the player writes") << document(playerSegment + "," + playerSegment);
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + document(playerSegment);
    QTest::newRow("no segments") << document({});
    QTest::newRow("every field") << document(
        R"({"action":"blank","category":"Violence","created":"2026-11-02T20:15:30Z",)"
        R"("enabled":false,"endTime":9000.75,"id":"A","label":"Fight","locked":true,)"
        R"("muteAudio":true,"severity":2,"startTime":-0})");
    // For repeated members the expected value is whichever one QJsonDocument keeps, so the
    // streaming reader has to settle on the same one.
    QTest::newRow("repeated member")
        << document(R"({"id":"x","startTime":1,"endTime":2,"startTime":5,"endTime":9,"label":1})");
    QTest::newRow("repeated top member")
        << QByteArray(R"({"version":"1.0","segments":[],"version":"2.0"})");
    QTest::newRow("repeated segments") << QByteArray(
        R"({"segments":[{"startTime":1,"endTime":2}],"segments":[{"startTime":3,"endTime":4}]})");
    QTest::newRow("segments not an array") << QByteArray(R"({"segments":{"startTime":1}})");
    QTest::newRow("segments null") << QByteArray(R"({"segments":null})");
    QTest::newRow("nested member")
        << document(R"({"id":"n","startTime":1,"label":{"a":[1,{"b":null}]},"endTime":7})");
    QTest::newRow("unknown member") << document(R"({"note":"x","startTime":1,"endTime":7})");
    QTest::newRow("elements not objects") << document(R"(1,"two",null,true,[3,{"startTime":1}])");
    QTest::newRow("no range") << document(R"({"id":"r","startTime":7,"endTime":7,"extra":[1]})");
    QTest::newRow("unknown action") << document(R"({"startTime":1,"endTime":7,"action":"fade"})");
    QTest::newRow("action not text") << document(R"({"startTime":1,"endTime":7,"action":null})");
    QTest::newRow("wrong types") << document(
        R"({"id":5,"startTime":"1","endTime":true,"label":null,"enabled":1,"created":3})");
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, and
    // 9223372036854775807 is the largest qint64. 18446744073709551615 and 1e300 lie beyond that,
    // so both ways of reading must agree on how such numbers are converted.
    QTest::newRow("large numbers") << document(
        R"({"startTime":9007199254740993,"endTime":9223372036854775807},)"
        R"({"startTime":1,"endTime":18446744073709551615},{"startTime":1,"endTime":1e300})");
    // 1E2 is 100 and 25e-1 is 2.5, so this segment also ends before it starts.
    QTest::newRow("exponents") << document(R"({"startTime":1E2,"endTime":25e-1,"severity":2.0})");
    QTest::newRow("created forms")
        << document(R"({"startTime":1,"endTime":2,"created":"2026-11-02T20:15:30+02:00"},)"
                    R"({"startTime":1,"endTime":2,"created":"2026-11-02T20:15:30.250"},)"
                    R"({"startTime":1,"endTime":2,"created":"2026-11-02"},)"
                    R"({"startTime":1,"endTime":2,"created":"2026-02-30T20:15:30"},)"
                    R"({"startTime":1,"endTime":2,"created":"2026-11-02T24:00:00"},)"
                    R"({"startTime":1,"endTime":2,"created":"yesterday"})");
    // The raw string leaves the escapes for the parser to decode, among them a NUL character and
    // an emoji written as a surrogate pair.
    QTest::newRow("escapes") << document(
        R"({"startTime":1,"endTime":2,"label":"a\"b\\c\/\u00e9\u0000\ud83d\ude00"})");
    QTest::newRow("text in UTF-8") << document(R"({"startTime":1,"endTime":2,"label":"Ü 🎬"})");
}

void tst_SkipListReader::readsAsQJsonDocument()
{
    QFETCH(QByteArray, bytes);
    compareWithDocument(bytes);
}

// What either parser refuses, or reads only by its own rules, and random damage to a list.
void tst_SkipListReader::damagedFilesReadAsQJsonDocument()
{
    // Gives an object holding that many arrays inside each other. QJsonDocument stops at 1024
    // levels, so of the depths used below 600 is within its limit and 1100 is past it.
    const auto nested = [](int depth) {
        return R"({"a":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
    };
    // The entry with an explicit size of 8 keeps the NUL byte after the closing brace, which would
    // be lost if the length were taken from the text.
    const QByteArray hand[] = {
        {},
        " \n",
        "{}",
        "[]",
        R"("text")",
        R"({"a":1} x)",
        QByteArray("{\"a\":1}\0", 8),
        R"({"a":1e400})",
        R"({"a":1e-400})",
        R"({"a":5e-324})",
        "{\"a\":\"x\ty\"}",
        R"({"a":"\ud800"})",
        "{\"a\":\"\xff\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        R"({"a":01})",
        R"({"a":1.})",
        R"({"a":[1,]})",
        nested(600),
        nested(1100),
    };
    for (const QByteArray &bytes : hand) {
        compareWithDocument(bytes);
        // A failed QCOMPARE returns only from compareWithDocument, so the loop has to ask for it.
        // The bytes are then reported percent-encoded, because they may hold control characters or
        // broken UTF-8.
        if (QTest::currentTestFailed())
            QFAIL(bytes.left(80).toPercentEncoding().constData());
    }
    const QByteArray list = document(playerSegment + "," + playerSegment + ","
                                     + R"({"startTime":1,"endTime":2,"action":"blank"})");
    // Mostly characters that mean something in JSON, then single bytes that break UTF-8 when they
    // stand alone. The draws below use sizeof - 1 to leave out the terminating NUL.
    const char tokens[] = "{}[]\",:0123456789.eE-+ tfnu\\\xff\xc3\x80";
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    QRandomGenerator random(34);
    for (int round = 0; round < 5000 && !QTest::currentTestFailed(); ++round) {
        QByteArray bytes = list;
        // The upper bound is exclusive: one to three changes a round. Each removes at most 7
        // bytes, so at most 21 go and the list never becomes empty, which the draw of a position
        // needs.
        for (int change = random.bounded(1, 4); change > 0; --change) {
            const int at = random.bounded(int(bytes.size()));
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = tokens[random.bounded(int(sizeof(tokens) - 1))];
                break;
            case 1:
                bytes.insert(at, tokens[random.bounded(int(sizeof(tokens) - 1))]);
                break;
            default:
                bytes.remove(at, random.bounded(1, 8));
                break;
            }
        }
        compareWithDocument(bytes);
        if (QTest::currentTestFailed())
            QFAIL(bytes.toPercentEncoding().constData());
    }
}

void tst_SkipListReader::everyFieldWritesBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("segment");
    QTest::newRow("as the player writes") << playerSegment;
    QTest::newRow("every field") << QByteArray(
        R"({"action":"blank","category":"Violence","created":"2026-11-02T20:15:30Z",)"
        R"("enabled":false,"endTime":9000,"id":"{3F2504E0-4F89-11D3-9A0C-0305E82C3301}",)"
        R"("label":"Fight","locked":true,"muteAudio":false,"severity":2,"startTime":4000})");
    // Here muteAudio is true and there is no action, and none may be added on writing; the row
    // above has an action and must keep it.
    QTest::newRow("text identifier, offset") << QByteArray(
        R"({"category":"Language","created":"2026-11-02T20:15:30+05:30","enabled":true,)"
        R"("endTime":9000,"id":"segment-7","label":"Mute Segment","locked":false,)"
        R"("muteAudio":true,"severity":1,"startTime":4000})");
    // An empty time and a null identifier are written back as they were, neither dropped nor
    // replaced by new ones.
    QTest::newRow("null identifier, no time")
        << QByteArray(R"({"created":"","enabled":true,"endTime":9000,)"
                      R"("id":"{00000000-0000-0000-0000-000000000000}","label":"",)"
                      R"("locked":false,"muteAudio":false,"startTime":4000})");
}

void tst_SkipListReader::everyFieldWritesBackByteForByte()
{
    QFETCH(QByteArray, segment);
    const SkipListReader::Result read = streamed(document(segment));
    QCOMPARE(read.outcome, SkipListReader::Outcome::Read);
    QCOMPARE(read.usable.size(), 1);
    QCOMPARE(QJsonDocument(read.usable.first().toJson()).toJson(QJsonDocument::Compact), segment);
}

void tst_SkipListReader::segmentIdKeepsTextThatIsNoWrittenUuid_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("written UUID") << "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}";
    QTest::newRow("upper case") << "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}";
    // This and the upper case form name the same UUID as the first row. QUuid would write them in
    // lower case with braces, so an identifier that kept only the parsed value would change the
    // text.
    QTest::newRow("no braces") << "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
    QTest::newRow("null UUID") << "{00000000-0000-0000-0000-000000000000}";
    QTest::newRow("not hex") << "{3f2504e0-4f89-11d3-9a0c-0305e82c330g}";
    QTest::newRow("other text") << "scene 1";
    QTest::newRow("empty") << "";
}

void tst_SkipListReader::segmentIdKeepsTextThatIsNoWrittenUuid()
{
    QFETCH(QString, text);
    const SegmentId id(text);
    QCOMPARE(id.toString(), text);
    QCOMPARE(SegmentId(QUtf8StringView(text.toUtf8())).toString(), text);
    QVERIFY(id == text);
    // Equal identifiers need equal hashes to be found again in a QHash or QSet.
    QCOMPARE(qHash(id), qHash(SegmentId(text)));
}

void tst_SkipListReader::refusesMoreThanTheLimit()
{
    const QByteArray bytes = document(playerSegment);
    // The limit is inclusive: a list of exactly maxBytes is read, and with one byte less allowed
    // it is refused.
    QCOMPARE(streamed(bytes, bytes.size()).outcome, SkipListReader::Outcome::Read);
    QCOMPARE(streamed(bytes, bytes.size() - 1).outcome, SkipListReader::Outcome::TooLarge);
}

QTEST_GUILESS_MAIN(tst_SkipListReader)
#include "tst_SkipListReader.moc"
