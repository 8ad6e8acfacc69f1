#include "FamilyPolicy.h"

#include <QJsonDocument>

namespace {

const QString autoSkipKey = QStringLiteral("autoSkip");
const QString lockAtStartKey = QStringLiteral("lockAtStart");
const QString viewerProfileKey = QStringLiteral("viewerProfile");
const QString unlistedKey = QStringLiteral("unlisted");

} // namespace

QVariantMap FamilyPolicy::toMap() const
{
    return {
        { autoSkipKey, autoSkip },
        { lockAtStartKey, lockAtStart },
        { viewerProfileKey,
          QString::fromUtf8(QJsonDocument(viewerProfile).toJson(QJsonDocument::Compact)) },
        { unlistedKey, unlistedName(unlisted) },
    };
}

FamilyPolicy FamilyPolicy::fromMap(const QVariantMap &map)
{
    FamilyPolicy policy;
    policy.autoSkip = map.value(autoSkipKey, policy.autoSkip).toBool();
    policy.lockAtStart = map.value(lockAtStartKey, policy.lockAtStart).toBool();
    policy.viewerProfile
        = QJsonDocument::fromJson(map.value(viewerProfileKey).toString().toUtf8()).object();
    unlistedFromName(map.value(unlistedKey).toString(), &policy.unlisted);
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
    for (const Unlisted each : { Unlisted::Play, Unlisted::Ask, Unlisted::Refuse }) {
        if (name == unlistedName(each)) {
            *unlisted = each;
            return true;
        }
    }
    return false;
}

bool FamilyPolicy::operator==(const FamilyPolicy &other) const
{
    return autoSkip == other.autoSkip && lockAtStart == other.lockAtStart
        && viewerProfile == other.viewerProfile && unlisted == other.unlisted;
}
