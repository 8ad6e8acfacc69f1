/*
 * Keeps the raw members of one segment object, each as a tagged value that remembers its JSON
 * type. Filling, clearing and writing back all go through one table that pairs each key with its
 * field. The object can be reused for segment after segment: clear() resets just the type tags,
 * and the typed getters look at the tag before the data, so leftovers from the previous segment
 * stay hidden.
 */
#include "SegmentFields.h"

#include <QJsonValue>

#include <cstring>

void SegmentFields::Value::setBool(bool value)
{
    type = Type::Bool;
    boolean = value;
}

void SegmentFields::Value::setNumber(double value)
{
    type = Type::Number;
    number = value;
    // Has to be reset, because a reused value may still hold an earlier integer that toJson()
    // would otherwise write.
    isInteger = false;
}

void SegmentFields::Value::setInteger(qint64 value)
{
    type = Type::Number;
    // A double holds whole numbers exactly only up to 2^53, so the exact value is kept beside it
    // for toJson().
    number = double(value);
    isInteger = true;
    integer = value;
}

void SegmentFields::Value::setText(const char *data, qsizetype size)
{
    type = Type::String;
    utf8.resize(size);
    // memcpy must not be given a null pointer even for zero bytes, and an empty text may come with
    // one.
    if (size > 0)
        std::memcpy(utf8.data(), data, size_t(size));
}

void SegmentFields::Value::setOther()
{
    type = Type::Other;
}

QJsonValue SegmentFields::Value::toJson() const
{
    switch (type) {
    case Type::Absent:
        return QJsonValue(QJsonValue::Undefined);
    case Type::Bool:
        return boolean;
    case Type::Number:
        return isInteger ? QJsonValue(integer) : QJsonValue(number);
    case Type::String:
        return QString::fromUtf8(utf8);
    case Type::Other:
        break;
    }
    // Arrays and objects were reduced to Other when read, so they come back as null.
    return QJsonValue(QJsonValue::Null);
}

namespace {

struct Named
{
    QUtf8StringView name;
    // A pointer to member names the field without an object; it is combined with this at each use.
    SegmentFields::Value SegmentFields::*value;
};

// member(), clear() and toJson() all walk this table, so a new field needs an entry here or it is
// neither filled, reset nor written.
constexpr Named members[] = {
    { "id", &SegmentFields::id },
    { "startTime", &SegmentFields::startTime },
    { "endTime", &SegmentFields::endTime },
    { "label", &SegmentFields::label },
    { "enabled", &SegmentFields::enabled },
    { "muteAudio", &SegmentFields::muteAudio },
    { "locked", &SegmentFields::locked },
    { "created", &SegmentFields::created },
    { "category", &SegmentFields::category },
    { "severity", &SegmentFields::severity },
    { "action", &SegmentFields::action },
};

} // namespace

SegmentFields::Value *SegmentFields::member(QUtf8StringView key)
{
    for (const Named &named : members) {
        // The sizes are compared first, so memcmp stays within both texts; the match is exact,
        // byte for byte.
        if (key.size() == named.name.size()
            && std::memcmp(key.data(), named.name.data(), size_t(key.size())) == 0)
            return &(this->*named.value);
    }
    return nullptr;
}

void SegmentFields::clear()
{
    for (const Named &named : members)
        (this->*named.value).type = Value::Type::Absent;
}

QJsonObject SegmentFields::toJson() const
{
    QJsonObject json;
    for (const Named &named : members) {
        const Value &value = this->*named.value;
        if (value.isPresent())
            json.insert(named.name.toString(), value.toJson());
    }
    return json;
}

SegmentFields SegmentFields::fromJson(const QJsonObject &json)
{
    SegmentFields fields;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        const QByteArray key = member.key().toUtf8();
        Value *value = fields.member(QUtf8StringView(key));
        // Keys outside the table are dropped and will not reappear in toJson().
        if (!value)
            continue;
        const QJsonValue read = member.value();
        switch (read.type()) {
        case QJsonValue::Bool:
            value->setBool(read.toBool());
            break;
        case QJsonValue::Double:
            // QJsonValue reports whole numbers as Double too, so isInteger stays false on this
            // path.
            value->setNumber(read.toDouble());
            break;
        case QJsonValue::String: {
            // The named array keeps the bytes alive until setText() has copied them.
            const QByteArray text = read.toString().toUtf8();
            value->setText(text.constData(), text.size());
            break;
        }
        case QJsonValue::Null:
        case QJsonValue::Array:
        case QJsonValue::Object:
        case QJsonValue::Undefined:
            value->setOther();
            break;
        }
    }
    return fields;
}
