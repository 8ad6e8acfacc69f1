/*
 * Converts the family policy to and from the map sent over the bus, and judges whether one policy
 * is looser than another. Reading starts from a default policy, so a missing key leaves its
 * default in place. The comparison looks at each setting by itself: one looser setting makes the
 * whole policy looser, however much stricter the others became.
 */
#include "FamilyPolicy.h"

#include "SegmentCategory.h"
#include "ViewerProfile.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// Writer and reader share these keys. If one is renamed on one side of the bus only, the other
// side finds nothing under it and silently uses the default.
const QString autoSkipKey = QStringLiteral("autoSkip");
const QString lockAtStartKey = QStringLiteral("lockAtStart");
const QString viewerProfileKey = QStringLiteral("viewerProfile");
const QString unlistedKey = QStringLiteral("unlisted");
const QString idleMinutesKey = QStringLiteral("idleMinutes");

// From the most to the least that plays.
int strictness(FamilyPolicy::Unlisted unlisted)
{
    switch (unlisted) {
    case FamilyPolicy::Unlisted::Play:
        return 0;
    case FamilyPolicy::Unlisted::Ask:
        return 1;
    case FamilyPolicy::Unlisted::Refuse:
        break;
    }
    return 2;
}

ViewerProfile profileOf(const QJsonObject &json)
{
    // fromJson is not asked about an empty object, which stands for the profile that applies every
    // segment.
    return json.isEmpty() ? ViewerProfile::everyone() : ViewerProfile::fromJson(json);
}

} // namespace

QVariantMap FamilyPolicy::toMap() const
{
    return {
        { autoSkipKey, autoSkip },
        { lockAtStartKey, lockAtStart },
        { viewerProfileKey,
          QString::fromUtf8(QJsonDocument(viewerProfile).toJson(QJsonDocument::Compact)) },
        { unlistedKey, unlistedName(unlisted) },
        { idleMinutesKey, idleMinutes },
    };
}

FamilyPolicy FamilyPolicy::fromMap(const QVariantMap &map)
{
    FamilyPolicy policy;
    policy.autoSkip = map.value(autoSkipKey, policy.autoSkip).toBool();
    policy.lockAtStart = map.value(lockAtStartKey, policy.lockAtStart).toBool();
    // Missing or malformed JSON ends as an empty object, and so as the profile that applies every
    // segment.
    policy.viewerProfile
        = QJsonDocument::fromJson(map.value(viewerProfileKey).toString().toUtf8()).object();
    // The result can be ignored: an unknown name leaves the default, Ask, untouched.
    unlistedFromName(map.value(unlistedKey).toString(), &policy.unlisted);
    // A value that is not a number reads as 0 and becomes 1; 500 becomes 120; a missing key gives
    // 5.
    policy.idleMinutes = std::clamp(map.value(idleMinutesKey, policy.idleMinutes).toInt(),
                                    minIdleMinutes, maxIdleMinutes);
    return policy;
}

QString FamilyPolicy::unlistedName(Unlisted unlisted)
{
    switch (unlisted) {
    case Unlisted::Play:
        return QStringLiteral("play");
    case Unlisted::Refuse:
        return QStringLiteral("refuse");
    case Unlisted::Ask:
        break;
    }
    return QStringLiteral("ask");
}

bool FamilyPolicy::unlistedFromName(const QString &name, Unlisted *unlisted)
{
    // Searching through unlistedName keeps both directions in step, but a new value must be added
    // to this list to be readable.
    for (const Unlisted each : { Unlisted::Play, Unlisted::Ask, Unlisted::Refuse }) {
        if (name == unlistedName(each)) {
            *unlisted = each;
            return true;
        }
    }
    return false;
}

bool FamilyPolicy::letsMoreThroughThan(const FamilyPolicy &before) const
{
    // Only the loosening direction counts: Ask to Play drops the strictness from 1 to 0 and
    // returns true, as does going from 5 to 10 idle minutes; the reverse of either does not.
    if ((before.autoSkip && !autoSkip) || (before.lockAtStart && !lockAtStart)
        || strictness(unlisted) < strictness(before.unlisted) || idleMinutes > before.idleMinutes)
        return true;
    const ViewerProfile was = profileOf(before.viewerProfile);
    const ViewerProfile now = profileOf(viewerProfile);
    const QList<SegmentCategory> &categories = SegmentCategories::all();
    return std::any_of(categories.cbegin(), categories.cend(), [&](SegmentCategory category) {
        // A higher threshold lets more of a category play, so one raised category is enough, even
        // if others were lowered.
        return now.threshold(category) > was.threshold(category);
    });
}

bool FamilyPolicy::operator==(const FamilyPolicy &other) const
{
    // The profiles are compared as JSON, so an empty one differs from a written-out one that
    // applies the same segments.
    return autoSkip == other.autoSkip && lockAtStart == other.lockAtStart
        && viewerProfile == other.viewerProfile && unlisted == other.unlisted
        && idleMinutes == other.idleMinutes;
}
