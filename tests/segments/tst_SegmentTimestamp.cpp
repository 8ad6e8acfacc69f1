#include "SegmentTimestamp.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

// A creation time reads and writes as QDateTime reads and writes it, in a zone with daylight
// saving time, whose days of change hold local times that do not exist or come twice.
class tst_SegmentTimestamp : public QObject
{
    Q_OBJECT

private slots:
    void readsAndWritesAsQDateTime_data();
    void readsAndWritesAsQDateTime();
    void keepsTheTimeItWasMadeFrom();
};

void tst_SegmentTimestamp::readsAndWritesAsQDateTime_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {
             "2026-11-02T20:15:30", // as the player writes it
             "2026-07-14T08:00:00", // summer time
             "2026-11-02T20:15:30Z",
             "2026-11-02T20:15:30+05:30",
             "2026-11-02T20:15:30-00:00",
             "2026-11-02T20:15:30+00:00",
             "2026-11-02T20:15:30.250",
             "2026-11-02T20:15",
             "2026-11-02",
             "2026-11-02T24:00:00",
             "2024-02-29T12:00:00",
             "2026-02-29T12:00:00",
             "2026-13-02T20:15:30",
             "0999-01-01T10:00:00",
             "0000-01-01T10:00:00",
             "2026-03-29T02:30:00", // in the hour summer time skips
             "2026-03-29T01:59:59",
             "2026-03-29T03:00:00",
             "2026-10-25T02:30:00", // in the hour that comes twice
             "2026-10-25T02:30:00Z",
             "",
             "yesterday",
             "２０２６-11-02T20:15:30",
         })
        QTest::newRow(text) << QString::fromUtf8(text);
}

void tst_SegmentTimestamp::readsAndWritesAsQDateTime()
{
    QFETCH(QString, text);
    const QDateTime expected = QDateTime::fromString(text, Qt::ISODate);
    const SegmentTimestamp read = SegmentTimestamp::fromIsoText(text);
    QCOMPARE(read.isValid(), expected.isValid());
    QCOMPARE(read.toIsoText(), expected.toString(Qt::ISODate));
    QCOMPARE(SegmentTimestamp::fromIsoText(QUtf8StringView(text.toUtf8())).toIsoText(),
             read.toIsoText());
    if (!expected.isValid())
        return;
    QCOMPARE(read.toDateTime().date(), expected.date());
    QCOMPARE(read.toDateTime().time(), expected.time());
    QCOMPARE(read.toDateTime().timeSpec(), expected.timeSpec());
    // Which of a time that comes twice QDateTime takes depends on the C library's previous
    // conversion.
    const bool comesTwice
        = expected.timeSpec() == Qt::LocalTime && text.startsWith(QLatin1String("2026-10-25T02"));
    if (!comesTwice)
        QCOMPARE(read.toDateTime(), expected);
}

void tst_SegmentTimestamp::keepsTheTimeItWasMadeFrom()
{
    const QDateTime local(QDate(2026, 11, 2), QTime(20, 15, 30, 250));
    for (const QDateTime &made : { local, local.toUTC(), local.toOffsetFromUtc(19800) }) {
        const SegmentTimestamp timestamp(made);
        QCOMPARE(timestamp.toDateTime(), made);
        QCOMPARE(timestamp.toDateTime().timeSpec(), made.timeSpec());
        QCOMPARE(timestamp.toIsoText(), made.toString(Qt::ISODate));
    }
    QVERIFY(!SegmentTimestamp(QDateTime()).isValid());
    QCOMPARE(SegmentTimestamp().toIsoText(), QString());
}

int main(int argc, char **argv)
{
    // Set before Qt first asks for the system's zone.
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    tzset();
    QCoreApplication app(argc, argv);
    tst_SegmentTimestamp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SegmentTimestamp.moc"
