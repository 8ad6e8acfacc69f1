/*
 * Draws random segments from fixed seeds and compares what the writer appends with Qt's own
 * output, first segment by segment, then for a whole document that may also hold array entries
 * that are no segments. anySegment supplies the segments for both and takes their texts from
 * anyText.
 */
#include "SkipListWriter.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

// The writer is held to QJsonDocument's compact form of the same document, byte for byte.
class tst_SkipListWriter : public QObject
{
    Q_OBJECT

private slots:
    void segmentsWriteAsQJsonDocument();
    void documentWritesAsQJsonDocument_data();
    void documentWritesAsQJsonDocument();
};

namespace {

// Text of every kind a hand-edited list may hold: quotes, backslashes, control characters,
// accents, emoji and surrogates without their pair.
QString anyText(QRandomGenerator &random)
{
    // The two surrogate halves stand in the table twice, so that real pairs come up as well as
    // lone and reversed halves.
    static const char16_t units[]
        = { u'a', u'Z', u' ', u'"', u'\\', u'/',   0x00,   0x01,   0x08,   0x09,   0x0a,
            0x0c, 0x0d, 0x1f, 0x7f, 0xe9,  0x20ac, 0xfeff, 0xd83c, 0xdfac, 0xdfac, 0xd83c };
    QString text;
    // Gives 0 to 11 units, so empty text occurs too.
    for (int i = random.bounded(0, 12); i > 0; --i)
        text += QChar(units[random.bounded(int(std::size(units)))]);
    return text;
}

Segment anySegment(QRandomGenerator &random)
{
    // The start stays below 1000000 and the end does not, so the range is never empty.
    Segment segment(random.bounded(1000000), 1000000 + random.bounded(1000000), anyText(random));
    // About one segment in four gets arbitrary text as its identifier, which then needs escaping
    // like a label.
    if (random.bounded(4) == 0)
        segment.id = anyText(random);
    segment.enabled = random.bounded(2) == 0;
    segment.locked = random.bounded(2) == 0;
    // Draws the values 0 to 2 here and 0 to 6 for the category; an enumerator beyond these is not
    // covered until the bound is raised.
    segment.setAction(Segment::Action(random.bounded(3)));
    segment.category = SegmentCategory(random.bounded(7));
    segment.severity = random.bounded(1, 4);
    const char *const created[]
        = { "2026-11-02T20:15:30", "2026-11-02T20:15:30Z", "2026-11-02T20:15:30+05:30", "" };
    segment.created = SegmentTimestamp::fromIsoText(QLatin1String(created[random.bounded(4)]));
    if (random.bounded(8) == 0)
        segment.startTime = -random.bounded(1000);
    return segment;
}

} // namespace

void tst_SkipListWriter::segmentsWriteAsQJsonDocument()
{
    QRandomGenerator random(34);
    for (int round = 0; round < 5000; ++round) {
        const Segment segment = anySegment(random);
        QByteArray written;
        SkipListWriter::appendSegment(written, segment);
        QCOMPARE(written, QJsonDocument(segment.toJson()).toJson(QJsonDocument::Compact));
    }
}

void tst_SkipListWriter::documentWritesAsQJsonDocument_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<QJsonArray>("kept");
    // Entries of several JSON types that are not usable segments; the writer has to put them after
    // the segments, in this order.
    const QJsonArray kept { 5, QStringLiteral("text"), QJsonValue::Null,
                            QJsonObject { { QStringLiteral("startTime"), 3 } },
                            QJsonArray { 1, 2.5 } };
    QTest::newRow("segments") << 3 << QJsonArray();
    QTest::newRow("segments and kept entries") << 3 << kept;
    QTest::newRow("kept entries only") << 0 << kept;
    QTest::newRow("nothing") << 0 << QJsonArray();
}

void tst_SkipListWriter::documentWritesAsQJsonDocument()
{
    QFETCH(int, segments);
    QFETCH(QJsonArray, kept);
    QRandomGenerator random(7);
    QList<Segment> list;
    QJsonArray array;
    for (int i = 0; i < segments; ++i) {
        list << anySegment(random);
        array.append(list.last().toJson());
    }
    for (const QJsonValue entry : kept)
        array.append(entry);
    // "catalog" and "metadata" come before "segments", "version" and "videoFile" after it.
    QJsonObject document {
        { QStringLiteral("catalog"), QJsonObject { { QStringLiteral("segments"), QJsonArray() } } },
        { QStringLiteral("metadata"), QJsonObject { { QStringLiteral("author"), "A \"B\"" } } },
        { QStringLiteral("version"), QStringLiteral("1.0") },
        { QStringLiteral("videoFile"), QJsonObject { { QStringLiteral("fileSize"), 5 } } },
    };
    // The document goes in without a top-level "segments", and the writer must place the array
    // where the sorted keys want it. The expected text gets its array only afterwards. The empty
    // "segments" inside "catalog" must stay as it is.
    const QByteArray written = SkipListWriter::compact(document, list, kept);
    document.insert(QStringLiteral("segments"), array);
    QCOMPARE(written, QJsonDocument(document).toJson(QJsonDocument::Compact));
}

QTEST_GUILESS_MAIN(tst_SkipListWriter)
#include "tst_SkipListWriter.moc"
