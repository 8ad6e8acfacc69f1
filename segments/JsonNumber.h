#pragma once

#include <QJsonValue>

#include <optional>

namespace JsonNumber {

// A JSON number truncated toward zero to a 64-bit integer, as the skip-list file stores times and
// sizes. Anything that is not a number reads as 0; a number outside the 64-bit range gives no
// value, since converting it would be undefined behaviour.
std::optional<qint64> toInt64(const QJsonValue &value);
std::optional<qint64> toInt64(double number);

} // namespace JsonNumber
