#pragma once

#include <QAnyStringView>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QUuid>

// A segment's identifier, held as its 16 bytes when it is a UUID in the form the player writes
// ("{…}", lower case) and as its text otherwise, so that every identifier is written back as read.
class SegmentId final
{
public:
    SegmentId() = default;
    SegmentId(const QString &text) { assign(text); }
    explicit SegmentId(QAnyStringView text) { assign(text); }

    static SegmentId create();

    bool isEmpty() const { return !uuid.isNull() ? false : text.isEmpty(); }
    QString toString() const { return uuid.isNull() ? text : uuid.toString(); }
    operator QString() const { return toString(); }

    friend bool operator==(const SegmentId &a, const SegmentId &b)
    {
        return a.uuid == b.uuid && a.text == b.text;
    }
    friend bool operator!=(const SegmentId &a, const SegmentId &b) { return !(a == b); }
    friend bool operator==(const SegmentId &a, const QString &b) { return a == SegmentId(b); }
    friend bool operator!=(const SegmentId &a, const QString &b) { return !(a == b); }
    friend bool operator==(const QString &a, const SegmentId &b) { return b == a; }
    friend bool operator!=(const QString &a, const SegmentId &b) { return !(b == a); }
    // The 16 bytes, for sorting (QUuid's own order looks at the variant first); the null UUID for
    // an identifier kept as text.
    const QUuid &asUuid() const { return uuid; }
    friend size_t qHash(const SegmentId &id, size_t seed = 0)
    {
        return id.uuid.isNull() ? qHash(id.text, seed) : qHash(id.uuid, seed);
    }

private:
    void assign(QAnyStringView text);

    QUuid uuid;
    // Only for an identifier that is not such a UUID.
    QString text;
};

Q_DECLARE_TYPEINFO(SegmentId, Q_RELOCATABLE_TYPE);
