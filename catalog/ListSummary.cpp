#include "ListSummary.h"

QJsonObject ListSummary::toJson() const
{
    return {
        { QStringLiteral("id"), id },
        { QStringLiteral("version"), version },
        { QStringLiteral("title"), title },
        { QStringLiteral("year"), year ? QJsonValue(*year) : QJsonValue() },
        { QStringLiteral("edition"), edition },
        { QStringLiteral("segments"), segments },
        { QStringLiteral("categories"), categories },
        { QStringLiteral("votes"), votes },
        { QStringLiteral("author"), author },
        { QStringLiteral("fingerprint"), fingerprint },
    };
}
