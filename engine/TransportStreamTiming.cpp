#include "TransportStreamTiming.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

constexpr int packetSize = 188;
constexpr char syncByte = 0x47;
// The first clock reference and presentation dates lie in the first packets; this much of the
// file is read to find them.
constexpr qint64 probeBytes = 1 << 20;
// Packets in a row that must start with the sync byte for the file to count as TS.
constexpr int syncedPackets = 5;
// A lead beyond this is no mux delay but a stream that does not start where its clock does.
constexpr qint64 plausibleLeadMs = 2000;
constexpr qint64 ticksPerMs = 90;

using Packet = const unsigned char *;

bool isTransportStream(const QByteArray &data)
{
    if (data.size() < syncedPackets * packetSize)
        return false;
    for (int i = 0; i < syncedPackets; ++i) {
        if (data.at(i * packetSize) != syncByte)
            return false;
    }
    return true;
}

// The 33-bit PCR base (90 kHz) of a packet whose adaptation field carries one.
std::optional<qint64> clockReference(Packet packet)
{
    const bool hasAdaptation = packet[3] & 0x20;
    if (!hasAdaptation || packet[4] < 7 || !(packet[5] & 0x10))
        return std::nullopt;
    const Packet p = packet + 6;
    return (qint64(p[0]) << 25) | (qint64(p[1]) << 17) | (qint64(p[2]) << 9) | (qint64(p[3]) << 1)
        | (p[4] >> 7);
}

// The PTS (90 kHz) of a PES packet of a picture or sound stream that starts in this packet.
std::optional<qint64> presentationDate(Packet packet)
{
    const bool unitStart = packet[1] & 0x40;
    const bool hasPayload = packet[3] & 0x10;
    if (!unitStart || !hasPayload)
        return std::nullopt;
    int offset = 4;
    if (packet[3] & 0x20)
        offset += 1 + packet[4];
    if (offset + 14 > packetSize)
        return std::nullopt;
    const Packet pes = packet + offset;
    const int streamId = pes[3];
    const bool media = (streamId >= 0xC0 && streamId <= 0xEF) || streamId == 0xBD;
    if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || !media || !(pes[7] & 0x80))
        return std::nullopt;
    const Packet p = pes + 9;
    return (qint64((p[0] >> 1) & 0x07) << 30) | (qint64(p[1]) << 22) | (qint64(p[2] >> 1) << 15)
        | (qint64(p[3]) << 7) | (p[4] >> 1);
}

} // namespace

namespace TransportStreamTiming {

qint64 reportLeadMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return reportLeadMs(file.read(probeBytes));
}

qint64 reportLeadMs(const QByteArray &start)
{
    if (!isTransportStream(start))
        return 0;
    std::optional<qint64> firstClock;
    std::optional<qint64> firstDate;
    const auto *data = reinterpret_cast<const unsigned char *>(start.constData());
    for (qsizetype at = 0; at + packetSize <= start.size(); at += packetSize) {
        const Packet packet = data + at;
        if (packet[0] != syncByte)
            break;
        if (!firstClock)
            firstClock = clockReference(packet);
        if (const std::optional<qint64> date = presentationDate(packet))
            firstDate = firstDate ? std::min(*firstDate, *date) : *date;
    }
    if (!firstClock || !firstDate)
        return 0;
    const qint64 leadMs = (*firstDate - *firstClock) / ticksPerMs;
    return leadMs > 0 && leadMs <= plausibleLeadMs ? leadMs : 0;
}

} // namespace TransportStreamTiming
