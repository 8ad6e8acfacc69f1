#include "SegmentId.h"

#include "AsciiCopy.h"

#include <array>
#include <type_traits>

namespace {

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", as QUuid::toString() writes it.
constexpr qsizetype bracedLength = 38;

// The value of each lower-case hexadecimal digit, -1 for any other byte.
constexpr std::array<signed char, 256> hexDigits = [] {
    std::array<signed char, 256> digits {};
    for (signed char &digit : digits)
        digit = -1;
    for (int c = '0'; c <= '9'; ++c)
        digits[size_t(c)] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        digits[size_t(c)] = static_cast<signed char>(c - 'a' + 10);
    return digits;
}();

// The UUID of text in the form QUuid::toString() writes, or the null one for any other text.
QUuid writtenUuid(const char *units)
{
    if (units[0] != '{' || units[bracedLength - 1] != '}' || units[9] != '-' || units[14] != '-'
        || units[19] != '-' || units[24] != '-')
        return {};
    uchar bytes[16] = {};
    int nibble = 0;
    for (qsizetype at = 1; at < bracedLength - 1; ++at) {
        if (at == 9 || at == 14 || at == 19 || at == 24)
            continue;
        const signed char digit = hexDigits[static_cast<uchar>(units[at])];
        if (digit < 0)
            return {};
        bytes[nibble / 2] = uchar(bytes[nibble / 2] << 4 | uchar(digit));
        ++nibble;
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof bytes));
}

QUuid writtenUuid(QAnyStringView text)
{
    if (text.size() != bracedLength)
        return {};
    return text.visit([&](auto view) {
        // The skip-list reader hands UTF-8: read in place.
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            return writtenUuid(reinterpret_cast<const char *>(view.data()));
        } else {
            char units[bracedLength];
            return copyAscii(text, units) ? writtenUuid(units) : QUuid();
        }
    });
}

} // namespace

SegmentId SegmentId::create()
{
    SegmentId id;
    id.uuid = QUuid::createUuid();
    return id;
}

void SegmentId::assign(QAnyStringView from)
{
    // The null UUID stands for "kept as text": that one identifier keeps its text.
    const QUuid parsed = writtenUuid(from);
    if (!parsed.isNull()) {
        uuid = parsed;
        text.clear();
    } else {
        uuid = {};
        text = from.toString();
    }
}
