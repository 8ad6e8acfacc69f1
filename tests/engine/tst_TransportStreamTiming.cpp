/*
 * Checks how far a transport stream's presentation dates lead its clock, in milliseconds, as read
 * from the first bytes. The packets are built by hand, one with a clock reference and one with a
 * sound date, and joined into a stream; the last test reads real files instead. Both values count
 * 90 kHz ticks, so the lead is their difference divided by 90, with the fraction cut.
 */
#include "TransportStreamTiming.h"

#include "TestMedia.h"

#include <QTest>

namespace {

constexpr int packetSize = 188;

QByteArray emptyPacket()
{
    // A null packet: sync byte 0x47, PID 0x1FFF and payload only, so it holds neither a clock nor
    // a date.
    QByteArray packet(packetSize, char(0xFF));
    packet[0] = 0x47;
    packet[1] = 0x1F;
    packet[2] = char(0xFF);
    packet[3] = 0x10;
    return packet;
}

// A packet whose adaptation field carries the clock reference ticks (90 kHz).
QByteArray clockPacket(qint64 ticks)
{
    QByteArray packet = emptyPacket();
    packet[1] = 0x01;
    packet[2] = 0x00;
    // Adaptation field and payload both present; the field is 7 bytes long, and its flag 0x10
    // announces the clock reference.
    packet[3] = 0x30;
    packet[4] = 7;
    packet[5] = 0x10;
    // The 33-bit clock base goes out highest bits first, and its last bit lands at the top of the
    // fifth byte.
    packet[6] = char(ticks >> 25);
    packet[7] = char(ticks >> 17);
    packet[8] = char(ticks >> 9);
    packet[9] = char(ticks >> 1);
    packet[10] = char((ticks & 1) << 7);
    packet[11] = 0;
    return packet;
}

// A packet starting a sound PES with the presentation date ticks.
QByteArray soundPacket(qint64 ticks)
{
    QByteArray packet = emptyPacket();
    // Sets the payload start flag, with PID 0x101 beside the clock's 0x100.
    packet[1] = 0x41;
    packet[2] = 0x01;
    const QByteArray header = QByteArray::fromHex("000001C000008080 05");
    packet.replace(4, header.size(), header);
    const int at = 4 + header.size();
    // The 33 bits are split 3, 15 and 15, each group closed by a marker bit of 1: 131280 becomes
    // 21 00 09 01 A1.
    packet[at] = char(0x21 | ((ticks >> 29) & 0x0E));
    packet[at + 1] = char(ticks >> 22);
    packet[at + 2] = char(((ticks >> 14) & 0xFE) | 1);
    packet[at + 3] = char(ticks >> 7);
    packet[at + 4] = char(((ticks << 1) & 0xFE) | 1);
    return packet;
}

QByteArray stream(const QList<QByteArray> &packets)
{
    QByteArray data;
    for (const QByteArray &packet : packets)
        data += packet;
    // Null packets fill a short stream up to 8 packets, 1504 bytes, without changing its lead.
    while (data.size() < 8 * packetSize)
        data += emptyPacket();
    return data;
}

} // namespace

class tst_TransportStreamTiming : public QObject
{
    Q_OBJECT

private slots:
    void leadFromTheFirstBytes_data();
    void leadFromTheFirstBytes();
    void leadOfAFileFfmpegMuxed();
};

void tst_TransportStreamTiming::leadFromTheFirstBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("lead");

    // (131280 - 63000) / 90 = 758.67, cut to 758.
    QTest::newRow("ffmpeg's mux delay")
        << stream({ clockPacket(63000), soundPacket(131280) }) << qint64(758);
    QTest::newRow("timestamps from 10 s")
        << stream({ clockPacket(955800), soundPacket(1025098) }) << qint64(769);
    QTest::newRow("dates with the clock")
        << stream({ clockPacket(9000), soundPacket(9000) }) << qint64(0);
    // The dates lead by 10 s here, too far to be taken as a mux delay, so the result is 0.
    QTest::newRow("dates far past the clock")
        << stream({ clockPacket(0), soundPacket(900000) }) << qint64(0);
    QTest::newRow("no clock reference") << stream({ soundPacket(131280) }) << qint64(0);
    QTest::newRow("not MPEG-TS") << QByteArray(4096, 'x') << qint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0);
}

void tst_TransportStreamTiming::leadFromTheFirstBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, lead);
    QCOMPARE(TransportStreamTiming::reportLeadMs(data), lead);
}

void tst_TransportStreamTiming::leadOfAFileFfmpegMuxed()
{
    // ffmpeg puts the dates 0.7 s past the clock, less the sound encoder's priming and plus any
    // picture reordering delay.
    const qint64 lead
        = TransportStreamTiming::reportLeadMs(TestMedia::path(QStringLiteral("clip.ts")));
    QVERIFY2(lead >= 600 && lead <= 900, qPrintable(QString::number(lead)));
    // A file that is no transport stream has no lead.
    QCOMPARE(TransportStreamTiming::reportLeadMs(TestMedia::path(QStringLiteral("clip.mp4"))), 0);
}

QTEST_APPLESS_MAIN(tst_TransportStreamTiming)

#include "tst_TransportStreamTiming.moc"
