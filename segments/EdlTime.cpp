/*
 * Parses each time form with an anchored pattern and returns either the milliseconds or a problem
 * text, never both. fromKodi() picks the form by a leading hash or a colon and falls back to
 * seconds; the decimals of seconds and time codes go through decimalToMs(), so both round alike.
 */
#include "EdlTime.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// More digits than this would not fit a qint64 of milliseconds: refused as not a time.
constexpr int maxWholeDigits = 12;

// The reader's translation context, so the messages of both are translated together.
QString tr(const char *text)
{
    return QCoreApplication::translate("EdlReader", text);
}

EdlTime::Parsed failure(const QString &problem)
{
    return { std::nullopt, problem };
}

EdlTime::Parsed notATime(const QString &field)
{
    return failure(tr("\"%1\" is not a time").arg(field));
}

// Whole and decimal digits to milliseconds, rounded at the fourth decimal; exact, unlike a
// double, so that "12.345" is 12345 ms whatever the platform.
qint64 decimalToMs(const QString &whole, const QString &decimals)
{
    qint64 ms = whole.toLongLong() * 1000;
    // Zeros fill short decimals: "5" becomes "500", so "12.5" is 12500 ms.
    const QString padded = (decimals + QStringLiteral("000")).left(3);
    ms += padded.toLongLong();
    // Only the fourth decimal decides, and a carry works out by itself: "1.9996" gives 1999 + 1 =
    // 2000 ms.
    if (decimals.size() > 3 && decimals.at(3) >= QLatin1Char('5'))
        ++ms;
    return ms;
}

} // namespace

EdlTime::Parsed EdlTime::fromSeconds(const QString &field)
{
    static const QRegularExpression seconds(
        QStringLiteral("^(-?)(\\d{1,%1})(?:\\.(\\d*))?$").arg(maxWholeDigits));
    const QRegularExpressionMatch match = seconds.match(field);
    if (!match.hasMatch())
        return notATime(field);
    // The pattern lets a minus through so that it gets this message rather than "not a time".
    if (!match.captured(1).isEmpty())
        return failure(tr("negative time %1").arg(field));
    return { decimalToMs(match.captured(2), match.captured(3)), {} };
}

EdlTime::Parsed EdlTime::fromKodi(const QString &field, double framesPerSecond)
{
    if (field.startsWith(QLatin1Char('#')))
        return fromFrame(field, framesPerSecond);
    if (field.contains(QLatin1Char(':')))
        return fromTimeCode(field);
    return fromSeconds(field);
}

QString EdlTime::toSeconds(qint64 ms)
{
    // Padding to three digits keeps 12005 ms as "12.005" rather than "12.5".
    return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

EdlTime::Parsed EdlTime::fromTimeCode(const QString &field)
{
    // HH:MM:SS.sss or MM:SS.sss; the leading part may be longer than two digits.
    static const QRegularExpression timeCode(
        QStringLiteral("^(-?)(?:(\\d{1,9}):)?(\\d{1,9}):(\\d{1,2})(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = timeCode.match(field);
    if (!match.hasMatch())
        return notATime(field);
    if (!match.captured(1).isEmpty())
        return failure(tr("negative time %1").arg(field));
    const bool hasHours = !match.captured(2).isEmpty();
    const qint64 hours = match.captured(2).toLongLong();
    const qint64 minutes = match.captured(3).toLongLong();
    const QString seconds = match.captured(4);
    // Without hours the minutes may pass 59: "90:00" is 5400000 ms, while "1:90:00" is refused.
    if (seconds.toInt() >= 60 || (hasHours && minutes >= 60))
        return notATime(field);
    // For "01:02:03.250", 62 minutes are 3720000 ms, plus 3250 gives 3723250.
    return { (hours * 60 + minutes) * 60 * 1000 + decimalToMs(seconds, match.captured(5)), {} };
}

EdlTime::Parsed EdlTime::fromFrame(const QString &field, double framesPerSecond)
{
    static const QRegularExpression frame(QStringLiteral("^#(\\d{1,12})$"));
    const QRegularExpressionMatch match = frame.match(field);
    if (!match.hasMatch())
        return notATime(field);
    if (framesPerSecond <= 0)
        return failure(
            tr("frame number %1 needs the video's frame rate, which is not known").arg(field));
    // Rounded once, at the end: frame 1234 at 25 frames per second is 49360 ms.
    return { qRound64(double(match.captured(1).toLongLong()) * 1000.0 / framesPerSecond), {} };
}
