#include "Segment.h"

#include "JsonNumber.h"

#include <QJsonValue>
#include <QUuid>

namespace {

const QString defaultLabel = QStringLiteral("Custom");
const QString skipLabel = QStringLiteral("Skip Segment");
const QString muteLabel = QStringLiteral("Mute Segment");
const QString blankLabel = QStringLiteral("Blank Segment");
const QString categoryKey = QStringLiteral("category");
const QString severityKey = QStringLiteral("severity");
const QString actionKey = QStringLiteral("action");
const QString blankAction = QStringLiteral("blank");

// The labels the player gives share one text instead of holding a copy each.
QString sharedLabel(const QString &label)
{
    for (const QString *shared : { &skipLabel, &muteLabel, &blankLabel, &defaultLabel }) {
        if (label == *shared)
            return *shared;
    }
    return label;
}

QString newId()
{
    return QUuid::createUuid().toString();
}

// A severity outside 1-3 (or not a whole number) reads as the default, like an absent one.
int severityFrom(const QJsonValue &value)
{
    const double number = value.toDouble(0.0);
    for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity) {
        if (number == severity)
            return severity;
    }
    return Segment::defaultSeverity;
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

QString Segment::kindLabel(Action action)
{
    switch (action) {
    case Action::Mute:
        return muteLabel;
    case Action::Blank:
        return blankLabel;
    case Action::Skip:
        break;
    }
    return skipLabel;
}

bool Segment::isKindLabel(const QString &label)
{
    return label == skipLabel || label == muteLabel || label == blankLabel;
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

Segment::Action Segment::action() const
{
    if (blank)
        return Action::Blank;
    return muteAudio ? Action::Mute : Action::Skip;
}

void Segment::setAction(Action action)
{
    muteAudio = action == Action::Mute;
    blank = action == Action::Blank;
}

QJsonObject Segment::toJson() const
{
    QJsonObject json {
        { QStringLiteral("id"), id },
        { QStringLiteral("startTime"), startTime },
        { QStringLiteral("endTime"), endTime },
        { QStringLiteral("label"), label },
        { QStringLiteral("enabled"), enabled },
        { QStringLiteral("muteAudio"), action() == Action::Mute },
        { QStringLiteral("locked"), locked },
        { QStringLiteral("created"), created.toString(Qt::ISODate) },
    };
    // Written only when they say more than their absence does, so that a skip list that never
    // used them is written back as it was.
    if (category != defaultCategory)
        json.insert(categoryKey, SegmentCategories::name(category));
    if (severity != defaultSeverity)
        json.insert(severityKey, severity);
    // A reader that does not know the field skips the segment, showing nothing of it.
    if (blank)
        json.insert(actionKey, blankAction);
    return json;
}

Segment Segment::fromJson(const QJsonObject &json)
{
    Segment segment { Unfilled {} };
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
    segment.label = sharedLabel(json.value(QStringLiteral("label")).toString());
    segment.enabled = json.value(QStringLiteral("enabled")).toBool(false);
    segment.muteAudio = json.value(QStringLiteral("muteAudio")).toBool(false);
    segment.locked = json.value(QStringLiteral("locked")).toBool(false);
    segment.created
        = QDateTime::fromString(json.value(QStringLiteral("created")).toString(), Qt::ISODate);
    segment.category
        = SegmentCategories::fromName(json.value(categoryKey).toString()).value_or(defaultCategory);
    segment.severity = severityFrom(json.value(severityKey));
    // Any other action, or none, leaves the segment as muteAudio says.
    if (json.value(actionKey).toString() == blankAction)
        segment.setAction(Action::Blank);
    return segment;
}
