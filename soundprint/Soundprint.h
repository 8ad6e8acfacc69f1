#pragma once

#include <QJsonObject>
#include <QString>

#include <bitset>
#include <cstdint>
#include <vector>

// The sound fingerprint of one copy of a film: Chromaprint's raw items, each a 32-bit summary of
// about an eighth of a second of sound, and where in the copy's time they lie.
class Soundprint final
{
public:
    // Chromaprint's algorithm and the rate it works at; the document names both.
    static const QString algorithmName;
    static const int algorithmVersion;
    static constexpr int sampleRate = 11025;
    // The moment of the sound an item of that algorithm stands for, after the item's first
    // sample: its frame's middle, the chroma smoothing and its classifiers' mean width. Only a
    // copy played at another speed with its pitch kept needs it exactly; measured on such copies
    // (sox tempo), where 0.1 s off moves every boundary by 4 ms.
    static constexpr double itemCentreSeconds = 0.82;
    // The sound an item sums up, from its first sample (Chromaprint's delay): where a copy
    // changes from one piece to another, the items this long before the change are mixed.
    static constexpr double itemSpanSeconds = 2.6;

    Soundprint() = default;
    Soundprint(std::vector<uint32_t> items, double secondsPerItem, double centreSeconds);

    // How many of two items' 32 bits differ: how unlike the sound they sum up is.
    static int bitErrors(uint32_t a, uint32_t b)
    {
        return static_cast<int>(std::bitset<32>(a ^ b).count());
    }

    bool isEmpty() const { return raw.empty(); }
    const std::vector<uint32_t> &items() const { return raw; }
    // Seconds of the copy from one item to the next, and the moment item 0 stands for.
    double secondsPerItem() const { return itemSeconds; }
    double centreSeconds() const { return centre; }
    double itemTime(double index) const { return centre + index * itemSeconds; }
    // Where the sound changes when items before index sum up one thing and those from it on
    // another: midway between the two items' middles.
    double edgeTime(int index) const { return (index - 0.5) * itemSeconds + itemSpanSeconds / 2; }
    // Whether the whole sound item index sums up lies within [from, to).
    bool itemWithin(size_t index, double from, double to) const
    {
        const double start = itemTime(static_cast<double>(index)) - centre;
        return start >= from && start + itemSpanSeconds <= to;
    }
    double durationSeconds() const { return static_cast<double>(raw.size()) * itemSeconds; }

    // Chromaprint's compressed text; an empty print for text it cannot read.
    QString compressed() const;
    static Soundprint fromCompressed(const QString &text);

    // The skip list's "soundprint" object: algorithm, version, item rate and the compressed
    // print. An empty print for an object of another algorithm or version, or a damaged one.
    QJsonObject toJson() const;
    static Soundprint fromJson(const QJsonObject &json);

private:
    std::vector<uint32_t> raw;
    double itemSeconds = 0.0;
    double centre = 0.0;
};
