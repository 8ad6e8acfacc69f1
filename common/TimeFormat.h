#pragma once

#include <QLocale>
#include <QString>

// The one time formatter: "m:ss"-style "%1:%2" below an hour, "%1:%2:%3" from an hour on,
// each field padded to two digits.
namespace TimeFormat {
QString format(qint64 ms);
// The same with the milliseconds: "01:02.345", for times placed finer than a frame. The
// fraction follows the locale's decimal separator ("01:02,345" in German), as in the functions
// below.
QString withMilliseconds(qint64 ms, const QLocale &locale = QLocale());

// As format, with the milliseconds after a '.' where the time has them, without trailing
// zeros: 62480 is "01:02.48", 62000 "01:02". What parse reads back exactly.
QString formatPrecise(qint64 ms, const QLocale &locale = QLocale());

// A length to a tenth of a second: "2.5s", "1m 30.0s".
QString formatDuration(qint64 ms, const QLocale &locale = QLocale());

// Reads "[[h:]m:]s[.fff]": plain seconds with any count ("66", "66.5"), m:ss or h:mm:ss, with
// up to three fraction digits after '.', ',' or the locale's decimal separator. An empty field
// counts as 0 (a half-typed "2:"). Returns -1 for text that is not such a time.
qint64 parse(const QString &text, const QLocale &locale = QLocale());
} // namespace TimeFormat
