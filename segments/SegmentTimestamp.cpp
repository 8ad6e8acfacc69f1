/*
 * Keeps a moment as wall-clock milliseconds plus a kind that says how they relate to UTC, and
 * converts it to and from QDateTime and ISO text. Text in the two plain forms is parsed by hand
 * into that integer; other text, and local times on a day the offset changes, go through QDateTime
 * and the converting constructor. Writing mirrors this: plain kinds are formatted directly, the
 * rest by QDateTime. A small per-thread cache of days keeps time zone lookups rare.
 */
#include "SegmentTimestamp.h"

#include "AsciiCopy.h"

#include <QTimeZone>

#include <array>
#include <optional>

namespace {

constexpr qint64 msPerDay = 24 * 3600 * 1000;
constexpr qint64 julianDayOfEpoch = 2440588;
// "yyyy-MM-ddThh:mm:ss", what the player writes for a local time.
constexpr qsizetype wallLength = 19;

struct Wall
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Only the plain forms the player writes, "yyyy-MM-ddThh:mm:ss" and the same with "Z": any other
// text is left to QDateTime.
std::optional<Wall> plainWall(QAnyStringView text, bool &utc)
{
    char local[wallLength];
    char zulu[wallLength + 1];
    const char *codes = local;
    utc = false;
    if (!copyAscii(text, local)) {
        if (!copyAscii(text, zulu) || zulu[wallLength] != 'Z')
            return std::nullopt;
        codes = zulu;
        utc = true;
    }
    // Here 'd' stands for a digit and every other character for itself. Only the first 19
    // characters are compared; the 'Z' was checked above.
    static constexpr char shape[] = "dddd-dd-ddTdd:dd:dd";
    for (size_t at = 0; at < size_t(wallLength); ++at) {
        const bool digit = codes[at] >= '0' && codes[at] <= '9';
        if (shape[at] == 'd' ? !digit : codes[at] != shape[at])
            return std::nullopt;
    }
    // Needs no checks of its own: the shape test has already proved that these positions hold
    // digits.
    const auto number = [&](size_t from, size_t digits) {
        int value = 0;
        for (size_t at = from; at < from + digits; ++at)
            value = value * 10 + (codes[at] - '0');
        return value;
    };
    Wall wall { number(0, 4),  number(5, 2),  number(8, 2),
                number(11, 2), number(14, 2), number(17, 2) };
    // A well-shaped text that is no real time, such as February 30 or hour 24, also goes to
    // QDateTime, which decides what it means.
    if (!QDate::isValid(wall.year, wall.month, wall.day) || wall.hour > 23 || wall.minute > 59
        || wall.second > 59)
        return std::nullopt;
    return wall;
}

qint64 wallMsOf(QDate date, QTime time)
{
    return (date.toJulianDay() - julianDayOfEpoch) * msPerDay + time.msecsSinceStartOfDay();
}

qint64 daysOf(qint64 wallMs)
{
    // Rounds down, where plain division would round towards zero: -1 ms gives day -1, so that
    // timeOf() gets 23:59:59.999 of the day before and not a negative time.
    return wallMs >= 0 ? wallMs / msPerDay : (wallMs - msPerDay + 1) / msPerDay;
}

QDate dateOf(qint64 wallMs)
{
    return QDate::fromJulianDay(daysOf(wallMs) + julianDayOfEpoch);
}

QTime timeOf(qint64 wallMs)
{
    return QTime::fromMSecsSinceStartOfDay(int(wallMs - daysOf(wallMs) * msPerDay));
}

// A local day on which the offset from UTC changes may hold times that do not exist: those days
// are read by QDateTime, which moves such a time as it always has. Remembered per day, since a
// list's segments were made on few days.
bool offsetChangesOn(QDate day)
{
    struct Known
    {
        qint64 julianDay = 0;
        bool changes = false;
    };
    thread_local std::array<Known, 8> known {};
    thread_local size_t next = 0;
    for (const Known &entry : known) {
        if (entry.julianDay == day.toJulianDay())
            return entry.changes;
    }
    // The offset changes within the day when its midnight and the next day's midnight have
    // different offsets.
    const bool changes = QTimeZone::systemTimeZone().hasDaylightTime()
        && QDateTime(day, QTime(0, 0)).offsetFromUtc()
            != QDateTime(day.addDays(1), QTime(0, 0)).offsetFromUtc();
    // The eight entries are filled in turn, so a new day replaces the one stored longest ago.
    known[next] = { day.toJulianDay(), changes };
    next = (next + 1) % known.size();
    return changes;
}

} // namespace

SegmentTimestamp::SegmentTimestamp(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return;
    wallMs = wallMsOf(dateTime.date(), dateTime.time());
    switch (dateTime.timeSpec()) {
    case Qt::LocalTime:
        // The offset is kept only where the day needs it; elsewhere it stays 0, so that equal
        // local times compare equal.
        kind = offsetChangesOn(dateTime.date()) ? Kind::LocalAt : Kind::Local;
        offsetSeconds = kind == Kind::LocalAt ? dateTime.offsetFromUtc() : 0;
        break;
    case Qt::UTC:
        kind = Kind::Utc;
        break;
    // A named time zone is reduced to its offset at that moment; toDateTime() gives back a fixed
    // offset, not the zone.
    case Qt::OffsetFromUTC:
    case Qt::TimeZone:
        kind = Kind::Offset;
        offsetSeconds = dateTime.offsetFromUtc();
        break;
    }
}

SegmentTimestamp SegmentTimestamp::now()
{
    return SegmentTimestamp(QDateTime::currentDateTime());
}

SegmentTimestamp SegmentTimestamp::fromIsoText(QAnyStringView text)
{
    bool utc = false;
    if (const std::optional<Wall> wall = plainWall(text, utc)) {
        const QDate date(wall->year, wall->month, wall->day);
        if (utc || !offsetChangesOn(date)) {
            SegmentTimestamp read;
            read.wallMs = wallMsOf(date, QTime(wall->hour, wall->minute, wall->second));
            read.kind = utc ? Kind::Utc : Kind::Local;
            return read;
        }
    }
    return SegmentTimestamp(QDateTime::fromString(text.toString(), Qt::ISODate));
}

QDateTime SegmentTimestamp::toDateTime() const
{
    const QDate date = dateOf(wallMs);
    const QTime time = timeOf(wallMs);
    switch (kind) {
    case Kind::Invalid:
        break;
    case Kind::Local:
        return QDateTime(date, time);
    case Kind::LocalAt:
        // Goes through UTC because date and time alone cannot tell the two passes of a repeated
        // hour apart: 02:30 at 7200 s is one hour earlier than 02:30 at 3600 s.
        return QDateTime::fromMSecsSinceEpoch(wallMs - qint64(offsetSeconds) * 1000);
    case Kind::Utc:
        return QDateTime(date, time, Qt::UTC);
    case Kind::Offset:
        return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
    }
    return {};
}

QString SegmentTimestamp::toIsoText() const
{
    // An offset needs its suffix and an invalid time gives no text: QDateTime writes both.
    if (kind != Kind::Local && kind != Kind::LocalAt && kind != Kind::Utc)
        return toDateTime().toString(Qt::ISODate);
    const QDate date = dateOf(wallMs);
    const QTime time = timeOf(wallMs);
    if (date.year() < 1 || date.year() > 9999)
        return toDateTime().toString(Qt::ISODate);
    // Milliseconds are not written, so a time from now() read back from its text can differ from
    // the one in memory.
    const QString text
        = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                            time.hour(), time.minute(), time.second());
    return kind == Kind::Utc ? text + QLatin1Char('Z') : text;
}
