#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Reads the clock times of subtitle files: "01:02:03,450" (SubRip), "01:02.450" and
// "01:02:03.450" (WebVTT), "1:02:03.45" (SubStation). Nothing else is a time.
namespace SubtitleTime {

struct Range
{
    qint64 start = 0;
    qint64 end = 0;
};

std::optional<qint64> parse(QStringView text);

// A timing line "start --> end"; what follows the end time (WebVTT cue settings, SubRip
// coordinates) is ignored. On failure, *reason says what is wrong.
std::optional<Range> parseArrowLine(QStringView line, QString *reason);

// Checks a range read otherwise; on failure, *reason says what is wrong.
std::optional<Range> checked(std::optional<qint64> start, std::optional<qint64> end,
                             QString *reason);

} // namespace SubtitleTime
