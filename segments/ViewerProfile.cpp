/*
 * Decides which segments are applied for a viewer and keeps the viewers as JSON text. Thresholds
 * are stored sparsely: setThreshold() removes an entry at the mildest level, which is what
 * threshold() returns for a missing one, and both appliesEverything() and operator== rely on that.
 * toText() leaves the "Everyone" profile out and fromText() puts it back in front.
 */
#include "ViewerProfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

const QString nameKey = QStringLiteral("name");
const QString thresholdsKey = QStringLiteral("thresholds");

} // namespace

ViewerProfile::ViewerProfile(const QString &name)
    : profileName(name)
{
}

ViewerProfile ViewerProfile::everyone()
{
    return ViewerProfile(everyoneName());
}

QString ViewerProfile::everyoneName()
{
    return QStringLiteral("Everyone");
}

// Only the shown text is translated. The stored name is the same in every language, so a lookup by
// name still works after the language changes.
QString ViewerProfile::displayName(const QString &name)
{
    return name == everyoneName() ? QCoreApplication::translate("ViewerProfile", "Everyone") : name;
}

int ViewerProfile::threshold(SegmentCategory category) const
{
    return thresholds.value(category, Segment::mildSeverity);
}

void ViewerProfile::setThreshold(SegmentCategory category, int severity)
{
    const int clamped = std::clamp(severity, Segment::mildSeverity, neverApplied);
    if (clamped == Segment::mildSeverity)
        thresholds.remove(category);
    else
        thresholds.insert(category, clamped);
}

bool ViewerProfile::appliesEverything() const
{
    return thresholds.isEmpty();
}

bool ViewerProfile::applies(const Segment &segment) const
{
    // At a threshold of 2, severity 2 is applied and 1 is not.
    return segment.severity >= threshold(segment.category);
}

QJsonObject ViewerProfile::toJson() const
{
    QJsonObject levels;
    for (auto it = thresholds.cbegin(); it != thresholds.cend(); ++it)
        levels.insert(SegmentCategories::name(it.key()), it.value());
    return { { nameKey, profileName }, { thresholdsKey, levels } };
}

ViewerProfile ViewerProfile::fromJson(const QJsonObject &json)
{
    ViewerProfile profile(json.value(nameKey).toString());
    const QJsonObject levels = json.value(thresholdsKey).toObject();
    for (auto it = levels.constBegin(); it != levels.constEnd(); ++it) {
        const std::optional<SegmentCategory> category = SegmentCategories::fromName(it.key());
        // A level that is not a number reads as 0 and fails the range check. That check comes
        // before setThreshold(), which would clamp a level too high to neverApplied instead of
        // leaving the default.
        const int level = it.value().toInt(0);
        if (category && level >= Segment::mildSeverity && level <= neverApplied)
            profile.setThreshold(*category, level);
    }
    return profile;
}

bool ViewerProfile::operator==(const ViewerProfile &other) const
{
    return profileName == other.profileName && thresholds == other.thresholds;
}

namespace ViewerProfiles {

QString toText(const QList<ViewerProfile> &profiles)
{
    QJsonArray array;
    for (const ViewerProfile &profile : profiles) {
        if (profile.name() != ViewerProfile::everyoneName())
            array.append(profile.toJson());
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<ViewerProfile> fromText(const QString &text)
{
    // Being in the list from the start, "Everyone" also makes find() refuse a stored profile of
    // that name.
    QList<ViewerProfile> profiles { ViewerProfile::everyone() };
    // Text that is not a JSON array gives an empty one, which leaves "Everyone" alone in the list.
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue value : array) {
        const ViewerProfile profile = ViewerProfile::fromJson(value.toObject());
        // A nameless or repeated profile could not be chosen by its name.
        if (!profile.name().trimmed().isEmpty() && !find(profiles, profile.name()))
            profiles.append(profile);
    }
    return profiles;
}

std::optional<ViewerProfile> find(const QList<ViewerProfile> &profiles, const QString &name)
{
    const auto found = std::find_if(profiles.cbegin(), profiles.cend(),
                                    [&name](const ViewerProfile &p) { return p.name() == name; });
    // Returns a copy, so changing it does not change the list.
    return found == profiles.cend() ? std::nullopt : std::optional<ViewerProfile>(*found);
}

} // namespace ViewerProfiles
