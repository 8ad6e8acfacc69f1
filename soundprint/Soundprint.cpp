/*
 * Turns a print's raw items into Chromaprint's compressed text and a JSON object, and back.
 * toJson() wraps compressed(), while fromJson() checks the labels around the text before
 * fromCompressed() decodes it. What cannot be encoded or decoded comes back as an empty string or
 * an empty print, so callers test for emptiness.
 */
#include "Soundprint.h"

#include <chromaprint.h>

#include <QByteArray>

#include <cmath>
#include <memory>

namespace {

const QString keyAlgorithm = QStringLiteral("algorithm");
const QString keyVersion = QStringLiteral("version");
const QString keyItemRate = QStringLiteral("itemRate");
const QString keyFingerprint = QStringLiteral("fingerprint");

// The default algorithm's item: 4096-sample frames, a third apart, at 11025 Hz.
constexpr double defaultItemSeconds = 1365.0 / Soundprint::sampleRate;
// A print whose stated rate differs more than this from the algorithm's own is not ours.
constexpr double itemRateTolerance = 0.01;

// Chromaprint allocates the buffers it hands back, so they must be released by its own call and
// not by delete.
struct ChromaprintFreer
{
    void operator()(void *memory) const { chromaprint_dealloc(memory); }
};

} // namespace

const QString Soundprint::algorithmName = QStringLiteral("chromaprint");
const int Soundprint::algorithmVersion = CHROMAPRINT_ALGORITHM_DEFAULT;

Soundprint::Soundprint(std::vector<uint32_t> items, double secondsPerItem, double centreSeconds)
    : raw(std::move(items))
    , itemSeconds(secondsPerItem)
    , centre(centreSeconds)
{
}

QString Soundprint::compressed() const
{
    if (raw.empty())
        return {};
    char *encoded = nullptr;
    int size = 0;
    // The last argument asks for base64, which keeps the result plain ASCII for JSON;
    // fromCompressed() must pass the same flag.
    if (!chromaprint_encode_fingerprint(raw.data(), static_cast<int>(raw.size()), algorithmVersion,
                                        &encoded, &size, 1))
        return {};
    const std::unique_ptr<char, ChromaprintFreer> owner(encoded);
    return QString::fromLatin1(encoded, size);
}

Soundprint Soundprint::fromCompressed(const QString &text)
{
    const QByteArray encoded = text.toLatin1();
    uint32_t *items = nullptr;
    int size = 0;
    int algorithm = -1;
    if (encoded.isEmpty()
        || !chromaprint_decode_fingerprint(encoded.constData(), static_cast<int>(encoded.size()),
                                           &items, &size, &algorithm, 1))
        return {};
    const std::unique_ptr<uint32_t, ChromaprintFreer> owner(items);
    if (algorithm != algorithmVersion || size <= 0)
        return {};
    // The text holds no timing, so the default is filled in: 1365 / 11025, about 0.124 s an item.
    return Soundprint(std::vector<uint32_t>(items, items + size), defaultItemSeconds,
                      itemCentreSeconds);
}

QJsonObject Soundprint::toJson() const
{
    // Needs a print with a non-zero item length, since the rate is its inverse; SoundprintCache
    // checks isEmpty() before calling.
    return QJsonObject {
        { keyAlgorithm, algorithmName },
        { keyVersion, algorithmVersion },
        { keyItemRate, 1.0 / itemSeconds },
        { keyFingerprint, compressed() },
    };
}

Soundprint Soundprint::fromJson(const QJsonObject &json)
{
    // The default rate is about 8.077 items a second: a stated 8.1 is 0.3% off and passes, 8.2 is
    // 1.5% off and fails. A missing rate reads as 0 and fails too.
    if (json.value(keyAlgorithm).toString() != algorithmName
        || json.value(keyVersion).toInt(-1) != algorithmVersion
        || std::abs(json.value(keyItemRate).toDouble() * defaultItemSeconds - 1.0)
            > itemRateTolerance)
        return {};
    return fromCompressed(json.value(keyFingerprint).toString());
}
