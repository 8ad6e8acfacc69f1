#pragma once

#include "SegmentCategory.h"
#include "SegmentId.h"
#include "SegmentTimestamp.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

struct SegmentFields;

// One marked time range of a video: skipped, with sound and subtitles silenced, or with the
// picture hidden; its category and severity say what it covers and how strongly.
class Segment final
{
public:
    // 1 mild, 2 moderate, 3 strong. A segment that says nothing is taken as strong, so that it
    // stays applied under every viewer's threshold.
    static constexpr int mildSeverity = 1;
    static constexpr int strongSeverity = 3;
    static constexpr SegmentCategory defaultCategory = SegmentCategory::Other;
    static constexpr int defaultSeverity = strongSeverity;

    // What the filter does with the segment. Kept in muteAudio and blank, as the skip list
    // writes them: a blank segment is never a mute one.
    enum class Action { Skip, Mute, Blank };

    Segment();
    Segment(qint64 start, qint64 end, const QString &label);

    // The label of a segment nobody named: "Skip Segment" or "Mute Segment".
    static QString kindLabel(Action action);
    // Whether label is one of those, so that it may follow a change of the segment's kind.
    static bool isKindLabel(const QString &label);

    bool isValid() const;
    bool contains(qint64 timeMs) const;
    bool overlaps(const Segment &other) const;

    Action action() const;
    void setAction(Action action);
    bool isSkip() const { return action() == Action::Skip; }

    QJsonObject toJson() const;
    static Segment fromJson(const QJsonObject &json);
    static Segment fromFields(const SegmentFields &fields);

    // Every field the same, the identifier too.
    bool hasSameFields(const Segment &other) const;

    bool operator==(const Segment &other) const { return id == other.id; }
    bool operator!=(const Segment &other) const { return !(*this == other); }
    bool operator<(const Segment &other) const { return startTime < other.startTime; }

    SegmentId id;
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString label;
    bool enabled = true;
    bool muteAudio = false;
    // The picture is covered while the sound and the subtitles go on.
    bool blank = false;
    bool locked = false;
    SegmentTimestamp created;
    SegmentCategory category = defaultCategory;
    int severity = defaultSeverity;

private:
    // Every field is read from the file: no identifier or time is made only to be replaced.
    struct Unfilled
    {
    };
    explicit Segment(Unfilled) { }
};

Q_DECLARE_TYPEINFO(Segment, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Segment)
