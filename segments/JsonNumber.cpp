#include "JsonNumber.h"

#include <cmath>

namespace JsonNumber {

std::optional<qint64> toInt64(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    return toInt64(value.toDouble());
}

std::optional<qint64> toInt64(double number)
{
    const double truncated = std::trunc(number);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(truncated) || truncated >= limit || truncated < -limit)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

} // namespace JsonNumber
