#pragma once

#include <QString>

#include <optional>

// The time forms of EDL files, read to the millisecond: seconds ("12.5"), Kodi's time codes
// ("01:02:03.250", "02:03.250") and frame numbers ("#1234"); and seconds written back.
class EdlTime final
{
public:
    struct Parsed
    {
        std::optional<qint64> ms;
        QString problem; // why ms is empty
    };

    // Seconds with decimals, as both formats have them.
    static Parsed fromSeconds(const QString &field);
    // Any of Kodi's forms; framesPerSecond <= 0 when the video's frame rate is not known.
    static Parsed fromKodi(const QString &field, double framesPerSecond);
    // Seconds with three decimals.
    static QString toSeconds(qint64 ms);

private:
    static Parsed fromTimeCode(const QString &field);
    static Parsed fromFrame(const QString &field, double framesPerSecond);
};
