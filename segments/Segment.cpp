/*
 * Holds the rules of one marked time range: when it is valid, which times it covers, which action
 * it carries, and how it is turned into JSON and back. Reading takes one path: fromJson() gathers
 * the members into SegmentFields, and fromFields() turns those into a Segment, putting a default
 * in place of a category or severity it cannot use. A range that cannot be read is kept as an
 * invalid one, so callers need to ask isValid() before using the result. toJson() is the way back
 * and leaves out optional members that hold their defaults.
 */
#include "Segment.h"

#include "JsonNumber.h"
#include "SegmentFields.h"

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
QString sharedLabel(QUtf8StringView label)
{
    // Only an exact match returns one of the shared texts, whose data QString then shares by
    // reference count. An absent label matches none of them and stays empty; it does not become
    // the default label.
    for (const QString *shared : { &skipLabel, &muteLabel, &blankLabel, &defaultLabel }) {
        if (QAnyStringView::compare(label, *shared) == 0)
            return *shared;
    }
    return label.toString();
}

// A severity outside 1-3 (or not a whole number) reads as the default, like an absent one.
int severityFrom(double number)
{
    // Comparing the double with each whole number avoids a cast that would round: 2.0 gives 2,
    // while 2.5, 0 and 7 match nothing and give 3.
    for (int severity = Segment::mildSeverity; severity <= Segment::strongSeverity; ++severity) {
        if (number == severity)
            return severity;
    }
    return Segment::defaultSeverity;
}

} // namespace

Segment::Segment()
    : id(SegmentId::create())
    , label(defaultLabel)
    , created(SegmentTimestamp::now())
{
}

// The range is taken as given, even when it is reversed or negative; only an empty label is
// replaced.
Segment::Segment(qint64 start, qint64 end, const QString &label)
    : id(SegmentId::create())
    , startTime(start)
    , endTime(end)
    , label(label.isEmpty() ? defaultLabel : label)
    , created(SegmentTimestamp::now())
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
    // The default label is not among these, so a segment carrying it counts as named.
    return label == skipLabel || label == muteLabel || label == blankLabel;
}

bool Segment::isValid() const
{
    // An empty range is invalid too, which makes a default-constructed segment (0 to 0) invalid
    // until its times are set.
    return startTime >= 0 && startTime < endTime;
}

bool Segment::contains(qint64 timeMs) const
{
    // The end is exclusive: 1000 to 2000 contains 1000 and 1999 but not 2000, so two adjoining
    // segments do not both claim the shared instant. A disabled segment contains no time.
    return enabled && startTime <= timeMs && timeMs < endTime;
}

bool Segment::overlaps(const Segment &other) const
{
    // Ranges that only touch do not overlap: 0 to 1000 and 1000 to 2000 give false. Whether either
    // segment is enabled plays no part.
    return startTime < other.endTime && other.startTime < endTime;
}

Segment::Action Segment::action() const
{
    // Blank is tested first, so it wins if both flags have been set directly.
    if (blank)
        return Action::Blank;
    return muteAudio ? Action::Mute : Action::Skip;
}

void Segment::setAction(Action action)
{
    // Both flags are written on every call, so that one left by the previous action cannot
    // survive.
    muteAudio = action == Action::Mute;
    blank = action == Action::Blank;
}

bool Segment::hasSameFields(const Segment &other) const
{
    // operator== compares identifiers alone, so a change of contents shows only here.
    return id == other.id && startTime == other.startTime && endTime == other.endTime
        && label == other.label && enabled == other.enabled && muteAudio == other.muteAudio
        && blank == other.blank && locked == other.locked && created == other.created
        && category == other.category && severity == other.severity;
}

QJsonObject Segment::toJson() const
{
    // muteAudio is derived from action() rather than copied from the flag, so a blank segment is
    // written with it false.
    QJsonObject json {
        { QStringLiteral("id"), id.toString() },
        { QStringLiteral("startTime"), startTime },
        { QStringLiteral("endTime"), endTime },
        { QStringLiteral("label"), label },
        { QStringLiteral("enabled"), enabled },
        { QStringLiteral("muteAudio"), action() == Action::Mute },
        { QStringLiteral("locked"), locked },
        { QStringLiteral("created"), created.toIsoText() },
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
    return fromFields(SegmentFields::fromJson(json));
}

Segment Segment::fromFields(const SegmentFields &fields)
{
    Segment segment { Unfilled {} };
    const QUtf8StringView id = fields.id.text();
    segment.id = id.isEmpty() ? SegmentId::create() : SegmentId(id);
    // A missing time, or one that is not a number, reads as 0; an empty result is left for a
    // number that does not convert. With both times missing the range is 0 to 0, which is invalid
    // as well.
    const auto time = [](const SegmentFields::Value &value) {
        return value.type == SegmentFields::Value::Type::Number ? JsonNumber::toInt64(value.number)
                                                                : std::optional<qint64>(0);
    };
    const auto start = time(fields.startTime);
    const auto end = time(fields.endTime);
    if (start && end) {
        segment.startTime = *start;
        segment.endTime = *end;
    } else {
        // Unrepresentable times: leave an invalid range so that readers drop the segment.
        segment.startTime = -1;
        segment.endTime = -1;
    }
    segment.label = sharedLabel(fields.label.text());
    // toBool() is true only for a JSON true, so a missing member reads as false here, whatever the
    // field's initial value in the class.
    segment.enabled = fields.enabled.toBool();
    // Read before the action, because setAction(Blank) further down has to clear this flag.
    segment.muteAudio = fields.muteAudio.toBool();
    segment.locked = fields.locked.toBool();
    segment.created = SegmentTimestamp::fromIsoText(fields.created.text());
    const QUtf8StringView category = fields.category.text();
    segment.category = category.isEmpty()
        ? defaultCategory
        : SegmentCategories::fromName(category.toString()).value_or(defaultCategory);
    // A missing severity arrives as 0.0, matches none of the three levels and so becomes the
    // default.
    segment.severity = severityFrom(fields.severity.toDouble());
    // Any other action, or none, leaves the segment as muteAudio says.
    if (QAnyStringView::compare(fields.action.text(), blankAction) == 0)
        segment.setAction(Action::Blank);
    return segment;
}
