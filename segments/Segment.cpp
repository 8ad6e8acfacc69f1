#include "Segment.h"

#include "JsonNumber.h"

#include <QJsonValue>
#include <QUuid>

namespace {

const QString defaultLabel = QStringLiteral("Custom");

QString newId()
{
    return QUuid::createUuid().toString();
}

} // namespace

Segment::Segment()
    : id(newId())
    , label(defaultLabel)
    , created(QDateTime::currentDateTime())
{
}

Segment::Segment(qint64 start, qint64 end, const QString &label)
    : id(newId())
    , startTime(start)
    , endTime(end)
    , label(label.isEmpty() ? defaultLabel : label)
    , created(QDateTime::currentDateTime())
{
}

bool Segment::isValid() const
{
    return startTime >= 0 && startTime < endTime;
}

bool Segment::contains(qint64 timeMs) const
{
    return enabled && startTime <= timeMs && timeMs < endTime;
}

bool Segment::overlaps(const Segment &other) const
{
    return startTime < other.endTime && other.startTime < endTime;
}

QJsonObject Segment::toJson() const
{
    return QJsonObject {
        { QStringLiteral("id"), id },
        { QStringLiteral("startTime"), startTime },
        { QStringLiteral("endTime"), endTime },
        { QStringLiteral("label"), label },
        { QStringLiteral("enabled"), enabled },
        { QStringLiteral("muteAudio"), muteAudio },
        { QStringLiteral("locked"), locked },
        { QStringLiteral("created"), created.toString(Qt::ISODate) },
    };
}

Segment Segment::fromJson(const QJsonObject &json)
{
    Segment segment;
    segment.id = json.value(QStringLiteral("id")).toString();
    if (segment.id.isEmpty())
        segment.id = newId();
    const auto start = JsonNumber::toInt64(json.value(QStringLiteral("startTime")));
    const auto end = JsonNumber::toInt64(json.value(QStringLiteral("endTime")));
    if (start && end) {
        segment.startTime = *start;
        segment.endTime = *end;
    } else {
        // Unrepresentable times: leave an invalid range so that readers drop the segment.
        segment.startTime = -1;
        segment.endTime = -1;
    }
    segment.label = json.value(QStringLiteral("label")).toString();
    segment.enabled = json.value(QStringLiteral("enabled")).toBool(false);
    segment.muteAudio = json.value(QStringLiteral("muteAudio")).toBool(false);
    segment.locked = json.value(QStringLiteral("locked")).toBool(false);
    segment.created
        = QDateTime::fromString(json.value(QStringLiteral("created")).toString(), Qt::ISODate);
    return segment;
}
