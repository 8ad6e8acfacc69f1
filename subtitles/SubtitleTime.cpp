/*
 * Turns clock texts into milliseconds and pairs them into ranges. parseArrowLine cuts a line at
 * the arrow, has parse read both sides and leaves the verdict to checked, which builds the range
 * or writes the reason. The reason pointer is written without a test, so it must not be null.
 */
#include "SubtitleTime.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace SubtitleTime {

namespace {
const QString arrow = QStringLiteral("-->");
}

std::optional<qint64> parse(QStringView text)
{
    // Anchored at both ends, so extra text makes the whole time unreadable; the hours may be
    // missing.
    static const QRegularExpression clock(
        QStringLiteral("^(?:(\\d{1,3}):)?(\\d{1,2}):(\\d{1,2})[,.](\\d{1,3})$"));
    const QRegularExpressionMatch match = clock.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 hours = match.capturedView(1).isEmpty() ? 0 : match.capturedView(1).toLongLong();
    const qint64 minutes = match.capturedView(2).toLongLong();
    const qint64 seconds = match.capturedView(3).toLongLong();
    if (minutes > 59 || seconds > 59)
        return std::nullopt;
    // A fraction of one or two digits is tenths or hundredths ("1.5" is 1500 ms, ".45" 450 ms).
    QString fraction = match.captured(4);
    while (fraction.size() < 3)
        fraction.append(QLatin1Char('0'));
    // "01:02:03,45" has its fraction padded to "450" and gives 3723 * 1000 + 450 = 3723450.
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction.toLongLong();
}

std::optional<Range> parseArrowLine(QStringView line, QString *reason)
{
    const qsizetype at = line.indexOf(arrow);
    if (at < 0) {
        *reason = QStringLiteral("no timing line (\"start --> end\")");
        return std::nullopt;
    }
    const QStringView afterArrow = line.mid(at + arrow.size()).trimmed();
    const qsizetype space = afterArrow.indexOf(QLatin1Char(' '));
    // Cue settings follow a space: "00:02.000 align:start" leaves "00:02.000".
    const QStringView endText = space < 0 ? afterArrow : afterArrow.left(space);
    return checked(parse(line.left(at)), parse(endText), reason);
}

std::optional<Range> checked(std::optional<qint64> start, std::optional<qint64> end,
                             QString *reason)
{
    // The start is tested first, so it is the one named when both are unreadable.
    if (!start) {
        *reason = QCoreApplication::translate("SubtitleFile", "unreadable start time");
        return std::nullopt;
    }
    if (!end) {
        *reason = QCoreApplication::translate("SubtitleFile", "unreadable end time");
        return std::nullopt;
    }
    // Equal times are refused too, so a range returned here has a length above zero.
    if (*end <= *start) {
        *reason = QCoreApplication::translate("SubtitleFile", "ends before it starts");
        return std::nullopt;
    }
    return Range { *start, *end };
}

} // namespace SubtitleTime
