/*
 * Records a sound sink's monitor through a parec process and tells whether a tone was heard. start
 * launches the recorder, and heardTone drains its output through takeSamples and checks the
 * loudness.
 */
#include "SinkListener.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

SinkListener::~SinkListener()
{
    parec.kill();
    parec.waitForFinished();
}

bool SinkListener::start()
{
    parec.start(QStringLiteral("parec"),
                { QStringLiteral("-d"), QStringLiteral("capture.monitor"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=%1").arg(SampleRate),
                  QStringLiteral("--latency-msec=20") });
    return parec.waitForStarted();
}

QList<qint16> SinkListener::takeSamples()
{
    pending += parec.readAll();
    if (pending.size() < 2)
        return {};
    // Whole samples only: 5 pending bytes give 2 samples and leave 1 byte.
    QList<qint16> samples(pending.size() / 2);
    std::memcpy(samples.data(), pending.constData(), size_t(samples.size()) * 2);
    // A sample split between two reads waits for the rest.
    pending.remove(0, samples.size() * 2);
    return samples;
}

bool SinkListener::isTone(qint16 sample)
{
    constexpr int toneLevel = 200;
    return std::abs(int(sample)) > toneLevel;
}

bool SinkListener::heardTone()
{
    const QList<qint16> samples = takeSamples();
    // Once true, the result stays true for the life of the object, though new samples are still
    // read and discarded.
    heard = heard || std::any_of(samples.cbegin(), samples.cend(), &SinkListener::isTone);
    return heard;
}
