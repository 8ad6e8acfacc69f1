#pragma once

#include <QJsonObject>
#include <QString>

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

    Soundprint() = default;
    Soundprint(std::vector<uint32_t> items, double secondsPerItem, double centreSeconds);

    bool isEmpty() const { return raw.empty(); }
    const std::vector<uint32_t> &items() const { return raw; }
    // Seconds of the copy from one item to the next, and the moment item 0 stands for.
    double secondsPerItem() const { return itemSeconds; }
    double centreSeconds() const { return centre; }
    double itemTime(double index) const { return centre + index * itemSeconds; }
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
