#include "EdlWriter.h"

#include "EdlTime.h"

#include <QSaveFile>

#include <algorithm>

namespace {

bool byStart(const Segment &a, const Segment &b)
{
    return a.startTime < b.startTime;
}

} // namespace

EdlWriteResult EdlWriter::write(const QList<Segment> &segments, EdlFormat format)
{
    EdlWriteResult result;
    QList<Segment> enabled;
    for (const Segment &segment : segments) {
        if (!segment.enabled)
            ++result.disabledLeftOut;
        else if (segment.isValid())
            enabled.append(segment);
    }
    std::stable_sort(enabled.begin(), enabled.end(), byStart);
    const QList<Record> records
        = format == EdlFormat::MPlayer ? mplayerRecords(enabled) : kodiRecords(enabled);
    for (const Record &record : records)
        result.text
            += (EdlTime::toSeconds(record.start) + QLatin1Char(' ') + EdlTime::toSeconds(record.end)
                + QLatin1Char(' ') + QLatin1Char(record.mute ? '1' : '0') + QLatin1Char('\n'))
                   .toUtf8();
    result.segmentsWritten = int(enabled.size());
    result.records = int(records.size());
    return result;
}

EdlWriteResult EdlWriter::writeFile(const QString &path, const QList<Segment> &segments,
                                    EdlFormat format)
{
    EdlWriteResult result = write(segments, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(result.text) != result.text.size()
        || !file.commit())
        result.error = tr("Cannot write %1: %2").arg(path, file.errorString());
    return result;
}

// Kodi keeps overlapping records: one a segment, as they are.
QList<EdlWriter::Record> EdlWriter::kodiRecords(const QList<Segment> &enabled)
{
    QList<Record> records;
    for (const Segment &segment : enabled)
        records.append({ segment.startTime, segment.endTime, segment.muteAudio });
    return records;
}

// MPlayer refuses a record that starts before or where the one above it stopped, and would play
// that range unfiltered: overlapping and adjoining segments of a kind become one record, a mute
// gives way to a skip over the same time, and a record that starts where one of the other kind
// stops starts a millisecond later.
QList<EdlWriter::Record> EdlWriter::mplayerRecords(const QList<Segment> &enabled)
{
    QList<Record> skips;
    QList<Record> mutes;
    for (const Segment &segment : enabled)
        (segment.muteAudio ? mutes : skips)
            .append({ segment.startTime, segment.endTime, segment.muteAudio });
    skips = joined(skips);
    QList<Record> records = skips + without(joined(mutes), skips);
    std::sort(records.begin(), records.end(),
              [](const Record &a, const Record &b) { return a.start < b.start; });

    QList<Record> separated;
    for (Record record : records) {
        if (!separated.isEmpty() && record.start <= separated.last().end)
            record.start = separated.last().end + 1;
        if (record.start < record.end)
            separated.append(record);
    }
    return separated;
}

// Sorted ranges of one kind, overlapping and adjoining ones made one.
QList<EdlWriter::Record> EdlWriter::joined(const QList<Record> &ranges)
{
    QList<Record> result;
    for (const Record &range : ranges) {
        if (!result.isEmpty() && range.start <= result.last().end)
            result.last().end = std::max(result.last().end, range.end);
        else
            result.append(range);
    }
    return result;
}

// Sorted, disjoint ranges with the parts inside any of the sorted, disjoint cuts taken out.
QList<EdlWriter::Record> EdlWriter::without(const QList<Record> &ranges, const QList<Record> &cuts)
{
    QList<Record> result;
    for (Record range : ranges) {
        for (const Record &cut : cuts) {
            if (cut.end <= range.start || cut.start >= range.end)
                continue;
            if (cut.start > range.start)
                result.append({ range.start, cut.start, range.mute });
            range.start = cut.end;
            if (range.start >= range.end)
                break;
        }
        if (range.start < range.end)
            result.append(range);
    }
    return result;
}
