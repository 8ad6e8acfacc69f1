#include "TimeFormat.h"

#include <QStringList>

#include <algorithm>

namespace TimeFormat {

namespace {

// A field longer than this is not a time a video has, and could overflow.
constexpr int maxFieldDigits = 9;
constexpr int fractionDigits = 3;

QString two(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Whole digits only; an empty field is 0. -1 when anything else is in it.
qint64 wholeField(const QString &field)
{
    if (field.isEmpty())
        return 0;
    if (field.size() > maxFieldDigits)
        return -1;
    qint64 value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The seconds field with its fraction, in milliseconds; -1 when it is not one.
qint64 secondsField(const QString &field, const QString &decimalPoint)
{
    qsizetype separator = -1;
    for (const QString &mark : { QStringLiteral("."), QStringLiteral(","), decimalPoint }) {
        const qsizetype at = field.indexOf(mark);
        if (at >= 0) {
            separator = at;
            break;
        }
    }
    const QString whole = separator < 0 ? field : field.left(separator);
    const QString fraction = separator < 0 ? QString() : field.mid(separator + 1);
    if (fraction.size() > fractionDigits)
        return -1;
    const qint64 seconds = wholeField(whole);
    const qint64 digits = wholeField(fraction);
    if (seconds < 0 || digits < 0)
        return -1;
    qint64 ms = digits;
    for (qsizetype i = fraction.size(); i < fractionDigits; ++i)
        ms *= 10;
    return seconds * 1000 + ms;
}

} // namespace

QString format(qint64 ms)
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms / 1000 - hours * 3600) / 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    if (hours <= 0)
        return QStringLiteral("%1:%2").arg(two(minutes), two(seconds));
    return QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(seconds));
}

QString formatPrecise(qint64 ms, Fraction fraction, const QLocale &locale)
{
    const qint64 magnitude = ms < 0 ? -ms : ms;
    const QString sign = ms < 0 ? QStringLiteral("-") : QString();
    QString digits
        = QStringLiteral("%1").arg(magnitude % 1000, fractionDigits, 10, QLatin1Char('0'));
    if (fraction == Fraction::Trimmed) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.isEmpty())
            return sign + format(magnitude);
    }
    return sign + format(magnitude) + locale.decimalPoint() + digits;
}

QString formatDuration(qint64 ms, const QLocale &locale)
{
    const qint64 tenths = (std::max<qint64>(ms, 0) + 50) / 100;
    const qint64 minutes = tenths / 600;
    const qint64 rest = tenths % 600;
    const QString seconds
        = QStringLiteral("%1%2%3s").arg(rest / 10).arg(locale.decimalPoint()).arg(rest % 10);
    if (minutes <= 0)
        return seconds;
    return QStringLiteral("%1m %2").arg(minutes).arg(seconds);
}

qint64 parse(const QString &text, const QLocale &locale)
{
    QStringList fields = text.split(QLatin1Char(':'));
    if (text.trimmed().isEmpty() || fields.size() > 3)
        return -1;
    for (QString &field : fields)
        field = field.trimmed();
    const qint64 seconds = secondsField(fields.takeLast(), locale.decimalPoint());
    if (seconds < 0)
        return -1;
    // Seconds alone may count past a minute; beside minutes they stay below 60.
    if (!fields.isEmpty() && seconds >= 60000)
        return -1;
    const qint64 minutes = fields.isEmpty() ? 0 : wholeField(fields.takeLast());
    if (minutes < 0)
        return -1;
    const qint64 hours = fields.isEmpty() ? 0 : wholeField(fields.takeLast());
    if (hours < 0 || (text.count(QLatin1Char(':')) == 2 && minutes >= 60))
        return -1;
    return (hours * 3600 + minutes * 60) * 1000 + seconds;
}

} // namespace TimeFormat
