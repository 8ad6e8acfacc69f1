#pragma once

#include <QAnyStringView>

#include <type_traits>

// Copies a short text into out when it is all ASCII and exactly size units long, whichever
// encoding the view holds: the identifiers and times of a skip list read without a QString.
template<qsizetype size> bool copyAscii(QAnyStringView text, char (&out)[size])
{
    if (text.size() != size)
        return false;
    bool ascii = true;
    text.visit([&](auto view) {
        qsizetype at = 0;
        for (const auto unit : view) {
            int code = 0;
            if constexpr (std::is_same_v<
                              std::decay_t<decltype(unit)>,
                              QChar> || std::is_same_v<std::decay_t<decltype(unit)>, QLatin1Char>)
                code = unit.unicode();
            else
                code = static_cast<unsigned char>(unit);
            ascii = ascii && code < 0x80;
            out[at++] = char(code);
        }
    });
    return ascii;
}
