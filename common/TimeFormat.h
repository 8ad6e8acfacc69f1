#pragma once

#include <QString>

// The one time formatter: "m:ss"-style "%1:%2" below an hour, "%1:%2:%3" from an hour on,
// each field padded to two digits.
namespace TimeFormat {
QString format(qint64 ms);
// The same with the milliseconds: "01:02.345", for times placed finer than a frame.
QString withMilliseconds(qint64 ms);
} // namespace TimeFormat
