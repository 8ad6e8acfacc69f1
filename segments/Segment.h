#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One marked time range of a video: skipped, or with sound and subtitles silenced.
class Segment final
{
public:
    Segment();
    Segment(qint64 start, qint64 end, const QString &label);

    bool isValid() const;
    bool contains(qint64 timeMs) const;
    bool overlaps(const Segment &other) const;

    QJsonObject toJson() const;
    static Segment fromJson(const QJsonObject &json);

    bool operator==(const Segment &other) const { return id == other.id; }
    bool operator!=(const Segment &other) const { return !(*this == other); }
    bool operator<(const Segment &other) const { return startTime < other.startTime; }

    QString id;
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString label;
    bool enabled = true;
    bool muteAudio = false;
    bool locked = false;
    QDateTime created;
};

Q_DECLARE_TYPEINFO(Segment, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Segment)
