#pragma once

#include "Segment.h"
#include "SegmentCategory.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A named viewer and, per category, the severity from which a segment is applied for them:
// under a threshold of 2 a mild segment plays as allowed content. The default profile applies
// every segment.
class ViewerProfile final
{
public:
    // A threshold above every severity: no segment of the category is applied.
    static constexpr int neverApplied = Segment::strongSeverity + 1;

    ViewerProfile() = default;
    explicit ViewerProfile(const QString &name);

    // "Everyone": applies every segment; the profile of a user who never chose one.
    static ViewerProfile everyone();
    static QString everyoneName();
    // The name as shown: "Everyone" in the interface's language, a parent's own names as given.
    static QString displayName(const QString &name);

    QString name() const { return profileName; }
    void setName(const QString &name) { profileName = name; }

    int threshold(SegmentCategory category) const;
    // Clamped to 1 .. neverApplied.
    void setThreshold(SegmentCategory category, int severity);
    bool appliesEverything() const;

    // The one rule of whether the filter acts on a segment for this viewer.
    bool applies(const Segment &segment) const;

    QJsonObject toJson() const;
    // Unknown categories and thresholds out of range read as the default.
    static ViewerProfile fromJson(const QJsonObject &json);

    bool operator==(const ViewerProfile &other) const;
    bool operator!=(const ViewerProfile &other) const { return !(*this == other); }

private:
    QString profileName;
    // Absent: every severity is applied.
    QMap<SegmentCategory, int> thresholds;
};

// The profiles as the settings keep them: a JSON array, "Everyone" always first.
namespace ViewerProfiles {
QString toText(const QList<ViewerProfile> &profiles);
QList<ViewerProfile> fromText(const QString &text);
std::optional<ViewerProfile> find(const QList<ViewerProfile> &profiles, const QString &name);
} // namespace ViewerProfiles
