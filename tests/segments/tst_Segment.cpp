/*
 * Checks a segment as a plain value: what a new one holds, which times are valid, how it contains,
 * overlaps, compares and sorts, and how it passes through JSON. Most of the tests follow the last
 * path, from a JSON object through fromJson() to the fields, and through toJson() back to the same
 * object or bytes. Reading is lenient, with a fallback for missing or odd values, while writing
 * leaves out optional keys that hold their defaults. The tests share no state, so they can run
 * alone or in any order.
 */
#include "Segment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// actionRead_data() uses this enum as a column, and Qt Test keeps column values by their metatype.
// The macro has to stand outside any class or function.
Q_DECLARE_METATYPE(Segment::Action)

class tst_Segment : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void constructorLabel();
    void validity_data();
    void validity();
    void containsIsHalfOpenAndNeedsEnabled();
    void overlaps_data();
    void overlaps();
    void equalityComparesIdOnly();
    void jsonRoundTrip();
    void listWithEveryFieldRoundTripsAndSharesKindLabels();
    void fromJsonFallbacks();
    void fromJsonTimes_data();
    void fromJsonTimes();
    void categoryAndSeverityRead_data();
    void categoryAndSeverityRead();
    void categoryAndSeverityWrittenOnlyWhenNotDefault();
    void segmentWithoutCategoryWritesBackAsItWas();
    void categoryNamesAsWritten();
    void actionRead_data();
    void actionRead();
    void blankWrittenAsActionWithoutMute();
    void oldSegmentsWriteBackByteForByte_data();
    void oldSegmentsWriteBackByteForByte();
};

void tst_Segment::defaults()
{
    const Segment segment;
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(segment.id.toString().size(), 38);
    QVERIFY(segment.id.toString().startsWith(QLatin1Char('{')));
    // Lower case is part of the format, since identifiers are compared as they are written.
    QCOMPARE(segment.id.toString(), segment.id.toString().toLower());
    QCOMPARE(segment.label, QStringLiteral("Custom"));
    QVERIFY(segment.enabled);
    QVERIFY(!segment.muteAudio);
    QVERIFY(!segment.locked);
    QVERIFY(segment.created.isValid());
    // Each new segment draws its own identifier; two made in a row must not be equal.
    QVERIFY(Segment().id != segment.id);
}

void tst_Segment::constructorLabel()
{
    // An empty label is replaced when a segment is constructed. Reading JSON differs:
    // fromJsonFallbacks() has a missing label stay empty.
    QCOMPARE(Segment(100, 900, QString()).label, QStringLiteral("Custom"));
    QCOMPARE(Segment(100, 900, QStringLiteral("Intro")).label, QStringLiteral("Intro"));
}

void tst_Segment::validity_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<bool>("valid");
    // One millisecond is the shortest valid segment, and a start of 0 is allowed.
    QTest::newRow("ordinary") << qint64(0) << qint64(1) << true;
    QTest::newRow("zero length") << qint64(0) << qint64(0) << false;
    QTest::newRow("negative start") << qint64(-1) << qint64(10) << false;
    QTest::newRow("end before start") << qint64(10) << qint64(5) << false;
}

void tst_Segment::validity()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(bool, valid);
    QCOMPARE(Segment(start, end, QString()).isValid(), valid);
}

// The start belongs to the segment and the end does not, so of two segments that touch at 2000
// only the later one contains 2000.
void tst_Segment::containsIsHalfOpenAndNeedsEnabled()
{
    Segment segment(1000, 2000, QString());
    QVERIFY(segment.contains(1000));
    QVERIFY(segment.contains(1999));
    QVERIFY(!segment.contains(2000));
    QVERIFY(!segment.contains(999));
    segment.enabled = false;
    QVERIFY(!segment.contains(1000));
    QVERIFY(!segment.contains(1500));
}

void tst_Segment::overlaps_data()
{
    QTest::addColumn<qint64>("otherStart");
    QTest::addColumn<qint64>("otherEnd");
    QTest::addColumn<bool>("overlap");
    // The fixed segment is 0 to 1000. A start of 1000 only touches its end, while the 999 of the
    // next row shares the millisecond from 999 to 1000.
    QTest::newRow("touching after") << qint64(1000) << qint64(2000) << false;
    QTest::newRow("one ms inside") << qint64(999) << qint64(2000) << true;
    QTest::newRow("inside") << qint64(100) << qint64(200) << true;
    // A segment starting at -500 is not valid, yet it can still be compared: overlaps() looks at
    // the times alone.
    QTest::newRow("touching before") << qint64(-500) << qint64(0) << false;
}

void tst_Segment::overlaps()
{
    QFETCH(qint64, otherStart);
    QFETCH(qint64, otherEnd);
    QFETCH(bool, overlap);
    const Segment segment(0, 1000, QString());
    Segment other(otherStart, otherEnd, QString());
    other.enabled = false; // the enabled flag is not consulted
    QCOMPARE(segment.overlaps(other), overlap);
    // Asked both ways round, since a check of only one segment's ends could miss the case where
    // one lies inside the other.
    QCOMPARE(other.overlaps(segment), overlap);
}

void tst_Segment::equalityComparesIdOnly()
{
    Segment a(0, 1000, QStringLiteral("a"));
    Segment b(5000, 9000, QStringLiteral("b"));
    QVERIFY(a != b);
    // Sharing the identifier is enough for equality, though times and labels still differ. An
    // edited copy therefore counts as the same segment.
    b.id = a.id;
    QVERIFY(a == b);
    // Order goes by start time, 0 before 5000, even between segments that are equal by identifier.
    // Code that sorts must not take "neither is less" to mean "equal", or the reverse.
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    Segment c(0, 50, QString());
    // Both start at 0, and the different ends, 1000 and 50, do not decide. Such ties keep their
    // order only under a stable sort or insertion.
    QVERIFY(!(a < c) && !(c < a));
}

void tst_Segment::jsonRoundTrip()
{
    Segment segment(1234, 5678, QStringLiteral("Scene"));
    // All three flags are set against their defaults, so a flag lost on the way would come back
    // with the wrong value.
    segment.enabled = false;
    segment.muteAudio = true;
    segment.locked = true;
    const QJsonObject json = segment.toJson();
    QCOMPARE(json.value(QStringLiteral("startTime")).toInteger(), 1234);
    // The creation time is written in whole seconds. That is why it is compared below by seconds:
    // the milliseconds of the original do not come back.
    QVERIFY(!json.value(QStringLiteral("created")).toString().contains(QLatin1Char('.')));

    const Segment back = Segment::fromJson(json);
    QCOMPARE(back.id, segment.id);
    QCOMPARE(back.startTime, segment.startTime);
    QCOMPARE(back.endTime, segment.endTime);
    QCOMPARE(back.label, segment.label);
    QCOMPARE(back.enabled, false);
    QCOMPARE(back.muteAudio, true);
    QCOMPARE(back.locked, true);
    QCOMPARE(back.created.toSecsSinceEpoch(), segment.created.toSecsSinceEpoch());
}

// Read back, a list keeps every field of every segment, and the labels the player gives share
// one text instead of a copy a segment.
void tst_Segment::listWithEveryFieldRoundTripsAndSharesKindLabels()
{
    QList<Segment> list;
    for (const Segment::Action action :
         { Segment::Action::Skip, Segment::Action::Mute, Segment::Action::Blank }) {
        for (int i = 0; i < 2; ++i) {
            // The list's size before the append spaces the segments out: 0 to 500, 1000 to 1500,
            // and so on up to 5000 to 5500.
            Segment segment(1000 * list.size(), 1000 * list.size() + 500,
                            Segment::kindLabel(action));
            segment.setAction(action);
            // In each pair one segment is enabled and the other locked, so exchanging the two keys
            // would show.
            segment.enabled = i == 0;
            segment.locked = i == 1;
            segment.category = SegmentCategory::Language;
            segment.severity = Segment::mildSeverity + i;
            list << segment;
        }
    }
    list << Segment(9000, 9500, QStringLiteral("Named by hand"));

    // Each segment goes through JSON text and not just an object. The parsed strings are then new
    // ones, and any sharing of labels found below must come from fromJson().
    QList<Segment> back;
    for (const Segment &segment : std::as_const(list))
        back << Segment::fromJson(
            QJsonDocument::fromJson(QJsonDocument(segment.toJson()).toJson()).object());

    QCOMPARE(back.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Segment &was = list.at(i);
        const Segment &is = back.at(i);
        QCOMPARE(is.id, was.id);
        QCOMPARE(is.startTime, was.startTime);
        QCOMPARE(is.endTime, was.endTime);
        QCOMPARE(is.label, was.label);
        QCOMPARE(is.enabled, was.enabled);
        QCOMPARE(is.muteAudio, was.muteAudio);
        QCOMPARE(is.blank, was.blank);
        QCOMPARE(is.locked, was.locked);
        QCOMPARE(is.created.toSecsSinceEpoch(), was.created.toSecsSinceEpoch());
        QCOMPARE(is.category, was.category);
        QCOMPARE(is.severity, was.severity);
        // Compares everything that is written, including whether optional keys are present, which
        // the comparisons field by field do not see.
        QCOMPARE(is.toJson(), was.toJson());
    }
    // Compares the addresses of the characters, not the text: segments 0 and 1 carry the same
    // action's label and must point at one buffer. Changing a label later is harmless to the
    // other, as QString copies on write.
    QCOMPARE(back.at(0).label.constData(), back.at(1).label.constData());
    QCOMPARE(back.at(2).label.constData(), back.at(3).label.constData());
    QCOMPARE(back.at(4).label.constData(), back.at(5).label.constData());
    QCOMPARE(back.last().label, QStringLiteral("Named by hand"));
}

void tst_Segment::fromJsonFallbacks()
{
    // The fraction is cut off, 150.9 to 150, and "yes" is text and not a JSON boolean, so it does
    // not enable the segment.
    const Segment segment
        = Segment::fromJson(QJsonObject { { QStringLiteral("startTime"), 150.9 },
                                          { QStringLiteral("enabled"), QStringLiteral("yes") } });
    QCOMPARE(segment.startTime, 150);
    QCOMPARE(segment.endTime, 0);
    // A missing identifier is replaced with a new one, so the segment can still be found and
    // changed.
    QCOMPARE(segment.id.toString().size(), 38);
    QVERIFY(segment.label.isEmpty());
    QVERIFY(!segment.enabled);
    // An unknown creation time stays invalid instead of becoming the moment of reading.
    QVERIFY(!segment.created.isValid());
}

void tst_Segment::fromJsonTimes_data()
{
    QTest::addColumn<QJsonValue>("start");
    QTest::addColumn<QJsonValue>("end");
    QTest::addColumn<bool>("valid");
    QTest::newRow("integers") << QJsonValue(100) << QJsonValue(200) << true;
    // -0.5 and 0.9 both become 0, which leaves a segment of zero length. Rounding down would give
    // a start of -1 instead.
    QTest::newRow("truncated toward zero") << QJsonValue(-0.5) << QJsonValue(0.9) << false;
    // Numbers beyond the range of qint64 must be caught before conversion, because converting such
    // a double is undefined in C++.
    QTest::newRow("huge end") << QJsonValue(0) << QJsonValue(1e300) << false;
    QTest::newRow("huge negative start") << QJsonValue(-1e300) << QJsonValue(10) << false;
    // The largest qint64 is 2^63 - 1, so this is the first whole number too large. As a double
    // that limit rounds up to 2^63, so a check using "greater than" would let it through.
    QTest::newRow("2^63") << QJsonValue(0) << QJsonValue(9223372036854775808.0) << false;
    QTest::newRow("string") << QJsonValue(QStringLiteral("100")) << QJsonValue(200) << true;
}

void tst_Segment::fromJsonTimes()
{
    QFETCH(QJsonValue, start);
    QFETCH(QJsonValue, end);
    QFETCH(bool, valid);
    const Segment segment = Segment::fromJson(
        QJsonObject { { QStringLiteral("startTime"), start }, { QStringLiteral("endTime"), end } });
    QCOMPARE(segment.isValid(), valid);
}

void tst_Segment::categoryAndSeverityRead_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<SegmentCategory>("category");
    QTest::addColumn<int>("severity");
    const QString category = QStringLiteral("category");
    const QString severity = QStringLiteral("severity");
    QTest::newRow("absent: other and strong") << QJsonObject {} << SegmentCategory::Other << 3;
    QTest::newRow("both given") << QJsonObject { { category, "Drugs and alcohol" },
                                                 { severity, 1 } }
                                << SegmentCategory::DrugsAndAlcohol << 1;
    QTest::newRow("sexual content, 2")
        << QJsonObject { { category, "Sexual content" }, { severity, 2.0 } }
        << SegmentCategory::SexualContent << 2;
    QTest::newRow("unknown name") << QJsonObject { { category, "Gore" } } << SegmentCategory::Other
                                  << 3;
    // Names are matched exactly, including case; a near miss is treated like an unknown name.
    QTest::newRow("other case") << QJsonObject { { category, "sexual Content" } }
                                << SegmentCategory::Other << 3;
    QTest::newRow("not a string") << QJsonObject { { category, 1 } } << SegmentCategory::Other << 3;
    // A severity outside 1 to 3 falls back to 3 and is not moved to the nearest limit: 0 reads as
    // 3, not as 1.
    QTest::newRow("severity too low")
        << QJsonObject { { severity, 0 } } << SegmentCategory::Other << 3;
    QTest::newRow("severity too high")
        << QJsonObject { { severity, 4 } } << SegmentCategory::Other << 3;
    QTest::newRow("severity not whole")
        << QJsonObject { { severity, 1.5 } } << SegmentCategory::Other << 3;
    QTest::newRow("severity as text")
        << QJsonObject { { severity, "1" } } << SegmentCategory::Other << 3;
}

void tst_Segment::categoryAndSeverityRead()
{
    QFETCH(QJsonObject, json);
    QFETCH(SegmentCategory, category);
    QFETCH(int, severity);
    const Segment segment = Segment::fromJson(json);
    QCOMPARE(segment.category, category);
    QCOMPARE(segment.severity, severity);
}

void tst_Segment::categoryAndSeverityWrittenOnlyWhenNotDefault()
{
    Segment segment(0, 1000, QStringLiteral("Scene"));
    // Leaving defaults out keeps segments from before these keys unchanged when they are written
    // again.
    QVERIFY(!segment.toJson().contains(QStringLiteral("category")));
    QVERIFY(!segment.toJson().contains(QStringLiteral("severity")));

    segment.category = SegmentCategory::Language;
    segment.severity = 2;
    const QJsonObject json = segment.toJson();
    QCOMPARE(json.value(QStringLiteral("category")).toString(), QStringLiteral("Language"));
    QCOMPARE(json.value(QStringLiteral("severity")).toInt(), 2);
    const Segment back = Segment::fromJson(json);
    QCOMPARE(back.category, SegmentCategory::Language);
    QCOMPARE(back.severity, 2);
}

void tst_Segment::segmentWithoutCategoryWritesBackAsItWas()
{
    // The keys stand in alphabetical order because QJsonObject keeps them sorted; in another order
    // the bytes could not match. The time has neither zone nor fraction and must gain neither.
    const QByteArray old("{\"created\":\"2025-03-01T10:00:00\",\"enabled\":true,\"endTime\":2000,"
                         "\"id\":\"{0d7e6a52-0000-4000-8000-000000000001}\",\"label\":\"Swearing\","
                         "\"locked\":false,\"muteAudio\":true,\"startTime\":1000}");
    const QJsonObject json = QJsonDocument::fromJson(old).object();
    QCOMPARE(QJsonDocument(Segment::fromJson(json).toJson()).toJson(QJsonDocument::Compact), old);
}

void tst_Segment::categoryNamesAsWritten()
{
    QStringList names;
    // Pins both the order of all() and the spelling of the names. The names are what the files
    // hold: if one were changed, lists written with the former name would read as Other.
    for (const SegmentCategory category : SegmentCategories::all()) {
        names << SegmentCategories::name(category);
        QCOMPARE(SegmentCategories::fromName(names.last()), category);
    }
    QCOMPARE(names,
             (QStringList { "Violence", "Language", "Sexual content", "Nudity", "Frightening",
                            "Drugs and alcohol", "Other" }));
}

void tst_Segment::actionRead_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<Segment::Action>("action");
    const QString action = QStringLiteral("action");
    const QString mute = QStringLiteral("muteAudio");
    QTest::newRow("neither: skip") << QJsonObject {} << Segment::Action::Skip;
    QTest::newRow("muteAudio: mute") << QJsonObject { { mute, true } } << Segment::Action::Mute;
    QTest::newRow("blank") << QJsonObject { { action, "blank" }, { mute, false } }
                           << Segment::Action::Blank;
    // One action a segment: the picture is hidden and the sound goes on.
    QTest::newRow("blank and muteAudio: blank")
        << QJsonObject { { action, "blank" }, { mute, true } } << Segment::Action::Blank;
    // An unrecognised action counts as no action, so muteAudio decides: true gives mute here, and
    // the rows below without it give skip.
    QTest::newRow("unknown action: as muteAudio says")
        << QJsonObject { { action, "dim" }, { mute, true } } << Segment::Action::Mute;
    QTest::newRow("action of another case")
        << QJsonObject { { action, "Blank" } } << Segment::Action::Skip;
    QTest::newRow("action not text") << QJsonObject { { action, 2 } } << Segment::Action::Skip;
}

void tst_Segment::actionRead()
{
    QFETCH(QJsonObject, json);
    QFETCH(Segment::Action, action);
    const Segment segment = Segment::fromJson(json);
    QCOMPARE(segment.action(), action);
    // Muting and blanking are two flags behind one action. Reading must never leave both set, even
    // from JSON that asks for both.
    QVERIFY(!(segment.muteAudio && segment.blank));
}

// A program that does not know "action" reads a segment to skip, showing nothing of it.
void tst_Segment::blankWrittenAsActionWithoutMute()
{
    Segment segment(0, 1000, QStringLiteral("Scene"));
    // Set first so that setAction() has something to clear: choosing Blank must also take muting
    // away.
    segment.muteAudio = true;
    segment.setAction(Segment::Action::Blank);
    const QJsonObject json = segment.toJson();
    QCOMPARE(json.value(QStringLiteral("action")).toString(), QStringLiteral("blank"));
    // The fallback is true, so a missing key fails as well: false has to be written out.
    QCOMPARE(json.value(QStringLiteral("muteAudio")).toBool(true), false);
    QCOMPARE(Segment::fromJson(json).action(), Segment::Action::Blank);

    // Skip and Mute need no action key, since muteAudio alone tells them apart. Going on from
    // Blank also shows that the blank flag is cleared.
    for (const Segment::Action other : { Segment::Action::Skip, Segment::Action::Mute }) {
        segment.setAction(other);
        QVERIFY(!segment.toJson().contains(QStringLiteral("action")));
    }
}

void tst_Segment::oldSegmentsWriteBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("old");
    // The plain form, without optional keys: reading and writing must not add any.
    QTest::newRow("skip") << QByteArray(
        "{\"created\":\"2025-03-01T10:00:00\",\"enabled\":true,\"endTime\":2000,"
        "\"id\":\"{0d7e6a52-0000-4000-8000-000000000002}\",\"label\":\"Fight\","
        "\"locked\":false,\"muteAudio\":false,\"startTime\":1000}");
    // Every optional key holds a value other than its default, so each has to be written again, in
    // its sorted place.
    QTest::newRow("blank, rated") << QByteArray(
        "{\"action\":\"blank\",\"category\":\"Nudity\",\"created\":"
        "\"2025-03-01T10:00:00\",\"enabled\":false,\"endTime\":2000,\"id\":"
        "\"{0d7e6a52-0000-4000-8000-000000000003}\",\"label\":\"Scene\","
        "\"locked\":true,\"muteAudio\":false,\"severity\":2,\"startTime\":1000}");
}

void tst_Segment::oldSegmentsWriteBackByteForByte()
{
    QFETCH(QByteArray, old);
    const QJsonObject json = QJsonDocument::fromJson(old).object();
    // Compact output has no spaces or line breaks, so an added key, a changed number form or
    // another date format shows as a difference in bytes.
    QCOMPARE(QJsonDocument(Segment::fromJson(json).toJson()).toJson(QJsonDocument::Compact), old);
}

QTEST_GUILESS_MAIN(tst_Segment)
#include "tst_Segment.moc"
