#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QUtf8StringView>

// The members of one segment object as a JSON reader met them, before they make a Segment: a
// reader going through a long file fills these without building a QJsonObject for each segment.
struct SegmentFields
{
    // One member's value, read as QJsonValue's toString(), toBool() and toDouble() read it.
    struct Value
    {
        enum class Type { Absent, Other, Bool, Number, String };
        Type type = Type::Absent;
        bool boolean = false;
        double number = 0.0;
        // A number written as a whole one that fits, as QJsonDocument keeps it.
        bool isInteger = false;
        qint64 integer = 0;
        QByteArray utf8;

        bool isPresent() const { return type != Type::Absent; }
        QUtf8StringView text() const
        {
            return type == Type::String ? QUtf8StringView(utf8) : QUtf8StringView();
        }
        bool toBool() const { return type == Type::Bool && boolean; }
        double toDouble() const { return type == Type::Number ? number : 0.0; }

        void setBool(bool value);
        void setNumber(double value);
        void setInteger(qint64 value);
        void setText(const char *data, qsizetype size);
        // Null: anything else makes no plain value.
        void setOther();
        QJsonValue toJson() const;
    };

    Value id, startTime, endTime, label, enabled, muteAudio, locked, created, category, severity,
        action;

    // The member called key, or nullptr when a segment has no such member.
    Value *member(QUtf8StringView key);
    // Every member back to absent, keeping the text buffers for the next segment.
    void clear();
    // The members present, as JSON.
    QJsonObject toJson() const;

    static SegmentFields fromJson(const QJsonObject &json);
};
