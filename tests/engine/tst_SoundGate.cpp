/*
 * Checks a gate that fades sound out around given ranges of media time and when muted. Some tests
 * ask rangeGain() for the gain at a single time; the others send a constant signal through apply()
 * and read the gain off the samples it changed in place. Each test sets up its own gate before any
 * sound passes through it, since the mute ramp carries over from one apply() call to the next.
 */
#include "SoundGate.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

constexpr int rate = 48000;
constexpr double usPerFrame = 1000000.0 / rate;
// With a constant input each output sample shows its gain directly: 5000 would mean half.
constexpr qint16 level = 10000;

// A steady mono signal of this many frames, gated from firstUs on.
std::vector<qint16> gated(SoundGate &gate, int frames, qint64 firstUs, double perFrame = usPerFrame,
                          int rampFrames = 240)
{
    std::vector<qint16> samples(size_t(frames), level);
    // One channel, so a sample's index is also its frame number. A negative perFrame stands for
    // sound whose media time is unknown.
    gate.apply(samples.data(), frames, 1, firstUs, perFrame, rampFrames);
    return samples;
}

// Rounds to the nearest frame: 500000 us in a signal starting at 400000 us is 100000 / 20.83,
// frame 4800.
qint64 frameAt(qint64 us, qint64 firstUs)
{
    return qint64(std::llround(double(us - firstUs) / usPerFrame));
}

} // namespace

class tst_SoundGate : public QObject
{
    Q_OBJECT

private slots:
    void gainAroundARange_data();
    void gainAroundARange();
    void silencesEveryFrameOfARangeWithoutAClick();
    void mergesAdjoiningAndOverlappingRanges();
    void muteRampsWhereverItStands();
    void soundOfUnknownTimeOnlyMutes();
    void anUncertainTimeStartsARangeEarlier();
};

void tst_SoundGate::gainAroundARange_data()
{
    QTest::addColumn<qint64>("mediaUs");
    QTest::addColumn<float>("gain");

    constexpr qint64 start = 1000000;
    constexpr qint64 end = 2000000;
    // Both ramps lie outside the range, down before its start and up after its end, so the range
    // itself is silent throughout.
    constexpr qint64 ramp = SoundGate::rampUs;
    QTest::newRow("well before") << qint64(0) << 1.0f;
    QTest::newRow("where the ramp down starts") << start - ramp << 1.0f;
    QTest::newRow("half down") << start - ramp / 2 << 0.5f;
    QTest::newRow("at the start") << start << 0.0f;
    QTest::newRow("inside") << (start + end) / 2 << 0.0f;
    QTest::newRow("the last microsecond") << end - 1 << 0.0f;
    QTest::newRow("at the end, the ramp up begins") << end << 0.0f;
    QTest::newRow("half up") << end + ramp / 2 << 0.5f;
    QTest::newRow("up again") << end + ramp << 1.0f;
}

void tst_SoundGate::gainAroundARange()
{
    QFETCH(qint64, mediaUs);
    QFETCH(float, gain);
    SoundGate gate;
    gate.setRanges({ { 1000000, 2000000 } });
    QCOMPARE(gate.rangeGain(mediaUs), gain);
}

void tst_SoundGate::silencesEveryFrameOfARangeWithoutAClick()
{
    SoundGate gate;
    constexpr qint64 start = 500000;
    constexpr qint64 end = 700000;
    gate.setRanges({ { start, end } });
    constexpr qint64 first = 400000;
    // Half a second of sound, from 400000 to 900000 us, leaves room for full level on both sides
    // of the range.
    const std::vector<qint16> samples = gated(gate, rate / 2, first);

    const qint64 rampFrames = SoundGate::rampUs * rate / 1000000;
    for (qint64 f = frameAt(start, first); f < frameAt(end, first); ++f)
        QCOMPARE(samples[size_t(f)], qint16(0));
    // One frame beyond the ramp, so that rounding a time to a frame cannot land the check on the
    // ramp itself.
    QCOMPARE(samples[size_t(frameAt(start, first) - rampFrames - 1)], level);
    QCOMPARE(samples[size_t(frameAt(end, first) + rampFrames + 1)], level);
    // No step larger than the ramp's.
    const int largestStep = level / int(rampFrames) + 1;
    // The allowed step is the ramp's average step plus one, which leaves room for rounding to
    // whole sample values.
    for (size_t f = 1; f < samples.size(); ++f)
        QVERIFY2(std::abs(samples[f] - samples[f - 1]) <= largestStep,
                 qPrintable(QString::number(f)));
}

void tst_SoundGate::mergesAdjoiningAndOverlappingRanges()
{
    SoundGate gate;
    // Given out of order on purpose. 1000-2000, 2000-2500 and 2400-2600 join into 1000-2600,
    // 3000-4000 stays apart, and the empty range 9-9 is dropped.
    gate.setRanges({ { 3000, 4000 }, { 1000, 2000 }, { 2000, 2500 }, { 2400, 2600 }, { 9, 9 } });
    QCOMPARE(gate.ranges().size(), size_t(2));
    QCOMPARE(gate.ranges()[0].start, qint64(1000));
    QCOMPARE(gate.ranges()[0].end, qint64(2600));
    // No ramp up at a seam between adjoining ranges.
    QCOMPARE(gate.rangeGain(2000), 0.0f);
    QCOMPARE(gate.rangeGain(2500), 0.0f);
}

void tst_SoundGate::muteRampsWhereverItStands()
{
    SoundGate gate;
    constexpr int rampFrames = 100;
    gate.setMuted(true);
    // Twice the ramp's length, so the first 100 frames show the fade and the rest must be fully
    // silent.
    std::vector<qint16> samples = gated(gate, rampFrames * 2, -1, -1.0, rampFrames);
    QVERIFY(samples[0] > level * 9 / 10);
    QVERIFY(samples[rampFrames / 2] > 0 && samples[rampFrames / 2] < level);
    QCOMPARE(samples[rampFrames], qint16(0));
    QCOMPARE(samples.back(), qint16(0));

    // Unmuted halfway down, it comes back up from there.
    gate.setMuted(false);
    samples = gated(gate, rampFrames * 2, -1, -1.0, rampFrames);
    // The gain is kept between calls: the first sample starts near silence instead of jumping back
    // to full level.
    QVERIFY(samples[0] < level / 10);
    QCOMPARE(samples.back(), level);
}

void tst_SoundGate::soundOfUnknownTimeOnlyMutes()
{
    SoundGate gate;
    // The range covers the time passed to apply(), so full level at both ends shows that ranges
    // are left out when the time is unknown.
    gate.setRanges({ { 0, 1000000 } });
    const std::vector<qint16> samples = gated(gate, 480, 0, -1.0);
    QCOMPARE(samples.front(), level);
    QCOMPARE(samples.back(), level);
}

void tst_SoundGate::anUncertainTimeStartsARangeEarlier()
{
    SoundGate gate;
    gate.setRanges({ { 1000000, 1100000 } });
    // Moves only the start: the range now silences from 900000 us, while its end stays at 1100000
    // us.
    gate.setUncertainty(100000);
    // Sound given as 920 ms may be from 1020 ms.
    QCOMPARE(gate.rangeGain(920000), 0.0f);
    QCOMPARE(gate.rangeGain(1099999), 0.0f);
    QCOMPARE(gate.rangeGain(1100000 + SoundGate::rampUs), 1.0f);
    // The ramp down moves along with the earlier start, so full level lasts until one ramp before
    // 900000 us.
    QCOMPARE(gate.rangeGain(900000 - SoundGate::rampUs), 1.0f);
}

QTEST_APPLESS_MAIN(tst_SoundGate)
#include "tst_SoundGate.moc"
