#pragma once

#include <QLocale>
#include <QString>

// The one time formatter: "m:ss"-style "%1:%2" below an hour, "%1:%2:%3" from an hour on,
// each field padded to two digits.
namespace TimeFormat {
QString format(qint64 ms);
// How formatPrecise writes the milliseconds: Trimmed only as far as the time has them
// ("01:02.48", "01:02"), what parse reads back exactly; Full always three digits ("01:02.480",
// "01:02.000"), for columns of times placed finer than a frame.
enum class Fraction { Trimmed, Full };

// As format, with the milliseconds after the locale's decimal separator ("01:02,48" in German)
// and a '-' before a negative time.
QString formatPrecise(qint64 ms, Fraction fraction = Fraction::Trimmed,
                      const QLocale &locale = QLocale());

// A length to a tenth of a second: "2.5s", "1m 30.0s".
QString formatDuration(qint64 ms, const QLocale &locale = QLocale());

// Reads "[[h:]m:]s[.fff]": plain seconds with any count ("66", "66.5"), m:ss or h:mm:ss, with
// up to three fraction digits after '.', ',' or the locale's decimal separator. An empty field
// counts as 0 (a half-typed "2:"). Returns -1 for text that is not such a time.
qint64 parse(const QString &text, const QLocale &locale = QLocale());
} // namespace TimeFormat
