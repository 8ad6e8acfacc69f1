#pragma once

#include <QAnyStringView>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// When a segment was made, kept as a skip list writes it: the wall-clock time as an integer and
// how it relates to UTC, so that reading a long list converts nothing between time zones.
class SegmentTimestamp final
{
public:
    SegmentTimestamp() = default;
    SegmentTimestamp(const QDateTime &dateTime);

    static SegmentTimestamp now();
    // Reads text as QDateTime::fromString(text, Qt::ISODate) does.
    static SegmentTimestamp fromIsoText(QAnyStringView text);

    bool isValid() const { return kind != Kind::Invalid; }
    QDateTime toDateTime() const;
    // Writes it as QDateTime::toString(Qt::ISODate) does.
    QString toIsoText() const;
    qint64 toSecsSinceEpoch() const { return toDateTime().toSecsSinceEpoch(); }

    friend bool operator==(const SegmentTimestamp &a, const SegmentTimestamp &b)
    {
        return a.kind == b.kind && a.wallMs == b.wallMs && a.offsetSeconds == b.offsetSeconds;
    }
    friend bool operator!=(const SegmentTimestamp &a, const SegmentTimestamp &b)
    {
        return !(a == b);
    }

private:
    // LocalAt: a local time on a day the offset from UTC changes, whose offset says which of a
    // time that comes twice it is.
    enum class Kind : quint8 { Invalid, Local, LocalAt, Utc, Offset };

    // Milliseconds from 1970-01-01T00:00 to the wall-clock time, counted as if it were UTC.
    qint64 wallMs = 0;
    qint32 offsetSeconds = 0;
    Kind kind = Kind::Invalid;
};

Q_DECLARE_TYPEINFO(SegmentTimestamp, Q_RELOCATABLE_TYPE);
