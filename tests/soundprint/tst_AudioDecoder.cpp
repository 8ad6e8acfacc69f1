#include "AudioDecoder.h"
#include "SpeechFilm.h"
#include "TestMedia.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr int rate = 11025;

std::vector<int16_t> whole(const QString &path)
{
    std::vector<int16_t> samples;
    AudioDecoder(path, rate).decode([&samples](const int16_t *data, int count) {
        samples.insert(samples.end(), data, data + count);
        return true;
    });
    return samples;
}

// How far (in samples) b is shifted against a, from the best match of their starts.
int shiftBetween(const std::vector<int16_t> &a, const std::vector<int16_t> &b, int range)
{
    int best = 0;
    double bestScore = -1.0;
    for (int shift = -range; shift <= range; ++shift) {
        double score = 0.0;
        for (int i = range; i < static_cast<int>(a.size()) - range; ++i)
            score += static_cast<double>(a[static_cast<size_t>(i)])
                * b[static_cast<size_t>(i + shift)];
        if (score > bestScore) {
            bestScore = score;
            best = shift;
        }
    }
    return best;
}

} // namespace

// The sound decoded at the times the container gives it, as a player plays it: a window cut out
// after a seek holds the same samples as the whole sound at that place, also past a gap in the
// time stamps (a copy joined from two files).
class tst_AudioDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowMatchesTheWholeSound_data();
    void windowMatchesTheWholeSound();
    void soundlessFileFails();

private:
    QTemporaryDir dir;
};

void tst_AudioDecoder::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(SpeechFilm::make(dir.filePath(QStringLiteral("film.mkv"))));
    // The picture runs a second longer than the sound.
    QVERIFY(TestMedia::makeWithFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("testsrc=size=64x36:rate=25:duration=38"), QStringLiteral("-i"),
          dir.filePath(QStringLiteral("film.mkv")), QStringLiteral("-c:v"),
          QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
          QStringLiteral("-c:a"), QStringLiteral("aac"),
          dir.filePath(QStringLiteral("film.mp4")) }));
    // Joined without encoding again: each join leaves a gap in the sound's time stamps, where
    // only the picture ran on.
    QVERIFY(TestMedia::makeWithFfmpeg(
        { QStringLiteral("-stream_loop"), QStringLiteral("2"), QStringLiteral("-i"),
          dir.filePath(QStringLiteral("film.mp4")), QStringLiteral("-c"), QStringLiteral("copy"),
          dir.filePath(QStringLiteral("joined.mp4")) }));
}

void tst_AudioDecoder::windowMatchesTheWholeSound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("atMs");
    QTest::newRow("FLAC") << "film.mkv" << qint64(20000);
    QTest::newRow("AAC") << "film.mp4" << qint64(20000);
    QTest::newRow("past two joins") << "joined.mp4" << qint64(90000);
}

void tst_AudioDecoder::windowMatchesTheWholeSound()
{
    QFETCH(QString, file);
    QFETCH(qint64, atMs);
    const QString path = dir.filePath(file);
    const std::vector<int16_t> all = whole(path);
    const qint64 lengthMs = 2000;
    const std::vector<int16_t> window = AudioDecoder(path, rate).window(atMs, lengthMs);
    QCOMPARE(static_cast<qint64>(window.size()), lengthMs * rate / 1000);
    const size_t from = static_cast<size_t>(atMs * rate / 1000);
    QVERIFY(from + window.size() <= all.size());
    const std::vector<int16_t> same(all.begin() + static_cast<std::ptrdiff_t>(from),
                                    all.begin()
                                        + static_cast<std::ptrdiff_t>(from + window.size()));
    // Within a millisecond: the resampler may start a sample or two apart after a seek.
    QVERIFY(std::abs(shiftBetween(same, window, 100)) <= rate / 1000);
}

void tst_AudioDecoder::soundlessFileFails()
{
    AudioDecoder decoder(TestMedia::path(QStringLiteral("silent.mp4")), rate);
    QVERIFY(!decoder.decode([](const int16_t *, int) { return true; }));
    QVERIFY(!decoder.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_AudioDecoder)
#include "tst_AudioDecoder.moc"
