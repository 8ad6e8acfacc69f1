#include "TimeFormat.h"

namespace TimeFormat {

QString format(qint64 ms)
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms / 1000 - hours * 3600) / 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    const auto two = [](qint64 value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    if (hours <= 0)
        return QStringLiteral("%1:%2").arg(two(minutes), two(seconds));
    return QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(seconds));
}

QString withMilliseconds(qint64 ms)
{
    const qint64 magnitude = ms < 0 ? -ms : ms;
    return QStringLiteral("%1%2.%3")
        .arg(ms < 0 ? QStringLiteral("-") : QString(), format(magnitude))
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace TimeFormat
